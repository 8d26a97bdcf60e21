/*
 * Builds the English texts of check findings from the values a rule found. Gene and note numbers
 * are shifted to count from 1, while dendrite numbers stay as given ("D0", "D1"). Version numbers
 * are shown with a leading "V".
 */
#include "core/check/FindingMessages.h"

#include "core/catalogue/HexLabel.h"

#include <cctype>

namespace hw::msg {
namespace {

// Passing a uint8_t such as a life stage through this size_t helper prints it as a number, not as
// a character.
std::string Number(std::size_t value)
{
    return std::to_string(value);
}

std::string Version(int version)
{
    return "V" + std::to_string(version);
}

} // namespace

std::string ReadBackFinding(std::string_view problem)
{
    return "will not read back: " + std::string(problem);
}

std::string LifeStageFinding(std::uint8_t stage)
{
    // The stage is printed in decimal: a stage of 8 reads "Active since life stage 8; ...".
    return "Active since life stage " + Number(stage) + "; life stages run from 0 to 6.";
}

std::string LobeOutsideGridFinding(int x, int y, int width, int height)
{
    return "The lobe at X " + std::to_string(x) + ", Y " + std::to_string(y) + ", " +
           std::to_string(width) + " wide and " + std::to_string(height) +
           " high does not fit the 64 by 48 neurone grid.";
}

std::string DendriteMinAboveMaxFinding(std::size_t dendrite, std::string_view what, int minimum,
                                       int maximum)
{
    return "D" + Number(dendrite) + " dendrites: minimum " + std::string(what) + " " +
           std::to_string(minimum) + " is above the maximum " + std::to_string(maximum) + ".";
}

std::string DendriteSourceMissingFinding(std::size_t dendrite, int source, std::size_t lobes)
{
    // With three lobe genes the range reads "0 to 2".
    return "D" + Number(dendrite) + " dendrites grow from lobe " + std::to_string(source) +
           ", but the genome's lobes are numbered 0 to " +
           std::to_string(lobes == 0 ? 0 : lobes - 1) + ".";
}

std::string LobeSourceMissingFinding(std::size_t dendrite)
{
    return "D" + Number(dendrite) +
           " dendrites come from no lobe: the lobe gene they grew from was deleted.";
}

std::string StateRuleTokenFinding(std::string_view rule, std::string_view tokens, int version)
{
    std::string text(rule);
    // Only the first character is raised to upper case, so "neurone state rule" starts "Neurone
    // state rule holds tokens ...". An empty rule name is left as it is.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + " holds tokens " + Version(version) + " does not know: " + std::string(tokens) +
           ".";
}

std::string ChemicalUnnamedFinding(std::size_t offset, std::string_view label, int version)
{
    return "Data byte " + Number(offset) + " names chemical \"" + std::string(label) +
           "\", which " + Version(version) + " does not have.";
}

std::string ValueUnknownFinding(std::size_t offset, std::string_view field, std::uint8_t value,
                                int version)
{
    // The value is shown in hex and the offset in decimal: offset 4 and value 0x0E give "Data byte
    // 4 (...) holds 0E, which V2 does not know."
    return "Data byte " + Number(offset) + " (" + std::string(field) + ") holds " + HexByte(value) +
           ", which " + Version(version) + " does not know.";
}

std::string IdentityRepeatedFinding(std::size_t firstIndex)
{
    // firstIndex counts from 0, so the earlier gene at index 0 is named as "gene 1".
    return "Same gene type, sub type and id as gene " + Number(firstIndex + 1) +
           ": import and search see only the first.";
}

std::string DuplicateFinding(std::uint8_t spare)
{
    // The spare byte is printed in decimal, not in hex.
    return "Header byte 3 is " + Number(spare) + ": the gene is marked as a duplicated copy.";
}

std::string NotesOrphanedFinding(std::size_t note, std::string_view identity)
{
    // Note index 0 is shown as "Note 1".
    return "Note " + Number(note + 1) + " is about gene " + std::string(identity) +
           ", which the genome does not hold.";
}

} // namespace hw::msg
