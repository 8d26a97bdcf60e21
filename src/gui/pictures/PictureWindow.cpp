/*
 * Builds a window that shows one picture of the open genome and keeps it current. The constructor
 * sets a bar above a PictureView: a chemical chooser for the biochemistry graph, a problem line, a
 * busy bar, Cancel, Fit and Export. It also connects the document's change signals to redraw.
 * redraw copies what the picture needs out of the genome and hands a job to startLayout, which
 * runs it on the global thread pool. The worker's result returns through a WorkerRelay to
 * finishLayout, which shows it only if its layout number is still the latest; cancelLayout and
 * each new layout raise the running one's cancel flag and cut its relay off.
 */
#include "gui/pictures/PictureWindow.h"

#include "core/pictures/BiochemistryGraph.h"
#include "core/pictures/BrainMap.h"
#include "core/pictures/PictureMessages.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/WorkerRelay.h"
#include "gui/editing/EditDispatch.h"
#include "gui/pictures/PictureExport.h"
#include "gui/pictures/PictureView.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/state/AppState.h"

#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// How long a layout runs before the busy bar and "Cancel" show.
constexpr int kBusyDelayMs = 250;

} // namespace

PictureWindow::PictureWindow(PictureKind kind, AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_kind(kind), m_state(state), m_document(state.document.get())
{
    const bool brain = kind == PictureKind::BrainMap;
    setObjectName(brain ? QStringLiteral("brainMapWindow") : QStringLiteral("biochemistryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a document, or for a document never saved, the title names the untitled text instead
    // of a file.
    const QString fileName = m_document != nullptr && !m_document->fileName().isEmpty()
                                 ? QFileInfo(m_document->fileName()).fileName()
                                 : UiText(kUntitledGenome);
    setWindowTitle(UiText(brain ? kBrainMapTitle : kBiochemistryTitle).arg(fileName));
    resize(brain ? 840 : 960, brain ? 660 : 700);

    auto* bar = new QHBoxLayout;
    if (!brain) {
        bar->addWidget(new QLabel(UiText(kAroundChemical), this));
        m_chemicals = new QComboBox(this);
        m_chemicals->setObjectName(QStringLiteral("aroundChemical"));
        // Typed into, the box offers every chemical whose name holds the text anywhere ("gluc"
        // finds glucose, "ASH" ConASH), and Return takes the first of them.
        m_chemicals->setEditable(true);
        // Typed text is never added as a new entry, so only listed chemicals can be chosen.
        m_chemicals->setInsertPolicy(QComboBox::NoInsert);
        m_chemicals->completer()->setFilterMode(Qt::MatchContains);
        m_chemicals->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        m_chemicals->completer()->setCompletionMode(QCompleter::PopupCompletion);
        // Return searches on its own, since the typed fragment need not be the current item:
        // findText with MatchContains gives the first entry holding the text. Emitting activated
        // sends it down the same path as a pick from the list. When nothing matches, the box is
        // left as it is.
        connect(m_chemicals->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            const int found = m_chemicals->findText(m_chemicals->currentText(), Qt::MatchContains);
            if (found < 0)
                return;
            m_chemicals->setCurrentIndex(found);
            Q_EMIT m_chemicals->activated(found);
        });
        bar->addWidget(m_chemicals);
        connect(m_chemicals, &QComboBox::activated, this, [this] {
            // The first entry, for all chemicals, carries no data, so an invalid value means the
            // whole graph; every other entry carries its chemical code.
            const QVariant code = m_chemicals->currentData();
            showAround(code.isValid() ? std::optional(static_cast<std::uint8_t>(code.toUInt()))
                                      : std::nullopt);
        });
    }
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("pictureProblem"));
    m_problem->setWordWrap(true);
    // Stretch 1 gives the problem text the bar's spare width.
    bar->addWidget(m_problem, 1);
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("layoutProgress"));
    m_busy->setRange(0, 0); // Graphviz says nothing of how far it is
    m_busy->setMaximumWidth(120);
    // Hidden until a layout has run kBusyDelayMs; startLayout's timer shows it.
    m_busy->hide();
    bar->addWidget(m_busy);
    m_cancel = new QPushButton(UiText(kCancelLayoutButton), this);
    m_cancel->setObjectName(QStringLiteral("cancelLayout"));
    m_cancel->hide();
    bar->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &PictureWindow::cancelLayout);
    auto* fit = new QPushButton(UiText(kFitPictureButton), this);
    fit->setObjectName(QStringLiteral("fitPicture"));
    bar->addWidget(fit);
    auto* exportButton = new QPushButton(UiText(kExportPictureButton), this);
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
    // A double click on a chemical narrows the graph to its neighbourhood, as a choice in the box
    // would.
    connect(m_view, &PictureView::chemicalDoubleClicked, this,
            [this](std::uint8_t code) { showAround(code); });

    // Without a document nothing is connected and redraw returns at once, so the window stays
    // empty.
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
        // The document's destruction closes the window, and WA_DeleteOnClose then deletes it.
        connect(document, &QObject::destroyed, this, &QWidget::close);
    }
    // The first layout starts at once; m_fitWhenShown starts true, so its picture is fitted.
    redraw();
}

