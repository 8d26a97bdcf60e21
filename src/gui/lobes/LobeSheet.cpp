#include "gui/lobes/LobeSheet.h"

#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/ScreenFit.h"
#include "gui/editors/EditorTitle.h"
#include "gui/lobes/CellBodyPage.h"
#include "gui/lobes/DendriteDynamicsPage.h"
#include "gui/lobes/DendriteGrowthPage.h"
#include "gui/lobes/GeneralPage.h"
#include "gui/platform/ModalRunner.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTabBar>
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

    // Tab goes from the page tabs through the page on show, field by field as they are laid
    // out, to OK and Cancel; the keyboard starts on the page tabs, whose arrows switch pages.
    // (The page tabs stand for the tab widget, which hands its focus to them.)
    QList<QWidget*> stops{m_tabs};
    for (LobePage* page : m_pages)
        stops << TabStopsInLayoutOrder(*page);
    stops << buttons;
    OrderTabs(*this, stops);
    // Ctrl+Tab and Ctrl+Shift+Tab switch pages wherever the keyboard is in the sheet, as in any
    // property sheet. They are taken before any field sees them (eventFilter): a drop-down would
    // take the tab's character for a search, and X11 reports Shift+Tab as Backtab with varying
    // modifiers, which no one key sequence matches everywhere.
    qApp->installEventFilter(this);
    AddContextHelpKey(*this);
    FitToScreen(*this);
    // After the fitting, which moves the pages and with them lets the focus go.
    m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
}

bool LobeSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier) && widget != nullptr &&
            widget->window() == this) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            switchPage(back ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LobeSheet::switchPage(int step)
{
    const int count = m_tabs->count();
    const int page = ((m_tabs->currentIndex() + step) % count + count) % count;
    // Focus inside the page that goes away moves to the first field of the new page; on the
    // page tabs or the buttons it stays where it is.
    QWidget* focus = QApplication::focusWidget();
    const bool inPage = focus != nullptr && m_tabs->currentWidget() != nullptr &&
                        m_tabs->currentWidget()->isAncestorOf(focus);
    m_tabs->setCurrentIndex(page);
    if (!inPage)
        return;
    for (QWidget* stop : TabStopsInLayoutOrder(*m_tabs->currentWidget())) {
        if (stop->isEnabled() && stop->isVisibleTo(this)) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    m_tabs->tabBar()->setFocus(Qt::TabFocusReason);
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

EditorOutcome EditLobeGene(EditorContext& context, EditorKind /*kind*/)
{
    const LobeLayout* layout = FindLobeLayout(context.version());
    if (layout == nullptr)
        return EditorOutcome::CouldNotRun;
    LobeSheet sheet(context, *layout);
    const bool confirmed = RunModal(sheet) == QDialog::Accepted;
    context.changed = false;
    if (!confirmed)
        return EditorOutcome::Cancelled;
    const GeneRecord& edited = sheet.editedGene();
    if (!SameBytes(edited, *context.gene)) {
        context.gene->header = edited.header;
        context.gene->data = edited.data;
        context.changed = true;
    }
    return EditorOutcome::Confirmed;
}

} // namespace hw::gui
