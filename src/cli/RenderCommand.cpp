#include "CliText.h"
#include "Commands.h"
#include "GenomeIo.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QGuiApplication>

namespace hw::cli {
namespace {

int RunRender(const QStringList& arguments, Io& io)
{
    CommandLine line(RenderCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    const QString what = line.positional().at(0);
    const bool brain = what == QLatin1String("brain");
    if (!brain && what != QLatin1String("biochemistry"))
        return line.usageError(QString::fromLatin1(kPictureNotKnown).arg(what), io);
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    if (!drawing::FormatOfFileName(*out))
        return line.usageError(QString::fromLatin1(kPictureSuffix), io);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ReportFailure(*out, kNeedsGuiApplication, io);

    const QString fileName = line.positional().at(1);
    auto genome = ReadGenome(fileName, io);
    if (!genome)
        return kExitError;
    auto picture =
        brain ? drawing::BrainMapPicture(*genome) : drawing::BiochemistryPicture(*genome);
    if (!picture)
        return ReportFailure(fileName, picture.failure(), io);
    if (const Status written = drawing::WritePicture(picture.value(), *out); !written)
        return ReportFailure(*out, written.failure(), io);
    return kExitOk;
}

} // namespace

const Command& RenderCommand()
{
    static const Command command{
        {"render", "brain|biochemistry FILE -o OUT",
         "Draw the brain map or the biochemistry graph of a genome as SVG or PNG.",
         "brain: every lobe gene at its place on the 64 x 48 neurone grid, labelled with its\n"
         "description and neurone count, with arrows to the source lobes of its dendrite types;\n"
         "lobes outside the grid or overlapping others are marked in red. biochemistry: the\n"
         "chemicals and the reaction, emitter and receptor genes that join them, laid out by\n"
         "Graphviz, with amounts on the reactions' edges, the organ of each emitter and receptor\n"
         "(V2) and the half life of the chemicals that decay. OUT's suffix chooses the format:\n"
         ".svg (names are text) or .png. Drawn offscreen: no display is needed."},
        RunRender};
    return command;
}

} // namespace hw::cli
