#include "TestGenomes.h"
#include "core/genome/GeneExchange.h"
#include "core/genome/GeneMerge.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeMessages.h"
#include "core/genome/ReadBackCheck.h"
#include "core/genome/StoredGenes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Random sequences of the operations the editor performs on a genome, each checked against a
// plain model: a vector of gene values that knows nothing of records, chains or files.
namespace hw {
namespace {

using test::Bytes;

// One gene as values. `uid` tells genes apart across moves, merges and reloads, where equal
// bytes would not.
struct ModelGene {
    int uid = 0;
    std::array<std::uint8_t, kMaxHeaderSize> header{};
    Bytes data;
    bool selected = false;
    bool modified = false;
    bool injected = false;
    bool found = false;

    bool sameIdentity(const ModelGene& other) const
    {
        return std::equal(header.begin() + kTypeByte, header.begin() + kIdByte + 1,
                          other.header.begin() + kTypeByte);
    }
};
using Model = std::vector<ModelGene>;

// Merging as the editor describes it, one gene at a time: a gene replaces the first gene of its
// identity in place and takes over its selection, or comes in last and unselected; either way
// it is marked injected and not modified.
void ModelMerge(Model& target, const Model& source)
{
    for (ModelGene gene : source) {
        gene.injected = true;
        gene.modified = false;
        const auto same = std::find_if(target.begin(), target.end(),
                                       [&](const ModelGene& g) { return g.sameIdentity(gene); });
        if (same != target.end()) {
            gene.selected = same->selected;
            *same = gene;
        } else {
            gene.selected = false;
            target.push_back(gene);
        }
    }
}

std::uint64_t SeedFromEnvironment(std::uint64_t fallback)
{
    const char* text = std::getenv("HW_PROPERTY_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

std::size_t StepsFromEnvironment(std::size_t fallback)
{
    const char* text = std::getenv("HW_PROPERTY_STEPS");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

enum class Op {
    Append,
    Remove,
    RemoveForeign,
    Merge,
    UndoMerge,
    Import,
    Inject,
    Select,
    Move,
    SaveAndReload,
};

const char* OpName(Op op)
{
    switch (op) {
    case Op::Append:
        return "append";
    case Op::Remove:
        return "remove";
    case Op::RemoveForeign:
        return "remove a gene of another genome";
    case Op::Merge:
        return "merge";
    case Op::UndoMerge:
        return "undo merge";
    case Op::Import:
        return "import";
    case Op::Inject:
        return "inject";
    case Op::Select:
        return "select";
    case Op::Move:
        return "move";
    case Op::SaveAndReload:
        return "save and reload";
    }
    return "?";
}

// One run: a random genome of a random version, changed step by step, genome and model
// compared after every step.
class PropertyRun {
public:
    // `tally` counts what the steps did, refusals included.
    PropertyRun(std::uint64_t seed, const QString& folder,
                std::map<std::string, std::size_t>& tally)
        : m_random(seed), m_folder(folder), m_tally(tally)
    {}

    void start()
    {
        m_version = chance(2) ? kGenomeV1 : kGenomeV2;
        // Read from bytes, as a file would be: no status flags.
        Model genes;
        for (std::size_t i = 0, count = below(m_random() % 4 == 0 ? 220 : 40); i < count; ++i)
            genes.push_back(randomGene(false));
        Bytes bytes = m_version == kGenomeV2 ? test::Ascii("dna2") : Bytes{};
        for (const ModelGene& gene : genes) {
            bytes.insert(bytes.end(), gene.header.begin(),
                         gene.header.begin() + static_cast<std::ptrdiff_t>(headerSize()));
            bytes.insert(bytes.end(), gene.data.begin(), gene.data.end());
        }
        const Bytes end = test::Ascii("gend");
        bytes.insert(bytes.end(), end.begin(), end.end());
        auto parsed = ParseGenomeBytes(bytes);
        if (genes.empty() && m_version == kGenomeV1) {
            // "gend" alone has no magic: the user starts such a genome with New instead.
            ASSERT_EQ(parsed.error(), msg::kIllegalFileFormat);
            parsed = std::make_unique<Genome>(kGenomeV1);
        }
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        adoptAll(std::move(parsed.value()), std::move(genes));
        expectAgreement();
    }

    Op chooseOp()
    {
        struct Weighted {
            Op op;
            unsigned weight;
        };
        const Weighted table[] = {
            {Op::Append, 12},
            {Op::Remove, 8},
            {Op::RemoveForeign, 1},
            {Op::Merge, 7},
            {Op::UndoMerge, m_pending ? 6u : 0u},
            {Op::Import, 4},
            {Op::Inject, 4},
            {Op::Select, 12},
            {Op::Move, 16},
            {Op::SaveAndReload, 2},
        };
        unsigned total = 0;
        for (const auto& entry : table)
            total += entry.weight;
        unsigned pick = static_cast<unsigned>(m_random() % total);
        for (const auto& entry : table) {
            if (pick < entry.weight)
                return entry.op;
            pick -= entry.weight;
        }
        return Op::Append;
    }

    void run(Op op)
    {
        switch (op) {
        case Op::Append:
            append();
            break;
        case Op::Remove:
            remove();
            break;
        case Op::RemoveForeign:
            removeForeign();
            break;
        case Op::Merge:
            merge();
            break;
        case Op::UndoMerge:
            undoMerge();
            break;
        case Op::Import:
            import();
            break;
        case Op::Inject:
            inject();
            break;
        case Op::Select:
            select();
            break;
        case Op::Move:
            move();
            break;
        case Op::SaveAndReload:
            saveAndReload();
            break;
        }
        forgetFreedRecords();
    }

    void expectAgreement()
    {
        ASSERT_EQ(m_genome->version(), m_version);
        ASSERT_EQ(m_genome->geneCount(), m_model.size());
        ASSERT_EQ(m_genome->selectedCount(),
                  static_cast<std::size_t>(std::count_if(
                      m_model.begin(), m_model.end(), [](const auto& g) { return g.selected; })));
        std::set<const GeneRecord*> records;
        for (std::size_t i = 0; i < m_model.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "gene " << i);
            const GeneRecord& gene = m_genome->gene(i);
            const ModelGene& want = m_model[i];
            ASSERT_TRUE(records.insert(&gene).second) << "a record stands twice in the chain";
            const auto uid = m_uidOf.find(&gene);
            ASSERT_NE(uid, m_uidOf.end()) << "a record the model does not know";
            ASSERT_EQ(uid->second, want.uid) << "another gene stands here";
            ASSERT_EQ(gene.header, want.header);
            ASSERT_EQ(gene.data, want.data);
            ASSERT_EQ(gene.statusIndex(), (want.selected ? 8 : 0) + (want.modified ? 4 : 0) +
                                              (want.injected ? 2 : 0) + (want.found ? 1 : 0));
        }
    }

private:
    struct PendingMerge {
        MergeOutcome outcome;
        Model before;
    };

    std::size_t headerSize() const { return GeneHeaderSize(m_version); }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : m_random() % n; }
    bool chance(unsigned n) { return m_random() % n == 0; }

    // Identities are drawn from a small pool, so that genomes and sources share many, and
    // include those of the stored named genes.
    ModelGene randomGene(bool withFlags)
    {
        static constexpr std::uint8_t kStoredIds[] = {0x07, 0x0C, 0x1C, 0x21, 0x24, 0x50};
        ModelGene gene;
        gene.uid = m_nextUid++;
        std::copy(kGeneMarker.begin(), kGeneMarker.end(), gene.header.begin());
        gene.header[kTypeByte] = static_cast<std::uint8_t>(below(4));
        gene.header[kSubtypeByte] = static_cast<std::uint8_t>(below(4));
        gene.header[kIdByte] = chance(5) ? kStoredIds[below(std::size(kStoredIds))]
                                         : static_cast<std::uint8_t>(below(8));
        for (std::size_t i = kSpareByte; i < headerSize(); ++i)
            gene.header[i] = static_cast<std::uint8_t>(m_random());
        // Data near the markers, but never holding one: such a gene would not read back.
        static constexpr std::uint8_t kAlphabet[] = {'g', 'e', 'n', 'd', 0, 1, 0x7F, 0xFF};
        gene.data.resize(below(25));
        for (auto& byte : gene.data)
            byte = chance(3) ? static_cast<std::uint8_t>(m_random()) : kAlphabet[below(8)];
        // Often a start of a marker runs into the next gene's marker: "g", "ge" or "gen".
        if (const std::size_t tail = std::min(gene.data.size(), 1 + below(3)); chance(3))
            std::copy_n("gen", tail, gene.data.end() - static_cast<std::ptrdiff_t>(tail));
        for (std::size_t at = 0; at + 4 <= gene.data.size(); ++at) {
            if (std::equal(gene.data.begin() + static_cast<std::ptrdiff_t>(at),
                           gene.data.begin() + static_cast<std::ptrdiff_t>(at) + 3, "gen") &&
                (gene.data[at + 3] == 'e' || gene.data[at + 3] == 'd'))
                gene.data[at + 3] = 'x';
        }
        if (withFlags) {
            gene.selected = chance(3);
            gene.modified = chance(3);
            gene.injected = chance(3);
            gene.found = chance(3);
        }
        return gene;
    }

    static std::unique_ptr<GeneRecord> Record(const ModelGene& gene)
    {
        auto record = std::make_unique<GeneRecord>();
        record->header = gene.header;
        record->data = gene.data;
        record->selected = gene.selected;
        record->modified = gene.modified;
        record->injected = gene.injected;
        record->found = gene.found;
        return record;
    }

    // A genome of the given version with random genes, and its model.
    std::pair<std::unique_ptr<Genome>, Model> randomSource(GenomeVersion version)
    {
        const GenomeVersion own = m_version;
        m_version = version;
        auto genome = std::make_unique<Genome>(version);
        Model model;
        for (std::size_t i = 0, count = below(13); i < count; ++i) {
            model.push_back(randomGene(true));
            genome->append(Record(model.back()));
        }
        m_version = own;
        return {std::move(genome), std::move(model)};
    }

    GenomeVersion sometimesTheOtherVersion()
    {
        if (!chance(10))
            return m_version;
        return m_version == kGenomeV1 ? kGenomeV2 : kGenomeV1;
    }

    // The genome replaces the current one; the model's genes stand for its records in order.
    void adoptAll(std::unique_ptr<Genome> genome, Model model)
    {
        dropPending();
        m_uidOf.clear();
        m_genome = std::move(genome);
        m_model = std::move(model);
        for (std::size_t i = 0; i < m_model.size() && i < m_genome->geneCount(); ++i)
            m_uidOf[&m_genome->gene(i)] = m_model[i].uid;
    }

    void know(const Genome& genome, const Model& model)
    {
        for (std::size_t i = 0; i < model.size(); ++i)
            m_uidOf[&genome.gene(i)] = model[i].uid;
    }

    // Records that are neither in the chain nor kept for an undo have been freed: their
    // addresses may come back for new records.
    void forgetFreedRecords()
    {
        std::set<const GeneRecord*> live;
        for (const auto& gene : m_genome->genes())
            live.insert(gene.get());
        if (m_pending) {
            for (const auto& step : m_pending->outcome.steps)
                live.insert(step.replaced.get());
        }
        std::erase_if(m_uidOf, [&](const auto& entry) { return live.count(entry.first) == 0; });
    }

    void dropPending() { m_pending.reset(); }

    void append()
    {
        dropPending();
        m_model.push_back(randomGene(true));
        const GeneRecord& added = AppendGene(*m_genome, Record(m_model.back()));
        m_uidOf[&added] = m_model.back().uid;
        ++m_tally["append"];
    }

    void remove()
    {
        if (m_model.empty()) {
            Genome empty(m_version);
            GeneRecord stranger;
            EXPECT_FALSE(RemoveGene(empty, &stranger));
            ++m_tally["remove from an empty genome"];
            return;
        }
        dropPending();
        const std::size_t index = below(m_model.size());
        const GeneRecord* gene = &m_genome->gene(index);
        m_uidOf.erase(gene);
        ASSERT_TRUE(RemoveGene(*m_genome, gene));
        m_model.erase(m_model.begin() + static_cast<std::ptrdiff_t>(index));
        ++m_tally["remove"];
    }

    void removeForeign()
    {
        auto [other, model] = randomSource(m_version);
        const GeneRecord stranger;
        EXPECT_FALSE(RemoveGene(*m_genome, &stranger));
        if (!other->empty()) {
            EXPECT_FALSE(RemoveGene(*m_genome, &other->gene(0)));
        }
        ++m_tally["remove a gene of another genome"];
    }

    // Merges `source` (whose genes `sourceModel` describes) and keeps what an undo needs. A
    // refused merge changes nothing, so an earlier merge can still be taken back.
    void mergeFrom(Genome& source, const Model& sourceModel, const std::string& what)
    {
        Model before = m_model;
        const std::size_t sourceCount = source.geneCount();
        auto merged = MergeGenes(*m_genome, source);
        if (source.version() != m_version) {
            ASSERT_FALSE(merged.ok());
            EXPECT_EQ(merged.error(), m_version == kGenomeV2 ? kImportMustBeV2 : kImportMustBeV1);
            EXPECT_EQ(source.geneCount(), sourceCount) << "nothing is moved";
            ++m_tally[what + " refused: other version"];
            return;
        }
        ASSERT_TRUE(merged.ok()) << merged.error();
        EXPECT_EQ(merged->message, kAllInsertedMarked);
        EXPECT_TRUE(source.empty());
        EXPECT_EQ(merged->steps.size(), sourceCount);
        ModelMerge(m_model, sourceModel);
        m_pending = PendingMerge{std::move(merged.value()), std::move(before)};
        ++m_tally[what];
    }

    void merge()
    {
        auto [source, model] = randomSource(sometimesTheOtherVersion());
        know(*source, model);
        mergeFrom(*source, model, "merge");
    }

    void undoMerge()
    {
        if (!m_pending)
            return;
        UndoMerge(*m_genome, m_pending->outcome);
        // Genes the merge replaced come back as they were; the others keep what happened to
        // them since (a selection is no step of its own).
        Model restored = m_pending->before;
        for (ModelGene& gene : restored) {
            const auto now = std::find_if(m_model.begin(), m_model.end(),
                                          [&](const ModelGene& g) { return g.uid == gene.uid; });
            if (now != m_model.end())
                gene = *now;
        }
        m_model = std::move(restored);
        dropPending();
        ++m_tally["undo merge"];
    }

    // Exports the selected genes of this genome or of another into a file and imports it.
    void import()
    {
        const QString file = m_folder + QStringLiteral("/export.gex");
        std::unique_ptr<Genome> other;
        Model exporterModel = m_model;
        if (!chance(3)) {
            auto [genome, model] = randomSource(sometimesTheOtherVersion());
            other = std::move(genome);
            exporterModel = std::move(model);
        }
        const Genome& exporter = other ? *other : *m_genome;
        ASSERT_TRUE(ExportSelectedGenes(file, exporter).ok());

        Model exported;
        const int firstImportedUid = m_nextUid;
        for (ModelGene gene : exporterModel) {
            if (!gene.selected)
                continue;
            gene.uid = m_nextUid++;
            gene.selected = gene.modified = gene.injected = gene.found = false;
            if (exporter.version() == kGenomeV1)
                gene.header[kMutationRateByte] = 0;
            exported.push_back(gene);
        }

        Model before = m_model;
        auto imported = ImportGenes(file, *m_genome);
        if (exported.empty() && exporter.version() == kGenomeV1) {
            EXPECT_TRUE(WouldWriteUnreadableEmptyV1(exporter, GeneSelection::SelectedOnly));
            ASSERT_FALSE(imported.ok());
            EXPECT_EQ(imported.error(), msg::kIllegalFileFormat);
            ++m_tally["import refused: empty V1 export"];
            return;
        }
        if (exporter.version() != m_version) {
            ASSERT_FALSE(imported.ok());
            EXPECT_EQ(imported.error(), m_version == kGenomeV2 ? kImportMustBeV2 : kImportMustBeV1);
            ++m_tally["import refused: other version"];
            return;
        }
        ASSERT_TRUE(imported.ok()) << imported.error();
        ModelMerge(m_model, exported);
        // The imported records were made by the reader: they are the ones nobody knows yet,
        // and must stand exactly where the model put genes new to it.
        for (std::size_t i = 0; i < m_genome->geneCount() && i < m_model.size(); ++i) {
            const GeneRecord* gene = &m_genome->gene(i);
            const bool isNew = m_model[i].uid >= firstImportedUid;
            ASSERT_EQ(m_uidOf.count(gene) == 0, isNew) << "gene " << i;
            if (isNew)
                m_uidOf[gene] = m_model[i].uid;
        }
        m_pending = PendingMerge{std::move(imported.value()), std::move(before)};
        ++m_tally[other ? "import" : "import of an own export"];
    }

    void inject()
    {
        const auto stored = StoredGenes();
        const StoredGene& which = stored[below(stored.size())];
        auto loaded = LoadStoredGenome(which.which, m_version);
        ASSERT_TRUE(loaded.ok()) << loaded.error();

        // The stored gene as values, cut from its bytes: magic, header, data, "gend".
        const auto bytes = m_version == kGenomeV2 ? which.v2Bytes : which.v1Bytes;
        const std::size_t start = m_version == kGenomeV2 ? 4 : 0;
        ModelGene gene;
        gene.uid = m_nextUid++;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), headerSize(),
                    gene.header.begin());
        gene.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start + headerSize()),
                         bytes.end() - 4);
        const Model model{gene};
        ASSERT_EQ(loaded.value()->geneCount(), 1u);
        know(*loaded.value(), model);
        mergeFrom(*loaded.value(), model, "inject");
    }

    void select()
    {
        if (m_model.empty())
            return;
        const std::size_t index = below(m_model.size());
        const bool on = chance(2);
        m_genome->gene(index).selected = on;
        m_model[index].selected = on;
        ++m_tally[on ? "select" : "deselect"];
    }

    // Up or down by 1, 10 or 100, only where the gene order view allows it: the row the gene
    // moves to must exist.
    void move()
    {
        static constexpr std::size_t kDistances[] = {1, 10, 100};
        const std::size_t n = kDistances[chance(4) ? 2 : below(2)];
        const bool up = chance(2);
        if (m_model.size() <= n) {
            ++m_tally["move without the row to move to"];
            return;
        }
        const std::size_t row = up ? n + below(m_model.size() - n) : below(m_model.size() - n);
        const std::size_t to = up ? row - n : row + n;
        dropPending();
        m_genome->move(row, to);
        ModelGene moving = m_model[row];
        m_model.erase(m_model.begin() + static_cast<std::ptrdiff_t>(row));
        m_model.insert(m_model.begin() + static_cast<std::ptrdiff_t>(to), moving);
        ++m_tally[(up ? "move up by " : "move down by ") + std::to_string(n)];
    }

    void saveAndReload()
    {
        const QString file = m_folder + QStringLiteral("/genome.gen");
        ASSERT_TRUE(SaveGenomeFile(file, *m_genome, GeneSelection::All).ok());
        auto loaded = LoadGenomeFile(file);
        if (m_model.empty() && m_version == kGenomeV1) {
            EXPECT_TRUE(WouldWriteUnreadableEmptyV1(*m_genome));
            ASSERT_FALSE(loaded.ok());
            EXPECT_EQ(loaded.error(), msg::kIllegalFileFormat);
            ++m_tally["reload refused: empty V1 genome"];
            return;
        }
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        ++m_tally["save and reload"];
        // The status flags live only in memory.
        Model reread = m_model;
        for (ModelGene& gene : reread)
            gene.selected = gene.modified = gene.injected = gene.found = false;
        adoptAll(std::move(loaded.value()), std::move(reread));
    }

    std::mt19937_64 m_random;
    QString m_folder;
    std::map<std::string, std::size_t>& m_tally;
    GenomeVersion m_version = kGenomeV1;
    std::unique_ptr<Genome> m_genome;
    Model m_model;
    std::unordered_map<const GeneRecord*, int> m_uidOf;
    std::optional<PendingMerge> m_pending;
    int m_nextUid = 1;
};

