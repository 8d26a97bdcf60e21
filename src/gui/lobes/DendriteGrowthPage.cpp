/*
 * Builds one dendrite type's growth page entirely from schema fields: the source lobe list, the
 * "Dendrite properties" and "Initial attachment" groups and the migration rules control, placed
 * first and then loaded. store writes every one of them back.
 */
#include "gui/lobes/DendriteGrowthPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// The page's object name, and its title on the tab.
QString PageName(std::size_t dendrite)
{
    return QStringLiteral("D%1 growth").arg(dendrite);
}

QString PageTitle(std::size_t dendrite)
{
    return QCoreApplication::translate("hw::gui::DendriteGrowthPage", "D%1 growth").arg(dendrite);
}

} // namespace

DendriteGrowthPage::DendriteGrowthPage(EditorContext& context, const LobeLayout& layout,
                                       std::size_t dendrite)
    : LobePage(PageName(dendrite), PageTitle(dendrite), context, layout)
{
    makeFields(LobePageKind::DendriteGrowth, dendrite);

    auto* source = new QGroupBox(tr("Source lobe"), this);
    (new QVBoxLayout(source))->addWidget(field<QComboBox>("sourceLobe"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(source);
    // true keeps these controls at their size hint instead of stretching them across the form.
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
