#include "BrowserTestSupport.h"
#include "gui/browsers/GeneListModel.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/document/GenomeDocument.h"
#include "gui/state/GeneFilter.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::ListChosenAnew;

// The gene list keeps its own order as the genome changes under it: after any run of edits,
// deletions, additions, moves, selections, undos and redos it lists what a list chosen anew would
// list, in the same order, and a row that stays listed keeps its persistent index (a view's
// selection stays on its gene).
namespace {

// Genes of few kinds, so that many share a sort key and their chain order decides.
std::unique_ptr<Genome> FewKinds(std::mt19937& random, int genes)
{
    auto genome = std::make_unique<Genome>(kGenomeV2);
    for (int i = 0; i < genes; ++i) {
        auto gene = GeneRecord::make(static_cast<std::uint8_t>(random() % 2),
                                     static_cast<std::uint8_t>(random() % 2),
                                     static_cast<std::uint8_t>(random() % 3), 2);
        gene->header[kActiveSinceByte] = static_cast<std::uint8_t>(random() % 2);
        genome->append(std::move(gene));
    }
    return genome;
}

// One change of the genome as the editor makes it, through the document.
void RandomChange(GenomeDocument& document, std::mt19937& random)
{
    const Genome& genome = document.genome();
    const std::size_t count = genome.geneCount();
    const auto any = [&] { return static_cast<std::size_t>(random()) % count; };
    const unsigned kind = random() % 8;
    switch (kind) {
    case 0: { // an edit of the kind, the life stage or nothing that is listed by
        const GeneRecord& gene = genome.gene(any());
        GeneRecord edited = gene;
        const std::size_t byte =
            std::array{kSubtypeByte, kIdByte, kActiveSinceByte, kMutationRateByte}[random() % 4];
        edited.header[byte] = static_cast<std::uint8_t>(random() % 3);
        document.applyEdit(gene, edited);
        break;
    }
    case 1:
        document.deleteGeneAt(any());
        break;
    case 2:
        document.addGene(GeneRecord::make(1, static_cast<std::uint8_t>(random() % 2),
                                          static_cast<std::uint8_t>(random() % 3), 2),
                         QStringLiteral("New gene"));
        break;
    case 3:
        document.moveGene(any(), any(), QStringLiteral("Move gene"));
        break;
    case 4: { // a few genes selected or deselected at once
        std::vector<std::size_t> chosen(1 + random() % 5);
        std::generate(chosen.begin(), chosen.end(), any);
        document.setSelected(chosen, random() % 2 == 0);
        break;
    }
    case 5:
    case 6:
        document.history().undo();
        break;
    default:
        document.history().redo();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(hw::gui::GeneFilter)

class GeneListOrderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsEveryChangeInOrder_data()
    {
        QTest::addColumn<GeneFilter>("filter");
        QTest::newRow("every gene")
            << GeneFilter{TypeChoice::All, SubtypeChoice::All, SexChoice::All, StageChoice::All};
        QTest::newRow("one type, embryo") << GeneFilter{TypeChoice::Type1, SubtypeChoice::All,
                                                        SexChoice::All, StageChoice::Embryo};
        QTest::newRow("selected genes") << GeneFilter{TypeChoice::Selected, SubtypeChoice::All,
                                                      SexChoice::All, StageChoice::All};
    }

    void followsEveryChangeInOrder()
    {
        QFETCH(GeneFilter, filter);
        std::mt19937 random(2026);
        GenomeDocument document(FewKinds(random, 40), QString());
        GeneRowsModel rows;
        rows.setDocument(&document);
        GeneListModel list(rows, filter);
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        int resets = 0;
        connect(&list, &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });

        for (int step = 0; step < 400; ++step) {
            // A row the view might have selected, and its gene.
            QPersistentModelIndex held;
            const GeneRecord* heldGene = nullptr;
            if (list.rowCount() > 0) {
                held = list.index(static_cast<int>(random() % list.rowCount()), 0);
                heldGene = list.gene(held.row());
            }
            const int resetsBefore = resets;
            RandomChange(document, random);

            const auto expected = ListChosenAnew(document.genome(), filter);
            QCOMPARE(list.rowCount(), static_cast<int>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                QCOMPARE(list.gene(static_cast<int>(i)), expected[i]);
                QCOMPARE(list.rowOf(expected[i]), static_cast<int>(i));
            }
            for (std::size_t i = 0; i < document.genome().geneCount(); ++i) {
                const int row = list.rowOfChainIndex(i);
                if (row >= 0)
                    QCOMPARE(list.chainIndex(row), i);
                QCOMPARE(row >= 0, PassesGeneFilter(document.genome().gene(i), kGenomeV2, filter));
            }
            const auto still = std::find(expected.begin(), expected.end(), heldGene);
            if (heldGene != nullptr && still != expected.end() && resets == resetsBefore) {
                QVERIFY2(held.isValid(), qPrintable(QStringLiteral("step %1").arg(step)));
                QCOMPARE(held.row(), static_cast<int>(still - expected.begin()));
            }
        }
        // Single changes are announced row by row, not as a new list.
        QCOMPARE(resets, 0);
    }

    // More genes than are worth announcing one by one leave and join as a new list, chosen
    // once the genome has let the deleted genes go.
    void manyRowsAtOnceAreANewList()
    {
        std::mt19937 random(7);
        GenomeDocument document(FewKinds(random, 300), QString());
        GeneRowsModel rows;
        rows.setDocument(&document);
        const GeneFilter selected{TypeChoice::Selected, SubtypeChoice::All, SexChoice::All,
                                  StageChoice::All};
        GeneListModel list(rows, selected);
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<std::size_t> all(document.genome().geneCount());
        std::iota(all.begin(), all.end(), 0);
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);

        document.setSelected(all, true);
        QCOMPARE(list.rowCount(), 300);
        QCOMPARE(resets.count(), 1);
        for (int row = 1; row < list.rowCount(); ++row)
            QVERIFY(list.gene(row - 1)->identityKey() <= list.gene(row)->identityKey());

        document.setSelected(std::vector<std::size_t>(all.begin(), all.begin() + 10), false);
        QCOMPARE(list.rowCount(), 290);
        QCOMPARE(resets.count(), 1);
        document.setSelected(all, false);
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(resets.count(), 2);
    }
};

QTEST_MAIN(GeneListOrderTest)
#include "GeneListOrderTest.moc"
