/*
 * The gene list dialog pairs a filter panel with a GeneView over a GeneListModel, which filters
 * the genome's GeneRowsModel by the AppState's filter. It also holds a statistics box and a grid
 * of buttons placed in dialog units. The panel's refreshRequested reaches filterChanged, which
 * rebuilds the list, shows its first row and updates the counts and enabling. New and Copy both
 * pass through addCreatedGene, which opens an editor and adds the gene to the document only on OK.
 * Each button handler ends by giving focus back to the list.
 */
#include "browsers/GeneListDialog.h"

#include "app/AppState.h"
#include "browsers/DialogUnits.h"
#include "browsers/GeneExchangeCommands.h"
#include "browsers/GeneFilterPanel.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/GeneView.h"
#include "editors/EditDispatch.h"
#include "editors/NewGene.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace hw::gui {
namespace {

// The list and the button grid under it, in dialog units.
constexpr int kListX = 191;
constexpr int kListWidth = 227;
// Columns 0 to 3 start at x 191, 249, 307 and 365, leaving 5 units between buttons. The last one
// ends at 365 + 53 = 418, which is the list's right edge, 191 + 227.
constexpr int kButtonPitch = 58;
constexpr int kButtonWidth = 53;
// Wide buttons are only placed in columns 0 and 2, spanning 191–261 and 307–377, so their extra
// width does not overlap.
constexpr int kWideButtonWidth = 70;
constexpr int kButtonHeight = 14;

} // namespace

GeneListDialog::GeneListDialog(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : GeneBrowser(state, genes, parent), m_list(genes, state.filter)
{
    setObjectName(QStringLiteral("GeneListDialog"));
    // Each refresh request of the panel re-filters the list through filterChanged.
    m_filters = new GeneFilterPanel(state, this);
    connect(m_filters, &GeneFilterPanel::refreshRequested, this, &GeneListDialog::filterChanged);

    auto* view = new GeneView(m_list,
                              {GeneRowDelegate::Cell::StatusPicture, GeneRowDelegate::Cell::TextA,
                               GeneRowDelegate::Cell::TextB, GeneRowDelegate::Cell::TextC},
                              this);
    // The caption stands beside the status picture: after the long data bytes nobody would see
    // it.
    view->header()->moveSection(GeneListModel::CaptionColumn, 1);
    view->setObjectName(QStringLiteral("geneList"));
    // The list spans y 8 to 200. The button rows below it start at 202, 220 and 238, 18 units
    // apart, leaving 4 units between 14-unit-high buttons.
    PlaceInDialogUnits(*view, kListX, 8, kListWidth, 192);

    m_edit = makeButton("Edit gene", "editGene", 0, 202, kButtonWidth);
    m_delete = makeButton("Delete gene", "deleteGene", 1, 202, kButtonWidth);
    m_new = makeButton("New gene", "newGene", 2, 202, kButtonWidth);
    m_copy = makeButton("Copy gene", "copyGene", 3, 202, kButtonWidth);
    m_select = makeButton("Select", "selectGene", 0, 220, kButtonWidth);
    m_deselect = makeButton("Deselect", "deselectGene", 1, 220, kButtonWidth);
    m_selectAll = makeButton("Select all", "selectAll", 2, 220, kButtonWidth);
    m_deselectAll = makeButton("Deselect all", "deselectAll", 3, 220, kButtonWidth);
    m_export = makeButton("Export selected", "exportSelected", 0, 238, kWideButtonWidth);
    m_import = makeButton("Import", "import", 2, 238, kWideButtonWidth);
    m_edit->setDefault(true);
    makeStatistics();

    connect(m_edit, &QPushButton::clicked, this, &GeneListDialog::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &GeneListDialog::deleteSelectedGene);
    connect(m_new, &QPushButton::clicked, this, &GeneListDialog::newClicked);
    connect(m_copy, &QPushButton::clicked, this, &GeneListDialog::copyClicked);
    connect(m_select, &QPushButton::clicked, this, [this] { selectClicked(true); });
    connect(m_deselect, &QPushButton::clicked, this, [this] { selectClicked(false); });
    connect(m_selectAll, &QPushButton::clicked, this, [this] { selectAllClicked(true); });
    connect(m_deselectAll, &QPushButton::clicked, this, [this] { selectAllClicked(false); });
    connect(m_export, &QPushButton::clicked, this, &GeneListDialog::exportClicked);
    connect(m_import, &QPushButton::clicked, this, &GeneListDialog::importClicked);

    // Enabling runs once here so that the buttons match the document and list before the dialog is
    // first shown.
    attachView(view, m_edit);
    applyEnablingRules();
}

QPushButton* GeneListDialog::makeButton(const char* text, const char* name, int column, int y,
                                        int width)
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setObjectName(QString::fromLatin1(name));
    PlaceInDialogUnits(*button, kListX + column * kButtonPitch, y, width, kButtonHeight);
    return button;
}

