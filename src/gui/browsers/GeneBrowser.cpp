/*
 * Implements what every gene browser shares over the GeneView a subclass hands to attachView,
 * which has to run first: most methods here use m_view without checking it. Selection changes feed
 * the status bar and selectedRowChanged; row insertions, removals, data changes and resets widen
 * columns and call rowsChanged, while the subclass supplies rowOf and may override historyRestored
 * and applyFind. Edits and deletions go through the GenomeDocument held in AppState, whose
 * restored signal reselects the gene of an undone or redone step. Row commands mirror the
 * browser's buttons as actions with keys and a context menu.
 */
#include "gui/browsers/GeneBrowser.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/HexLabel.h"
#include "core/lobes/LobeWiring.h"
#include "gui/browsers/GeneFindField.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/editing/EditDispatch.h"
#include "gui/platform/UserDialogs.h"
#include "gui/state/AppState.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace hw::gui {

GeneBrowser::GeneBrowser(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : QWidget(parent), m_state(state), m_genes(genes)
{
    // The controls are laid out on a fixed grid: a small font keeps every label inside it.
    QFont small = font();
    // Set on the browser itself, the font passes down to every child widget that does not set its
    // own.
    small.setPixelSize(10);
    setFont(small);
}

GenomeDocument* GeneBrowser::document() const
{
    return m_state.document.get();
}

void GeneBrowser::attachView(GeneView* view, QPushButton* editButton)
{
    m_view = view;
    // busyDepth is above 0 while a BusyScope lives, as in showFirstRow, so selections made there
    // report nothing here; showFirstRow updates the status bar itself afterwards.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_state.busyDepth > 0 || isHidden())
            return;
        showGeneInStatusBar();
        selectedRowChanged();
    });
    QAbstractItemModel* rows = view->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Only the inserted rows are measured for the wider columns.
                m_view->widenColumns(first, last);
                rowsChanged();
            });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { rowsChanged(); });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // A change of flags only touches the status column, whose width is fixed.
                if (bottomRight.column() > 0)
                    m_view->widenColumns(topLeft.row(), bottomRight.row());
                rowsChanged();
            });
    // A reset list has a new first row to select, and its counts change as well.
    connect(rows, &QAbstractItemModel::modelReset, this, [this] {
        showFirstRow();
        rowsChanged();
    });
    // A filtered list follows the genome's count as well, also when the gene that came or went
    // is not listed (and a filter drops a row before the genome lets go of its gene).
    if (rows != &m_genes) {
        connect(&m_genes, &QAbstractItemModel::rowsInserted, this, [this] { rowsChanged(); });
        connect(&m_genes, &QAbstractItemModel::rowsRemoved, this, [this] { rowsChanged(); });
    }
    // The edit button is pressed only while enabled, so a double click on a row does nothing when
    // editing is not allowed.
    const auto pressEdit = [editButton] {
        if (editButton->isEnabled())
            editButton->click();
    };
    connect(view, &QAbstractItemView::doubleClicked, editButton, pressEdit);
    // As in a dialog, Return on a focused button presses it.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

const GeneRecord* GeneBrowser::selectedRowGene(int* row) const
{
    const int selected = m_view->selectedRow();
    // The row is written out even when no gene goes with it.
    if (row != nullptr)
        *row = selected;
    return m_view->gene(selected);
}

bool GeneBrowser::showGene(std::size_t chainIndex)
{
    const int row = rowOf(chainIndex);
    // rowOf gives -1 for a gene the list does not show; the selection then stays as it is.
    if (row < 0)
        return false;
    m_view->selectRow(row, true);
    return true;
}

void GeneBrowser::showFirstRow()
{
    {
        // The scope keeps the selection handler quiet while the columns are fitted and row 0 is
        // selected; the status bar is then updated once, after the scope ends, and only when the
        // browser is shown.
        BusyScope busy(m_state);
        m_view->fitColumns();
        m_view->selectRow(0);
    }
    if (!isHidden())
        showGeneInStatusBar();
}

