#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/Result.h"
#include "core/notes/GeneNotes.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>

// The gene notes (".gno") beside the open genome: a caption and a comment per gene identity,
// with a file of their own and a modified state of their own. The views listen to it: a
// caption shown in a gene list follows every change announced here.
//
// Edits of a caption or comment are not steps of the genome's history: the notes are another
// file, saved and asked about on their own, and a step undone in the genome must not take back
// a note typed since (or make the genome's modified mark depend on the notes). An edit marks the
// notes modified; the text fields undo typing themselves.
namespace hw::gui {

class NotesDocument : public QObject {
    Q_OBJECT

public:
    explicit NotesDocument(QObject* parent = nullptr) : QObject(parent) {}

    const GeneNotes& notes() const { return m_notes; }
    // The file the notes were read from or last saved to; empty for notes not yet saved.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    bool isModified() const { return m_modified; }
    // The notes now are what the file holds.
    void markSaved() { setModified(false); }

    // Other notes take the place of these (opened, or none for a genome without notes file);
    // not modified.
    void replace(GeneNotes notes, const QString& fileName);

    // The first note of the gene's identity, or nullptr. Found through an index, so that a list
    // of many genes asks for its captions without searching the notes for each.
    const GeneNote* noteFor(const GeneRecord& gene) const;
    // The caption shown beside the gene: its first line; empty without a note.
    QString captionOf(const GeneRecord& gene) const;

    // Stores a caption or comment typed for the gene (see SetNoteCaption); a gene without a
    // note gets one, at the end. A text equal to the one shown changes nothing. Fails, changing
    // nothing, for characters a notes file cannot hold.
    Status setCaption(const GeneRecord& gene, const QString& text);
    Status setComment(const GeneRecord& gene, const QString& text);

Q_SIGNALS:
    // The note of the identity (GeneRecord::identityKey) changed.
    void noteChanged(std::uint32_t identityKey);
    // Any note may have changed, come or gone.
    void notesReplaced();
    void modifiedChanged(bool modified);

private:
    template <class Store> Status edit(const GeneRecord& gene, const QString& text, Store store);
    void setModified(bool modified);
    void index();

    GeneNotes m_notes;
    // The place of the first note of each identity (GeneRecord::identityKey) in m_notes.
    QHash<std::uint32_t, std::size_t> m_index;
    QString m_fileName;
    bool m_modified = false;
};

} // namespace hw::gui
