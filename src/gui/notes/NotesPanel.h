#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Gene notes": a small window beside the main window that shows and edits the caption and the
// comment of the gene selected in the shown gene list. Every edit goes straight to the notes
// document (a rich-text comment shows its words, and keeps its bytes until it is edited); a text
// the notes file cannot hold is refused with the reason under the fields.
namespace hw::gui {

class NotesDocument;

class NotesPanel : public QWidget {
    Q_OBJECT

public:
    explicit NotesPanel(QWidget* parent = nullptr);

    // The notes to edit (or none). The panel shows the note of the gene given last.
    void setNotes(NotesDocument* notes);
    // The gene whose note to show and edit (nullptr: none). The panel keeps the gene's identity,
    // not the record.
    void showGene(const GeneRecord* gene, GenomeVersion version);

private:
    void load();
    void updateTitle();
    void captionEdited(const QString& text);
    void commentEdited();
    void showProblem(const QString& text);

    QPointer<NotesDocument> m_notes;
    std::optional<GeneRecord> m_gene; // header only: the identity
    GenomeVersion m_version = kGenomeV1;
    QLabel* m_title = nullptr;
    QLineEdit* m_caption = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QLabel* m_problem = nullptr;
    bool m_loading = false;
};

} // namespace hw::gui
