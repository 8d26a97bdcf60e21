/*
 * Runs GenomeDocument's undoable steps on small genomes built in code. Each step must change the
 * saved bytes or the gene flags, leave one history entry under its name, and be undone and redone
 * exactly, while isModified and modifiedChanged follow the clean point. Capture takes a State of
 * serialized bytes plus every gene's statusIndex, so comparing two States covers both content and
 * flags. MakeDocument gives a four-gene V1 genome with some flags set, and MakeBrainDocument gives
 * lobe genes whose dendrite sources Sources reads back as text. Steps arrive as lambdas in data
 * rows, so one test body checks every kind of step.
 */
#include "gui/document/GenomeDocument.h"

#include "TestGenomes.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/StoredGenes.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <numeric>

using namespace hw;
using namespace hw::gui;
using hw::test::MakeGene;

namespace {

// Everything a step may touch: the bytes as saved, and the four flags of every gene, in order.
struct State {
    std::vector<std::uint8_t> bytes;
    std::vector<int> flags;
    bool operator==(const State&) const = default;
};

State Capture(const Genome& genome)
{
    // The flags are appended in gene order, so a reorder changes this list as well as the bytes.
    State state{SerializeGenome(genome, GeneSelection::All), {}};
    for (const auto& gene : genome.genes())
        state.flags.push_back(gene->statusIndex());
    return state;
}

std::unique_ptr<GenomeDocument> MakeDocument()
{
    auto genome =
        hw::test::MakeGenome(kGenomeV1, {{1, 2, 0x1C, {3, 0x3A, 1, 0, 0x11, 0x3B, 1, 0x23, 0x38}},
                                         {1, 0, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
                                         {2, 1, 1, {0, 'A', 'B', 0, 0, 'C', 0, 0, 0}},
                                         {1, 4, 2, {5, 9}}});
    // One gene starts selected and another found, so undo must bring these flags back on the right
    // genes.
    genome->gene(1).selected = true;
    genome->gene(3).found = true;
    return std::make_unique<GenomeDocument>(std::move(genome), QStringLiteral("x.gen"));
}

using Step = std::function<void(GenomeDocument&)>;

// A V1 brain of three lobe genes with a receptor between: lobe A (gene 1) grows D0 and D1 from
// itself, lobe B (gene 3) D0 from A and D1 from C, lobe C (gene 4) D0 from B and D1 from itself.
std::unique_ptr<GenomeDocument> MakeBrainDocument()
{
    using hw::test::V1LobeSpec;
    auto genome = hw::test::MakeGenome(kGenomeV1, {{2, 1, 1, hw::test::Bytes(9, 0)},
                                                   V1LobeSpec(1, 0, 0),
                                                   {1, 0, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                   V1LobeSpec(2, 0, 2),
                                                   V1LobeSpec(3, 1, 2)});
    return std::make_unique<GenomeDocument>(std::move(genome), QStringLiteral("brain.gen"));
}

QStringList Sources(const Genome& genome)
{
    QStringList sources;
    // One string per entry of V1LobeSources, so QCOMPARE can print both sides when a row fails.
    for (const std::string& lobe : hw::test::V1LobeSources(genome))
        sources << QString::fromStdString(lobe);
    return sources;
}

} // namespace

class GenomeDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyStepUndoesAndRedoes_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("name");
        QTest::newRow("edit") << Step([](GenomeDocument& d) {
            GeneRecord edited = d.genome().gene(1);
            edited.data[4] = 99;
            // A data byte and the flags byte change in one edit, so a single step covers both.
            edited.header[kFlagsByte] = 0x20;
            d.applyEdit(d.genome().gene(1), edited);
        }) << QString("Edit gene");
        QTest::newRow("delete") << Step([](GenomeDocument& d) {
            // QVERIFY inside a lambda returns only from the lambda; the failure is still recorded
            // for the test.
            QVERIFY(d.deleteGene(&d.genome().gene(1)));
        }) << QString("Delete gene");
        QTest::newRow("new") << Step([](GenomeDocument& d) {
            auto gene = MakeGene({1, 1, 9, {1, 2, 3, 4, 5, 6, 7, 8}});
            gene->injected = true;
            d.addGene(std::move(gene), QStringLiteral("New gene"));
        }) << QString("New gene");
        QTest::newRow("move") << Step([](GenomeDocument& d) {
            // Moving gene 3 to index 0 shifts every other gene, so undo must restore all four
            // positions.
            d.moveGene(3, 0, QStringLiteral("Move gene up by 1"));
        }) << QString("Move gene up by 1");
        QTest::newRow("inject replacing") << Step([](GenomeDocument& d) {
            auto stored = LoadStoredGenome(NamedGene::Zeus, kGenomeV1);
            QVERIFY(d.mergeGenes(*stored.value(), QStringLiteral("Inject the Zeus gene")).ok());
        }) << QString("Inject the Zeus gene");
        QTest::newRow("import appending and replacing") << Step([](GenomeDocument& d) {
            // Two source genes share their first three values with the document's {1, 0, 3} gene
            // and one does not, so per its row name the merge both replaces and appends.
            auto source = hw::test::MakeGenome(kGenomeV1, {{1, 0, 3, {9, 9, 9, 9, 9, 9, 9, 9}},
                                                           {0, 0, 5, {}},
                                                           {1, 0, 3, {7, 7, 7, 7, 7, 7, 7, 7}}});
            QVERIFY(d.mergeGenes(*source, QStringLiteral("Import")).ok());
        }) << QString("Import");
        // Genes replaced, removed and inserted in one step: undone in the reverse order.
        QTest::newRow("apply a comparison") << Step([](GenomeDocument& d) {
            auto there =
                hw::test::MakeGenome(kGenomeV1, {{1, 0, 3, {9, 9, 9, 9, 9, 9, 9, 9}},
                                                 {2, 7, 0, {4}},
                                                 {2, 1, 1, {0, 'A', 'B', 0, 0, 'C', 0, 0, 0}},
                                                 {1, 4, 2, {6, 6}},
                                                 {2, 8, 0, {5}}});
            auto comparison = CompareGenomes(d.genome(), *there);
            QVERIFY(comparison.ok());
            // Every comparison index from 0 to n-1 is applied, so afterwards the document must
            // serialize byte for byte like the other genome.
            std::vector<std::size_t> all(comparison->genes.size());
            std::iota(all.begin(), all.end(), std::size_t{0});
            d.applyGenomeEdits(EditsForDifferences(d.genome(), *there, comparison.value(), all),
                               *there, QStringLiteral("Apply to the open genome"));
            QCOMPARE(SerializeGenome(d.genome(), GeneSelection::All),
                     SerializeGenome(*there, GeneSelection::All));
            // Replacements, removals and insertions all go into one history entry.
            QCOMPARE(d.history().count(), 1);
        }) << QString("Apply to the open genome");
    }

