#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestArchives.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "archives/ArchiveMessages.h"
#include "archives/Egg.h"
#include "genome/GenomeFormat.h"
#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;
using hw::test::Bytes;
using hw::test::GeneSpec;

// The genome inside creature exports and eggs in the editor: opened, edited and saved back into
// the export byte for byte; an egg's genomes opened read-only; "Make egg…".
class ArchiveDocumentTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const Bytes& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path(name);
    }

    static Bytes read(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = file.readAll();
        return {all.begin(), all.end()};
    }

    static Bytes U32(std::size_t value)
    {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    }

    // The genes of the genome as an export holds them.
    static Bytes GenesOf(const Genome& genome)
    {
        Bytes bytes = SerializeGenome(genome, GeneSelection::All);
        if (genome.version() == kGenomeV2)
            bytes.erase(bytes.begin(), bytes.begin() + 4);
        return bytes;
    }

    // The export as its genome's save must leave it: the bytes before the genome as they were,
    // but for the length field, then the genes.
    static Bytes Saved(const Bytes& original, std::size_t tag, const Genome& genome)
    {
        const Bytes genes = GenesOf(genome);
        const auto at = [&](std::size_t offset) {
            return original.begin() + static_cast<std::ptrdiff_t>(offset);
        };
        return hw::test::Concat({Bytes(original.begin(), at(tag + 13)), U32(genes.size()),
                                 Bytes(at(tag + 17), at(tag + 26)), genes});
    }

    static const inline std::vector<GeneSpec> kGenes = {{1, 4, 0, {1, 2}},
                                                        {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};

    void inject(MainWindow& window, ScriptedUserDialogs& dialogs)
    {
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Saturn));
        QVERIFY(window.state().documentModified());
        dialogs.clear();
    }

    struct ExportCase {
        QString name;
        Bytes bytes;
        std::size_t tag;
        GenomeVersion version;
    };

    std::vector<ExportCase> exportCases()
    {
        std::vector<ExportCase> cases;
        for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
            const auto schema = static_cast<std::uint16_t>(version);
            const Bytes before = hw::test::ExportBytes(schema, {});
            cases.push_back({QStringLiteral("made-v%1.exp").arg(version),
                             hw::test::ExportBytes(
                                 schema, {hw::test::GenomeObjectBytes(
                                             schema, hw::test::ExportGenes(version, kGenes))}),
                             before.size(), version});
        }
        const std::string dir = hw::test::RealExportsDir();
        if (!dir.empty()) {
            const QString real = QString::fromStdString(dir + "/v2-export.exp");
            cases.push_back({QStringLiteral("real-v2.exp"), read(real), 0x16B7B, kGenomeV2});
        }
        return cases;
    }