void GeneListDialog::makeStatistics()
{
    auto* box = new QGroupBox(QStringLiteral("Statistics"), this);
    box->setObjectName(QStringLiteral("statistics"));
    // The box spans x 3 to 188, leaving 3 units before the list at 191. Its three rows sit 9 units
    // apart, at y 11, 20 and 29 inside it.
    PlaceInDialogUnits(*box, 3, 216, 185, 40);
    m_version = AddStatisticsRow(*box, "genome version:", "genomeVersion", 11, 86, 88);
    m_total = AddStatisticsRow(*box, " total number of genes:", "totalGenes", 20, 86, 88);
    m_inCategory = AddStatisticsRow(*box, "genes in this category:", "genesInCategory", 29, 86, 88);
}

// The document's genome version, gene count and filters are set inside one busy scope. The filter
// reset ends with a refresh request, which runs filterChanged and so fills the category count and
// enabling. Focus goes to the list whether or not a document is open.
void GeneListDialog::shownWithDocument()
{
    watchDocument();
    if (document() != nullptr) {
        BusyScope busy(m_state);
        showGenomeVersion(*m_version);
        m_total->setText(QString::number(document()->genome().geneCount()));
        // Left empty until the reset's refresh request sets it from the rebuilt list.
        m_inCategory->clear();
        m_filters->reset(document()->version());
    }
    focusList();
}

// Returns -1 when the gene at that chain index is not in the filtered list.
int GeneListDialog::rowOf(std::size_t chainIndex) const
{
    return m_list.rowOfChainIndex(chainIndex);
}

void GeneListDialog::filterChanged()
{
    // The model rebuilds its rows with a reset, so the view is moved to the first row before the
    // counts and buttons are updated.
    m_list.filterChanged();
    showFirstRow();
    rowsChanged();
}

void GeneListDialog::rowsChanged()
{
    // The total counts every gene of the genome model; the category count only counts the rows
    // passing the filter.
    m_total->setText(QString::number(m_genes.rowCount()));
    m_inCategory->setText(QString::number(m_list.rowCount()));
    applyEnablingRules();
}

void GeneListDialog::applyEnablingRules()
{
    const bool open = document() != nullptr;
    const bool rows = open && m_list.rowCount() > 0;
    for (QPushButton* button :
         {m_edit, m_delete, m_copy, m_select, m_deselect, m_selectAll, m_deselectAll})
        button->setEnabled(rows);
    // New needs a real gene type and a real sub type. The Unknown, All and Selected sub type
    // choices cannot name the kind of a new gene.
    const SubtypeChoice subtype = m_state.filter.subtype;
    m_new->setEnabled(open && IsGeneType(m_state.filter.type) &&
                      subtype != SubtypeChoice::Unknown && subtype != SubtypeChoice::All &&
                      subtype != SubtypeChoice::Selected);
    m_import->setEnabled(open);
    enableExport();
}

void GeneListDialog::enableExport()
{
    // Export needs at least one selected gene in the document.
    m_export->setEnabled(document() != nullptr && document()->selectedCount() != 0);
}

