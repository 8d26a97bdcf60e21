#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/Commands.h"
#include "app/ProgramIcon.h"
#include "browsers/GeneBrowser.h"
#include "browsers/GeneListPanel.h"
#include "browsers/GeneOrderPanel.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/OrganTreeBrowser.h"
#include "document/DocumentFileWatch.h"
#include "document/NotesDocument.h"
#include "files/FileMessages.h"
#include "notes/NotesPanel.h"
#include "platform/EditorSettings.h"
#include "platform/ModalRunner.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <new>

namespace hw::gui {
namespace {

// The stock dark-grey brush.
const QColor kClientBackground(64, 64, 64);

// The client area above the status bar: the stock dark grey wherever no browser covers it.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), kClientBackground);
    }
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    // The window starts at 640 x 480 and may be resized and maximised: the shown browser's list
    // takes the room.
    resize(640, 480);
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    m_genes = new GeneRowsModel(this);
    m_notes = new NotesDocument(this);
    connect(m_notes, &NotesDocument::modifiedChanged, this, [this] { updateTitle(); });
    m_genes->setNotes(m_notes);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusText"));
    statusBar()->addWidget(m_statusLabel, 1);

    m_fileWatch = new DocumentFileWatch(this);
    connect(m_fileWatch, &DocumentFileWatch::fileChanged, this, [this] { fileChangedOnDisk(); });

    m_central = new ClientArea(this);
    auto* layout = new QVBoxLayout(m_central);
    layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(m_central);

    m_withoutDocument = BuildMenuWithoutDocument(this);
    m_withDocument = BuildMenuWithDocument(this);
    for (MenuSet* set : {&m_withoutDocument, &m_withDocument}) {
        for (QAction* action : std::as_const(set->actions)) {
            const int id = action->data().toInt();
            connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        }
    }
    updateRecentFiles();
    refresh();
}

MainWindow::~MainWindow()
{
    // The document goes before the browsers: reset() lets go of it first, so the views it tells
    // on its way out see no document rather than one half destroyed.
    m_state.document.reset();
}

GeneBrowser* MainWindow::browserFor(ViewChoice view)
{
    GeneBrowser*& made = view == ViewChoice::GeneList    ? m_geneList
                         : view == ViewChoice::OrganTree ? m_organTree
                                                         : m_geneOrder;
    if (made == nullptr) {
        if (view == ViewChoice::GeneList)
            made = new GeneListPanel(m_state, *m_genes, m_central);
        else if (view == ViewChoice::OrganTree)
            made = new OrganTreeBrowser(m_state, *m_genes, m_central);
        else
            made = new GeneOrderPanel(m_state, *m_genes, m_central);
        made->hide();
        // A browser paints its own background over the dark grey of the window.
        made->setAutoFillBackground(true);
        m_central->layout()->addWidget(made);
        connect(made, &GeneBrowser::statusText, m_statusLabel, &QLabel::setText);
        connect(made, &GeneBrowser::geneShown, this, [this] { showSelectedGeneNote(); });
    }
    return made;
}

GeneBrowser* MainWindow::shownBrowser() const
{
    for (GeneBrowser* browser : {m_geneList, m_geneOrder, m_organTree}) {
        if (browser != nullptr && !browser->isHidden())
            return browser;
    }
    return nullptr;
}

QAction* MainWindow::menuAction(int commandId) const
{
    return m_attached != nullptr ? m_attached->action(commandId) : nullptr;
}

QString MainWindow::statusBarText() const
{
    return m_statusLabel->text();
}

void MainWindow::runCommand(int commandId)
{
    // A command that runs out of memory is refused with a message; the program and the document
    // go on as they were.
    try {
        runCommandOf(commandId);
    } catch (const std::bad_alloc&) {
        ShowError(this, QString::fromLatin1(msg::kOutOfMemory));
    }
}