private Q_SLOTS:
    // Opened, the export shows its genome; edited and saved, only the genes and their length
    // change, and the first save says once that the rest of the creature stays as it was.
    void openEditSaveOfAnExport()
    {
        for (const ExportCase& c : exportCases()) {
            ScriptedUserDialogs dialogs;
            MainWindow window;
            const QString file = write(c.name, c.bytes);
            window.openFile(file);
            QVERIFY2(window.state().documentOpen(), qPrintable(dialogs.transcript().join('\n')));
            QCOMPARE(window.state().document->version(), c.version);
            QCOMPARE(window.state().document->fileName(), file);
            QVERIFY(window.shownBrowser() != nullptr);
            QCOMPARE(
                GenesOf(window.state().document->genome()),
                Bytes(c.bytes.begin() + static_cast<std::ptrdiff_t>(c.tag + 26), c.bytes.end()));
            QVERIFY(dialogs.shown().isEmpty());

            // A change of the genome's length: its first gene deleted.
            QVERIFY(window.state().document->deleteGeneAt(0));
            QVERIFY(window.state().documentModified());
            QVERIFY(GenesOf(window.state().document->genome()).size() !=
                    c.bytes.size() - c.tag - 26);
            TriggerMenu(window, command::Save);
            QCOMPARE(dialogs.transcript(),
                     QStringList{QStringLiteral("Creature export: ") +
                                 QString::fromLatin1(msg::kExportNoteAfterSave)});
            QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Information);
            QVERIFY(!window.state().documentModified());
            const Bytes saved = read(file);
            QCOMPARE(saved, Saved(c.bytes, c.tag, window.state().document->genome()));
            QVERIFY(saved.size() != c.bytes.size());

            // The second save says nothing; Reload reads back what was saved.
            dialogs.clear();
            inject(window, dialogs);
            TriggerMenu(window, command::Save);
            QCOMPARE(dialogs.transcript(), QStringList());
            const Bytes again = Saved(c.bytes, c.tag, window.state().document->genome());
            QCOMPARE(read(file), again);
            TriggerMenu(window, command::Reload);
            QCOMPARE(GenesOf(window.state().document->genome()),
                     Bytes(again.begin() + static_cast<std::ptrdiff_t>(c.tag + 26), again.end()));
        }
    }

    // "Save as" of an export writes a genome file, and the export stays as it was.
    void saveAsOfAnExportWritesAGenomeFile()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const Bytes bytes = hw::test::ExportBytes(
            2, {hw::test::GenomeObjectBytes(2, hw::test::ExportGenes(kGenomeV2, kGenes))});
        const QString file = write(QStringLiteral("c.exp"), bytes);
        window.openFile(file);
        inject(window, dialogs);
        const QString genome = path(QStringLiteral("c.gen"));
        dialogs.chooseFile(genome);
        TriggerMenu(window, command::SaveAs);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
        QCOMPARE(read(genome),
                 SerializeGenome(window.state().document->genome(), GeneSelection::All));
        QCOMPARE(read(file), bytes);
        QCOMPARE(window.state().document->fileName(), genome);
    }

    // Exports whose layout is not recognised are refused with a message; nothing opens and the
    // file is not touched.
    void refusesExportsOfAnUnknownLayout()
    {
        const Bytes genes = hw::test::ExportGenes(kGenomeV2, kGenes);
        const auto size = static_cast<std::uint32_t>(genes.size());
        const struct {
            Bytes bytes;
            const char* message;
        } cases[] = {
            {hw::test::ExportBytes(2, {genes}), msg::kExportWithoutGenome},
            {hw::test::ExportBytes(
                 2, {hw::test::GenomeObjectBytes(2, genes), hw::test::GenomeObjectBytes(2, genes)}),
             msg::kExportWithTwoGenomes},
            {hw::test::ExportBytes(2, {hw::test::GenomeObjectBytes(2, genes, size - 2)}),
             msg::kExportGenesMisplaced},
        };
        for (const auto& c : cases) {
            ScriptedUserDialogs dialogs;
            MainWindow window;
            const QString file = write(QStringLiteral("bad.exp"), c.bytes);
            window.openFile(file);
            QCOMPARE(dialogs.transcript(),
                     QStringList{QStringLiteral("Error: ") + QString::fromLatin1(c.message)});
            QVERIFY(!window.state().documentOpen());
            QCOMPARE(read(file), c.bytes);
        }
    }

    // An egg of two genomes asks which to open; the egg is only read: Save goes to a genome file.
    void opensEitherGenomeOfAnEggReadOnly()
    {
        Egg egg;
        egg.motherMoniker = "MOMA";
        egg.fatherMoniker = "P4PA";
        egg.mother = hw::test::MakeGenome(kGenomeV2, kGenes);
        egg.father = hw::test::MakeGenome(kGenomeV2, {{1, 4, 9, {7, 7, 7}}});
        const Bytes eggBytes = EggBytes(egg).value();
        const QString file = write(QStringLiteral("two.egg"), eggBytes);

        for (const int choice : {0, 1}) {
            ScriptedUserDialogs dialogs;
            MainWindow window;
            dialogs.chooseItem(choice);
            window.openFile(file);
            QVERIFY(window.state().documentOpen());
            QCOMPARE(dialogs.shown().size(), 1);
            QCOMPARE(dialogs.shown()[0].kind, hw::gui::test::ShownBox::Choice);
            QCOMPARE(dialogs.shown()[0].items,
                     (QStringList{QStringLiteral("The mother's genome (MOMA)"),
                                  QStringLiteral("The father's genome (P4PA)")}));
            const Genome& parent = choice == 0 ? *egg.mother : *egg.father;
            QCOMPARE(SerializeGenome(window.state().document->genome(), GeneSelection::All),
                     SerializeGenome(parent, GeneSelection::All));

            // Reload opens the same genome without asking again.
            dialogs.clear();
            TriggerMenu(window, command::Reload);
            QCOMPARE(dialogs.transcript(), QStringList());
            QCOMPARE(SerializeGenome(window.state().document->genome(), GeneSelection::All),
                     SerializeGenome(parent, GeneSelection::All));

            inject(window, dialogs);
            const QString genome = path(QStringLiteral("hatched-%1.gen").arg(choice));
            dialogs.chooseFile(genome);
            TriggerMenu(window, command::Save);
            QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
            QCOMPARE(dialogs.shown()[0].fileKind, FileKind::Genome);
            QCOMPARE(read(genome),
                     SerializeGenome(window.state().document->genome(), GeneSelection::All));
            QCOMPARE(read(file), eggBytes);
            QCOMPARE(window.state().document->fileName(), genome);
        }

        // Cancelled, the choice opens nothing; an egg of one genome asks nothing.
        ScriptedUserDialogs dialogs;
        MainWindow window;
        dialogs.chooseItem(-1);
        window.openFile(file);
        QVERIFY(!window.state().documentOpen());
        egg.father.reset();
        egg.fatherMoniker.clear();
        window.openFile(write(QStringLiteral("one.egg"), EggBytes(egg).value()));
        QVERIFY(window.state().documentOpen());
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // "Make egg…": the open genome as the mother, a father chosen in the dialog, every field set
    // through the dialog's widgets; the file written is the egg's layout byte for byte.
    void makeEggWritesTheEggDescribed()
    {
        ScriptedUserDialogs dialogs;
        ScopedModalDriver driver;
        MainWindow window;
        const Bytes mother = hw::test::GenomeBytes(kGenomeV2, kGenes);
        const Bytes father = hw::test::GenomeBytes(kGenomeV2, {{1, 4, 9, {7, 7, 7}}});
        window.openFile(write(QStringLiteral("6KUC.gen"), mother));
        const QString fatherFile = write(QStringLiteral("P4PA.gen"), father);
        const QString out = path(QStringLiteral("made.egg"));

        QString motherMoniker;
        QString fatherMoniker;
        QString refused;
        driver.then([&](QDialog& dialog) {
            motherMoniker = dialog.findChild<QLineEdit*>(QStringLiteral("motherMoniker"))->text();
            dialogs.chooseFile(fatherFile);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("chooseFather")),
                              Qt::LeftButton);
            auto* fatherEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fatherMoniker"));
            fatherMoniker = fatherEdit->text();
            dialog.findChild<QComboBox*>(QStringLiteral("eggSex"))->setCurrentIndex(1);
            auto* picture = dialog.findChild<QSpinBox*>(QStringLiteral("eggPicture"));
            picture->selectAll();
            QTest::keyClicks(picture, QStringLiteral("12"));
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("eggDescription")),
                             QStringLiteral("Twins"));
            QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

            // A moniker of three characters is refused and the dialog stays open.
            fatherEdit->setText(QStringLiteral("P4P"));
            dialogs.clear();
            QTest::mouseClick(ok, Qt::LeftButton);
            refused = dialogs.transcript().join(QLatin1Char('\n'));
            QVERIFY(dialog.isVisible());
            fatherEdit->setText(QStringLiteral("P4PA"));
            dialogs.clear();
            dialogs.chooseFile(out);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        TriggerMenu(window, command::MakeEgg);
        QVERIFY(driver.problems().isEmpty());
        QCOMPARE(driver.pending(), std::size_t{0});
        QCOMPARE(motherMoniker, QStringLiteral("6KUC"));
        QCOMPARE(fatherMoniker, QStringLiteral("P4PA"));
        QCOMPARE(refused, QStringLiteral("Error: ") + QString::fromLatin1(msg::kEggMonikerInvalid));
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::Egg);
        QCOMPARE(read(out), hw::test::Concat({hw::test::Ascii("eggf"),
                                              {1, 12},
                                              Bytes(8, 0),
                                              hw::test::Ascii("6KUCP4PA"),
                                              U32(5),
                                              hw::test::Ascii("Twins"),
                                              U32(mother.size()),
                                              mother,
                                              U32(father.size()),
                                              father}));
        QVERIFY(!window.state().documentModified());
    }

    // Eggs hold V2 genomes only: with a V1 genome open, "Make egg…" says so and opens nothing.
    void makeEggRefusesAV1Genome()
    {
        ScriptedUserDialogs dialogs;
        ScopedModalDriver driver;
        MainWindow window;
        window.openFile(
            write(QStringLiteral("ABCD.gen"), hw::test::GenomeBytes(kGenomeV1, kGenes)));
        TriggerMenu(window, command::MakeEgg);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("Error: ") +
                                                   QString::fromLatin1(msg::kEggGenomeNotV2)});
        QVERIFY(driver.titles().isEmpty());
    }
};

QTEST_MAIN(ArchiveDocumentTest)
#include "ArchiveDocumentTest.moc"
