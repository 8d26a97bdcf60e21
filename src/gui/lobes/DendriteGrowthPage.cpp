#include "gui/lobes/DendriteGrowthPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

QString PageTitle(std::size_t dendrite)
{
    return QStringLiteral("D%1 growth").arg(dendrite);
}

} // namespace

DendriteGrowthPage::DendriteGrowthPage(EditorContext& context, const LobeLayout& layout,
                                       std::size_t dendrite)
    : LobePage(PageTitle(dendrite), context, layout)
{
    makeFields(LobePageKind::DendriteGrowth, dendrite);

    auto* source = new QGroupBox(QStringLiteral("Source lobe"), this);
    (new QVBoxLayout(source))->addWidget(field<QComboBox>("sourceLobe"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(source);
    page->addWidget(makeFieldGroup("Dendrite properties", true));
    page->addWidget(makeFieldGroup("Initial attachment"));
    page->addWidget(field<QWidget>("Migration rules"));
    page->addStretch();

    loadFields();
}

void DendriteGrowthPage::store()
{
    storeFields();
}

} // namespace hw::gui
