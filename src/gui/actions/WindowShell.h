#pragma once

#include "core/genome/Result.h"
#include "gui/state/AppState.h"

#include <QObject>

#include <cstddef>
#include <memory>

class QLabel;
class QMainWindow;

// What the main window's features share: its state and open document, the gene notes beside it,
// the browsers, the status bar, and the window that owns their dialogs. A document comes and
// goes only through here, so that every feature hears of it alike.
namespace hw::gui {

class BrowserStack;
class NotesDocument;

class WindowShell : public QObject {
    Q_OBJECT

public:
    WindowShell(QMainWindow& window, AppState& state, NotesDocument& notes, BrowserStack& browsers,
                QLabel& status);

    QMainWindow& window() const { return m_window; }
    AppState& state() const { return m_state; }
    bool documentOpen() const { return m_state.documentOpen(); }
    // The open document; only while one is open.
    GenomeDocument& document() const { return *m_state.document; }
    NotesDocument& notes() const { return m_notes; }
    BrowserStack& browsers() const { return m_browsers; }

    void setStatus(const QString& text);
    // A file that could not be read or written: the program's words in a box, the file and the
    // cause in the status bar.
    void showFileFailure(const QString& fileName, const Status& failure);

    // The document takes the place of the open one; none closes it. The browsers and windows let
    // go of the old genes before the new ones come.
    void replaceDocument(std::unique_ptr<GenomeDocument> document);
    // Lists the genes in the browser of that view.
    void chooseView(ViewChoice view);
    // Shows the gene at a place of the chain in the browser shown (in file order when that one
    // does not list it) and brings the window to the front unless the caller, a picture clicked,
    // keeps the user where he is.
    void showGene(std::size_t chainIndex, bool raiseWindow = true);
    // What the document does not announce itself changed: its file name.
    void announceDocumentState() { Q_EMIT documentStateChanged(); }

Q_SIGNALS:
    // A document was opened, made, replaced or closed.
    void documentReplaced();
    // The open document's name, modified mark, history or selection changed.
    void documentStateChanged();

private:
    QMainWindow& m_window;
    AppState& m_state;
    NotesDocument& m_notes;
    BrowserStack& m_browsers;
    QLabel& m_status;
};

// Shows a window of the editor's and brings it to the front.
void Raise(QWidget& window);

} // namespace hw::gui