TEST(GenomeProperties, RandomOperationsAgreeWithThePlainModel)
{
    const std::uint64_t seed = SeedFromEnvironment(20261212);
    const std::size_t steps = StepsFromEnvironment(4000);
    constexpr std::size_t kStepsPerRun = 200;
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " (repeat with HW_PROPERTY_SEED=" << seed << ")");
    // Every save syncs the file to disk, which would cost more than the rest of the run together:
    // the files go to memory where the system offers a folder there.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir folder((QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
                         QStringLiteral("/hw-property-XXXXXX"));
    ASSERT_TRUE(folder.isValid());

    std::size_t done = 0;
    std::map<std::string, std::size_t> tally;
    for (std::uint64_t run = 0; done < steps; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        PropertyRun property(seed + run, folder.path(), tally);
        property.start();
        if (HasFatalFailure())
            return;
        for (std::size_t i = 0; i < kStepsPerRun && done < steps; ++i, ++done) {
            const Op op = property.chooseOp();
            SCOPED_TRACE(testing::Message() << "step " << i << ": " << OpName(op));
            property.run(op);
            if (HasFatalFailure())
                return;
            property.expectAgreement();
            if (HasFatalFailure())
                return;
        }
    }
    std::cout << "[ property ] " << done << " steps, seed " << seed << ":";
    for (const auto& [what, count] : tally)
        std::cout << "\n  " << count << ' ' << what;
    std::cout << std::endl;
    RecordProperty("steps", static_cast<int>(done));
}

} // namespace
} // namespace hw
