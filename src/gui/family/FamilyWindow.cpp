/*
 * Builds the family window and runs its folder reads. startReading clears the views, increments
 * the read counter m_read, and hands ReadFamily and the pedigree layout to a pool thread. That
 * thread reports through a WorkerRelay and leaves its results in a shared ReadOutcome;
 * finishReading then fills the model, the problem list and the pedigree, but only for the latest
 * read. The sorting proxy sits between the model and the table, so table rows map to member
 * indexes through mapToSource and mapFromSource. The selection is kept in step both ways between
 * the table and the pedigree view.
 */
#include "gui/family/FamilyWindow.h"

#include "core/family/FamilyMessages.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/WorkerRelay.h"
#include "gui/family/FamilyModel.h"
#include "gui/pictures/PictureExport.h"
#include "gui/pictures/PictureView.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

namespace hw::gui {

FamilyWindow::FamilyWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("familyWindow"));
    setWindowTitle(UiText(kFamilyWindowTitle));
    resize(1280, 640);

    m_model = new FamilyModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Sorting goes through kSortRole, so counts compare as numbers rather than as text.
    m_sorted->setSortRole(FamilyModel::kSortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);

    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("folderName"));
    m_subfolders = new QCheckBox(UiText(kFamilySubfolders), this);
    m_subfolders->setObjectName(QStringLiteral("includeSubfolders"));
    // A toggle rereads only once a folder has been given; before readFolder there is nothing to
    // read.
    connect(m_subfolders, &QCheckBox::toggled, this, [this] {
        if (!m_folder.isEmpty())
            startReading();
    });
    auto* top = new QHBoxLayout;
    top->addWidget(m_folderLabel, 1);
    top->addWidget(m_subfolders);

    // The pedigree picture, beside the table.
    m_pedigree = new QFrame(this);
    m_pedigree->setObjectName(QStringLiteral("pedigreePanel"));
    m_pedigree->setFrameShape(QFrame::StyledPanel);
    m_pedigree->setMinimumWidth(240);
    auto* pedigreeLayout = new QVBoxLayout(m_pedigree);
    auto* pedigreeBar = new QHBoxLayout;
    pedigreeBar->addWidget(new QLabel(UiText(kFamilyPedigree), m_pedigree), 1);
    auto* fit = new QPushButton(UiText(kFitPictureButton), m_pedigree);
    fit->setObjectName(QStringLiteral("fitPedigree"));
    pedigreeBar->addWidget(fit);
    m_exportPedigree = new QPushButton(UiText(kFamilyExportPedigree), m_pedigree);
    m_exportPedigree->setObjectName(QStringLiteral("exportPedigree"));
    pedigreeBar->addWidget(m_exportPedigree);
    pedigreeLayout->addLayout(pedigreeBar);
    m_pedigreeView = new PictureView(m_pedigree);
    m_pedigreeView->setObjectName(QStringLiteral("pedigreeView"));
    pedigreeLayout->addWidget(m_pedigreeView, 1);
    connect(fit, &QPushButton::clicked, m_pedigreeView, &PictureView::fitPicture);
    connect(m_exportPedigree, &QPushButton::clicked, this,
            [this] { ExportPicture(this, m_pedigreePicture); });
    connect(m_pedigreeView, &PictureView::memberClicked, this, &FamilyWindow::chooseMemberRow);
    // The view reports an index into the family's members, not a sorted table row, so the members
    // are indexed directly and an index out of range is ignored.
    connect(m_pedigreeView, &PictureView::memberDoubleClicked, this, [this](std::size_t member) {
        const auto& members = m_model->family().members;
        if (member < members.size())
            Q_EMIT openGenomeRequested(pathOf(members[member]));
    });

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("familyTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(FamilyModel::Moniker, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_table, &QTableView::doubleClicked, this, &FamilyWindow::openRow);
    MakeListKeyboardFriendly(*m_table);
    // Both slots run on each change of the current row: Compare follows the row, and the pedigree
    // chooses the matching member.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FamilyWindow::updateButtons);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FamilyWindow::showCurrentInPedigree);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_pedigree);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({560, 700});

    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("familyProblems"));
    m_problems->setMaximumHeight(80);
    // Stays hidden until showProblems finds at least one entry.
    m_problems->hide();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("familyStatus"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("readingProgress"));
    m_progress->hide();
    m_cancelButton = new QPushButton(UiText(kFamilyCancel), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelReading"));
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &FamilyWindow::cancelReading);
    m_compare = new QPushButton(UiText(kFamilyCompareWithParents), this);
    m_compare->setObjectName(QStringLiteral("compareWithParents"));
    connect(m_compare, &QPushButton::clicked, this, &FamilyWindow::compareCurrent);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status);
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_cancelButton);
    bottom->addStretch();
    bottom->addWidget(m_compare);
    auto* close = new QPushButton(UiText(kFamilyClose), this);
    close->setObjectName(QStringLiteral("closeFamily"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(close);
    CloseWithKeys(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_problems);
    layout->addLayout(bottom);
    // No row is current yet, so Compare starts disabled.
    updateButtons();
}

FamilyWindow::~FamilyWindow()
{
    // Only sets the cancel flag and cuts the relay's connections; it does not wait for the pool
    // thread, which holds its own shared copies of the flag and the outcome.
    giveUpReading();
}

void FamilyWindow::readFolder(const QString& folder)
{
    m_folder = folder;
    m_folderLabel->setText(QDir::toNativeSeparators(folder));
    startReading();
}

void FamilyWindow::setPedigreeMaker(PedigreeMaker maker)
{
    m_pedigreeMaker = std::move(maker);
}

void FamilyWindow::startReading()
{
    // Any earlier read is cut off first, and the new read number also drops any report from it
    // that still arrives.
    giveUpReading();
    const int read = ++m_read;
    m_reading = true;
    // Each read gets a fresh flag, so the old worker keeps its old flag, which giveUpReading has
    // already set.
    m_cancel = std::make_shared<FamilyCancel>(false);
    m_model->setFamily({});
    showProblems({});
    showPedigree({});
    m_status->setText(UiText(kFamilyReading).arg(QDir::toNativeSeparators(m_folder)));
    // A 0..0 range shows a busy bar until the first progress report supplies a total.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_cancelButton->show();
    updateButtons();

    // The worker runs in the global thread pool and never touches the window: it reports through
    // the relay, whose connections go with the window, and leaves its outcome in `outcome`. So
    // Cancel, or closing the window, takes effect at once, even while the pedigree is laid out
    // (which cannot be interrupted); the pool's thread finishes that alone, and the program
    // waits for it only when it ends.
    auto* relay = new WorkerRelay;
    auto outcome = std::make_shared<ReadOutcome>();
    connect(relay, &WorkerRelay::progress, this,
            [this, read](qulonglong done, qulonglong total) { showProgress(read, done, total); });
    // The outcome is shared by pointer, so the worker's writes are visible here once finished
    // arrives; moving out of it is fine because only this slot reads it.
    connect(relay, &WorkerRelay::finished, this, [this, read, outcome] {
        finishReading(read, std::move(outcome->family), std::move(outcome->pedigree));
    });
    m_relay = relay;
    // Options, the maker and the folder are captured by value, so the worker never reads window
    // members that may change while it runs.
    const FamilyOptions options{.recursive = m_subfolders->isChecked()};
    // Without a maker set by setPedigreeMaker, the pedigree is laid out by drawing::FamilyPicture.
    PedigreeMaker maker = m_pedigreeMaker
                              ? m_pedigreeMaker
                              : PedigreeMaker([](const Family& family, const LayoutLimits& limits) {
                                    return drawing::FamilyPicture(family, limits);
                                });
    QThreadPool::globalInstance()->start([relay, outcome, options, maker, folder = m_folder,
                                          cancel = m_cancel] {
        // Progress is emitted from the pool thread; because the receiver lives in the window's
        // thread, Qt queues each report to showProgress.
        outcome->family = ReadFamily(
            folder, options,
            [relay](std::size_t done, std::size_t total) { Q_EMIT relay->progress(done, total); },
            cancel.get());
        // Cancel stops the pedigree's layout too: its child process is killed.
        LayoutLimits limits;
        limits.cancel = cancel.get();
        // The layout is skipped when the read failed or was cancelled, so the outcome keeps its
        // default empty picture.
        if (outcome->family && !cancel->load())
            outcome->pedigree = maker(outcome->family.value(), limits);
        // finished is emitted even after a cancel; the window ignores it then because it has
        // disconnected or the read number is out of date. deleteLater hands the relay's deletion
        // to its own thread's event loop.
        Q_EMIT relay->finished();
        relay->deleteLater();
    });
}

void FamilyWindow::giveUpReading()
{
    // Both steps are needed: the flag stops the worker's work, and the disconnect stops its
    // signals from reaching this window.
    if (m_cancel)
        m_cancel->store(true);
    if (m_relay)
        disconnect(m_relay, nullptr, this, nullptr);
    // Clearing the pointer marks that no read is being heard from, even before the relay deletes
    // itself.
    m_relay = nullptr;
}

void FamilyWindow::cancelReading()
{
    // Without this check, cancelling after a read ended would replace that read's status with the
    // cancelled message.
    if (!m_reading)
        return;
    giveUpReading();
    // Ends at once under the current read number with the cancelled failure, so the window does
    // not wait for the worker.
    finishReading(m_read, Failure{msg::kFamilyCancelled}, drawing::Picture{});
}

void FamilyWindow::showProgress(int read, std::size_t done, std::size_t total)
{
    // Reports from an earlier read are dropped.
    if (read != m_read)
        return;
    m_progress->setRange(0, static_cast<int>(total));
    m_progress->setValue(static_cast<int>(done));
}

void FamilyWindow::finishReading(int read, Result<Family> family, Result<drawing::Picture> pedigree)
{
    // Only the latest read's outcome is shown.
    if (read != m_read)
        return;
    m_reading = false;
    m_progress->hide();
    m_cancelButton->hide();
    if (family) {
        // The status is built in steps: the member count, then the number of unreadable files,
        // then either the pedigree's failure or its note. A failed pedigree still leaves the table
        // filled.
        QString status = UiText(kFamilyGenomes).arg(family->members.size());
        if (!family->unreadable.empty())
            status += UiText(kFamilyUnreadable).arg(family->unreadable.size());
        if (!pedigree)
            status += QStringLiteral(" - ") + CoreText(pedigree.error());
        else if (!pedigree->note.isEmpty())
            status += QStringLiteral(" - ") + pedigree->note;
        m_status->setText(status);
        // Problems are listed before the family is moved into the model, because showProblems
        // reads it by reference.
        showProblems(family.value());
        m_model->setFamily(std::move(family).value());
        if (pedigree) {
            showPedigree(std::move(pedigree).value());
            // The view is fitted only when a picture was actually shown.
            m_pedigreeView->fitPicture();
        }
    } else {
        m_status->setText(CoreText(family.error()));
    }
    updateButtons();
    Q_EMIT readingFinished();
}

// Lists unreadable files, failed comparisons and monikers shared by several files, one line each;
// the list is visible only when it has entries.
void FamilyWindow::showProblems(const Family& family)
{
    m_problems->clear();
    for (const UnreadableGenome& file : family.unreadable) {
        m_problems->addItem(
            QStringLiteral("%1: %2").arg(file.file, CoreText(file.failure.message)));
    }
    for (const FamilyMember& member : family.members) {
        if (!member.comparisonFailure.empty()) {
            m_problems->addItem(
                QStringLiteral("%1: %2").arg(member.file, CoreText(member.comparisonFailure)));
        }
    }
    for (const RepeatedMoniker& repeated : family.repeated) {
        QStringList files;
        // repeated.members holds indexes into family.members, which are turned into file names
        // here.
        for (std::size_t member : repeated.members)
            files.append(family.members[member].file);
        m_problems->addItem(CoreText(msg::kRepeatedMoniker)
                                .arg(repeated.moniker, files.join(QStringLiteral(", "))));
    }
    m_problems->setVisible(m_problems->count() > 0);
}

void FamilyWindow::showPedigree(drawing::Picture picture)
{
    m_pedigreePicture = std::move(picture);
    // The previous choice is cleared before the new picture is shown, since its members may
    // differ.
    m_pedigreeView->chooseMember(std::nullopt);
    m_pedigreeView->showPicture(m_pedigreePicture);
    m_exportPedigree->setEnabled(!m_pedigreePicture.shapes.empty());
}

void FamilyWindow::chooseMemberRow(std::size_t member)
{
    if (member >= m_model->family().members.size())
        return;
    // The member index is a source row; the proxy gives that row's position in the table as it is
    // sorted now.
    const QModelIndex row = m_sorted->mapFromSource(m_model->index(static_cast<int>(member), 0));
    // Setting the current row fires currentRowChanged and so runs showCurrentInPedigree; its
    // chosenMember check keeps it from recentring a pedigree the user just clicked in.
    m_table->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    m_table->scrollTo(row);
}

void FamilyWindow::showCurrentInPedigree()
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (!current.isValid()) {
        m_pedigreeView->chooseMember(std::nullopt);
        return;
    }
    const auto member = static_cast<std::size_t>(m_sorted->mapToSource(current).row());
    if (m_pedigreeView->chosenMember() == member)
        return; // chosen in the pedigree itself, where the user is looking
    m_pedigreeView->chooseMember(member);
    // The view centres only when the member has a shape; an empty rectangle leaves it where it is.
    if (const QRectF rect = m_pedigreeView->shapeRectOfMember(member); !rect.isEmpty())
        m_pedigreeView->centerOn(rect.center());
}