    void everyStepUndoesAndRedoes()
    {
        QFETCH(Step, step);
        QFETCH(QString, name);
        auto document = MakeDocument();
        QSignalSpy modified(document.get(), &GenomeDocument::modifiedChanged);
        const State before = Capture(document->genome());
        step(*document);
        const State after = Capture(document->genome());
        // A step that changed nothing would let the undo and redo checks pass trivially.
        QVERIFY(after != before);
        QVERIFY(document->isModified());
        QCOMPARE(document->history().undoText(), name);

        document->history().undo();
        QVERIFY(Capture(document->genome()) == before);
        QVERIFY(!document->isModified());
        document->history().redo();
        QVERIFY(Capture(document->genome()) == after);
        QVERIFY(document->isModified());
        // Three signals: clean to modified, back to clean on undo, modified again on redo.
        QCOMPARE(modified.count(), 3);
    }

    void versionMismatchIsNoStep()
    {
        auto document = MakeDocument();
        auto stored = LoadStoredGenome(NamedGene::Gaia, kGenomeV2);
        // A V2 stored gene merged into a V1 document is refused with the message below, adding no
        // history and no modification.
        auto merged = document->mergeGenes(*stored.value(), QStringLiteral("Inject"));
        QVERIFY(!merged.ok());
        QCOMPARE(QString::fromStdString(merged.error()),
                 QStringLiteral("Import file must be V1 genome!"));
        QCOMPARE(document->history().count(), 0);
        QVERIFY(!document->isModified());
        // The refused merge leaves its source genome with its one gene.
        QCOMPARE(stored.value()->geneCount(), 1u);
    }

    // A mixed history undone to its start gives back the opened genome byte for byte.
    void mixedStepsUndoToTheStart()
    {
        auto document = MakeDocument();
        const State opened = Capture(document->genome());
        // The pointer is kept to check that undo brings back this same record object.
        const GeneRecord* deleted = &document->genome().gene(2);
        document->deleteGene(deleted);
        document->moveGene(0, 2, QStringLiteral("Move gene down by 1"));
        auto stored = LoadStoredGenome(NamedGene::Highlander, kGenomeV1);
        QVERIFY(document->mergeGenes(*stored.value(), QStringLiteral("Inject")).ok());
        GeneRecord edited = document->genome().gene(0);
        edited.data[0] = 0x55;
        document->applyEdit(document->genome().gene(0), edited);
        document->addGene(MakeGene({2, 4, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0}}),
                          QStringLiteral("Copy gene"));
        // Delete, move, inject, edit and add are five separate history entries.
        QCOMPARE(document->history().count(), 5);

        QSignalSpy restored(document.get(), &GenomeDocument::restored);
        while (document->history().canUndo())
            document->history().undo();
        QVERIFY(Capture(document->genome()) == opened);
        QVERIFY(!document->isModified());
        // One restored signal for each of the five undone steps.
        QCOMPARE(restored.count(), 5);
        QCOMPARE(document->genome().indexOf(deleted), 2u); // the very record comes back

