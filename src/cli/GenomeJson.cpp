/*
 * Converts a genome to JSON text and back, with every byte written as two hex digits. Writing
 * builds each gene's text in WriteGene and streams it, one gene at a time, from WriteGenomeJson.
 * Reading parses the text with ParseJsonText (integers only), then ReadGenome checks the root and
 * hands each element of "genes" to a GeneReader that fills a new GeneRecord. The first failure
 * stops the read and is returned with its JSON path, such as "$.genes[2].flags: missing". Only
 * keys in kGeneKeys are accepted, so the keys WriteGene emits must stay in that list for dumped
 * text to build again.
 */
#include "cli/GenomeJson.h"

#include "cli/CliText.h"
#include "cli/JsonInput.h"
#include "cli/JsonWriter.h"
#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/GeneText.h"
#include "core/catalogue/HexLabel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <span>
#include <sstream>

namespace hw::cli {
namespace {

// Writing ------------------------------------------------------------------------------------

// A JSON string: descriptions and markers are plain ASCII, but any text is written as JSON.
std::string Quoted(std::string_view text)
{
    // The result includes the surrounding quotes and the escapes AppendJsonString adds.
    std::string out;
    AppendJsonString(out, text);
    return out;
}

bool IsPrintableAscii(std::string_view text)
{
    // True for empty text. char may be signed, so bytes from 0x80 up compare below 0x20 and count
    // as not printable.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The marker as text when it is printable, otherwise as its four bytes in hex.
std::string MarkerText(const GeneRecord& gene)
{
    // A marker holding any byte outside space to tilde, such as a zero byte, is written as spaced
    // hex, the second form readMarker accepts.
    const std::string_view marker = gene.marker();
    if (IsPrintableAscii(marker))
        return std::string(marker);
    return HexBytes(std::span(gene.header).first(4));
}

void WriteGene(std::string& out, GenomeVersion version, const GeneRecord& gene)
{
    // One key per line at twelve spaces of indent; only the last key leaves out the comma.
    auto field = [&out](const char* key, const std::string& value, bool last = false) {
        out += "            \"";
        out += key;
        out += "\": " + Quoted(value) + (last ? "\n" : ",\n");
    };
    out += "        {\n";
    field("description", DescribeGeneLine(version, gene.type(), gene.subtype(), gene.id()));
    field("marker", MarkerText(gene));
    field("type", HexByte(gene.type()));
    field("subtype", HexByte(gene.subtype()));
    field("id", HexByte(gene.id()));
    field("spare", HexByte(gene.spare()));
    field("activeSince", HexByte(gene.activeSince()));
    field("flags", HexByte(gene.flags()));
    // Written only for versions that have the byte; the reader refuses the key in a V1 gene.
    if (HasMutationRate(version))
        field("mutationRate", HexByte(gene.mutationRate()));
    // data comes last, so it is the key written without a trailing comma.
    field("data", HexBytes(gene.data), true);
    // No line end here: the caller adds ",\n" or "\n" depending on whether another gene follows.
    out += "        }";
}

// Reading ------------------------------------------------------------------------------------

int HexDigit(QChar c)
{
    // Returns -1 for anything but 0-9, A-F and a-f.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// Bytes written as two hex digits each, separated by white space. Returns the 1-based number
// of the first item that is not a byte, or 0 when all are.
std::size_t ParseHexBytes(const QString& text, std::vector<std::uint8_t>& bytes)
{
    // Trace: "03 3A 01" gives bytes 03, 3A, 01 and returns 0. "03 3AB" returns 2, because the
    // second item does not end after two digits. Empty or all-blank text returns 0 and leaves no
    // bytes.
    bytes.clear();
    qsizetype at = 0;
    while (true) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        if (at == text.size())
            return 0;
        const int high = HexDigit(text.at(at));
        // A lone final digit gets -1 here, so "03 3" fails at item 2.
        const int low = at + 1 < text.size() ? HexDigit(text.at(at + 1)) : -1;
        // The pair must be followed by white space or the end, so "3A01" is one bad item and not
        // two bytes.
        const bool ends = at + 2 >= text.size() || text.at(at + 2).isSpace();
        if (high < 0 || low < 0 || !ends)
            return bytes.size() + 1;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        at += 2;
    }
}

// The header bytes a gene object names, each as two hex digits. The spare byte may be left out
// (it is 0 in new genes); the mutation rate is read for V2 genes only.
struct HeaderField {
    // key is the JSON name, index the byte's position in gene.header, and optional lets the key be
    // absent.
    const char* key;
    std::size_t index;
    bool optional;
};
// Fields are read in this order, so when several are wrong the first one listed here is the one
// reported. mutationRate is left out because whether it is read depends on the version.
constexpr HeaderField kHeaderFields[] = {
    {"type", kTypeByte, false},
    {"subtype", kSubtypeByte, false},
    {"id", kIdByte, false},
    {"spare", kSpareByte, true},
    {"activeSince", kActiveSinceByte, false},
    {"flags", kFlagsByte, false},
};
// Every key a gene object may hold. description is only checked to be a string and is never
// stored.
constexpr const char* kGeneKeys[] = {"description", "marker",      "type",  "subtype",      "id",
                                     "spare",       "activeSince", "flags", "mutationRate", "data"};

// Reads one gene object; every failure names its JSON path.
class GeneReader {
public:
    // The reader keeps a reference to the object, so the object must outlive it. ReadGenome keeps
    // the object in a local variable and uses the reader within one statement.
    GeneReader(const QJsonObject& object, std::string path, GenomeVersion version)
        : m_object(object), m_path(std::move(path)), m_version(version)
    {}

    Status read(GeneRecord& gene) const
    {
        // Keys are checked first, so a misspelt key is reported before the missing key it was
        // meant to be.
        for (const QString& key : m_object.keys()) {
            if (std::none_of(std::begin(kGeneKeys), std::end(kGeneKeys),
                             [&](const char* known) { return key == QLatin1String(known); }))
                return fail(EchoedText(key), "unknown key");
        }
        if (m_object.contains(QStringLiteral("description")) &&
            !m_object.value(QStringLiteral("description")).isString())
            return fail("description", "expected a string");

        if (Status marker = readMarker(gene); !marker)
            return marker;
        for (const HeaderField& field : kHeaderFields) {
            // An absent optional byte is left as the new GeneRecord holds it.
            if (field.optional && !m_object.contains(QLatin1String(field.key)))
                continue;
            if (Status read = readByte(field.key, gene.header[field.index]); !read)
                return read;
        }
        if (HasMutationRate(m_version)) {
            if (Status read = readByte("mutationRate", gene.header[kMutationRateByte]); !read)
                return read;
        } else if (m_object.contains(QStringLiteral("mutationRate"))) {
            return fail("mutationRate", "a V1 gene has no mutation rate");
        }
        return readData(gene);
    }

private:
    Failure fail(const std::string& key, const std::string& what) const
    {
        // For example "$.genes[2].flags: missing"; an unknown key is passed in already shortened
        // by EchoedText.
        return Failure{m_path + "." + key + ": " + what};
    }

    Status readString(const char* key, QString& text) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        // Undefined means the key is absent; a JSON null is present and fails below as "expected a
        // string".
        if (value.isUndefined())
            return fail(key, "missing");
        if (!value.isString())
            return fail(key, "expected a string");
        text = value.toString();
        return Status::success();
    }

    Status readByte(const char* key, std::uint8_t& byte) const
    {
        QString text;
        if (Status read = readString(key, text); !read)
            return read;
        // Exactly two characters: "E", "0x0E" and "00E" are all refused.
        if (text.size() != 2 || HexDigit(text.at(0)) < 0 || HexDigit(text.at(1)) < 0)
            return fail(key, "expected two hex digits, e.g. \"0E\"");
        byte = static_cast<std::uint8_t>(HexDigit(text.at(0)) * 16 + HexDigit(text.at(1)));
        return Status::success();
    }

    // Four printable characters ("gene"), or the four bytes in hex ("67 65 6E 00").
    Status readMarker(GeneRecord& gene) const
    {
        // No marker key means the standard marker kGeneMarker is used.
        if (!m_object.contains(QStringLiteral("marker"))) {
            std::copy(kGeneMarker.begin(), kGeneMarker.end(), gene.header.begin());
            return Status::success();
        }
        QString text;
        if (Status read = readString("marker", text); !read)
            return read;
        const std::string ascii = Text(text);
        // Four printable ASCII characters are taken as they are. Text with non-ASCII characters
        // turns into bytes at or above 0x80, which fail the printable test.
        if (text.size() == 4 && IsPrintableAscii(ascii)) {
            std::copy(ascii.begin(), ascii.end(), gene.header.begin());
            return Status::success();
        }
        std::vector<std::uint8_t> bytes;
        // The spaced hex form must give exactly four bytes: "67 65 6E 00" becomes 0x67 0x65 0x6E
        // 0x00, while three or five bytes are refused.
        if (text.size() != 4 && ParseHexBytes(text, bytes) == 0 && bytes.size() == 4) {
            std::copy(bytes.begin(), bytes.end(), gene.header.begin());
            return Status::success();
        }
        return fail("marker",
                    "expected four characters (\"gene\") or four hex bytes (\"67 65 6E 00\")");
    }

    Status readData(GeneRecord& gene) const
    {
        QString text;
        if (Status read = readString("data", text); !read)
            return read;
        std::vector<std::uint8_t> bytes;
        // bad is the 1-based number of the first item that is not a byte: "03 XY" reports item 2.
        // An empty string is valid and gives a gene with no data.
        if (const std::size_t bad = ParseHexBytes(text, bytes)) {
            return fail("data", "item " + std::to_string(bad) +
                                    " is not a byte: expected hex bytes separated by blanks, "
                                    "e.g. \"03 3A 01\"");
        }
        gene.data = bytes;
        return Status::success();
    }

    const QJsonObject& m_object;
    std::string m_path;
    GenomeVersion m_version;
};

Result<std::unique_ptr<Genome>> ReadGenome(const QJsonDocument& document)
{
    // Checks run in a fixed order: root object, root keys, version, then genes. The first one that
    // fails is the message given.
    if (!document.isObject())
        return Failure{"$: expected an object"};
    const QJsonObject root = document.object();
    for (const QString& key : root.keys()) {
        if (key != QLatin1String("version") && key != QLatin1String("genes"))
            return Failure{"$." + EchoedText(key) + ": unknown key"};
    }

    const QJsonValue version = root.value(QStringLiteral("version"));
    if (version.isUndefined())
        return Failure{"$.version: missing"};
    // QJsonValue equality compares types as well as values, so a string "2" is refused here. Text
    // that reached this point through GenomeFromJson cannot hold 2.0, since IntegersOnly refuses
    // it.
    if (version != QJsonValue(1) && version != QJsonValue(2))
        return Failure{"$.version: expected 1 or 2"};
    // Only 1 or 2 reach this cast.
    auto genome = std::make_unique<Genome>(static_cast<GenomeVersion>(version.toInt()));

    const QJsonValue genes = root.value(QStringLiteral("genes"));
    if (genes.isUndefined())
        return Failure{"$.genes: missing"};
    if (!genes.isArray())
        return Failure{"$.genes: expected an array"};
    const QJsonArray array = genes.toArray();
    for (qsizetype index = 0; index < array.size(); ++index) {
        // The path counts genes from 0, as JSON arrays do: the first gene is "$.genes[0]".
        const std::string path = "$.genes[" + std::to_string(index) + "]";
        if (!array.at(index).isObject())
            return Failure{path + ": expected an object"};
        const QJsonObject object = array.at(index).toObject();
        auto gene = std::make_unique<GeneRecord>();
        // The root's version decides whether each gene must hold or must not hold mutationRate.
        if (Status read = GeneReader(object, path, genome->version()).read(*gene); !read)
            return Failure{read.error()};
        genome->append(std::move(gene));
    }
    return genome;
}

} // namespace

void WriteGenomeJson(std::ostream& out, const Genome& genome)
{
    out << "{\n    \"version\": " << genome.version() << ",\n";
    // An empty genome writes "genes": [] on one line and not an empty bracketed block.
    if (genome.empty()) {
        out << "    \"genes\": []\n}\n";
        return;
    }
    out << "    \"genes\": [\n";
    std::string text;
    // One reused string holds one gene's text at a time. The loop stops once the stream has
    // failed, but the closing brackets are still sent.
    for (std::size_t index = 0; index < genome.geneCount() && out; ++index) {
        text.clear();
        WriteGene(text, genome.version(), genome.gene(index));
        // A comma follows every gene but the last.
        text += index + 1 < genome.geneCount() ? ",\n" : "\n";
        out << text;
    }
    out << "    ]\n}\n";
}

QByteArray GenomeToJson(const Genome& genome)
{
    // The same text as WriteGenomeJson, collected in memory.
    std::ostringstream out;
    WriteGenomeJson(out, genome);
    return QByteArray::fromStdString(out.str());
}

Result<std::unique_ptr<Genome>> GenomeFromJson(const QByteArray& text)
{
    // Text that is not JSON fails here with a line and column; JSON that is no genome fails in
    // ReadGenome with a path.
    const auto document = ParseJsonText(text, JsonNumbers::IntegersOnly);
    if (!document)
        return document.failure();
    return ReadGenome(document.value());
}

} // namespace hw::cli