void MainWindow::runCommandOf(int commandId)
{
    using namespace command;
    switch (commandId) {
    case NewV1:
        return newGenome(kGenomeV1);
    case NewV2:
        return newGenome(kGenomeV2);
    case Open:
        return openDocument();
    case OpenFolder:
        return openFolder();
    case Exit:
        close();
        return;
    case AdvancedModeAlways:
        return toggleOption(m_state.advancedModeAlways, commandId);
    case HexEditAlways:
        return toggleOption(m_state.hexEditAlways, commandId);
    case About:
        return showAbout();
    case Close:
        closeDocument();
        return;
    case Reload:
        return reloadDocument();
    case Save:
        saveDocument();
        return;
    case SaveAs:
        saveDocumentAs();
        return;
    case OpenNotes:
        return openNotes();
    case SaveNotes:
        saveNotes();
        return;
    case SaveNotesAs:
        saveNotesAs();
        return;
    case SetHeaderOfSelected:
        return setHeaderOfSelectedGenes();
    case LockSelected:
        return lockSelectedGenes();
    case ShowNotesPanel:
        return toggleNotesPanel();
    case Undo:
        if (m_state.documentOpen())
            m_state.document->history().undo();
        return;
    case Redo:
        if (m_state.documentOpen())
            m_state.document->history().redo();
        return;
    case ListByGeneType:
        return chooseView(ViewChoice::GeneList);
    case ListByFileOrder:
        return chooseView(ViewChoice::GeneOrder);
    case CompareWith:
        return compareWithGenome();
    case CompareWithParents:
        return compareWithParents();
    case BrainMap:
        showPicture(PictureKind::BrainMap);
        return;
    case BiochemistryGraph:
        showPicture(PictureKind::Biochemistry);
        return;
    case MakeEgg:
        return makeEgg();
    case ListByOrgan:
        if (m_state.documentOpen() && m_state.document->version() == kGenomeV2)
            chooseView(ViewChoice::OrganTree);
        return;
    case Chemicals:
        return showChemicals();
    case CheckGenome:
        return showGenomeCheck();
    case FindGenes:
        if (GeneBrowser* browser = shownBrowser())
            browser->focusFind();
        return;
    case WhatsThis:
        QWhatsThis::enterWhatsThisMode();
        return;
    case ClearRecentFiles:
        EditorSettings::clearRecentFiles();
        return updateRecentFiles();
    default:
        break;
    }
    if (commandId >= RecentFirst && commandId <= RecentLast)
        return openRecentFile(commandId - RecentFirst);
    if (commandId >= SearchFirst && commandId <= SearchLast)
        searchNamedGene(static_cast<NamedGene>(commandId - SearchFirst));
    else if (commandId >= InjectFirst && commandId <= InjectLast)
        injectNamedGene(static_cast<NamedGene>(commandId - InjectFirst));
}

void MainWindow::refresh()
{
    updateTitle();
    updateBrowsers();
    updateMenus();
    showSelectedGeneNote();
}

void MainWindow::updateTitle()
{
    const QString program = QString::fromLatin1(kProgramTitle);
    if (!m_state.documentOpen()) {
        setWindowTitle(program);
        return;
    }
    const QString& fileName = m_state.document->fileName();
    QString title = QStringLiteral("%1 [%2%3]")
                        .arg(program, fileName.isEmpty() ? QStringLiteral("unnamed") : fileName,
                             m_state.documentModified() ? QStringLiteral(" *") : QString());
    // The notes are a file of their own, saved on their own: their mark is their own too.
    if (m_notes->isModified())
        title += QString::fromLatin1(kNotesModifiedTitle);
    setWindowTitle(title);
}

void MainWindow::updateBrowsers()
{
    // Organs exist in V2 genomes only: a V1 genome that comes while they are shown is listed by
    // file order.
    if (m_state.viewChoice == ViewChoice::OrganTree && m_state.documentOpen() &&
        m_state.document->version() != kGenomeV2)
        m_state.viewChoice = ViewChoice::GeneOrder;
    GeneBrowser* wanted = m_state.documentOpen() ? browserFor(m_state.viewChoice) : nullptr;
    for (GeneBrowser* browser : {m_geneList, m_geneOrder, m_organTree}) {
        if (browser != nullptr && browser != wanted)
            browser->hide();
    }
    if (wanted != nullptr && wanted->isHidden()) {
        wanted->show();
        wanted->shownWithDocument();
    }
}

