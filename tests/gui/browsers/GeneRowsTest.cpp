/*
 * Checks how gene rows are coloured, worded and painted. It covers the row colour scheme chosen by
 * type and sub type, the fixed colours of some schemes, the header and data texts, the fitting of
 * columns to the listed genes, and the pixels a GeneView actually paints. ShownList ties a
 * GenomeDocument, a GeneRowsModel, a filtered GeneListModel over those rows and a GeneView showing
 * one of the two models, with a QAbstractItemModelTester watching each model. Pixel checks grab
 * the viewport, cut out one cell, and then look for a colour or compare the cell's top-left corner
 * with a status image painted on a known background.
 */
#include "TestGenomes.h"
#include "gui/browsers/GeneListModel.h"
#include "gui/browsers/GeneOrderLabels.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/browsers/RowColourTable.h"
#include "gui/controls/StatusImages.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::test::Bytes;
using hw::test::MakeGene;

namespace {

// A genome of the given genes in a document, its rows listed by type (every gene) or in file
// order, shown, and what the list's viewport looks like.
struct ShownList {
    // ByType shows the filtered GeneListModel; InFileOrder shows the GeneRowsModel directly, one
    // row per gene.
    enum Kind { ByType, InFileOrder };

    ShownList(Kind kind, std::vector<std::unique_ptr<GeneRecord>> genes, GenomeVersion version,
              std::vector<GeneRowDelegate::Cell> cells)
        : document(MakeGenome(std::move(genes), version), QString()), list(rows, filter),
          view(kind == ByType ? static_cast<QAbstractItemModel&>(list) : rows, std::move(cells),
               nullptr)
    {
        // The testers are made before setDocument, so they also check the signals sent when the
        // document is set, and the view is their parent, so they go with it.
        for (QAbstractItemModel* model :
             {static_cast<QAbstractItemModel*>(&rows), static_cast<QAbstractItemModel*>(&list)})
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, &view);
        // Only rows gets the document; list follows rows.
        rows.setDocument(&document);
        // Columns are fitted before showing, so the first paint already uses the fitted widths.
        view.fitColumns();
        view.resize(900, 140);
        view.show();
    }

    static std::unique_ptr<Genome> MakeGenome(std::vector<std::unique_ptr<GeneRecord>> genes,
                                              GenomeVersion version)
    {
        auto genome = std::make_unique<Genome>(version);
        for (auto& gene : genes)
            genome->append(std::move(gene));
        return genome;
    }

    QImage cell(int row, int column)
    {
        // The grab is converted to RGB32 so pixel values compare without alpha, and visualRect
        // cuts out just the cell for the model index.
        const QImage all = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return all.copy(view.visualRect(view.model()->index(row, column)));
    }

    GenomeDocument document;
    GeneRowsModel rows;
    GeneFilter filter{TypeChoice::All, SubtypeChoice::All, SexChoice::All, StageChoice::All};
    GeneListModel list;
    GeneView view;
};

bool HasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only the red, green and blue bytes are compared; the top byte is masked off.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

// A pixel of grey (equal red, green and blue) darker than the limit: black text, smoothed.
bool HasGreyBelow(const QImage& image, int limit)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Equal channels mean grey, and a value below the limit, such as 40,40,40 under 96,
            // counts as dark text.
            if (qRed(pixel) < limit && qRed(pixel) == qGreen(pixel) &&
                qGreen(pixel) == qBlue(pixel))
                return true;
        }
    }
    return false;
}

// The status picture as it should appear on a background.
QImage PictureOn(int index, QRgb background)
{
    QImage expected(kStatusImageWidth, kStatusImageHeight, QImage::Format_RGB32);
    // Filling before drawing makes transparent pixels of the picture take the background colour,
    // so one picture can be checked on a white row and on a black selected row.
    expected.fill(background);
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, StatusImages()[static_cast<std::size_t>(index)]);
    return expected;
}

QImage PictureArea(const QImage& cell)
{
    // The picture is compared at the cell's top-left corner, at the status image's own size.
    return cell.copy(0, 0, kStatusImageWidth, kStatusImageHeight);
}

} // namespace

class GeneRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void schemeFollowsTypeThenSubtype_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("scheme");
        // Scheme numbers are indexes into RowColourTable. Sub types 0 and 5 of type 0 get
        // different schemes, and types past the listed ones, 5 and FF here, fall back to scheme 0.
        QTest::newRow("brain lobes") << 0 << 0 << 1;
        QTest::newRow("brain organ") << 0 << 1 << 2;
        QTest::newRow("brain, other sub type") << 0 << 5 << 3;
        QTest::newRow("initial concentration") << 1 << 4 << 8;
        QTest::newRow("biochemistry sub type 5") << 1 << 5 << 9;
        QTest::newRow("pigment bleed") << 2 << 7 << 17;
        QTest::newRow("creature sub type 9") << 2 << 9 << 18;
        QTest::newRow("body organs") << 3 << 0 << 19;
        QTest::newRow("body sub type 1") << 3 << 1 << 20;
        QTest::newRow("type 5") << 5 << 0 << 0;
        QTest::newRow("type FF") << 255 << 255 << 0;
    }

    void schemeFollowsTypeThenSubtype()
    {
        QFETCH(int, type);
        QFETCH(int, subtype);
        QFETCH(int, scheme);
        QCOMPARE(FindRowColourScheme(static_cast<std::uint8_t>(type),
                                     static_cast<std::uint8_t>(subtype)),
                 static_cast<std::size_t>(scheme));
    }

    void schemeColours()
    {
        // The table holds 21 schemes, so indexes 0 to 20 are valid; the largest expected above is
        // 20.
        QCOMPARE(RowColourTable().size(), 21u);
        const RowColourScheme& organ = RowColours(3, 0);
        QCOMPARE(organ.background, qRgb(255, 255, 255));
        QCOMPARE((QList<QRgb>{organ.textA, organ.textB, organ.textC}),
                 QList<QRgb>(3, qRgb(255, 0, 0)));
        const RowColourScheme& creature = RowColours(2, 6);
        QCOMPARE((QList<QRgb>{creature.textA, creature.textB, creature.textC}),
                 (QList<QRgb>{qRgb(0, 0, 255), qRgb(64, 128, 128), qRgb(0, 0, 0)}));
        const RowColourScheme& selected = SelectedRowColours();
        QCOMPARE((QList<QRgb>{selected.background, selected.textA, selected.textB, selected.textC}),
                 (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255),
                              qRgb(255, 255, 255)}));
    }

    void listTexts()
    {
        // The header cell shows its bytes in hex after "gene"; with kGenomeV1 the last byte, 80,
        // is left out.
        auto gene = MakeGene({1, 2, 5, {0x0A, 0xFF, 0x00}, 0, 0x03, 0x80});
        QCOMPARE(GeneHeaderCell(*gene, kGenomeV2), QStringLiteral("gene 01 02 05 00 00 03 80"));
        QCOMPARE(GeneHeaderCell(*gene, kGenomeV1), QStringLiteral("gene 01 02 05 00 00 03"));
        // Each data byte takes three characters, two hex digits and a space, so an empty gene
        // gives an empty string and 682 bytes give 2046 characters.
        QCOMPARE(GeneDataText(*gene), QStringLiteral("0A FF 00 "));
        gene->data.clear();
        QCOMPARE(GeneDataText(*gene), QString());
        // Only damaged files hold longer genes: their cell shows the first 682 bytes.
        gene->data.assign(700, 0xAB);
        QCOMPARE(GeneDataText(*gene).size(), 682 * 3);
        // A byte that is not a letter in the marker shows as a dot, so "gene" becomes "g.ne".
        gene->header[kMarkerByte + 1] = 0x01;
        QCOMPARE(GeneHeaderCell(*gene, kGenomeV1), QStringLiteral("g.ne 01 02 05 00 00 03"));
    }

    // The gene list's data and description columns fit the longest texts of the genes listed
    // now: the data column narrows when a filter leaves the long gene out, and both widen when a
    // longer gene is listed again.
    void listColumnsFitTheListedGenes()
    {
        std::vector<std::unique_ptr<GeneRecord>> genes;
        genes.push_back(MakeGene({1, 0, 1, Bytes(8, 0x44)}));
        genes.push_back(MakeGene({2, 1, 1, Bytes(40, 0x45)}));
        const QString descriptions[] = {GeneIdText(kGenomeV2, *genes[0]),
                                        GeneIdText(kGenomeV2, *genes[1])};
        ShownList list(ShownList::ByType, std::move(genes), kGenomeV2,
                       {GeneRowDelegate::Cell::StatusPicture, GeneRowDelegate::Cell::TextA,
                        GeneRowDelegate::Cell::TextB, GeneRowDelegate::Cell::TextC,
                        GeneRowDelegate::Cell::TextC});
        const QFontMetrics metrics(list.view.font());
        // The widths are measured as strings of zeros as long as the data texts: 40 bytes give 120
        // characters and 8 bytes give 24.
        const int longest = metrics.horizontalAdvance(QString(3 * 40, QLatin1Char('0')));
        const int shortest = metrics.horizontalAdvance(QString(3 * 8, QLatin1Char('0')));
        const auto fitsDescription = [&](const QString& text) {
            return list.view.columnWidth(GeneListModel::DescriptionColumn) >=
                   metrics.horizontalAdvance(text);
        };
        QVERIFY(list.view.columnWidth(2) >= longest);
        QVERIFY(fitsDescription(descriptions[0]) && fitsDescription(descriptions[1]));

        // Type1 keeps only the type 1 gene, which has the 8-byte data, so the data column may
        // narrow.
        list.filter.type = TypeChoice::Type1;
        list.list.filterChanged();
        // The columns are fitted again after each filter change, and the checks read the widths
        // that this fit gives.
        list.view.fitColumns();
        QCOMPARE(list.list.rowCount(), 1);
        QVERIFY(list.view.columnWidth(2) >= shortest);
        QVERIFY(list.view.columnWidth(2) < longest);
        QVERIFY(fitsDescription(descriptions[0]));

        list.filter.type = TypeChoice::All;
        list.list.filterChanged();
        list.view.fitColumns();
        QVERIFY(list.view.columnWidth(2) >= longest);
        QVERIFY(fitsDescription(descriptions[0]) && fitsDescription(descriptions[1]));
    }

    // Gene list rows: the type's colour A on the header, the sub type's colour B on the data.
    void listRowColours()
    {
        std::vector<std::unique_ptr<GeneRecord>> genes;
        genes.push_back(MakeGene({1, 0, 1, Bytes(8, 0x44)}));
        const GeneRecord* receptor = genes.front().get();
        ShownList list(ShownList::ByType, std::move(genes), kGenomeV2,
                       {GeneRowDelegate::Cell::StatusPicture, GeneRowDelegate::Cell::TextA,
                        GeneRowDelegate::Cell::TextB});
        // The header of a type 1 gene is green and its data red, and neither colour spills into
        // the other cell.
        QVERIFY(HasColour(list.cell(0, 1), qRgb(0, 128, 0)));
        QVERIFY(!HasColour(list.cell(0, 1), qRgb(255, 0, 0)));
        QVERIFY(HasColour(list.cell(0, 2), qRgb(255, 0, 0)));
        QVERIFY(!HasColour(list.cell(0, 2), qRgb(0, 128, 0)));
        // Every column is at least as wide as its widest text.
        const QFontMetrics metrics(list.view.font());
        QVERIFY(list.view.columnWidth(1) >=
                metrics.horizontalAdvance(GeneHeaderCell(*receptor, kGenomeV2)));
        QVERIFY(list.view.columnWidth(2) >= metrics.horizontalAdvance(GeneDataText(*receptor)));
    }

    // The selected row is white on black, and its picture still shows the gene's own flags; a
    // body organ has all three texts red in the gene order list.
    void orderRowColoursAndPictures()
    {
        std::vector<std::unique_ptr<GeneRecord>> genes;
        genes.push_back(MakeGene({3, 0, 1, Bytes(5, 1)}));
        genes.push_back(MakeGene({1, 0, 1, Bytes(8, 1)}));
        // The pointer is kept before the genes move into ShownList, so the same record can be
        // selected later through the document.
        GeneRecord* marked = genes.back().get();
        marked->found = true;
        marked->modified = true;
        using Cell = GeneRowDelegate::Cell;
        ShownList list(ShownList::InFileOrder, std::move(genes), kGenomeV2,
                       {Cell::StatusPicture, Cell::Number, Cell::TextA, Cell::TextB, Cell::TextC});
        // Row 0 is the body organ, so its three text columns are red with no black anywhere in
        // them.
        for (int column = 2; column <= 4; ++column) {
            const QImage cell = list.cell(0, column);
            QVERIFY(HasColour(cell, qRgb(255, 0, 0)));
            QVERIFY(!HasColour(cell, qRgb(0, 0, 0)));
        }
        QVERIFY(HasGreyBelow(list.cell(0, 1), 96)); // the number is black
        // With both flags set, row 1 shows picture 5, not picture 4.
        QCOMPARE(PictureArea(list.cell(1, 0)), PictureOn(5, qRgb(255, 255, 255)));
        QVERIFY(PictureArea(list.cell(1, 0)) != PictureOn(4, qRgb(255, 255, 255)));

        // Selecting in the view turns the row black but leaves the picture index at 5.
        list.view.selectRow(1);
        QCOMPARE(PictureArea(list.cell(1, 0)), PictureOn(5, qRgb(0, 0, 0)));
        for (int column = 1; column <= 4; ++column) {
            const QImage cell = list.cell(1, column);
            QVERIFY(HasColour(cell, qRgb(255, 255, 255)));
            // The cell's top-right pixel shows the black selected background.
            QCOMPARE(QColor(cell.pixel(cell.width() - 1, 0)), QColor(0, 0, 0));
        }
        // Selecting the gene in the document, not in the view, changes its picture to 13.
        list.document.setSelected(*marked, true);
        QCOMPARE(PictureArea(list.cell(1, 0)), PictureOn(13, qRgb(0, 0, 0)));
    }
};

QTEST_MAIN(GeneRowsTest)
#include "GeneRowsTest.moc"