void GeneBrowser::showGeneInStatusBar()
{
    // Without a document the status line is cleared even if a row is still selected.
    const GeneRecord* gene = document() != nullptr ? selectedRowGene() : nullptr;
    Q_EMIT geneShown(gene);
    if (gene == nullptr) {
        Q_EMIT statusText(QString());
        return;
    }
    Q_EMIT statusText(QString::fromStdString(
        DescribeGeneLine(document()->version(), gene->type(), gene->subtype(), gene->id())));
}

void GeneBrowser::focusList()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

bool GeneBrowser::editGene(const GeneRecord& gene)
{
    GenomeDocument* open = document();
    if (open == nullptr)
        return false;
    // EditedGene works on the document's genome and the chosen gene; when it yields nothing, the
    // document is left untouched and false is returned.
    const auto edited = EditedGene(window(), m_state.hexEditAlways, m_state.advancedModeAlways,
                                   open->genome(), gene);
    if (!edited)
        return false;
    open->applyEdit(gene, *edited);
    return true;
}

// Deleting a lobe gene whose lobe other lobes grow dendrites from cuts them: the user is told
// which, and decides. No is the default: the brain stays as it is.
bool GeneBrowser::mayCutDendrites(const GeneRecord& gene)
{
    const Genome& genome = document()->genome();
    const auto index = genome.indexOf(&gene);
    // A gene that is not in the chain has no lobes growing from it to warn about, so it may go
    // without a question.
    if (!index)
        return true;
    const auto cut = DendritesGrowingFrom(genome, *index);
    if (cut.empty())
        return true;
    const auto label = [&genome](const GeneRecord& lobe) {
        return QString::fromStdString(LabelOrUnknown(
            DescribeGeneId(genome.version(), lobe.type(), lobe.subtype(), lobe.id()), lobe.id()));
    };
    QStringList dendrites;
    for (const OrphanedDendrite& dendrite : cut) {
        // One line per cut dendrite, its gene counted from 1: dendrite 2 of the lobe at place 6
        // reads "... (gene 7): D2".
        dendrites << tr("%1 (gene %2): D%3")
                         .arg(label(genome.gene(dendrite.gene)))
                         .arg(dendrite.gene + 1)
                         .arg(dendrite.dendrite);
    }
    const QString text =
        tr("These dendrites grow from the lobe %1:\n\n%2\n\nDeleted, the lobe leaves them "
           "without a source: they will name no lobe. Delete it anyway?")
            .arg(label(gene), dendrites.join(QLatin1Char('\n')));
    // Only an explicit Yes lets the deletion go on; any other answer keeps the gene.
    return Dialogs().ask(window(), tr("Delete gene"), text, QuestionButtons::YesNo,
                         MessageIcon::Warning, Answer::No) == Answer::Yes;
}

void GeneBrowser::deleteSelectedGene()
{
    int row = -1;
    const GeneRecord* gene = selectedRowGene(&row);
    // The checks run in order: no selected gene, the user declining, or the document refusing each
    // stop before the selection moves.
    if (gene == nullptr || !mayCutDendrites(*gene) || !document()->deleteGene(gene))
        return;
    // After the deletion the list has one row fewer: deleting row 3 of 10 selects the new row 3,
    // the gene that followed; deleting row 9 of 10 leaves rows 0 to 8, so row 0 is selected.
    m_view->selectRow(row < m_view->model()->rowCount() ? row : 0);
    focusList();
}

void GeneBrowser::watchDocument()
{
    // The previous document's connection is dropped first, so after a switch of documents only the
    // open one's undo and redo reach this browser.
    disconnect(m_restored);
    GenomeDocument* open = document();
    if (open == nullptr)
        return;
    m_restored = connect(open, &GenomeDocument::restored, this, [this](qsizetype focus) {
        // A hidden browser ignores undo and redo.
        if (!isHidden())
            historyRestored(focus);
    });
}

