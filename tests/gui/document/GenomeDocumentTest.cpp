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
    genome->gene(1).selected = true;
    genome->gene(3).found = true;
    return std::make_unique<GenomeDocument>(std::move(genome), QStringLiteral("x.gen"));
}

using Step = std::function<void(GenomeDocument&)>;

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
            edited.header[kFlagsByte] = 0x20;
            d.applyEdit(d.genome().gene(1), edited);
        }) << QString("Edit gene");
        QTest::newRow("delete") << Step([](GenomeDocument& d) {
            QVERIFY(d.deleteGene(&d.genome().gene(1)));
        }) << QString("Delete gene");
        QTest::newRow("new") << Step([](GenomeDocument& d) {
            auto gene = MakeGene({1, 1, 9, {1, 2, 3, 4, 5, 6, 7, 8}});
            gene->injected = true;
            d.addGene(std::move(gene), QStringLiteral("New gene"));
        }) << QString("New gene");
        QTest::newRow("move") << Step([](GenomeDocument& d) {
            d.moveGene(3, 0, QStringLiteral("Move gene up by 1"));
        }) << QString("Move gene up by 1");
        QTest::newRow("inject replacing") << Step([](GenomeDocument& d) {
            auto stored = LoadStoredGenome(NamedGene::Zeus, kGenomeV1);
            QVERIFY(d.mergeGenes(*stored.value(), QStringLiteral("Inject the Zeus gene")).ok());
        }) << QString("Inject the Zeus gene");
        QTest::newRow("import appending and replacing") << Step([](GenomeDocument& d) {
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
            std::vector<std::size_t> all(comparison->genes.size());
            std::iota(all.begin(), all.end(), std::size_t{0});
            d.applyGenomeEdits(EditsForDifferences(d.genome(), *there, comparison.value(), all),
                               *there, QStringLiteral("Apply to the open genome"));
            QCOMPARE(SerializeGenome(d.genome(), GeneSelection::All),
                     SerializeGenome(*there, GeneSelection::All));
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
        QVERIFY(after != before);
        QVERIFY(document->isModified());
        QCOMPARE(document->history().undoText(), name);

        document->history().undo();
        QVERIFY(Capture(document->genome()) == before);
        QVERIFY(!document->isModified());
        document->history().redo();
        QVERIFY(Capture(document->genome()) == after);
        QVERIFY(document->isModified());
        QCOMPARE(modified.count(), 3);
    }

    void versionMismatchIsNoStep()
    {
        auto document = MakeDocument();
        auto stored = LoadStoredGenome(NamedGene::Gaia, kGenomeV2);
        auto merged = document->mergeGenes(*stored.value(), QStringLiteral("Inject"));
        QVERIFY(!merged.ok());
        QCOMPARE(QString::fromStdString(merged.error()),
                 QStringLiteral("Import file must be V1 genome!"));
        QCOMPARE(document->history().count(), 0);
        QVERIFY(!document->isModified());
        QCOMPARE(stored.value()->geneCount(), 1u);
    }

    // A mixed history undone to its start gives back the opened genome byte for byte.
    void mixedStepsUndoToTheStart()
    {
        auto document = MakeDocument();
        const State opened = Capture(document->genome());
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
        QCOMPARE(document->history().count(), 5);

        QSignalSpy restored(document.get(), &GenomeDocument::restored);
        while (document->history().canUndo())
            document->history().undo();
        QVERIFY(Capture(document->genome()) == opened);
        QVERIFY(!document->isModified());
        QCOMPARE(restored.count(), 5);
        QCOMPARE(document->genome().indexOf(deleted), 2u); // the very record comes back

        while (document->history().canRedo())
            document->history().redo();
        QCOMPARE(document->genome().geneCount(), 4u);
        QCOMPARE(document->genome().gene(3).id(), 7);
    }

    void savingMovesTheCleanPoint()
    {
        auto document = MakeDocument();
        document->moveGene(0, 1, QStringLiteral("Move gene down by 1"));
        document->markSaved();
        QVERIFY(!document->isModified());
        document->history().undo();
        QVERIFY(document->isModified());
        document->history().redo();
        QVERIFY(!document->isModified());
    }

    void selectionIsNoChange()
    {
        auto document = MakeDocument();
        QSignalSpy selection(document.get(), &GenomeDocument::flagsChanged);
        document->setSelected(document->genome().gene(0), true);
        document->setSelected(document->genome().gene(0), true);
        QCOMPARE(selection.count(), 1);
        QVERIFY(!document->isModified());
        QCOMPARE(document->history().count(), 0);
        QCOMPARE(document->genome().selectedCount(), 2u);
    }
};

QTEST_MAIN(GenomeDocumentTest)
#include "GenomeDocumentTest.moc"
