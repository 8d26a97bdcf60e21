#pragma once

#include "core/genome/Result.h"
#include "core/notes/GeneNotes.h"

#include <QByteArray>

#include <ostream>

// Gene notes (".gno") as JSON text: the header field, each note's gene type, sub type and id
// (numbers) with its caption and comment (the stored text exactly, rich text included), and the
// number of zero bytes after the last note. The form is described in docs/cli-json.md; writing
// notes and reading the text back gives the same bytes.
namespace hw::cli {

void WriteNotesJson(std::ostream& out, const GeneNotes& notes);

// The notes the text describes. A failure names the place: "line 3, column 14: ..." for text
// that is not JSON or names a key twice in one object (JsonInput.h), the JSON path
// ("$.entries[2].id: ...") for JSON that is no notes.
Result<GeneNotes> NotesFromJson(const QByteArray& text);

} // namespace hw::cli
