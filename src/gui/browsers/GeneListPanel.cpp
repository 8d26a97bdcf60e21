#include "gui/browsers/GeneListPanel.h"

#include "gui/browsers/DialogUnits.h"
#include "gui/browsers/GeneExchangeCommands.h"
#include "gui/browsers/GeneFilterPanel.h"
#include "gui/browsers/GeneFindField.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/editing/EditDispatch.h"
#include "gui/editing/NewGene.h"
#include "gui/state/AppState.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hw::gui {
namespace {

// The buttons under the list, in dialog units.
constexpr int kButtonPitch = 58;
constexpr int kButtonWidth = 53;
constexpr int kWideButtonWidth = 70;
constexpr int kButtonHeight = 14;
constexpr int kButtonRowPitch = 18;

} // namespace

// The filter groups and the statistics keep their size on the left; the find field, the list
// and the button grid share the rest, and the list takes whatever room the window gives.
GeneListPanel::GeneListPanel(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : GeneBrowser(state, genes, parent), m_list(genes, state.filter)
{
    // The name of the window this panel once was; tests and scripts find the panel by it.
    setObjectName(QStringLiteral("GeneListDialog"));
    m_filters = new GeneFilterPanel(state, this);
    connect(m_filters, &GeneFilterPanel::refreshRequested, this, &GeneListPanel::filterChanged);

    auto* view = new GeneView(m_list,
                              {GeneRowDelegate::Cell::StatusPicture, GeneRowDelegate::Cell::TextA,
                               GeneRowDelegate::Cell::TextB, GeneRowDelegate::Cell::TextC,
                               GeneRowDelegate::Cell::TextC},
                              this);
    view->setObjectName(QStringLiteral("geneList"));
    // The description reads first, beside the status picture, then the caption of the gene's
    // note: after the long data bytes nobody would see them.
    view->header()->moveSection(GeneListModel::DescriptionColumn, 1);
    view->header()->moveSection(view->header()->visualIndex(GeneListModel::CaptionColumn), 2);
    GeneFindField* find = makeFindField();

    auto* buttons = new QGridLayout;
    buttons->setSpacing(0);
    m_edit = makeButton(tr("Edit gene"), "editGene", kButtonWidth);
    m_delete = makeButton(tr("Delete gene"), "deleteGene", kButtonWidth);
    m_new = makeButton(tr("New gene"), "newGene", kButtonWidth);
    m_copy = makeButton(tr("Copy gene"), "copyGene", kButtonWidth);
    m_select = makeButton(tr("Select"), "selectGene", kButtonWidth);
    m_deselect = makeButton(tr("Deselect"), "deselectGene", kButtonWidth);
    m_selectAll = makeButton(tr("Select all"), "selectAll", kButtonWidth);
    m_deselectAll = makeButton(tr("Deselect all"), "deselectAll", kButtonWidth);
    m_export = makeButton(tr("Export selected"), "exportSelected", kWideButtonWidth);
    m_import = makeButton(tr("Import"), "import", kWideButtonWidth);
    const QList<QList<QPushButton*>> rows = {{m_edit, m_delete, m_new, m_copy},
                                             {m_select, m_deselect, m_selectAll, m_deselectAll},
                                             {m_export, nullptr, m_import, nullptr}};
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (QPushButton* button = rows[row][column])
                buttons->addWidget(button, row, column, 1, row == 2 ? 2 : 1,
                                   Qt::AlignLeft | Qt::AlignTop);
        }
        buttons->setRowMinimumHeight(row, DialogUnitsToPixels(0, 0, 0, kButtonRowPitch).height());
    }
    // Three pitches and the last button: the grid is no wider than its buttons.
    for (int column = 0; column < 3; ++column)
        buttons->setColumnMinimumWidth(column, DialogUnitsToPixels(0, 0, kButtonPitch, 0).width());
    m_edit->setDefault(true);
    makeStatistics();

    auto* left = new QVBoxLayout;
    left->addWidget(m_filters);
    left->addStretch(1);
    left->addWidget(findChild<QGroupBox*>(QStringLiteral("statistics")));
    auto* right = new QVBoxLayout;
    right->addWidget(find);
    right->addWidget(view, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addLayout(buttons);
    buttonRow->addStretch(1);
    right->addLayout(buttonRow);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 6, 4);
    outer->setSpacing(4);
    outer->addLayout(left);
    outer->addLayout(right, 1);

    connect(m_edit, &QPushButton::clicked, this, &GeneListPanel::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &GeneListPanel::deleteSelectedGene);
    connect(m_new, &QPushButton::clicked, this, &GeneListPanel::newClicked);
    connect(m_copy, &QPushButton::clicked, this, &GeneListPanel::copyClicked);
    connect(m_select, &QPushButton::clicked, this, [this] { selectClicked(true); });
    connect(m_deselect, &QPushButton::clicked, this, [this] { selectClicked(false); });
    connect(m_selectAll, &QPushButton::clicked, this, [this] { selectAllClicked(true); });
    connect(m_deselectAll, &QPushButton::clicked, this, [this] { selectAllClicked(false); });
    connect(m_export, &QPushButton::clicked, this, &GeneListPanel::exportClicked);
    connect(m_import, &QPushButton::clicked, this, &GeneListPanel::importClicked);

    attachView(view, m_edit);
    addRowCommands(*view, {m_edit, m_delete, m_copy, m_select, m_deselect, m_export});
    // The filters, the find field above the list, the list, then the buttons row by row.
    OrderTabs(*this, {m_filters, find, view, m_edit, m_delete, m_new, m_copy, m_select, m_deselect,
                      m_selectAll, m_deselectAll, m_export, m_import});
    applyEnablingRules();
}