PictureWindow::~PictureWindow()
{
    // The worker keeps its own share of the flag and of the result slot, so it may finish after
    // the window is gone; its relay no longer reaches this window.
    cancelLayout();
}

void PictureWindow::showAround(std::optional<std::uint8_t> code)
{
    // Only the biochemistry graph has neighbourhoods, and choosing the same chemical again starts
    // no layout.
    if (m_kind != PictureKind::Biochemistry || code == m_around)
        return;
    m_around = code;
    // A different neighbourhood has a different size, so its picture is fitted when it arrives.
    m_fitWhenShown = true;
    redraw();
}

void PictureWindow::setLayoutLimits(const LayoutLimits& limits)
{
    m_limits = limits;
}

// What the worker needs is taken from the genome here, on the window's thread: the worker must
// not read a genome the editor may change while it works.
void PictureWindow::redraw()
{
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    if (m_kind == PictureKind::Biochemistry) {
        // The chooser is refilled first because fillChemicals may drop m_around, and the graph
        // below must be built around what is left.
        fillChemicals();
        // The graph is built here and moved into the job; the worker only lays it out within the
        // limits it is given.
        startLayout([graph = BuildBiochemistryGraph(genome, m_around)](const LayoutLimits& limits) {
            return drawing::BiochemistryPicture(graph, limits);
        });
        return;
    }
    auto map = MapBrain(genome);
    // A brain that cannot be mapped still goes through startLayout, so its failure reaches
    // finishLayout like a failed layout: the text is shown and the old picture dropped.
    if (!map) {
        startLayout([failure = map.failure()](const LayoutLimits&) -> Result<drawing::Picture> {
            return failure;
        });
        return;
    }
    // The brain map is drawn without the layout limits; the job ignores them.
    startLayout([map = std::move(map).value()](const LayoutLimits&) {
        return drawing::BrainMapPicture(map);
    });
}

void PictureWindow::startLayout(PictureJob job)
{
    // A layout still going is of a genome that has changed since: it is stopped, and its
    // picture will not be shown.
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    // The old relay's finished signal no longer reaches this window; the counter below would turn
    // its result away as well.
    if (m_relay)
        disconnect(m_relay, nullptr, this, nullptr);
    // Each layout takes the next number: with layout 3 running, a change starts 4, and a picture
    // from 3 that still arrives fails the check in finishLayout.
    const int layout = ++m_layout;
    m_layingOut = true;
    // A fresh flag for each layout, so the one just raised for the old layout does not stop this
    // one.
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    // The relay has no parent; the worker schedules its deletion with deleteLater after emitting
    // finished.
    auto* relay = new WorkerRelay;
    m_relay = relay;
    // A shared slot for the result: the worker writes it and the window's lambda moves it out, and
    // either may outlive the other. It starts as an empty picture.
    auto outcome = std::make_shared<Result<drawing::Picture>>(drawing::Picture{});
    // finished is emitted on a pool thread, so Qt queues the call and finishLayout runs on the
    // window's thread.
    connect(relay, &WorkerRelay::finished, this,
            [this, layout, outcome] { finishLayout(layout, std::move(*outcome)); });
    // A copy of the limits pointing at this layout's flag, so a later setLayoutLimits does not
    // reach a layout already running.
    LayoutLimits limits = m_limits;
    limits.cancel = m_cancelFlag.get();
    // The worker holds the flag too: `limits` only points at it, and the window may be gone.
    QThreadPool::globalInstance()->start(
        [relay, outcome, limits, job = std::move(job), cancel = m_cancelFlag] {
            *outcome = job(limits);
            Q_EMIT relay->finished();
            relay->deleteLater();
        });
    // Most pictures are made at once: the busy bar shows only for one that takes a moment.
    QTimer::singleShot(kBusyDelayMs, this, [this, layout] {
        // Shown only if this same layout is still running when the delay ends.
        if (m_layingOut && layout == m_layout)
            showLayingOut();
    });
}

