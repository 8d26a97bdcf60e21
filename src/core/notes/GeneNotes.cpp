/*
 * Finds a gene's note by type, sub type and id, and converts note texts between their stored
 * Windows-1252 bytes and the QString the user edits. Reading turns "\r\n" into "\n" and reduces
 * rich text to its plain text. Storing compares the edit against that same reading, so only a text
 * the user changed is re-encoded and replaced.
 */
#include "core/notes/GeneNotes.h"

#include "core/notes/RichText.h"
#include "core/notes/Windows1252.h"

#include <utility>

namespace hw {
namespace {

bool SameIdentity(const GeneNote& note, const GeneRecord& gene)
{
    return note.type == gene.type() && note.subtype == gene.subtype() && note.id == gene.id();
}

QString PlainText(const std::string& bytes)
{
    QString text = FromWindows1252(bytes);
    // Only "\r\n" pairs become "\n"; a lone "\r" stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

Status StoreText(std::string& bytes, const QString& shown, const QString& text)
{
    if (text == shown)
        return Status::success();
    QString windowsText = text;
    // Collapsing first and then expanding means a text with "\r\n" or "\n" breaks always ends with
    // single "\r\n" pairs, never "\r\r\n".
    windowsText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    windowsText.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    auto encoded = ToWindows1252(windowsText);
    // The bytes are only assigned after a successful encoding, so on failure the note keeps its
    // former text.
    if (!encoded)
        return Failure{encoded.error()};
    bytes = std::move(encoded).value();
    return Status::success();
}

} // namespace

const GeneNote* FindGeneNote(const GeneNotes& notes, const GeneRecord& gene)
{
    for (const GeneNote& note : notes.entries) {
        if (SameIdentity(note, gene))
            return &note;
    }
    return nullptr;
}

GeneNote* FindGeneNote(GeneNotes& notes, const GeneRecord& gene)
{
    return const_cast<GeneNote*>(FindGeneNote(std::as_const(notes), gene));
}

QString NoteCaptionText(const GeneNote& note)
{
    return PlainText(note.caption);
}

QString NoteCommentText(const GeneNote& note)
{
    return IsRichText(note.comment) ? RichTextToPlain(note.comment) : PlainText(note.comment);
}

Status SetNoteCaption(GeneNote& note, const QString& text)
{
    return StoreText(note.caption, NoteCaptionText(note), text);
}

Status SetNoteComment(GeneNote& note, const QString& text)
{
    return StoreText(note.comment, NoteCommentText(note), text);
}

} // namespace hw