        while (document->history().canRedo())
            document->history().redo();
        // Redoing all five ends with four genes, the added one last with its id of 7.
        QCOMPARE(document->genome().geneCount(), 4u);
        QCOMPARE(document->genome().gene(3).id(), 7);
    }

    void savingMovesTheCleanPoint()
    {
        auto document = MakeDocument();
        document->moveGene(0, 1, QStringLiteral("Move gene down by 1"));
        // markSaved makes the state after the move the clean one, so undoing past it now counts as
        // modified and redoing back to it clears that.
        document->markSaved();
        QVERIFY(!document->isModified());
        document->history().undo();
        QVERIFY(document->isModified());
        document->history().redo();
        QVERIFY(!document->isModified());
    }

    // Every step that adds, removes or moves lobe genes keeps each dendrite on the lobe gene it
    // came from, as one step with the change; a dendrite whose lobe gene is deleted is left
    // naming no lobe, and undo puts every byte back.
    void lobeStepsKeepEveryDendriteOnItsLobe_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("orphaned");
        // Deleting the non-lobe gene at index 2 names no renumbering.
        QTest::newRow("delete a gene that is no lobe")
            << Step([](GenomeDocument& d) { d.deleteGeneAt(2); })
            << QStringList{"1:0,0", "2:0,2", "3:1,2"} << QStringLiteral("Delete gene") << 0;
        QTest::newRow("delete lobe A: B's D0 loses its lobe, the rest move up one")
            << Step([](GenomeDocument& d) { d.deleteGeneAt(1); }) << QStringList{"2:255,1", "3:0,1"}
            << QStringLiteral("Delete gene (3 dendrite source(s) renumbered, 1 source lobe(s) "
                              "gone)")
            << 1;
        QTest::newRow("move lobe C first")
            << Step([](GenomeDocument& d) { d.moveGene(4, 1, QStringLiteral("Move gene")); })
            << QStringList{"3:2,0", "1:1,1", "2:1,0"}
            << QStringLiteral("Move gene (6 dendrite source(s) renumbered)") << 0;
        // The copy added at the end gives its dendrites the same sources as lobe A, and no
        // existing source changes, so nothing is renumbered.
        QTest::newRow("copy of lobe A at the end: the others keep their numbers")
            << Step([](GenomeDocument& d) {
                   auto copy = std::make_unique<GeneRecord>(d.genome().gene(1));
                   d.addGene(std::move(copy), QStringLiteral("Copy gene"));
               })
            << QStringList{"1:0,0", "2:0,2", "3:1,2", "1:0,0"} << QStringLiteral("Copy gene") << 0;
        QTest::newRow("import: lobe B replaced in place keeps its place in the wiring")
            << Step([](GenomeDocument& d) {
                   auto source = hw::test::MakeGenome(kGenomeV1, {hw::test::V1LobeSpec(2, 0, 2)});
                   // data[5] is changed so the imported gene is not byte for byte the same as lobe
                   // B.
                   source->gene(0).data[5] = 0x42; // another lobe B
                   QVERIFY(d.mergeGenes(*source, QStringLiteral("Import")).ok());
               })
            << QStringList{"1:0,0", "2:0,2", "3:1,2"} << QStringLiteral("Import") << 0;
    }

    void lobeStepsKeepEveryDendriteOnItsLobe()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, sources);
        QFETCH(QString, name);
        QFETCH(int, orphaned);
        auto document = MakeBrainDocument();
        QSignalSpy renumbered(document.get(), &GenomeDocument::lobeSourcesRenumbered);
        const State before = Capture(document->genome());
        step(*document);
        QCOMPARE(Sources(document->genome()), sources);
        QCOMPARE(document->history().undoText(), name);
        QCOMPARE(document->history().count(), 1);
        // The second signal argument carries the number of orphaned dendrites; it is checked only
        // when the signal fired.
        if (!renumbered.isEmpty())
            QCOMPARE(renumbered.first().at(1).value<std::size_t>(), std::size_t(orphaned));
        const State after = Capture(document->genome());
        document->history().undo();
        QVERIFY(Capture(document->genome()) == before);
        document->history().redo();
        QVERIFY(Capture(document->genome()) == after);
        // Counted after both undo and redo: a step named as renumbering signals exactly once
        // overall, and every other step never signals.
        QCOMPARE(renumbered.size(), name.contains(QStringLiteral("renumbered")) ? 1 : 0);
    }

    void selectionIsNoChange()
    {
        auto document = MakeDocument();
        QSignalSpy selection(document.get(), &GenomeDocument::flagsChanged);
        // Selecting an already selected gene again emits nothing; selection stays out of the
        // history and the modified state.
        document->setSelected(document->genome().gene(0), true);
        document->setSelected(document->genome().gene(0), true);
        QCOMPARE(selection.count(), 1);
        QVERIFY(!document->isModified());
        QCOMPARE(document->history().count(), 0);
        // Two selected: gene 0 here and gene 1, selected by MakeDocument.
        QCOMPARE(document->genome().selectedCount(), 2u);
    }
};

QTEST_MAIN(GenomeDocumentTest)
#include "GenomeDocumentTest.moc"
