/*
 * Keeps a guarded pointer to the notes document and the header of one gene, and load rebuilds
 * every field from the two: the gene line, the caption and comment of its note, and a remark for a
 * rich-text comment. setNotes and showGene each change one side and then reload. User edits go
 * through captionEdited and commentEdited straight to the document, and m_loading keeps the
 * reload's own text changes from being written back. A refused edit leaves its reason in the
 * problem label.
 */
#include "gui/notes/NotesPanel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/notes/RichText.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace hw::gui {

// Qt::Tool makes the panel a tool window of its parent rather than a child widget.
NotesPanel::NotesPanel(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("notesPanel"));
    setWindowTitle(UiText(kNotesPanelTitle));
    resize(360, 260);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("noteGene"));
    m_title->setWordWrap(true);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("noteCaption"));
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("noteComment"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("noteProblem"));
    m_problem->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(UiText(kNoteCaptionLabel), m_caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(form);
    layout->addWidget(new QLabel(UiText(kNoteCommentLabel), this));
    layout->addWidget(m_comment, 1);
    layout->addWidget(m_problem);

    // Esc closes the panel; Ctrl+W stays the main window's "Close".
    CloseWithKeys(*this, false);
    connect(m_caption, &QLineEdit::textEdited, this, &NotesPanel::captionEdited);
    connect(m_comment, &QPlainTextEdit::textChanged, this, &NotesPanel::commentEdited);
    load();
}

void NotesPanel::setNotes(NotesDocument* notes)
{
    // Drops every connection from the old document to this panel, so that document's signals no
    // longer reload it.
    if (m_notes != nullptr)
        disconnect(m_notes, nullptr, this, nullptr);
    m_notes = notes;
    if (notes != nullptr) {
        // Notes opened or replaced show at once; the panel's own edits need no reload.
        connect(notes, &NotesDocument::notesReplaced, this, &NotesPanel::load);
        connect(notes, &NotesDocument::modifiedChanged, this, &NotesPanel::updateTitle);
    }
    load();
    updateTitle();
}

// Notes not yet saved are marked as a modified genome is: with a star.
void NotesPanel::updateTitle()
{
    const QString title = UiText(kNotesPanelTitle);
    setWindowTitle(m_notes != nullptr && m_notes->isModified() ? title + QStringLiteral(" *")
                                                               : title);
}

void NotesPanel::showGene(const GeneRecord* gene, GenomeVersion version)
{
    m_version = version;
    if (gene == nullptr) {
        m_gene.reset();
    } else {
        // Only the header is kept, in an otherwise empty record; the gene's data is not copied.
        GeneRecord identity;
        identity.header = gene->header;
        m_gene = identity;
    }
    load();
}

void NotesPanel::load()
{
    // setPlainText below emits textChanged just as a typed edit does; this flag makes
    // commentEdited ignore it.
    m_loading = true;
    const bool editable = m_notes != nullptr && m_gene.has_value();
    // A gene with no note yet gives null here, and the fields come up empty but still editable.
    const GeneNote* note = editable ? m_notes->noteFor(*m_gene) : nullptr;
    m_title->setText(editable ? QString::fromStdString(DescribeGeneLine(
                                    m_version, m_gene->type(), m_gene->subtype(), m_gene->id()))
                              : UiText(kNoGeneForNotes));
    m_caption->setText(note != nullptr ? NoteCaptionText(*note) : QString());
    m_comment->setPlainText(note != nullptr ? NoteCommentText(*note) : QString());
    m_caption->setEnabled(editable);
    m_comment->setEnabled(editable);
    // Also clears any refusal that was shown for the previous gene.
    m_problem->setText(note != nullptr && IsRichText(note->comment) ? UiText(kRichCommentNote)
                                                                    : QString());
    m_loading = false;
}

void NotesPanel::captionEdited(const QString& text)
{
    if (m_loading || m_notes == nullptr || !m_gene)
        return;
    // Status converts to true on success; an empty text then clears an earlier problem, and a
    // failure shows the core message.
    const Status stored = m_notes->setCaption(*m_gene, text);
    showProblem(stored ? QString() : CoreText(stored.error()));
}

void NotesPanel::commentEdited()
{
    if (m_loading || m_notes == nullptr || !m_gene)
        return;
    const Status stored = m_notes->setComment(*m_gene, m_comment->toPlainText());
    showProblem(stored ? QString() : CoreText(stored.error()));
}

void NotesPanel::showProblem(const QString& text)
{
    m_problem->setText(text);
}

} // namespace hw::gui
