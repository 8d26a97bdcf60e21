#pragma once

#include <QWidget>

// One of the two views of the open genome (the gene list by type, the genes in file order). The
// main window shows at most one; a browser that becomes visible while a document is open is
// told so and rebuilds its list from the genome.
namespace hw::gui {

struct AppState;

class GeneBrowser : public QWidget {
    Q_OBJECT

public:
    GeneBrowser(AppState& state, QWidget* parent);

    // The browser has just been shown while a document is open.
    virtual void shownWithDocument() = 0;
    // Rebuilds the list from the current genome.
    virtual void refreshGenes() = 0;

Q_SIGNALS:
    // The text for the main window's status bar.
    void statusText(const QString& text);

protected:
    AppState& m_state;
};

} // namespace hw::gui
