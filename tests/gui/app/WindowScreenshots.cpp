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
#include "controls/ByteSlider.h"
#include "editors/FieldEditorDialog.h"
#include "genome/StoredGenes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTextStream>
#include <QToolTip>

#include <algorithm>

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
    window.runCommand(command::ListByGeneType);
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
    saved = SaveComfortPictures(window, folder) && saved;
    return saved ? 0 : 1;
}
