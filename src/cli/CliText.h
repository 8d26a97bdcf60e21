#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// What the tool says when it cannot do what it was asked, and small conversions between the
// core's texts, Qt's strings and what the tool prints. The texts of the core's findings and
// failures stay with the core (its *Messages.h files); each command's help stays with the
// command.
namespace hw::cli {

// Before a message of the tool as a whole.
inline constexpr const char* kToolPrefix = "helixwright-cli: ";

// Usage errors: the message, then UsageErrorText's lines.
inline constexpr const char* kMissingArguments = "Missing arguments.";
inline constexpr const char* kUnexpectedArgument = "Unexpected argument: %1.";
inline constexpr const char* kOptionsAre = " The options of %1 are: %2.";
inline constexpr const char* kOutputGivenTwice =
    "Give the file to write once: -o %1 or %2, not both.";
inline constexpr const char* kOutputMissing = "Give the file to write with -o FILE.";
inline constexpr const char* kStandardInputTwice = "Standard input (-) can be read only once.";
inline constexpr const char* kBothVersions = "Give --v1 or --v2, not both.";
inline constexpr const char* kNoVersion = "Give --v1 or --v2.";
inline constexpr const char* kNoGeneOption = "Give at least one --gene T/S/N.";
inline constexpr const char* kGeneOptionNotIdentity =
    "--gene %1 is not T/S/N in hex (e.g. 1/2/1C).";
inline constexpr const char* kGeneOptionNotSelector =
    "--gene %1 is not T, T/S or T/S/N in hex (e.g. 0/0 or 1/2/1C).";
inline constexpr const char* kNotAFlag =
    "%1 is not a flag (--%2 takes mutable, duplicatable, deletable, dormant).";
inline constexpr const char* kSetAndClear = "A flag cannot be both set and cleared.";
inline constexpr const char* kNotAByte = "--%2 %1 is not a number from 0 to 255.";
inline constexpr const char* kNotASex = "--sex %1 is not none, male, female or both.";
inline constexpr const char* kNoHeaderChange =
    "Give what to change: --set, --clear, --active-since, --sex or --mutation-rate.";
inline constexpr const char* kNotesAction = "%1 is not dump or build.";
inline constexpr const char* kNotesDumpArguments = "Give one notes file: notes dump FILE.gno.";
inline constexpr const char* kNotesBuildArguments =
    "Give one JSON file: notes build FILE.json -o FILE.gno.";
inline constexpr const char* kNoNamedGene = "No named gene %1; the named genes are %2.";
inline constexpr const char* kPictureNotKnown =
    "Draw \"brain\", \"biochemistry\" or \"family\", not \"%1\".";
inline constexpr const char* kRecursiveOnlyForFamily =
    "--recursive reads the subfolders of a family.";
inline constexpr const char* kPictureSuffix = "OUT must end in .svg or .png.";
// A picture asked for without the QGuiApplication that main() makes for render.
inline constexpr const char* kNeedsGuiApplication =
    "pictures can only be drawn by the program itself";

// Creature exports and eggs.
inline constexpr const char* kSexNotKnown = "--sex %1 is not random, male or female.";
inline constexpr const char* kEggPictureNotKnown = "--picture %1 is not a number from 0 to 16.";
inline constexpr const char* kMonikerNeeded =
    "%1 is not named by a moniker (four characters): give --%2-moniker XXXX.";
inline constexpr const char* kFatherMonikerWithoutFather =
    "--father-moniker is given, but no father's genome.";
inline constexpr const char* kDescriptionNotStorable =
    "The description holds a character an egg cannot store (eggs hold Windows-1252 text).";

// "no gene 01/02/1C": a gene asked for by identity that the genome does not hold.
inline constexpr const char* kNoGene = "no gene ";

// "helixwright-cli: unknown command NAME" and where to find the commands.
std::string UnknownCommandText(const QString& name);

// The width the tool's help is written for, in characters.
inline constexpr qsizetype kHelpWidth = 88;

// The words of `text` in lines of at most kHelpWidth characters, the lines after the first
// indented by `indent`, as the first is by what stands before it.
QString WrappedHelpText(const QString& text, qsizetype indent);

// "Usage: helixwright-cli COMMAND ARGUMENTS\n", a line for each form the arguments offer
// ("dump GNO | build JSON -o GNO" is two), the later ones aligned under the first.
std::string UsageLines(std::string_view command, std::string_view arguments);

// The lines after a usage error's message: how the command is used, and where its help is.
std::string UsageErrorText(std::string_view command, std::string_view arguments,
                           const QString& message);

// "helixwright-cli names: no name table NAME" and how to list them.
std::string NoNameTableText(const QString& name);

// "FILE: WHY" and, when there is one, " (DETAIL)".
std::string FailureText(const QString& fileName, std::string_view message,
                        std::string_view detail = {});

// "gene N (GENE) will not read back: WHY", N counting from 1.
std::string WillNotReadBackText(std::size_t number, std::string_view gene, std::string_view why);

// A Qt string as UTF-8 for the output streams.
std::string Text(const QString& text);
QString FromText(std::string_view text);

// Text that came from a file (a description, a moniker, a name found in a folder), as a field of
// the tool's lines of text: its control characters and line breaks escaped, so that it stays one
// field and a terminal shows it as text (text/PrintableText.h), in UTF-8.
std::string FieldText(const QString& text);

// "V1" or "V2"; any other version as "version N".
std::string VersionName(GenomeVersion version);

// "gene 01 02 05 00 00 03 80\t01 biochemistry / 02 reactions / 05 ...": the gene header as the
// gene list shows it and the description line as the status bar shows it, joined by a tab.
std::string GeneSummary(GenomeVersion version, const GeneRecord& gene);

} // namespace hw::cli