QPushButton* GeneListPanel::makeButton(const QString& text, const char* name, int width)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(DialogUnitsToPixels(0, 0, width, kButtonHeight).size());
    return button;
}

void GeneListPanel::makeStatistics()
{
    auto* box = new QGroupBox(tr("Statistics"), this);
    box->setObjectName(QStringLiteral("statistics"));
    box->setFixedSize(DialogUnitsToPixels(3, 216, 185, 40).size());
    m_version = AddStatisticsRow(*box, tr("genome version:"), "genomeVersion", 11, 86, 88);
    m_total = AddStatisticsRow(*box, tr(" total number of genes:"), "totalGenes", 20, 86, 88);
    m_inCategory =
        AddStatisticsRow(*box, tr("genes in this category:"), "genesInCategory", 29, 86, 88);
}

void GeneListPanel::applyFind(const QString& text)
{
    // The filter groups step aside while a find lists genes of every kind, and come back as
    // they were.
    m_filters->setEnabled(text.isEmpty());
    // The gene chosen stays chosen when it is still listed: Esc, which clears the find, keeps
    // the gene found.
    const GeneRecord* chosen = selectedRowGene();
    const std::optional<std::size_t> place = chosen != nullptr && document() != nullptr
                                                 ? document()->genome().indexOf(chosen)
                                                 : std::nullopt;
    m_list.setFindText(text);
    showFirstRow();
    if (place && !showGene(*place) && text.isEmpty()) {
        // The filters follow to a gene they would hide: every type, sex and stage.
        for (const char* every : {"typeAll", "sexAll", "stageAll"}) {
            auto* radio = m_filters->findChild<QAbstractButton*>(QString::fromLatin1(every));
            if (radio != nullptr && radio->isVisible() && !radio->isChecked())
                radio->click();
        }
        showGene(*place);
    }
    if (place)
        showGeneInStatusBar();
    rowsChanged();
}

void GeneListPanel::shownWithDocument()
{
    watchDocument();
    // Another genome starts without a find.
    m_find->clear();
    if (document() != nullptr) {
        BusyScope busy(m_state);
        showGenomeVersion(*m_version);
        m_total->setText(QString::number(document()->genome().geneCount()));
        m_inCategory->clear();
        m_filters->reset(document()->version());
    }
    focusList();
}

int GeneListPanel::rowOf(std::size_t chainIndex) const
{
    return m_list.rowOfChainIndex(chainIndex);
}

void GeneListPanel::filterChanged()
{
    m_list.filterChanged();
    showFirstRow();
    rowsChanged();
}

void GeneListPanel::rowsChanged()
{
    m_total->setText(QString::number(m_genes.rowCount()));
    m_inCategory->setText(QString::number(m_list.rowCount()));
    applyEnablingRules();
}