const FamilyMember* FamilyWindow::memberAt(int row) const
{
    // The row is a sorted table row, and mapping gives the member's model row; a row out of range
    // maps to an invalid index and returns nullptr.
    const QModelIndex index = m_sorted->mapToSource(m_sorted->index(row, 0));
    return index.isValid() ? &m_model->member(index.row()) : nullptr;
}

const FamilyMember* FamilyWindow::currentMember() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? memberAt(current.row()) : nullptr;
}

QString FamilyWindow::pathOf(const FamilyMember& member) const
{
    return QDir(m_folder).filePath(member.file);
}

void FamilyWindow::updateButtons()
{
    // No member is offered while reading, so Compare stays disabled during a read.
    const FamilyMember* member = m_reading ? nullptr : currentMember();
    // Compare needs a listener, a current member and both parents found in the folder; the
    // listener is checked only when this runs, for example on a change of row or at the end of a
    // read.
    const bool listened =
        isSignalConnected(QMetaMethod::fromSignal(&FamilyWindow::compareWithParentsRequested));
    m_compare->setEnabled(listened && member != nullptr && member->motherMember &&
                          member->fatherMember);
}

void FamilyWindow::openRow(const QModelIndex& index)
{
    if (const FamilyMember* member = memberAt(index.row()))
        Q_EMIT openGenomeRequested(pathOf(*member));
}

void FamilyWindow::compareCurrent()
{
    const FamilyMember* child = currentMember();
    // Repeats the parent test from updateButtons, because both parent indexes are used below.
    if (child == nullptr || !child->motherMember || !child->fatherMember)
        return;
    const auto& members = m_model->family().members;
    // motherMember and fatherMember are indexes into members, turned into paths under the folder.
    Q_EMIT compareWithParentsRequested(pathOf(*child), pathOf(members[*child->motherMember]),
                                       pathOf(members[*child->fatherMember]));
}

} // namespace hw::gui
