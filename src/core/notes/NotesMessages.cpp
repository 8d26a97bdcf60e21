/*
 * Builds the two notes messages that carry numbers by inserting the note number, and for a file
 * that ends too soon the announced count, into fixed English sentences.
 */
#include "core/notes/NotesMessages.h"

namespace hw::msg {

std::string NotesEndInsideNote(std::size_t note, std::size_t count)
{
    return "The notes file ends inside note " + std::to_string(note) + " of " +
           std::to_string(count) + ".";
}

std::string NotesTextTooLong(std::size_t note)
{
    return "The caption or comment of note " + std::to_string(note) +
           " is too long: a notes file holds at most 65535 bytes each.";
}

} // namespace hw::msg
