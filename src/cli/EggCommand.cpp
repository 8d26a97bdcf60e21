/*
 * Builds an egg archive from one or two genome files. Every argument is checked and put into an
 * Egg (sex, picture, description, monikers) before any genome is read, so a wrong argument is
 * reported without opening a genome. The genomes are then read into the Egg, EggBytes turns it
 * into the archive's bytes, and WriteArchiveBytes writes them. A failure of EggBytes is reported
 * against the output's name.
 */
#include "cli/ArchiveIo.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "core/notes/Windows1252.h"

namespace hw::cli {
namespace {

// Each option here has a single long name, so its first name is the one to ask the parser about.
bool Given(const CommandLine& line, const QCommandLineOption& option)
{
    return line.isSet(option.names().constFirst());
}

QString ValueOf(const CommandLine& line, const QCommandLineOption& option)
{
    return line.value(option.names().constFirst());
}

// The match is exact and case-sensitive: "Male" is refused.
std::optional<EggSex> ParseSex(const QString& text)
{
    if (text == QLatin1String("random"))
        return EggSex::Random;
    if (text == QLatin1String("male"))
        return EggSex::Male;
    if (text == QLatin1String("female"))
        return EggSex::Female;
    return std::nullopt;
}

// Decimal only: "0x3", "-1" or an empty value fail toUInt, and a number above kMaxEggPicture is
// refused as well.
std::optional<std::uint8_t> ParsePicture(const QString& text)
{
    bool ok = false;
    const uint picture = text.toUInt(&ok, 10);
    if (!ok || picture > kMaxEggPicture)
        return std::nullopt;
    return static_cast<std::uint8_t>(picture);
}

// The moniker given with --PARENT-moniker, else the genome file's base name when that is one.
std::optional<std::string> Moniker(const CommandLine& line, const QString& parent,
                                   const QString& fileName, Io& io)
{
    // For example, "mother" gives the option "mother-moniker".
    const QString option = parent + QStringLiteral("-moniker");
    // A given moniker wins over the file name, even when the base name would do. Its text is not
    // checked here.
    if (line.isSet(option))
        return Text(line.value(option));
    if (auto fromName = MonikerFromFileName(fileName))
        return fromName;
    // The file fills %1 and the parent fills %2, as in "--mother-moniker XXXX".
    line.usageError(QString::fromLatin1(kMonikerNeeded).arg(fileName, parent), io);
    return std::nullopt;
}

int RunEgg(const QStringList& arguments, Io& io)
{
    const QCommandLineOption sexOption(QStringLiteral("sex"),
                                       QStringLiteral("random (the default), male or female."),
                                       QStringLiteral("SEX"));
    const QCommandLineOption pictureOption(
        QStringLiteral("picture"), QStringLiteral("The egg's picture, 0 (the default) to 16."),
        QStringLiteral("N"));
    const QCommandLineOption descriptionOption(
        QStringLiteral("description"), QStringLiteral("The egg's description; none by default."),
        QStringLiteral("TEXT"));
    const QCommandLineOption motherOption(
        QStringLiteral("mother-moniker"),
        QStringLiteral("The mother's moniker; by default MOTHER's base name when that is four "
                       "characters."),
        QStringLiteral("XXXX"));
    const QCommandLineOption fatherOption(
        QStringLiteral("father-moniker"),
        QStringLiteral("The father's moniker; by default FATHER's base name when that is four "
                       "characters."),
        QStringLiteral("XXXX"));
    CommandLine line(EggCommand().info, {sexOption, pictureOption, descriptionOption, motherOption,
                                         fatherOption, OutputOption()});
    if (auto done = line.parse(arguments, 1, 2, io))
        return *done;
    // No alias here, because the second positional argument is FATHER; the output can only be
    // named by -o.
    const auto out = OutputArgument(line, io);
    if (!out || ReadsStandardInputTwice(line, line.positional(), io))
        return kExitError;

    // Fields whose options are not given keep the Egg's defaults.
    Egg egg;
    if (Given(line, sexOption)) {
        const auto sex = ParseSex(ValueOf(line, sexOption));
        if (!sex)
            return line.usageError(QString::fromLatin1(kSexNotKnown).arg(ValueOf(line, sexOption)),
                                   io);
        egg.sex = *sex;
    }
    if (Given(line, pictureOption)) {
        const auto picture = ParsePicture(ValueOf(line, pictureOption));
        if (!picture) {
            return line.usageError(
                QString::fromLatin1(kEggPictureNotKnown).arg(ValueOf(line, pictureOption)), io);
        }
        egg.picture = *picture;
    }
    if (Given(line, descriptionOption)) {
        // Fails when the text holds a character Windows-1252 cannot store; that is reported as a
        // usage error.
        auto description = ToWindows1252(ValueOf(line, descriptionOption));
        if (!description)
            return line.usageError(QString::fromLatin1(kDescriptionNotStorable), io);
        egg.description = std::move(description).value();
    }

    const QString motherFile = line.positional().at(0);
    const bool withFather = line.positional().size() > 1;
    // Refused before any moniker is worked out, so this message comes first instead of a question
    // about a missing father file.
    if (!withFather && Given(line, fatherOption))
        return line.usageError(QString::fromLatin1(kFatherMonikerWithoutFather), io);
    auto mother = Moniker(line, QStringLiteral("mother"), motherFile, io);
    if (!mother)
        return kExitError;
    egg.motherMoniker = std::move(*mother);
    if (withFather) {
        auto father = Moniker(line, QStringLiteral("father"), line.positional().at(1), io);
        if (!father)
            return kExitError;
        egg.fatherMoniker = std::move(*father);
    }

    // Genomes are read only once every argument has passed its checks.
    egg.mother = ReadGenome(motherFile, io);
    if (!egg.mother)
        return kExitError;
    if (withFather) {
        egg.father = ReadGenome(line.positional().at(1), io);
        if (!egg.father)
            return kExitError;
    }
    // EggBytes can still refuse the genomes themselves (the help names "Eggs hold V2 genomes
    // only.").
    const auto bytes = EggBytes(egg);
    if (!bytes)
        return ReportFailure(OutputName(*out), bytes.failure(), io);
    return WriteArchiveBytes(*out, bytes.value(), io);
}

} // namespace

const Command& EggCommand()
{
    static const Command command{
        {"egg", "MOTHER.gen [FATHER.gen] -o OUT.egg",
         "Make an egg of one genome (a clone) or two (crossed at hatching).",
         "Eggs hold V2 genomes only (\"Eggs hold V2 genomes only.\"). A moniker is four visible\n"
         "ASCII characters; each parent's defaults to its genome file's base name when that is\n"
         "one (\"6KUC.gen\" gives \"6KUC\"), and must be given otherwise. An egg of one genome\n"
         "stores four zero bytes for the father's moniker. The description is stored as\n"
         "Windows-1252."},
        RunEgg};
    return command;
}

} // namespace hw::cli