void PictureWindow::showLayingOut()
{
    m_problem->setText(UiText(kLayingOutPicture));
    m_busy->show();
    m_cancel->show();
}

void PictureWindow::cancelLayout()
{
    // Nothing to stop when no layout runs; the destructor relies on this.
    if (!m_layingOut)
        return;
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    if (m_relay)
        disconnect(m_relay, nullptr, this, nullptr);
    // Raising the number turns away the worker's late result, while the call below passes the new
    // number and is accepted: the window ends the layout itself with a cancelled failure.
    ++m_layout;
    finishLayout(m_layout, Failure{msg::kGraphLayoutCancelled});
}

void PictureWindow::finishLayout(int layout, Result<drawing::Picture> picture)
{
    // The result of a superseded or cancelled layout is dropped.
    if (layout != m_layout)
        return;
    m_layingOut = false;
    m_busy->hide();
    // Focus on the button about to be hidden is handed to the view rather than left for Qt to
    // move.
    const bool cancelFocused = m_cancel->hasFocus();
    m_cancel->hide();
    if (cancelFocused)
        m_view->setFocus();
    if (!picture) {
        // A cancelled layout leaves the last picture; a failed one, none.
        m_problem->setText(CoreText(picture.error()));
        if (picture.error() != msg::kGraphLayoutCancelled) {
            m_picture = {};
            m_view->showPicture(m_picture);
        }
        Q_EMIT layoutFinished();
        return;
    }
    m_picture = std::move(picture).value();
    // The picture's note, empty or not, replaces the busy text or an earlier problem.
    m_problem->setText(m_picture.note);
    m_view->showPicture(m_picture);
    // Fitted only for the first picture and after a neighbourhood change; other redraws keep the
    // user's zoom.
    if (m_fitWhenShown) {
        m_fitWhenShown = false;
        m_view->fitPicture();
    }
    Q_EMIT layoutFinished();
}

void PictureWindow::fillChemicals()
{
    // Clearing and refilling the box emits nothing while the blocker lives.
    const QSignalBlocker blocker(m_chemicals);
    m_chemicals->clear();
    m_chemicals->addItem(UiText(kAllChemicals));
    // The list comes from the whole graph, not the neighbourhood shown, so every chemical stays
    // choosable.
    const BiochemistryGraph whole = BuildBiochemistryGraph(m_document->genome());
    for (const GraphNode& node : whole.nodes) {
        if (node.kind != GraphNodeKind::Chemical)
            continue;
        m_chemicals->addItem(QString::fromStdString(node.label), node.chemical);
        // Keeps the chemical shown selected; when none matches, the first entry, added just after
        // clear, stays current.
        if (m_around == node.chemical)
            m_chemicals->setCurrentIndex(m_chemicals->count() - 1);
    }
    // A chemical that no gene names any more leaves the whole graph shown.
    if (m_around && !m_chemicals->currentData().isValid())
        m_around.reset();
}

void PictureWindow::openGene(std::size_t gene)
{
    // The index comes from a picture that may be older than the genome, so it is checked against
    // the current gene count.
    if (m_document == nullptr || gene >= m_document->genome().geneCount())
        return;
    GenomeDocument& document = *m_document;
    const GeneRecord& record = document.genome().gene(gene);
    // EditedGene runs the editor; an empty answer, as on cancel, leaves the document untouched.
    if (const auto edited = EditedGene(this, m_state.hexEditAlways, m_state.advancedModeAlways,
                                       document.genome(), record))
        document.applyEdit(record, *edited);
}

void PictureWindow::exportPicture()
{
    // Exports the last finished picture, even while a newer one is being laid out.
    ExportPicture(this, m_picture);
}

} // namespace hw::gui