void GeneBrowser::historyRestored(qsizetype focus)
{
    // A negative focus means the step was about no gene, and that case takes the first row just as
    // an unlisted gene does.
    const int row = focus >= 0 ? rowOf(static_cast<std::size_t>(focus)) : -1;
    if (row >= 0)
        m_view->selectRow(row, true);
    else
        m_view->selectRow(0);
}

void GeneBrowser::showGenomeVersion(QLabel& field) const
{
    // Without a document, version 0 is tested against the two known versions.
    const GenomeVersion version = document() != nullptr ? document()->version() : 0;
    field.setText(version == kGenomeV1   ? QStringLiteral("Vivacules 1")
                  : version == kGenomeV2 ? QStringLiteral("Vivacules 2")
                                         : tr("unknown"));
}

GeneFindField* GeneBrowser::makeFindField()
{
    m_find = new GeneFindField(this);
    // The list is filtered on every keystroke, not when the field is left.
    connect(m_find, &QLineEdit::textChanged, this,
            [this](const QString& text) { applyFind(text); });
    connect(m_find, &GeneFindField::toList, this, &GeneBrowser::goToFirstListedRow);
    return m_find;
}

void GeneBrowser::focusFind()
{
    if (m_find == nullptr)
        return;
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
}

void GeneBrowser::goToFirstListedRow()
{
    const int rows = m_view->model()->rowCount();
    // The loop skips rows the view hides; when every row is hidden, the selection stays as it is
    // but the list still gets the keyboard.
    for (int row = 0; row < rows; ++row) {
        if (!m_view->isRowHidden(row)) {
            m_view->selectRow(row, true);
            break;
        }
    }
    focusList();
}

void GeneBrowser::addRowCommands(QAbstractItemView& view, const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons) {
        auto* action = new QAction(button->text(), this);
        action->setObjectName(button->objectName() + QStringLiteral("Command"));
        // The key is chosen by the button's object name; any other button gets a command without a
        // key.
        if (button->objectName() == QLatin1String("deleteGene"))
            action->setShortcut(QKeySequence::Delete);
        else if (button->objectName() == QLatin1String("editGene"))
            action->setShortcut(QKeySequence(Qt::Key_F2));
        // The keys act while the list has the keyboard, not while the find field has.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
        // The filter below only sees later changes, so the starting state is copied here.
        action->setEnabled(button->isEnabled());
        button->installEventFilter(this);
        view.addAction(action);
        // Both lists grow together, so the command at index i belongs to the button at index i,
        // which eventFilter relies on.
        m_rowCommands.append(action);
        m_rowButtons.append(button);
    }
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this,
            [this, &view](const QPoint& at) { showRowMenu(view, at); });
}

QMenu* GeneBrowser::rowMenu()
{
    // The menu is made on first use from the commands that exist by then.
    if (m_rowMenu == nullptr) {
        m_rowMenu = new QMenu(this);
        m_rowMenu->setObjectName(QStringLiteral("rowMenu"));
        m_rowMenu->addActions(m_rowCommands);
    }
    return m_rowMenu;
}

// A right click selects the row under the pointer first, so the commands act on what was
// clicked.
void GeneBrowser::showRowMenu(QAbstractItemView& view, const QPoint& at)
{
    const QModelIndex index = view.indexAt(at);
    // A right click outside the rows shows no menu.
    if (!index.isValid())
        return;
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    rowMenu()->popup(view.viewport()->mapToGlobal(at));
}

// A row command is enabled as its button is.
bool GeneBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The watched button is found by a linear search of the buttons list, and its command at
        // the same index follows it.
        for (qsizetype i = 0; i < m_rowButtons.size(); ++i) {
            if (m_rowButtons[i] == watched)
                m_rowCommands[i]->setEnabled(m_rowButtons[i]->isEnabled());
        }
    }
    // The event is never consumed here: the button still gets its own enabled change.
    return QWidget::eventFilter(watched, event);
}

} // namespace hw::gui