void GeneListDialog::editClicked()
{
    // The selected row is kept so that its number can be reused after the edit.
    int row = -1;
    const GeneRecord* gene = selectedRowGene(&row);
    if (gene == nullptr || !editGene(*gene))
        return;
    // Once the gene leaves, the rows after it move up by one. With 5 rows and row 3 edited away,
    // row 3 now holds the former row 4. If the last row, row 4, leaves, 4 is not below the new
    // count of 4, so the selection is cleared.
    if (m_list.rowOf(gene) < 0) {
        // The gene left the filter: the row under it takes its place, if there is one.
        if (row < m_list.rowCount())
            m_view->selectRow(row);
        else
            m_view->clearSelection();
    }
    focusList();
}

void GeneListDialog::newClicked()
{
    const GeneFilter& filter = m_state.filter;
    // The same filter conditions are checked again here, so a call reaching this point with an
    // unusable filter adds nothing.
    if (document() == nullptr || !IsGeneType(filter.type) || !IsSubtype(filter.subtype))
        return;
    auto gene = CreateGene(this, document()->genome(), static_cast<std::uint8_t>(filter.type),
                           static_cast<std::uint8_t>(filter.subtype));
    // An empty result from CreateGene means nothing is added, but focus still returns to the list.
    if (gene)
        addCreatedGene(std::move(gene), QStringLiteral("New gene"));
    focusList();
}

void GeneListDialog::copyClicked()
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
        // Only the bytes both genes have are copied. A 10-byte copy of a 16-byte source gets the
        // source's first 10 bytes. A 16-byte copy of a 10-byte source keeps its own last 6.
        std::copy_n(source->data.begin(), std::min(copy->dataLength(), source->dataLength()),
                    copy->data.begin());
        addCreatedGene(std::move(copy), QStringLiteral("Copy gene"));
    }
    focusList();
}

void GeneListDialog::addCreatedGene(std::unique_ptr<GeneRecord> gene, const QString& stepName)
{
    bool confirmed = false;
    // The AppState setting chooses between the hex editor and the ordinary editor; both take the
    // same arguments.
    const auto edit = m_state.hexEditAlways ? &HexEditGene : &EditGene;
    edit(window(), true, document()->genome(), *gene, &confirmed);
    // Only OK adds the gene, whether or not a byte was changed.
    if (!confirmed)
        return;
    // The document takes ownership of the gene, and stepName names the change.
    document()->addGene(std::move(gene), stepName);
    // The list starts again at its first row, as after any gene that joins it.
    showFirstRow();
}

void GeneListDialog::selectClicked(bool select)
{
    int row = -1;
    const GeneRecord* gene = document() != nullptr ? selectedRowGene(&row) : nullptr;
    // Nothing changes when the gene already has the asked-for selection state.
    if (gene != nullptr && gene->selected != select) {
        // Selecting can change whether the gene passes the filter, as the rowOf check after it
        // shows.
        document()->setSelected(std::vector<std::size_t>{m_list.chainIndex(row)}, select);
        // A gene that left the filter leaves the list at its first row.
        if (m_list.rowOf(gene) < 0)
            showFirstRow();
    }
    focusList();
}

void GeneListDialog::selectAllClicked(bool select)
{
    if (document() == nullptr)
        return;
    // All chain indices are read before setSelected. Once the selection changes, rows can leave
    // the list and the row numbers shift.
    const int listed = m_list.rowCount();
    std::vector<std::size_t> chain;
    chain.reserve(static_cast<std::size_t>(listed));
    for (int row = 0; row < listed; ++row)
        chain.push_back(m_list.chainIndex(row));
    document()->setSelected(chain, select);
    // A changed row count means genes left or joined the list, so the view starts again at its
    // first row.
    if (m_list.rowCount() != listed)
        showFirstRow();
    focusList();
}

void GeneListDialog::exportClicked()
{
    // Export receives only the genome, import the whole document; both run with the dialog's
    // window as parent.
    if (document() != nullptr)
        RunGeneExport(window(), document()->genome());
    focusList();
}

void GeneListDialog::importClicked()
{
    if (document() != nullptr)
        RunGeneImport(window(), *document());
    focusList();
}

} // namespace hw::gui
