#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/Result.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Gene notes (".gno" files): a caption and a comment for genes, keyed by gene type, sub type and
// id rather than by position, so notes survive genes being moved. One note covers every gene of
// its identity (a V1 genome can hold an identity twice). Texts are kept as the Windows-1252
// bytes they were read as, so that notes nobody edits are written back byte for byte.
namespace hw {

// The first field of every known notes file; its meaning is unknown.
inline constexpr std::uint16_t kGeneNotesHeader = 2;

struct GeneNote {
    std::uint16_t type = 0;
    std::uint16_t subtype = 0;
    std::uint32_t id = 0;
    std::string caption; // Windows-1252, one line shown beside the gene
    std::string comment; // Windows-1252, often rich text

    bool operator==(const GeneNote&) const = default;
};

struct GeneNotes {
    std::uint16_t header = kGeneNotesHeader; // kept as read
    std::vector<GeneNote> entries;           // in file order
    std::size_t padding = 0;                 // zero bytes after the last note, kept as read

    bool operator==(const GeneNotes&) const = default;
};

// The first note of the gene's identity, or nullptr.
const GeneNote* FindGeneNote(const GeneNotes& notes, const GeneRecord& gene);
GeneNote* FindGeneNote(GeneNotes& notes, const GeneRecord& gene);

// The caption and the comment as the user reads them; a rich-text comment shows its plain text,
// and line breaks read as "\n".
QString NoteCaptionText(const GeneNote& note);
QString NoteCommentText(const GeneNote& note);

// Stores an edited caption or comment. A text equal to the one shown leaves the bytes as they
// are (a rich-text comment stays rich text); any other is stored as plain text with "\r\n" line
// breaks. A failure, and no change, when the text holds a character Windows-1252 lacks.
Status SetNoteCaption(GeneNote& note, const QString& text);
Status SetNoteComment(GeneNote& note, const QString& text);

} // namespace hw
