#include "gui/platform/QtUserDialogs.h"

#include "TemporarySettings.h"
#include "gui/app/Application.h"
#include "gui/platform/EditorSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace hw::gui;

namespace {

// Answers the real message boxes and file dialogs: each time a modal window is up, the next step
// is handed that window. A step returns false when the window is not the one it expects, and is
// then offered the next window again.
class ModalScript {
public:
    using Step = std::function<bool(QWidget&)>;

    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool done() const { return m_steps.isEmpty(); }
    const QStringList& titles() const { return m_titles; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || m_steps.isEmpty() || modal == m_last)
            return;
        if (m_steps.front()(*modal)) {
            m_titles << modal->windowTitle();
            m_last = modal;
            m_steps.pop_front();
        }
    }

    QList<Step> m_steps;
    QStringList m_titles;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Types a path into an open file dialog and presses its accept button.
ModalScript::Step TypeFileName(const QString& fileName)
{
    return [fileName](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr)
            return false;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr)
            return false;
        name->setText(fileName);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

} // namespace

class QtUserDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The dialogs of a file dialog are Qt's own on every machine.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // The window system adds the application's display name to every title it shows, so none is
    // set: each title stays the program's own text. The name itself still keys the settings and
    // the window class.
    void titlesCarryNoProgramName()
    {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("helixwright"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("helixwright"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QApplication::applicationName());

        QString text;
        ModalScript script({[&text](QWidget& window) {
                                auto* box = qobject_cast<QMessageBox*>(&window);
                                if (box == nullptr)
                                    return false;
                                text = box->text();
                                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
                                return true;
                            },
                            [](QWidget& window) {
                                if (qobject_cast<QFileDialog*>(&window) == nullptr)
                                    return false;
                                QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
                                return true;
                            }});
        QtUserDialogs dialogs;
        dialogs.message(nullptr, QStringLiteral("Error"), QStringLiteral("Could not open."),
                        MessageIcon::Stop);
        QCOMPARE(dialogs.chooseFileToOpen(nullptr, FileKind::Genome), QString());
        QVERIFY(script.done());
        QCOMPARE(script.titles(), (QStringList{QStringLiteral("Error"),
                                               QStringLiteral("Select Vivacules genome file")}));
        QCOMPARE(text, QStringLiteral("Could not open."));
    }

    // The file dialogs for a creature's parents say which parent they ask for; both read genomes.
    void parentFileDialogsNameTheParent()
    {
        ModalScript script({[](QWidget& window) {
                                if (qobject_cast<QFileDialog*>(&window) == nullptr)
                                    return false;
                                QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
                                return true;
                            },
                            [](QWidget& window) {
                                if (qobject_cast<QFileDialog*>(&window) == nullptr)
                                    return false;
                                QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
                                return true;
                            }});
        QtUserDialogs dialogs;
        QCOMPARE(dialogs.chooseFileToOpen(nullptr, FileKind::MotherGenome), QString());
        QCOMPARE(dialogs.chooseFileToOpen(nullptr, FileKind::FatherGenome), QString());
        QVERIFY(script.done());
        QCOMPARE(script.titles(), (QStringList{QStringLiteral("Select the mother's genome file"),
                                               QStringLiteral("Select the father's genome file")}));
        for (const FileKind kind : {FileKind::MotherGenome, FileKind::FatherGenome})
            QCOMPARE(SettingsFor(kind).filter, QStringLiteral("Vivacules genome file (*.gen)"));
    }

    // The file to save goes into a folder that exists: a path into a missing folder is refused
    // with a warning and the dialog asks again.
    void saveDialogWantsAnExistingFolder()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing/new.gen"));
        const QString good = dir.filePath(QStringLiteral("new.gen"));
        QString warning;
        ModalScript script({TypeFileName(missing),
                            [&warning](QWidget& window) {
                                auto* box = qobject_cast<QMessageBox*>(&window);
                                if (box == nullptr)
                                    return false;
                                warning = box->text();
                                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
                                return true;
                            },
                            TypeFileName(good)});
        QtUserDialogs dialogs;
        QCOMPARE(dialogs.chooseFileToSave(nullptr, FileKind::Genome), good);
        QVERIFY(script.done());
        QCOMPARE(script.titles(), QStringList(3, QStringLiteral("Select Vivacules genome file")));
        QVERIFY2(
            warning.startsWith(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing")))),
            qPrintable(warning));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }

    // A folder of genomes is chosen in a dialog that shows folders and gives back the folder.
    void folderDialogChoosesAFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("genetics"));
        QVERIFY(QDir().mkdir(folder));
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        ModalScript script({[&mode, type = TypeFileName(folder)](QWidget& window) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&window))
                mode = dialog->fileMode();
            return type(window);
        }});
        QtUserDialogs dialogs;
        QCOMPARE(dialogs.chooseFileToOpen(nullptr, FileKind::GenomeFolder), folder);
        QVERIFY(script.done());
        QCOMPARE(mode, QFileDialog::Directory);
        QCOMPARE(script.titles(),
                 QStringList{QStringLiteral("Select a folder of Vivacules genome files")});
    }

    // Opening a genome offers the files whose genome the editor reads: genome files, creature
    // exports and eggs. A genome is saved only as a genome file; an egg is saved as an egg.
    void fileDialogsOfferTheirFileTypes()
    {
        QMap<QString, QStringList> filters;
        auto record = [&filters](const QString& which) {
            return [&filters, which](QWidget& window) {
                auto* dialog = qobject_cast<QFileDialog*>(&window);
                if (dialog == nullptr)
                    return false;
                filters[which] = dialog->nameFilters();
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return true;
            };
        };
        ModalScript script({record(QStringLiteral("open")), record(QStringLiteral("save")),
                            record(QStringLiteral("egg"))});
        QtUserDialogs dialogs;
        QCOMPARE(dialogs.chooseFileToOpen(nullptr, FileKind::Genome), QString());
        QCOMPARE(dialogs.chooseFileToSave(nullptr, FileKind::Genome), QString());
        QCOMPARE(dialogs.chooseFileToSave(nullptr, FileKind::Egg), QString());
        QVERIFY(script.done());
        QCOMPARE(filters.value(QStringLiteral("open")),
                 (QStringList{QStringLiteral("Vivacules genome file (*.gen)"),
                              QStringLiteral("Creature exports (*.exp)"),
                              QStringLiteral("Eggs (*.egg)")}));
        // A genome is saved into an export or egg too.
        QCOMPARE(filters.value(QStringLiteral("save")), filters.value(QStringLiteral("open")));
        QCOMPARE(filters.value(QStringLiteral("egg")), QStringList{QStringLiteral("Eggs (*.egg)")});
        QCOMPARE(script.titles(), (QStringList{QStringLiteral("Select Vivacules genome file"),
                                               QStringLiteral("Select Vivacules genome file"),
                                               QStringLiteral("Select Vivacules egg file")}));
    }

    // Each kind of file dialog starts in the folder its last file was chosen in, and remembers
    // the folder of the file chosen now; the other kind keeps its own.
    void fileDialogsStartWhereTheirKindWasLastChosen()
    {
        hw::gui::test::ClearSettings();
        QTemporaryDir genomes;
        QTemporaryDir exports;
        QVERIFY(QDir(genomes.path()).mkdir(QStringLiteral("later")));
        EditorSettings::rememberFolderOf(FileKind::Genome,
                                         genomes.filePath(QStringLiteral("a.gen")));
        EditorSettings::rememberFolderOf(FileKind::GeneExport,
                                         exports.filePath(QStringLiteral("b.gex")));
        QString startedIn;
        const QString later = genomes.filePath(QStringLiteral("later/new.gen"));
        ModalScript script({[&startedIn, later](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            if (dialog == nullptr)
                return false;
            startedIn = dialog->directory().absolutePath();
            return TypeFileName(later)(window);
        }});
        QtUserDialogs dialogs;
        QCOMPARE(dialogs.chooseFileToSave(nullptr, FileKind::Genome), later);
        QVERIFY(script.done());
        QCOMPARE(startedIn, QDir(genomes.path()).absolutePath());
        QCOMPARE(EditorSettings::lastFolder(FileKind::Genome),
                 QDir(genomes.filePath(QStringLiteral("later"))).absolutePath());
        QCOMPARE(EditorSettings::lastFolder(FileKind::GeneExport),
                 QDir(exports.path()).absolutePath());
    }
};

QTEST_MAIN(QtUserDialogsTest)
#include "QtUserDialogsTest.moc"
