/*
 * Builds a window of its own for the brain map or the biochemistry graph of the document that
 * AppState held when the window was made, with a bar (a chemical chooser for the graph, a problem
 * label, Fit and Export) above a PictureView. redraw builds the picture again from the genome
 * after every gene change the document announces and after a new chemical is chosen. fitPicture
 * runs only when the window opens and when the chemical changes, not after an edit. A double click
 * opens the gene's editor, and a confirmed edit goes to the document through applyEdit.
 */
#include "diagrams/PictureWindow.h"

#include "app/AppState.h"
#include "controls/KeyboardConventions.h"
#include "diagrams/PictureExport.h"
#include "diagrams/PictureView.h"
#include "editors/EditDispatch.h"
#include "pictures/BiochemistryGraph.h"
#include "platform/UiTexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hw::gui {

PictureWindow::PictureWindow(PictureKind kind, AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_kind(kind), m_state(state), m_document(state.document.get())
{
    const bool brain = kind == PictureKind::BrainMap;
    setObjectName(brain ? QStringLiteral("brainMapWindow") : QStringLiteral("biochemistryWindow"));
    // Deleting on close is what makes the connection to the document's destroyed signal free the
    // window, not just hide it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The title shows the file's name without its folder, or the untitled text for a document
    // without a name.
    const QString fileName = m_document != nullptr && !m_document->fileName().isEmpty()
                                 ? QFileInfo(m_document->fileName()).fileName()
                                 : QString::fromLatin1(kUntitledGenome);
    setWindowTitle(QString::fromLatin1(brain ? kBrainMapTitle : kBiochemistryTitle).arg(fileName));
    resize(brain ? 840 : 960, brain ? 660 : 700);

    auto* bar = new QHBoxLayout;
    if (!brain) {
        bar->addWidget(new QLabel(QString::fromLatin1(kAroundChemical), this));
        m_chemicals = new QComboBox(this);
        m_chemicals->setObjectName(QStringLiteral("aroundChemical"));
        bar->addWidget(m_chemicals);
        // The first entry, for all chemicals, carries no data, so its QVariant is invalid and the
        // whole graph is shown; every other entry carries its chemical's code.
        connect(m_chemicals, &QComboBox::activated, this, [this] {
            const QVariant code = m_chemicals->currentData();
            showAround(code.isValid() ? std::optional(static_cast<std::uint8_t>(code.toUInt()))
                                      : std::nullopt);
        });
    }
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("pictureProblem"));
    bar->addWidget(m_problem, 1);
    auto* fit = new QPushButton(QString::fromLatin1(kFitPictureButton), this);
    fit->setObjectName(QStringLiteral("fitPicture"));
    bar->addWidget(fit);
    auto* exportButton = new QPushButton(QString::fromLatin1(kExportPictureButton), this);
    exportButton->setObjectName(QStringLiteral("exportPicture"));
    bar->addWidget(exportButton);

    m_view = new PictureView(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);
    CloseWithKeys(*this);

    connect(fit, &QPushButton::clicked, m_view, &PictureView::fitPicture);
    connect(exportButton, &QPushButton::clicked, this, &PictureWindow::exportPicture);
    connect(m_view, &PictureView::geneClicked, this, &PictureWindow::geneChosen);
    connect(m_view, &PictureView::geneDoubleClicked, this, &PictureWindow::openGene);
    // A double click on a chemical shape narrows the graph to it; on the brain map showAround does
    // nothing.
    connect(m_view, &PictureView::chemicalDoubleClicked, this,
            [this](std::uint8_t code) { showAround(code); });

    if (m_document != nullptr) {
        // Every change of the genome's bytes or chain, whether made, undone or redone; flags
        // (selection, search marks) do not change the picture.
        GenomeDocument* document = m_document;
        auto changed = [this] { redraw(); };
        connect(document, &GenomeDocument::genesInserted, this, changed);
        connect(document, &GenomeDocument::genesRemoved, this, changed);
        connect(document, &GenomeDocument::geneMoved, this, changed);
        connect(document, &GenomeDocument::genesChanged, this, changed);
        connect(document, &GenomeDocument::genomeReplaced, this, changed);
        connect(document, &QObject::destroyed, this, &QWidget::close);
    }
    // The first picture is drawn and fitted to the view; later redraws leave fitting to the user's
    // Fit button.
    redraw();
    m_view->fitPicture();
}

void PictureWindow::showAround(std::optional<std::uint8_t> code)
{
    // Choosing the chemical already shown does nothing: no redraw and no refit.
    if (m_kind != PictureKind::Biochemistry || code == m_around)
        return;
    m_around = code;
    redraw();
    m_view->fitPicture();
}

void PictureWindow::redraw()
{
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    // The chooser is refilled before drawing because fillChemicals may drop a chemical that no
    // gene names any more, and the picture must be drawn with that corrected choice.
    if (m_kind == PictureKind::Biochemistry)
        fillChemicals();
    auto picture = m_kind == PictureKind::BrainMap ? drawing::BrainMapPicture(genome)
                                                   : drawing::BiochemistryPicture(genome, m_around);
    // A failed picture puts its error text in the label and gives the view an empty picture, which
    // Export then writes as it is.
    if (!picture) {
        m_problem->setText(QString::fromStdString(picture.error()));
        m_picture = {};
    } else {
        m_problem->clear();
        m_picture = std::move(picture).value();
    }
    m_view->showPicture(m_picture);
}

void PictureWindow::fillChemicals()
{
    // The chooser's signals stay quiet while it is cleared and filled again.
    const QSignalBlocker blocker(m_chemicals);
    m_chemicals->clear();
    m_chemicals->addItem(QString::fromLatin1(kAllChemicals));
    // The whole graph is built, not the neighbourhood shown, so every chemical any gene names is
    // offered even while one is chosen.
    const BiochemistryGraph whole = BuildBiochemistryGraph(m_document->genome());
    for (const GraphNode& node : whole.nodes) {
        if (node.kind != GraphNodeKind::Chemical)
            continue;
        m_chemicals->addItem(QString::fromStdString(node.label), node.chemical);
        // The entry of the chemical shown becomes current again; when none matches, the first
        // entry, for all chemicals, stays current.
        if (m_around == node.chemical)
            m_chemicals->setCurrentIndex(m_chemicals->count() - 1);
    }
    // A chemical that no gene names any more leaves the whole graph shown.
    if (m_around && m_chemicals->currentIndex() == 0)
        m_around.reset();
}

void PictureWindow::openGene(std::size_t gene)
{
    // A gene index from the view may no longer exist after an edit; then the double click is
    // ignored.
    if (m_document == nullptr || gene >= m_document->genome().geneCount())
        return;
    GenomeDocument& document = *m_document;
    const GeneRecord& record = document.genome().gene(gene);
    // The editor works on a copy; a confirmed edit hands both the original and the copy to
    // applyEdit, which makes it one undoable step, and a cancelled one leaves the document
    // untouched.
    GeneRecord edited = record;
    // The choice between hex editor and ordinary editor is read from AppState on every double
    // click, so a changed setting takes effect at once.
    const auto edit = m_state.hexEditAlways ? &HexEditGene : &EditGene;
    if (edit(this, m_state.advancedModeAlways, document.genome(), edited, nullptr))
        document.applyEdit(record, edited);
}

void PictureWindow::exportPicture()
{
    // Exports the picture last drawn, which is empty after a failed drawing.
    ExportPicture(this, m_picture);
}

} // namespace hw::gui
