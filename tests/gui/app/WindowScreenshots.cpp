// Makes the screenshots of the main window under docs/screenshots/: a real genome with a few genes
// selected, found, injected and modified, shown in the gene list by type and in file order; the
// About box; the Family window over a small family bred from the same genome; the comparison
// window; and the brain map and biochemistry graph windows of the genome as its file holds it.
// Run by tools/screenshots.sh, or by hand:
//   window-screenshots [genome file] [output folder]
// The genome defaults to v2-01.gen of the real genomes folder.

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "core/catalogue/GeneEditorKind.h"
#include "core/family/GenusMonikers.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/StoredGenes.h"
#include "core/pictures/BiochemistryGraph.h"
#include "gui/actions/AboutDialog.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MakeEggDialog.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/NotesActions.h"
#include "gui/actions/PictureActions.h"
#include "gui/actions/ViewActions.h"
#include "gui/app/Application.h"
#include "gui/app/MainWindow.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/browsers/OrganTreeBrowser.h"
#include "gui/comparison/ComparisonModel.h"
#include "gui/comparison/ComparisonWindow.h"
#include "gui/controls/ByteSlider.h"
#include "gui/document/NotesDocument.h"
#include "gui/editors/FieldEditorDialog.h"
#include "gui/editors/SetHeaderDialog.h"
#include "gui/family/FamilyWindow.h"
#include "gui/notes/NotesPanel.h"
#include "gui/pictures/PictureView.h"
#include "gui/pictures/PictureWindow.h"
#include "gui/platform/QtUserDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::TriggerMenu;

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

// The question a player meets on opening a genome damaged in transfer, as the real message box
// shows it (a players' V1 genome that lost its line feeds); nothing without the real genomes.
bool SaveDamagedGenomeQuestion(const QString& folder)
{
    const QString damaged = QDir(QString::fromStdString(hw::test::RealGenomesDir()))
                                .filePath(QStringLiteral("v1-05.gen"));
    if (!QFileInfo::exists(damaged))
        return true;
    QtUserDialogs real;
    ScopedUserDialogs scope(real);
    MainWindow window;
    window.show();
    bool saved = false;
    QTimer::singleShot(300, [&saved, &folder] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            saved = Save(*box, folder, "damaged-genome.png");
            box->close(); // No: the genome opens as it is
        }
    });
    window.documents().openFile(damaged);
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

// A small family bred from one genome: four founders (the genome with bytes of their own), their
// children crossed at a few points with a byte mutated, grandchildren, and a creature whose father
// is not in the folder. Shown in the Family window, with one grandchild selected in the table
// and so in the pedigree.
// Writes the eight bytes of the parents' monikers into the first genus gene.
void NameParents(Genome& genome, const char* names)
{
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        GeneRecord& gene = genome.gene(index);
        if (GeneEditorKind(gene) != EditorKind::Genus)
            continue;
        for (std::size_t at = 0; at < 8 && kGenusMotherByte + at < gene.data.size(); ++at)
            gene.data[kGenusMotherByte + at] = static_cast<std::uint8_t>(names[at]);
        return;
    }
}

std::unique_ptr<Genome> Bred(const Genome& mother, const Genome& father, const char* names,
                             std::size_t seed)
{
    auto child = CreateGenome(mother.version());
    const std::size_t genes = std::min(mother.geneCount(), father.geneCount());
    for (std::size_t index = 0; index < genes; ++index) {
        // Three crossovers: mother, father, mother, father.
        const std::size_t eighth = index * 8 / genes;
        const bool fromFather = (eighth >= 1 + seed % 3 && eighth < 4) || eighth >= 6 + seed % 2;
        AppendGene(*child,
                   std::make_unique<GeneRecord>((fromFather ? father : mother).gene(index)));
    }
    GeneRecord& mutated = child->gene(genes / 2 + seed);
    if (!mutated.data.empty())
        mutated.data[0] ^= 1;
    NameParents(*child, names);
    return child;
}

