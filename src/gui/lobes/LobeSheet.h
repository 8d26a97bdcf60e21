#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "core/lobes/LobeLayout.h"
#include "gui/editors/EditorContext.h"

#include <QDialog>

#include <array>

class QTabWidget;

// The editor of brain lobe genes: a tabbed sheet with the pages "General", "Cell body",
// "D0 growth", "D0 dynamics", "D1 growth" and "D1 dynamics", working on a private copy of the
// gene. A page writes its controls into the copy when the user leaves it and, for the page on
// show, on OK; a page never shown writes nothing, and Cancel writes nothing at all. The gene
// itself is replaced by the copy only after OK, and only when a byte differs. Ctrl+Tab and
// Ctrl+Shift+Tab switch pages from anywhere in the sheet.
namespace hw::gui {

class LobePage;

class LobeSheet : public QDialog {
    Q_OBJECT

public:
    // `context.gene` is copied; the sheet never touches the gene itself.
    LobeSheet(const EditorContext& context, const LobeLayout& layout);

    // The copy, as the pages left it.
    const GeneRecord& editedGene() const { return m_copy; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leavePage(int shown);
    // Shows the page `step` pages on (-1: the one before), going round.
    void switchPage(int step);

    GeneRecord m_copy;
    EditorContext m_context; // the caller's, with the copy as its gene
    QTabWidget* m_tabs;
    std::array<LobePage*, 6> m_pages{};
    int m_shown = 0;
};

// The lobe sheet as the dispatch runs it: 1 after OK (the context's changed flag tells whether
// the gene was replaced), 2 after Cancel, -1 for a genome version other than 1 or 2.
EditorOutcome EditLobeGene(EditorContext& context, EditorKind kind);

} // namespace hw::gui