void GeneListPanel::applyEnablingRules()
{
    const bool open = document() != nullptr;
    const bool rows = open && m_list.rowCount() > 0;
    for (QPushButton* button :
         {m_edit, m_delete, m_copy, m_select, m_deselect, m_selectAll, m_deselectAll})
        button->setEnabled(rows);
    const SubtypeChoice subtype = m_state.filter.subtype;
    m_new->setEnabled(open && IsGeneType(m_state.filter.type) &&
                      subtype != SubtypeChoice::Unknown && subtype != SubtypeChoice::All &&
                      subtype != SubtypeChoice::Selected);
    m_import->setEnabled(open);
    enableExport();
}

void GeneListPanel::enableExport()
{
    m_export->setEnabled(document() != nullptr && document()->selectedCount() != 0);
}

void GeneListPanel::editClicked()
{
    int row = -1;
    const GeneRecord* gene = selectedRowGene(&row);
    if (gene == nullptr || !editGene(*gene))
        return;
    if (m_list.rowOf(gene) < 0) {
        // The gene left the filter: the row under it takes its place, if there is one.
        if (row < m_list.rowCount())
            m_view->selectRow(row);
        else
            m_view->clearSelection();
    }
    focusList();
}

void GeneListPanel::newClicked()
{
    const GeneFilter& filter = m_state.filter;
    if (document() == nullptr || !IsGeneType(filter.type) || !IsSubtype(filter.subtype))
        return;
    auto gene = CreateGene(this, document()->genome(), static_cast<std::uint8_t>(filter.type),
                           static_cast<std::uint8_t>(filter.subtype));
    if (gene)
        addCreatedGene(std::move(gene), tr("New gene"));
    focusList();
}

void GeneListPanel::copyClicked()
{
    const GeneRecord* source = selectedRowGene();
    if (source == nullptr)
        return;
    const Genome& genome = document()->genome();
    auto copy = CreateGene(this, genome, source->type(), source->subtype());
    if (copy) {
        // The copy takes the source's header bytes after its number, and as many data bytes as
        // both genes have; its marker, number and status flags stay those of a new gene.
        const std::size_t headerEnd = GeneHeaderSize(genome.version());
        std::copy(source->header.begin() + kSpareByte, source->header.begin() + headerEnd,
                  copy->header.begin() + kSpareByte);
        std::copy_n(source->data.begin(), std::min(copy->dataLength(), source->dataLength()),
                    copy->data.begin());
        addCreatedGene(std::move(copy), tr("Copy gene"));
    }
    focusList();
}

void GeneListPanel::addCreatedGene(std::unique_ptr<GeneRecord> gene, const QString& stepName)
{
    // Only OK adds the gene, whether or not a byte was changed.
    if (!ConfirmNewGene(window(), m_state.hexEditAlways, true, document()->genome(), *gene))
        return;
    document()->addGene(std::move(gene), stepName);
    // The list starts again at its first row, as after any gene that joins it.
    showFirstRow();
}

void GeneListPanel::selectClicked(bool select)
{
    int row = -1;
    const GeneRecord* gene = document() != nullptr ? selectedRowGene(&row) : nullptr;
    if (gene != nullptr && gene->selected != select) {
        document()->setSelected(std::vector<std::size_t>{m_list.chainIndex(row)}, select);
        // A gene that left the filter leaves the list at its first row.
        if (m_list.rowOf(gene) < 0)
            showFirstRow();
    }
    focusList();
}

void GeneListPanel::selectAllClicked(bool select)
{
    if (document() == nullptr)
        return;
    const int listed = m_list.rowCount();
    std::vector<std::size_t> chain;
    chain.reserve(static_cast<std::size_t>(listed));
    for (int row = 0; row < listed; ++row)
        chain.push_back(m_list.chainIndex(row));
    document()->setSelected(chain, select);
    if (m_list.rowCount() != listed)
        showFirstRow();
    focusList();
}

void GeneListPanel::exportClicked()
{
    QString written;
    const bool exported =
        document() != nullptr && RunGeneExport(window(), document()->genome(), &written);
    focusList();
    if (exported)
        Q_EMIT statusText(ExportedStatus(document()->selectedCount(), written));
}

void GeneListPanel::importClicked()
{
    MergeCounts counts;
    const bool merged = document() != nullptr && RunGeneImport(window(), *document(), &counts);
    focusList();
    if (merged)
        // The name of the step, as the gene import gives it.
        Q_EMIT statusText(MergedStatus(tr("Import", "undo step"), counts));
}

} // namespace hw::gui
