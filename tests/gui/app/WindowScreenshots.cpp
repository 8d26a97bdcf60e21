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
#include "app/NotesDocument.h"
#include "browsers/GeneBrowser.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/GeneView.h"
#include "editors/SetHeaderDialog.h"
#include "genome/StoredGenes.h"
#include "notes/NotesPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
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

    // Notes beside the genome: captions in the gene list (beside the status pictures) and the
    // notes window, and the set-header dialog over the selected genes.
    window.runCommand(command::ListByGeneType);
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
    window.runCommand(command::ShowNotesPanel);
    saved = Save(*window.notesPanel(), folder, "notes-panel.png") && saved;
    window.notesPanel()->hide();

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
    return saved ? 0 : 1;
}
