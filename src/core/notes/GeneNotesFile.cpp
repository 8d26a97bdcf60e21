/*
 * Loads and saves ".gno" notes files, and works out which notes file goes with a genome file.
 * Reads are capped at kMaxGeneNotesFileSize. Notes are fully encoded before any file is opened for
 * writing.
 */
#include "core/notes/GeneNotesFile.h"

#include "core/genome/GenomeMessages.h"
#include "core/notes/NotesMessages.h"

#include <QFileInfo>
#include <QIODevice>

namespace hw {

Result<GeneNotes> LoadGeneNotesFile(const QString& fileName, SourceKinds kinds)
{
    ReadRequest request;
    request.limit = static_cast<qint64>(kMaxGeneNotesFileSize);
    request.tooLarge = msg::kNotesTooLarge;
    request.kinds = kinds;
    auto bytes = ReadWholeFile(fileName, request);
    if (!bytes)
        return bytes.failure();
    return ReadGeneNotes(bytes.value());
}

Status SaveGeneNotesFile(const QString& fileName, const GeneNotes& notes)
{
    // Made before the file is touched: notes that cannot be written leave it as it was.
    auto bytes = WriteGeneNotes(notes);
    if (!bytes)
        return bytes.failure();
    return WriteFileSafely(fileName, [&](QIODevice& device) {
        const auto size = static_cast<qint64>(bytes->size());
        // A write that stores fewer bytes than asked returns a failure instead of success.
        if (device.write(reinterpret_cast<const char*>(bytes->data()), size) != size)
            return Status(Failure{msg::kCouldNotWriteFile});
        return Status::success();
    });
}

QString GeneNotesFileBeside(const QString& genomeFileName)
{
    const QFileInfo info(genomeFileName);
    const QString suffix = info.suffix();
    QString base = genomeFileName;
    // Only the last name's extension counts: "a.b/genome" has none.
    if (!suffix.isEmpty() && !info.fileName().startsWith(QLatin1Char('.') + suffix))
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".gno");
}

} // namespace hw
