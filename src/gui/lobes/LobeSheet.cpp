#include "lobes/LobeSheet.h"

#include "controls/ScreenFit.h"
#include "editors/EditorTitle.h"
#include "lobes/CellBodyPage.h"
#include "lobes/DendriteDynamicsPage.h"
#include "lobes/DendriteGrowthPage.h"
#include "lobes/GeneralPage.h"
#include "platform/ModalRunner.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hw::gui {

LobeSheet::LobeSheet(const EditorContext& context, const LobeLayout& layout)
    : QDialog(context.owner), m_copy(*context.gene), m_context(context),
      m_tabs(new QTabWidget(this))
{
    m_context.gene = &m_copy;
    m_context.changed = false;
    setObjectName(QStringLiteral("lobeSheet"));
    setWindowTitle(EditorTitle(layout.version, m_copy));
    m_tabs->setObjectName(QStringLiteral("pages"));

    // Every page is built at once, so that the sheet takes the size of the largest; building
    // only reads the copy.
    m_pages = {new GeneralPage(m_context, layout),
               new CellBodyPage(m_context, layout),
               new DendriteGrowthPage(m_context, layout, 0),
               new DendriteDynamicsPage(m_context, layout, 0),
               new DendriteGrowthPage(m_context, layout, 1),
               new DendriteDynamicsPage(m_context, layout, 1)};
    for (LobePage* page : m_pages)
        m_tabs->addTab(page, page->title());
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        leavePage(m_shown);
        m_shown = index;
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LobeSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LobeSheet::reject);
    // The pages scroll when the screen is too small for them; OK and Cancel stay below.
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(new FittingScrollArea(m_tabs, this), 1);
    layoutBox->addWidget(buttons);
    FitToScreen(*this);
}

void LobeSheet::leavePage(int shown)
{
    if (shown >= 0 && static_cast<std::size_t>(shown) < m_pages.size())
        m_pages[static_cast<std::size_t>(shown)]->store();
}

void LobeSheet::accept()
{
    leavePage(m_shown);
    QDialog::accept();
}

int EditLobeGene(EditorContext& context, EditorKind /*kind*/)
{
    const LobeLayout* layout = FindLobeLayout(context.version());
    if (layout == nullptr)
        return -1;
    LobeSheet sheet(context, *layout);
    const bool confirmed = RunModal(sheet) == QDialog::Accepted;
    context.changed = false;
    if (!confirmed)
        return 2;
    const GeneRecord& edited = sheet.editedGene();
    if (!SameBytes(edited, *context.gene)) {
        context.gene->header = edited.header;
        context.gene->data = edited.data;
        context.changed = true;
    }
    return 1;
}

} // namespace hw::gui