void MainWindow::updateMenus()
{
    attachMenu(m_state.documentOpen() ? m_withDocument : m_withoutDocument);
    if (m_state.documentOpen()) {
        const bool named = !m_state.document->fileName().isEmpty();
        menuAction(command::Reload)->setEnabled(named);
        menuAction(command::Save)->setEnabled(named);
        // The Highlander and Sweet searches need genes to look at; the other four stay enabled.
        const bool hasGenes = !m_state.document->genome().empty();
        menuAction(command::SearchFirst + static_cast<int>(NamedGene::Highlander))
            ->setEnabled(hasGenes);
        menuAction(command::SearchFirst + static_cast<int>(NamedGene::Sweet))->setEnabled(hasGenes);
        menuAction(command::ListByOrgan)->setEnabled(m_state.document->version() == kGenomeV2);
        const bool selected = m_state.document->selectedCount() > 0;
        menuAction(command::SetHeaderOfSelected)->setEnabled(selected);
        menuAction(command::LockSelected)->setEnabled(selected);
        menuAction(command::ShowNotesPanel)
            ->setChecked(m_notesPanel != nullptr && m_notesPanel->isVisible());
    }
    if (m_state.documentOpen()) {
        QUndoStack& history = m_state.document->history();
        QAction* undo = menuAction(command::Undo);
        undo->setEnabled(history.canUndo());
        undo->setText(history.canUndo() ? QStringLiteral("&Undo ") + history.undoText()
                                        : QStringLiteral("&Undo"));
        QAction* redo = menuAction(command::Redo);
        redo->setEnabled(history.canRedo());
        redo->setText(history.canRedo() ? QStringLiteral("&Redo ") + history.redoText()
                                        : QStringLiteral("&Redo"));
    }
    menuAction(command::AdvancedModeAlways)->setChecked(m_state.advancedModeAlways);
    menuAction(command::HexEditAlways)->setChecked(m_state.hexEditAlways);
}

void MainWindow::attachMenu(MenuSet& set)
{
    if (m_attached == &set)
        return;
    menuBar()->clear();
    for (QMenu* menu : std::as_const(set.menus))
        menuBar()->addMenu(menu);
    m_attached = &set;
}

void MainWindow::toggleOption(bool& option, int commandId)
{
    option = !option;
    if (QAction* item = menuAction(commandId))
        item->setChecked(option);
    if (commandId == command::AdvancedModeAlways)
        EditorSettings::setAdvancedModeAlways(option);
    else
        EditorSettings::setHexEditAlways(option);
}

void MainWindow::restoreSettings()
{
    m_state.advancedModeAlways = EditorSettings::advancedModeAlways();
    m_state.hexEditAlways = EditorSettings::hexEditAlways();
    const QByteArray geometry = EditorSettings::windowGeometry();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    updateMenus();
}

void MainWindow::updateRecentFiles()
{
    const QStringList files = EditorSettings::recentFiles();
    for (MenuSet* set : {&m_withoutDocument, &m_withDocument}) {
        for (int i = 0; i <= command::RecentLast - command::RecentFirst; ++i) {
            QAction* item = set->action(command::RecentFirst + i);
            const bool used = i < files.size();
            item->setVisible(used);
            if (used) {
                // A "&" in a path is shown, not taken as the item's key.
                QString path = QDir::toNativeSeparators(files[i]);
                path.replace(QLatin1Char('&'), QStringLiteral("&&"));
                item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
            }
        }
        set->action(command::ClearRecentFiles)->setEnabled(!files.isEmpty());
    }
}

void MainWindow::openRecentFile(int index)
{
    const QStringList files = EditorSettings::recentFiles();
    if (index < 0 || index >= files.size())
        return;
    const QString& fileName = files[index];
    openFile(fileName);
    // A file that is gone leaves the list; one that could not be read this time stays.
    if (!QFileInfo::exists(fileName)) {
        EditorSettings::removeRecentFile(fileName);
        updateRecentFiles();
    }
}

void MainWindow::chooseView(ViewChoice view)
{
    m_state.viewChoice = view;
    updateBrowsers();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    RunModal(dialog);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!closeDocument() || m_state.documentOpen()) {
        event->ignore();
        return;
    }
    EditorSettings::setWindowGeometry(saveGeometry());
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    openFile(urls.constFirst().toLocalFile());
}

} // namespace hw::gui
