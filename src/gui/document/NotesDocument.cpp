/*
 * Keeps the gene notes with a hash from each gene identity to the place of its first note, so
 * lookups and captions avoid scanning the notes. Replacing the notes rebuilds that hash; an edit
 * that adds a note extends it. Edits run a store function on the gene's note, or on a fresh one,
 * and keep the fresh one only when the text changed something, then announce the identity and mark
 * the notes modified.
 */
#include "gui/document/NotesDocument.h"

#include <utility>

namespace hw::gui {

void NotesDocument::replace(GeneNotes notes, const QString& fileName)
{
    // No notes giving way to no notes (a genome without notes file opened) changes no caption.
    const bool changes = !m_notes.entries.empty() || !notes.entries.empty();
    m_notes = std::move(notes);
    m_fileName = fileName;
    // The hash is rebuilt before notesReplaced, so listeners asking for captions see the new
    // notes.
    index();
    if (changes)
        Q_EMIT notesReplaced();
    // Called last and always, so replaced notes start unmodified; it announces only a real change
    // of state.
    setModified(false);
}

void NotesDocument::index()
{
    m_index.clear();
    for (std::size_t i = 0; i < m_notes.entries.size(); ++i) {
        const GeneNote& note = m_notes.entries[i];
        // A note whose numbers do not fit a gene header is about no gene.
        if (note.type > 0xFF || note.subtype > 0xFF || note.id > 0xFF)
            continue;
        // Packs the three numbers into one key, e.g. type 2, subtype 3, id 1 gives 0x020301.
        const std::uint32_t key =
            std::uint32_t{note.type} << 16 | std::uint32_t{note.subtype} << 8 | note.id;
        // Only the first note of a key is indexed; later duplicates are never found through
        // noteFor.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

const GeneNote* NotesDocument::noteFor(const GeneRecord& gene) const
{
    const auto found = m_index.constFind(gene.identityKey());
    return found != m_index.constEnd() ? &m_notes.entries[*found] : nullptr;
}

QString NotesDocument::captionOf(const GeneRecord& gene) const
{
    const GeneNote* note = noteFor(gene);
    if (note == nullptr)
        return {};
    const QString caption = NoteCaptionText(*note);
    // indexOf gives -1 without a newline, and left(-1) returns the whole caption.
    return caption.left(caption.indexOf(QLatin1Char('\n')));
}

template <class Store>
Status NotesDocument::edit(const GeneRecord& gene, const QString& text, Store store)
{
    // noteFor hands out a const pointer, but the note lives in m_notes, which this method changes.
    auto* note = const_cast<GeneNote*>(noteFor(gene));
    GeneNote made{gene.type(), gene.subtype(), gene.id(), {}, {}};
    GeneNote& target = note != nullptr ? *note : made;
    // Kept to tell whether the store changed anything.
    const GeneNote before = target;
    if (Status stored = store(target, text); !stored)
        return stored;
    // Equal text succeeds without adding a note, announcing or marking modified.
    if (target == before)
        return Status::success();
    if (note == nullptr) {
        m_notes.entries.push_back(std::move(made));
        m_index.insert(gene.identityKey(), m_notes.entries.size() - 1);
    }
    Q_EMIT noteChanged(gene.identityKey());
    setModified(true);
    return Status::success();
}

Status NotesDocument::setCaption(const GeneRecord& gene, const QString& text)
{
    return edit(gene, text, &SetNoteCaption);
}

Status NotesDocument::setComment(const GeneRecord& gene, const QString& text)
{
    return edit(gene, text, &SetNoteComment);
}

void NotesDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

} // namespace hw::gui
