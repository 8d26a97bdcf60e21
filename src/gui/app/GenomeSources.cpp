/*
 * Chooses a reader by file extension, ignoring case, and wraps the result as an OpenedGenome with
 * a DocumentSource that records where it came from. A read error comes back as the Result's
 * failure. An empty optional means the user cancelled the egg choice, and callers treat that as no
 * error. Writing reverses this: a creature export gets its read bytes back around the genome, and
 * every other source is written as a plain genome file.
 */
#include "app/GenomeSources.h"

#include "app/GenomeDocument.h"
#include "archives/ArchiveMessages.h"
#include "archives/CreatureExport.h"
#include "archives/Egg.h"
#include "genome/GenomeFile.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <QFileInfo>

namespace hw::gui {
namespace {

// "EXP" and "exp" both match.
bool HasSuffix(const QString& fileName, const char* suffix)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

Result<std::optional<OpenedGenome>> ReadCreatureExport(const QString& fileName)
{
    auto loaded = LoadCreatureExport(fileName);
    if (!loaded)
        return loaded.failure();
    CreatureExportFile& creature = loaded.value();
    // The export's bytes are kept so a save can write them back around the changed genome.
    OpenedGenome opened{std::move(creature.genome), {}};
    opened.source.kind = SourceKind::CreatureExport;
    opened.source.exportBytes = std::move(creature.bytes);
    opened.source.moniker = creature.layout.moniker;
    return std::optional<OpenedGenome>(std::move(opened));
}

Result<std::optional<OpenedGenome>> ReadEggGenome(QWidget* owner, const QString& fileName,
                                                  std::optional<EggParent> parent)
{
    auto loaded = LoadEgg(fileName);
    if (!loaded)
        return loaded.failure();
    Egg& egg = loaded.value();
    EggParent chosen = EggParent::Mother;
    // An egg without a father opens the mother without asking. A given parent, as on reload, skips
    // the question.
    if (egg.father) {
        if (parent) {
            chosen = *parent;
        } else {
            const QStringList items = {
                QString::fromLatin1(kEggMotherItem).arg(QString::fromStdString(egg.motherMoniker)),
                QString::fromLatin1(kEggFatherItem).arg(QString::fromStdString(egg.fatherMoniker))};
            const int index = Dialogs().chooseItem(owner, QString::fromLatin1(kEggCaption),
                                                   QString::fromLatin1(kWhichEggGenome), items);
            // A cancel is an empty optional, not a failure, so no error is shown.
            if (index < 0)
                return std::optional<OpenedGenome>();
            // Index 0 is the mother because her item is listed first.
            chosen = index == 0 ? EggParent::Mother : EggParent::Father;
        }
    }
    const bool mother = chosen == EggParent::Mother;
    OpenedGenome opened{std::move(mother ? egg.mother : egg.father), {}};
    opened.source.kind = SourceKind::Egg;
    opened.source.eggParent = chosen;
    opened.source.moniker = mother ? egg.motherMoniker : egg.fatherMoniker;
    return std::optional<OpenedGenome>(std::move(opened));
}

} // namespace

Result<std::optional<OpenedGenome>> ReadGenomeSource(QWidget* owner, const QString& fileName,
                                                     std::optional<EggParent> parent)
{
    if (HasSuffix(fileName, "exp"))
        return ReadCreatureExport(fileName);
    if (HasSuffix(fileName, "egg"))
        return ReadEggGenome(owner, fileName, parent);
    // Any other extension, or none, is read as a genome file.
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded)
        return loaded.failure();
    return std::optional<OpenedGenome>(OpenedGenome{std::move(loaded).value(), {}});
}

Status WriteGenomeSource(QWidget* owner, const QString& fileName, GenomeDocument& document)
{
    DocumentSource& source = document.source();
    // An egg source is also written as a genome file here.
    if (source.kind != SourceKind::CreatureExport)
        return SaveGenomeFile(fileName, document.genome(), GeneSelection::All);
    if (Status saved = SaveCreatureExport(fileName, source.exportBytes, document.genome()); !saved)
        return saved;
    // The flag lives in the source, so the note appears only on the first successful save of that
    // export.
    if (!source.exportNoteShown) {
        source.exportNoteShown = true;
        Dialogs().message(owner, QString::fromLatin1(kCreatureExportCaption),
                          QString::fromLatin1(msg::kExportNoteAfterSave), MessageIcon::Information);
    }
    return Status::success();
}

} // namespace hw::gui
