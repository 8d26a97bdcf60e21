/*
 * Builds the main window in the constructor. It creates the notes, the browser stack, the status
 * label and a WindowShell over them, then the feature action objects that work through that shell,
 * and hands those actions to BuildMenuBar. After that the window mostly reacts. Shell and notes
 * signals refresh the title and the document-only menus, a close request goes through the document
 * actions, and a dropped local file is passed to openFile. The window shares m_state by reference
 * with the browsers, the shell and the options, so they all see the same document and view choice.
 */
#include "gui/app/MainWindow.h"

#include "core/files/FileMessages.h"
#include "gui/actions/ComparisonActions.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/EditActions.h"
#include "gui/actions/EggActions.h"
#include "gui/actions/FamilyActions.h"
#include "gui/actions/HelpActions.h"
#include "gui/actions/NamedGeneActions.h"
#include "gui/actions/NotesActions.h"
#include "gui/actions/OptionsActions.h"
#include "gui/actions/PictureActions.h"
#include "gui/actions/RepairActions.h"
#include "gui/actions/ViewActions.h"
#include "gui/actions/WindowShell.h"
#include "gui/app/MainMenus.h"
#include "gui/browsers/BrowserStack.h"
#include "gui/controls/ProgramIcon.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/EditorSettings.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

namespace hw::gui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    // The window starts at 640 x 480 and may be resized and maximised: the shown browser's list
    // takes the room.
    resize(640, 480);
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    // The notes come before the browser stack because its rows take them by reference. The shell
    // needs the notes, the browsers and the status label, so it is created only after all three.
    m_notes = new NotesDocument(this);
    m_browsers = new BrowserStack(m_state, *m_notes, this);
    setCentralWidget(m_browsers);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusText"));
    statusBar()->addWidget(m_statusLabel, 1);
    // The shown browser's status text goes straight to the label, with no window code in between.
    connect(m_browsers, &BrowserStack::statusText, m_statusLabel, &QLabel::setText);

    m_shell = new WindowShell(*this, m_state, *m_notes, *m_browsers, *m_statusLabel);
    m_notesActions = new NotesActions(*m_shell);
    // DocumentActions needs the notes actions, and comparison, family and repair need the document
    // actions, so they are created in this order before the menu bar is built.
    m_documents = new DocumentActions(*m_shell, *m_notesActions);
    m_views = new ViewActions(*m_shell);
    m_pictures = new PictureActions(*m_shell);
    m_options = new OptionsActions(m_state, this);
    auto* comparison = new ComparisonActions(*m_shell, *m_documents);
    m_documentMenus = BuildMenuBar(
        *menuBar(),
        MenuFeatures{*m_documents, *m_notesActions, *new EditActions(*m_shell), *m_views,
                     *m_pictures, *new NamedGeneActions(*m_shell), *comparison,
                     *new FamilyActions(*m_shell, *m_documents, *comparison),
                     *new EggActions(*m_shell), *new RepairActions(*m_shell, *m_documents),
                     *m_options, *new HelpActions(*this)});

    // Replacing the document changes both the title and whether the document-only menus show. A
    // plain state change only needs the title.
    connect(m_shell, &WindowShell::documentReplaced, this, [this] {
        updateTitle();
        showDocumentMenus();
    });
    connect(m_shell, &WindowShell::documentStateChanged, this, [this] { updateTitle(); });
    connect(m_notes, &NotesDocument::modifiedChanged, this, [this] { updateTitle(); });
    // Run once directly so the title and menu visibility match the initial state before any signal
    // fires.
    updateTitle();
    showDocumentMenus();
}

MainWindow::~MainWindow()
{
    // The document goes before the browsers: reset() lets go of it first, so the views it tells
    // on its way out see no document rather than one half destroyed.
    m_state.document.reset();
}

GeneBrowser* MainWindow::geneListBrowser()
{
    return m_browsers->browser(ViewChoice::GeneList);
}

GeneBrowser* MainWindow::geneOrderBrowser()
{
    return m_browsers->browser(ViewChoice::GeneOrder);
}

GeneBrowser* MainWindow::organBrowser()
{
    return m_browsers->browser(ViewChoice::OrganTree);
}

GeneBrowser* MainWindow::shownBrowser() const
{
    return m_browsers->shownBrowser();
}

QString MainWindow::statusBarText() const
{
    return m_statusLabel->text();
}

void MainWindow::updateTitle()
{
    const QString program = QString::fromLatin1(kProgramTitle);
    // Without a document the title is the program name alone.
    if (!m_state.documentOpen()) {
        setWindowTitle(program);
        return;
    }
    const QString& fileName = m_state.document->fileName();
    // For example, a modified genome named g.gen gives "<program> [g.gen *]", and a genome with an
    // empty file name shows "unnamed" in its place.
    QString title = QStringLiteral("%1 [%2%3]")
                        .arg(program, fileName.isEmpty() ? tr("unnamed") : fileName,
                             m_state.documentModified() ? QStringLiteral(" *") : QString());
    // The notes are a file of their own, saved on their own: their mark is their own too.
    if (m_notes->isModified())
        title += UiText(kNotesModifiedTitle);
    setWindowTitle(title);
}

void MainWindow::showDocumentMenus()
{
    // Hiding the menu's menuAction removes its entry from the bar itself, not just its items.
    for (QMenu* menu : std::as_const(m_documentMenus))
        menu->menuAction()->setVisible(m_state.documentOpen());
}

void MainWindow::restoreSettings()
{
    m_options->restore();
    const QByteArray geometry = EditorSettings::windowGeometry();
    // An empty stored geometry, as on a run with nothing saved yet, keeps the 640 x 480 set in the
    // constructor.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is refused when closeDocument returns false or a document is still open
    // afterwards. The window geometry is stored only for a close that goes ahead.
    if (!m_documents->closeDocument() || m_state.documentOpen()) {
        event->ignore();
        return;
    }
    EditorSettings::setWindowGeometry(saveGeometry());
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a drag of exactly one local file is accepted. Several URLs, or one that is not a local
    // file, leave the drag refused.
    if (urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The same test is repeated at the drop, so only a single local file path ever reaches
    // openFile.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    m_documents->openFile(urls.constFirst().toLocalFile());
}

} // namespace hw::gui