bool SaveFamily(const QString& genomeFile, const QString& folder)
{
    auto loaded = LoadGenomeFile(genomeFile);
    if (!loaded)
        return false;
    const Genome& base = *loaded.value();
    QTemporaryDir temporary;
    const QDir dir(temporary.filePath(QStringLiteral("genetics")));
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    auto save = [&](const char* moniker, const Genome& genome) {
        const Status saved =
            SaveGenomeFile(dir.filePath(QString::fromLatin1(moniker) + QStringLiteral(".gen")),
                           genome, GeneSelection::All);
        return saved.ok();
    };
    std::vector<std::unique_ptr<Genome>> founders;
    for (std::size_t seed = 0; seed < 4; ++seed) {
        auto founder = CreateGenome(base.version());
        for (std::size_t index = 0; index < base.geneCount(); ++index) {
            auto gene = std::make_unique<GeneRecord>(base.gene(index));
            if (index % 9 == seed + 1 && !gene->data.empty())
                gene->data.back() ^= static_cast<std::uint8_t>(seed + 1);
            AppendGene(*founder, std::move(gene));
        }
        NameParents(*founder, "\0\0\0\0\0\0\0\0");
        founders.push_back(std::move(founder));
    }
    const auto emma = Bred(*founders[0], *founders[1], "ANNABERT", 1);
    const auto fred = Bred(*founders[2], *founders[3], "CARLDORA", 2);
    const auto gina = Bred(*emma, *fred, "EMMAFRED", 3);
    const auto hugo = Bred(*emma, *fred, "EMMAFRED", 4);
    const auto ivan = Bred(*founders[3], *founders[0], "DORAZZZZ", 5);
    const bool saved = save("ANNA", *founders[0]) && save("BERT", *founders[1]) &&
                       save("CARL", *founders[2]) && save("DORA", *founders[3]) &&
                       save("EMMA", *emma) && save("FRED", *fred) && save("GINA", *gina) &&
                       save("HUGO", *hugo) && save("IVAN", *ivan);
    if (!saved)
        return false;

    FamilyWindow window;
    window.resize(1280, 540);
    window.show();
    QSignalSpy finished(&window, &FamilyWindow::readingFinished);
    window.readFolder(dir.path());
    if (!finished.wait(20000))
        return false;
    auto* table = window.findChild<QTableView*>(QStringLiteral("familyTable"));
    table->sortByColumn(4, Qt::DescendingOrder); // by generation
    table->selectRow(0);
    return Save(window, folder, "family.png");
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

// --- The find field, an editor with spin boxes and help, the window maximised ------------------

// A tooltip as the user sees it, drawn onto the picture of its window below the field it
// explains (a tooltip is a window of its own, which grab() does not take).
QPixmap WithToolTip(QWidget& window, QWidget& field)
{
    QPixmap picture = window.grab();
    QLabel tip(field.toolTip());
    tip.setWordWrap(true);
    tip.setMargin(4);
    tip.setFixedWidth(std::min(340, window.width() - 20));
    tip.setPalette(QToolTip::palette());
    tip.setAutoFillBackground(true);
    tip.setFrameShape(QFrame::Box);
    tip.adjustSize();
    const QPoint below = field.mapTo(&window, QPoint(field.width() / 4, field.height() + 2));
    const int x = std::min(below.x(), window.width() - tip.width() - 4);
    tip.render(&picture, QPoint(x, below.y()));
    return picture;
}

bool SaveComfortPictures(MainWindow& window, const QString& folder)
{
    bool saved = true;
    TriggerMenu(window, command::ListByGeneType);
    GeneBrowser& list = *window.geneListBrowser();
    auto* find = list.findChild<QLineEdit*>(QStringLiteral("findGenes"));
    find->setText(QStringLiteral("sleep"));
    list.findChild<GeneView*>(QStringLiteral("geneList"))->selectRow(0);
    saved = Save(window, folder, "find-genes.png") && saved;

    // An emitter of the genome, with the help of its sampling rate showing.
    const Genome& genome = window.state().document->genome();
    for (std::size_t i = 0; i < genome.geneCount(); ++i) {
        const GeneRecord& gene = genome.gene(i);
        if (gene.type() != 1 || gene.subtype() != 1)
            continue;
        GeneRecord copy = gene;
        EditorContext context{&window, true, false, &genome, &copy};
        FieldEditorDialog editor(context, *FindEditorLayout(EditorKind::Emitter));
        editor.start();
        editor.show();
        QApplication::processEvents();
        auto* rate = editor.findChild<ByteSlider*>(QStringLiteral("field_5"));
        const QString path = QDir(folder).filePath(QStringLiteral("editor-spin-boxes.png"));
        const bool written = WithToolTip(editor, *rate).save(path);
        QTextStream(stdout) << (written ? "wrote " : "could not write ") << path << '\n';
        saved = written && saved;
        break;
    }

    find->clear();
    window.showMaximized();
    QApplication::processEvents();
    saved = Save(window, folder, "main-window-maximised.png") && saved;
    window.showNormal();
    return saved;
}

// The screen the pictures are taken on: HW_SCREENSHOT_SCREEN ("1280x800" unless given), through
// the offscreen platform's configuration file.
void UseScreen(QTemporaryFile& config)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray size = qEnvironmentVariableIsSet("HW_SCREENSHOT_SCREEN")
                                ? qgetenv("HW_SCREENSHOT_SCREEN")
                                : QByteArray("1280x800");
    const QList<QByteArray> parts = size.split('x');
    if (parts.size() != 2 || !config.open())
        return;
    config.write(R"({"screens": [{"name": "shots", "x": 0, "y": 0, "width": )" + parts[0] +
                 R"(, "height": )" + parts[1] +
                 R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

int main(int argc, char* argv[])
{
    QTemporaryFile screen;
    UseScreen(screen);
    QApplication application(argc, argv);
    ConfigureApplication(application);
    // Pictures look the same on every machine.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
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
    window.documents().openFile(genomeFile);
    if (!window.state().documentOpen()) {
        QTextStream(stderr) << "could not open " << genomeFile << '\n';
        return 1;
    }
    TriggerMenu(window, command::SearchFirst + static_cast<int>(NamedGene::Highlander));
    TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Zeus));
    GenomeDocument& document = *window.state().document;

    QWidget& list = *window.geneListBrowser();
    Click(list, "typeAll");
    Click(list, "sexAll");
    Click(list, "stageAll");
    auto* listView = list.findChild<GeneView*>(QStringLiteral("geneList"));
    MarkRows(document, *listView);
    listView->selectRow(5, true);
    bool saved = Save(window, folder, "gene-list.png");

    TriggerMenu(window, command::ListByFileOrder);
    auto* orderView = window.geneOrderBrowser()->findChild<GeneView*>(QStringLiteral("geneOrder"));
    MarkRows(document, *orderView);
    orderView->selectRow(4, true);
    saved = Save(window, folder, "gene-order.png") && saved;

    // The organ view, the Chemicals window and the genome check of the same genome (V2 only).
    if (document.version() == kGenomeV2) {
        TriggerMenu(window, command::ListByOrgan);
        if (auto* organs = qobject_cast<OrganTreeBrowser*>(window.shownBrowser()))
            organs->showGene(2);
        saved = Save(window, folder, "organ-tree.png") && saved;
        TriggerMenu(window, command::Chemicals);
        if (QWidget* chemicals = window.views().chemicalsWindow())
            saved = Save(*chemicals, folder, "chemicals.png") && saved;
        TriggerMenu(window, command::CheckGenome);
        if (QWidget* check = window.views().checkWindow())
            saved = Save(*check, folder, "check-genome.png") && saved;
    }
    // Notes beside the genome: captions in the gene list (beside the status pictures) and the
    // notes window, and the set-header dialog over the selected genes.
    TriggerMenu(window, command::ListByGeneType);
    const char* captions[] = {"Vision: keep as it is",
                              "",
                              "Checked against v2-02",
                              "Raised from 12 (too slow)",
                              "Locked",
                              "",
                              "Copy of row 5",
                              "Sees further"};
    for (int row = 0; row < static_cast<int>(std::size(captions)); ++row) {
        const GeneRecord* gene = listView->gene(row);
        if (gene != nullptr && *captions[row] != '\0')
            static_cast<void>(window.notes().setCaption(*gene, QString::fromLatin1(captions[row])));
    }
    if (const GeneRecord* gene = listView->gene(3))
        static_cast<void>(window.notes().setComment(
            *gene, QStringLiteral("Raised from 12 in the first round: the creatures were too "
                                  "slow to eat.\nLeave it below 40.")));
    listView->fitColumns();
    listView->selectRow(3, true);
    saved = Save(window, folder, "notes-list.png") && saved;
    TriggerMenu(window, command::ShowNotesPanel);
    saved = Save(*window.notesActions().notesPanel(), folder, "notes-panel.png") && saved;
    window.notesActions().notesPanel()->hide();

    SetHeaderDialog setHeader(document.version(), document.selectedCount(), &window);
    setHeader.show();
    for (const char* name : {"mutable", "duplicatable", "deletable"}) {
        if (auto* box = setHeader.findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            box->click();
            box->click();
        }
    }
    saved = Save(setHeader, folder, "set-header.png") && saved;

    AboutDialog about(&window);
    about.show();
    saved = Save(about, folder, "about.png") && saved;

    saved = SaveFamily(genomeFile, folder) && saved;
    saved = SaveParentsComparison(genomeFile, folder) && saved;
    // The brain map and the biochemistry graph of the genome as its file holds it: the whole
    // brain, and the graph around glucose (the whole graph of a real genome is too large to read
    // in one window).
    MainWindow pictures;
    pictures.show();
    pictures.documents().openFile(genomeFile);
    const auto made = [](PictureWindow& window) {
        return QTest::qWaitFor([&window] { return !window.isLayingOut(); }, 30000);
    };
    if (PictureWindow* brain = pictures.pictures().showPicture(PictureKind::BrainMap);
        brain && made(*brain)) {
        brain->resize(900, 720);
        QApplication::processEvents();
        brain->view().fitPicture();
        saved = Save(*brain, folder, "brain-map.png") && saved;
    }
    if (PictureWindow* graph = pictures.pictures().showPicture(PictureKind::Biochemistry);
        graph && made(*graph)) {
        graph->resize(1000, 720);
        const Genome& genome = pictures.state().document->genome();
        for (const GraphNode& node : BuildBiochemistryGraph(genome).nodes) {
            if (node.kind == GraphNodeKind::Chemical &&
                node.label.find("glucose") != std::string::npos) {
                graph->showAround(node.chemical);
                made(*graph);
                break;
            }
        }
        QApplication::processEvents();
        graph->view().fitPicture();
        saved = Save(*graph, folder, "biochemistry-graph.png") && saved;
    }
    // "Make egg…": the open genome as the mother and, chosen through the dialog, as the father.
    MakeEggDialog egg(document, &window);
    egg.resize(560, egg.sizeHint().height());
    egg.show();
    dialogs.chooseFile(genomeFile);
    Click(egg, "chooseFather");
    egg.findChild<QLineEdit*>(QStringLiteral("motherMoniker"))->setText(QStringLiteral("6KUC"));
    egg.findChild<QLineEdit*>(QStringLiteral("fatherMoniker"))->setText(QStringLiteral("1KCB"));
    egg.findChild<QComboBox*>(QStringLiteral("eggSex"))->setCurrentIndex(2);
    egg.findChild<QSpinBox*>(QStringLiteral("eggPicture"))->setValue(3);
    egg.findChild<QLineEdit*>(QStringLiteral("eggDescription"))
        ->setText(QStringLiteral("Bred for hardiness"));
    saved = Save(egg, folder, "make-egg.png") && saved;
    saved = SaveComfortPictures(window, folder) && saved;
    saved = SaveDamagedGenomeQuestion(folder) && saved;
    return saved ? 0 : 1;
}
