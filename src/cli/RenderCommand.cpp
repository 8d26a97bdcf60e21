/*
 * Runs the render command: picks one of three pictures from the first positional word, reads
 * either a genome file or a folder of genomes, has the drawing library build the picture and
 * writes it as SVG or PNG, chosen by OUT's suffix. All argument checks, including the format and
 * the need for a GUI application, come before any input is read. Family problems and layout notes
 * go to standard error without stopping the picture; problems only change the exit status to
 * kExitFindings once the file is written.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FamilyProblems.h"
#include "cli/GenomeIo.h"
#include "core/family/Family.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QGuiApplication>

namespace hw::cli {
namespace {

// The three pictures the command can draw, chosen by the first positional argument.
enum class Drawn { Brain, Biochemistry, Family };

// Matches the word exactly and case-sensitively; anything else gives nullopt, which RunRender
// turns into a usage error naming the word.
std::optional<Drawn> DrawnBy(const QString& what)
{
    if (what == QLatin1String("brain"))
        return Drawn::Brain;
    if (what == QLatin1String("biochemistry"))
        return Drawn::Biochemistry;
    if (what == QLatin1String("family"))
        return Drawn::Family;
    return std::nullopt;
}

int RunRender(const QStringList& arguments, Io& io)
{
    const QCommandLineOption recursive(
        QStringLiteral("recursive"),
        QStringLiteral("family: also read the subfolders, and theirs."));
    CommandLine line(RenderCommand().info, {OutputOption(), recursive});
    // Exactly two positionals: the picture's word, then the genome file or the folder.
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    const QString what = line.positional().at(0);
    const auto drawn = DrawnBy(what);
    if (!drawn)
        return line.usageError(QString::fromLatin1(kPictureNotKnown).arg(what), io);
    // --recursive is refused for brain and biochemistry rather than ignored.
    if (*drawn != Drawn::Family && line.isSet(QStringLiteral("recursive")))
        return line.usageError(QString::fromLatin1(kRecursiveOnlyForFamily), io);
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    // The suffix is checked before any reading, so a bad OUT name costs no work.
    if (!drawing::FormatOfFileName(*out))
        return line.usageError(QString::fromLatin1(kPictureSuffix), io);
    // Painting needs a QGuiApplication; when the running instance is only a QCoreApplication,
    // qobject_cast gives null and the failure is reported against OUT.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ReportFailure(*out, kNeedsGuiApplication, io);

    const QString input = line.positional().at(1);
    bool problems = false;
    // Starts out holding an empty picture so both branches only assign; every path that reaches
    // the check below has replaced it.
    Result<drawing::Picture> picture = drawing::Picture{};
    if (*drawn == Drawn::Family) {
        const auto family =
            ReadFamily(input, {.recursive = line.isSet(QStringLiteral("recursive"))});
        if (!family)
            return ReportFailure(input, family.failure(), io);
        // Problems in the folder are reported but the pedigree is still drawn from the rest; the
        // flag only sets the exit status at the end.
        problems = ReportFamilyProblems(family.value(), io);
        picture = drawing::FamilyPicture(family.value());
    } else {
        auto genome = ReadGenome(input, io);
        if (!genome)
            return kExitError;
        // Brain map or biochemistry graph from the same genome; either can fail, and the check
        // below reports that against the input.
        picture = *drawn == Drawn::Brain ? drawing::BrainMapPicture(*genome)
                                         : drawing::BiochemistryPicture(*genome);
    }
    if (!picture)
        return ReportFailure(input, picture.failure(), io);
    // A graph too tangled for the tidy layout is still drawn; the user is told how.
    if (!picture->note.isEmpty())
        io.err << FailureText(input, picture->note.toStdString()) << '\n';
    if (const Status written = drawing::WritePicture(picture.value(), *out); !written)
        return ReportFailure(*out, written.failure(), io);
    // kExitFindings comes only from family problems; a written picture otherwise gives kExitOk.
    return problems ? kExitFindings : kExitOk;
}

} // namespace

const Command& RenderCommand()
{
    static const Command command{
        {"render", "brain|biochemistry FILE -o OUT | family [--recursive] FOLDER -o OUT",
         "Draw a genome's brain map or biochemistry graph, or a folder's pedigree, as SVG or PNG.",
         "brain: every lobe gene at its place on the 64 x 48 neurone grid, labelled with its\n"
         "description and neurone count, with arrows to the source lobes of its dendrite types;\n"
         "lobes outside the grid or overlapping others are marked in red. biochemistry: the\n"
         "chemicals and the reaction, emitter and receptor genes that join them, laid out by\n"
         "Graphviz, with amounts on the reactions' edges, the organ of each emitter and receptor\n"
         "(V2) and the half life of the chemicals that decay. Lobes and shapes from genes that a\n"
         "text-mode transfer damaged (see 'helixwright-cli help repair') are hatched and marked\n"
         "\"damaged\", and standard error says how many. family: the genomes of FOLDER\n"
         "(with --recursive, of its subfolders too) read as 'helixwright-cli help family'\n"
         "explains and drawn as a pedigree laid out by Graphviz: a box per creature with its\n"
         "moniker, species and generation (hatched, and marked, when its file is damaged), a row\n"
         "per generation from the founders down, a grey dashed box for a parent named but not in\n"
         "the folder, and arrows from each parent to the child: the mother's solid red, the\n"
         "father's dashed blue (as the legend says). Files that do not load, creatures that\n"
         "could not be compared with their parents and repeated monikers are reported on\n"
         "standard error; the pedigree of the others is still written, with exit status 1. A\n"
         "folder that cannot be read gives 2.\n"
         "OUT's suffix chooses the format: .svg (names are text) or .png. Drawn offscreen: no\n"
         "display is needed. A graph Graphviz's tidy layout cannot finish within 4 s is laid\n"
         "out by its faster sfdp layout with straight links, and standard error says so; one\n"
         "that sfdp cannot finish within 30 s, or of more than 200,000 shapes and links, is an\n"
         "error."},
        RunRender};
    return command;
}

} // namespace hw::cli
