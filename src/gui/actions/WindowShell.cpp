/*
 * Holds references to the main window's parts and is the one path by which documents are opened,
 * replaced or closed. replaceDocument first drops the old document and lets the browsers follow
 * while none is open. It then installs the new one, forwards the document's own change signals as
 * documentStateChanged, and emits documentReplaced. With a document open, a replacement emits
 * documentReplaced twice, first with no document and then with the new one. Closing emits it once,
 * and closing with nothing open emits nothing.
 */
#include "gui/actions/WindowShell.h"

#include "gui/browsers/BrowserStack.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QLabel>
#include <QMainWindow>
#include <QUndoStack>

namespace hw::gui {

WindowShell::WindowShell(QMainWindow& window, AppState& state, NotesDocument& notes,
                         BrowserStack& browsers, QLabel& status)
    : QObject(&window), m_window(window), m_state(state), m_notes(notes), m_browsers(browsers),
      m_status(status)
{}

void WindowShell::setStatus(const QString& text)
{
    m_status.setText(text);
}

void WindowShell::showFileFailure(const QString& fileName, const Status& failure)
{
    // The core's message is translated once and used both in the error box and in the status bar.
    const QString error = CoreText(failure.error());
    ShowError(&m_window, error);
    QString status = UiText(kFileFailureStatus).arg(fileName, error);
    // The detail is added only when the failure carries one.
    if (!failure.detail().empty())
        status += UiText(kFileFailureDetail).arg(CoreText(failure.detail()));
    m_status.setText(status);
}

void WindowShell::replaceDocument(std::unique_ptr<GenomeDocument> document)
{
    // The old document is destroyed before the new one is installed, and listeners hear of it
    // while no document is open, so they let go of its genes first.
    if (m_state.documentOpen()) {
        m_state.document.reset();
        m_browsers.followDocument();
        m_browsers.showChosen();
        Q_EMIT documentReplaced();
    }
    if (document == nullptr)
        return;
    // The shared state now owns the document; the connections below end when it is destroyed.
    m_state.document = std::move(document);
    GenomeDocument* opened = m_state.document.get();
    m_browsers.followDocument();
    const auto announce = [this] { Q_EMIT documentStateChanged(); };
    connect(opened, &GenomeDocument::modifiedChanged, this, announce);
    connect(&opened->history(), &QUndoStack::indexChanged, this, announce);
    connect(opened, &GenomeDocument::flagsChanged, this, announce);
    // The brain's wiring kept through a change of the lobe genes' order is worth a word.
    connect(opened, &GenomeDocument::lobeSourcesRenumbered, this,
            [this](std::size_t renumbered, std::size_t orphaned) {
                // Orphaned sources are counted within renumbered, so they are taken out here. For
                // example, 5 renumbered with 2 orphaned gives "3 dendrite source(s) renumbered…"
                // followed by the text for 2 lost types.
                QString text = tr("%n dendrite source(s) renumbered to keep the brain's wiring.",
                                  nullptr, static_cast<int>(renumbered - orphaned));
                if (orphaned > 0)
                    text += QLatin1Char(' ') +
                            tr("%n dendrite type(s) lost their source lobe and now name none.",
                               nullptr, static_cast<int>(orphaned));
                setStatus(text);
            });
    m_browsers.showChosen();
    Q_EMIT documentReplaced();
}

void WindowShell::chooseView(ViewChoice view)
{
    // The choice is stored in the shared state before the browsers are asked to show the chosen
    // view.
    m_state.viewChoice = view;
    m_browsers.showChosen();
}

void WindowShell::showGene(std::size_t chainIndex, bool raiseWindow)
{
    // An index past the chain's end, or no open document, is ignored without a message.
    if (!documentOpen() || chainIndex >= document().genome().geneCount())
        return;
    m_browsers.showGene(chainIndex);
    if (raiseWindow)
        Raise(m_window);
}

void Raise(QWidget& window)
{
    // show makes a hidden or new window visible, raise puts it on top of its siblings, and
    // activateWindow gives it the keyboard focus.
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace hw::gui
