// Makes the screenshots of the main window under docs/screenshots/: a real genome with a few genes
// selected, found, injected and modified, shown in the gene list by type and in file order, and
// the About box. Run by tools/screenshots.sh, or by hand:
//   window-screenshots [genome file] [output folder]
// The genome defaults to v2-01.gen of the real genomes folder.

#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "app/AboutDialog.h"
#include "app/Application.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "browsers/GeneBrowser.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/GeneView.h"
#include "comparison/ComparisonModel.h"
#include "comparison/ComparisonWindow.h"
#include "genome/GenomeFile.h"
#include "genome/StoredGenes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTextStream>

using namespace hw;
using namespace hw::gui;

namespace {

void Click(QWidget& parent, const char* name)
{
    if (auto* button = parent.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

bool Save(QWidget& window, const QString& folder, const char* name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    const bool saved = window.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// Marks genes so that more kinds of status picture show among the first rows of a list: a few
// edited and selected genes, besides those the search and the injection marked.
void MarkRows(GenomeDocument& document, const GeneView& view)
{
    for (int row = 0; row < 18; ++row) {
        const GeneRecord* gene = view.gene(row);
        if (gene == nullptr)
            break;
        if (row % 5 == 2) {
            GeneRecord edited = *gene;
            if (!edited.data.empty())
                edited.data[0] ^= 1;
            document.applyEdit(*gene, edited);
        }
        if (row % 4 == 1 || row % 7 == 3)
            document.setSelected(*gene, true);
    }
}

std::unique_ptr<GeneRecord> CopyGene(const GeneRecord& gene)
{
    auto copy = std::make_unique<GeneRecord>();
    copy->header = gene.header;
    copy->data = gene.data;
    return copy;
}

// A creature of the genome's own: the genome is its mother, the father differs from her in two
// genes of three, and the child takes runs of genes from each in turn, with a few mutations, a
// duplicated gene and a gene changed in its header only. Shown as "Compare with parents…" shows
// it, a mutated gene selected.
bool SaveParentsComparison(const QString& genomeFile, const QString& folder)
{
    auto loaded = LoadGenomeFile(genomeFile);
    if (!loaded)
        return false;
    std::vector<ComparedGenome> parents;
    parents.push_back({std::move(loaded).value(), QStringLiteral("mother.gen")});
    const Genome& mother = *parents[0].genome;
    auto father = std::make_unique<Genome>(mother.version());
    auto child = std::make_unique<Genome>(mother.version());
    for (std::size_t index = 0; index < mother.geneCount(); ++index) {
        auto fathers = CopyGene(mother.gene(index));
        if (index % 3 != 0 && !fathers->data.empty())
            fathers->data[0] ^= 0x01;
        auto childs = CopyGene(index / 12 % 2 == 1 ? *fathers : mother.gene(index));
        if (index % 17 == 9 && childs->data.size() > 1)
            childs->data[1] ^= 0x10;
        if (index == 30)
            childs->header[kActiveSinceByte] ^= 0x01;
        if (index == 40) {
            auto copy = CopyGene(*childs);
            copy->header[kSpareByte] = 1;
            // A sub type number neither parent uses, so that the copy pairs with no gene.
            while (mother.findIdentity(*copy) && copy->header[kIdByte] < 0xFF)
                ++copy->header[kIdByte];
            child->append(std::move(copy));
        }
        father->append(std::move(fathers));
        child->append(std::move(childs));
    }
    parents.push_back({std::move(father), QStringLiteral("father.gen")});
    GenomeDocument document(std::move(child), QStringLiteral("child.gen"));
    ComparisonWindow window(document, std::move(parents));
    window.resize(820, 560);
    window.show();
    auto* list = window.findChild<QTableView*>(QStringLiteral("comparisonList"));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (window.model().rows()[static_cast<std::size_t>(row)].origin == RowOrigin::Mutated &&
            row > 8) {
            list->selectRow(row);
            list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
            break;
        }
    }
    return Save(window, folder, "comparison-parents.png");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ConfigureApplication(application);
    const QStringList arguments = QApplication::arguments();
    const QString genomeFile = arguments.size() > 1
                                   ? arguments[1]
                                   : QDir(QString::fromStdString(hw::test::RealGenomesDir()))
                                         .filePath(QStringLiteral("v2-01.gen"));
    const QString folder = arguments.size() > 2 ? arguments[2] : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    hw::gui::test::ScriptedUserDialogs dialogs;
    MainWindow window;
    window.show();
    window.openFile(genomeFile);
    if (!window.state().documentOpen()) {
        QTextStream(stderr) << "could not open " << genomeFile << '\n';
        return 1;
    }
    window.runCommand(command::SearchFirst + static_cast<int>(NamedGene::Highlander));
    window.runCommand(command::InjectFirst + static_cast<int>(NamedGene::Zeus));
    GenomeDocument& document = *window.state().document;

    QWidget& list = *window.geneListBrowser();
    Click(list, "typeAll");
    Click(list, "sexAll");
    Click(list, "stageAll");
    auto* listView = list.findChild<GeneView*>(QStringLiteral("geneList"));
    MarkRows(document, *listView);
    listView->selectRow(5, true);
    bool saved = Save(window, folder, "gene-list.png");

    window.runCommand(command::ListByFileOrder);
    auto* orderView = window.geneOrderBrowser()->findChild<GeneView*>(QStringLiteral("geneOrder"));
    MarkRows(document, *orderView);
    orderView->selectRow(4, true);
    saved = Save(window, folder, "gene-order.png") && saved;

    AboutDialog about(&window);
    about.show();
    saved = Save(about, folder, "about.png") && saved;
    saved = SaveParentsComparison(genomeFile, folder) && saved;
    return saved ? 0 : 1;
}
