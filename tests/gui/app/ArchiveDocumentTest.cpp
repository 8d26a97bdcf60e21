/*
 * Drives a real MainWindow against creature exports, eggs and genome files written into a
 * temporary folder. ScriptedUserDialogs answers every box in advance and records what was shown.
 * Each slot writes its fixture bytes, opens them through documents().openFile and triggers menu
 * commands. It then compares the file's bytes with what the helpers predict: Saved for a made
 * export, ReplaceExportGenome and ReplaceEggGenome for containers, and SerializeGenome for plain
 * genome files.
 */
#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestArchives.h"
#include "core/archives/ArchiveMessages.h"
#include "core/archives/CreatureExport.h"
#include "core/archives/Egg.h"
#include "core/files/FileMessages.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/app/MainWindow.h"
#include "gui/platform/ModalRunner.h"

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
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;
using hw::test::Bytes;
using hw::test::GeneSpec;

// The genome inside creature exports and eggs in the editor: opened, edited and saved back into
// the export byte for byte; an egg's genomes opened read-only; "Make egg…".
class ArchiveDocumentTest : public QObject {
    Q_OBJECT

private:
    // Shared by every slot and data row: a file written by one case stays there for the next
    // unless it is overwritten or removed.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Truncates any earlier file of that name. Returns an empty string instead of a path when the
    // file cannot be opened, so a later open of it fails.
    QString write(const QString& name, const Bytes& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path(name);
    }

    // A missing or unreadable file reads as empty bytes, which differ from any fixture.
    static Bytes read(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = file.readAll();
        return {all.begin(), all.end()};
    }

    // Little-endian 32-bit field from the low four bytes of the value: 5 gives {5, 0, 0, 0}, and
    // bits above the 32nd are dropped.
    static Bytes U32(std::size_t value)
    {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    }

    // The genes of the genome as an export holds them.
    static Bytes GenesOf(const Genome& genome)
    {
        // A V2 serialization starts with four bytes that the export's genome object does not hold,
        // so they are cut; V1 output is kept whole.
        Bytes bytes = SerializeGenome(genome, GeneSelection::All);
        if (genome.version() == kGenomeV2)
            bytes.erase(bytes.begin(), bytes.begin() + 4);
        return bytes;
    }

    // The export as its genome's save must leave it: the bytes before the genome as they were,
    // but for the length field, then the genes.
    static Bytes Saved(const Bytes& original, std::size_t tag, const Genome& genome)
    {
        // With the genome object at offset tag, bytes tag+13 to tag+17 are its length field and
        // the genes start at tag+26. With tag 100, bytes 0 to 112 are kept, a new length follows,
        // bytes 117 to 125 are kept, then the new genes. Nothing after the old genes is carried
        // over, which fits these exports because their genes run to the end of the file.
        const Bytes genes = GenesOf(genome);
        const auto at = [&](std::size_t offset) {
            return original.begin() + static_cast<std::ptrdiff_t>(offset);
        };
        return hw::test::Concat({Bytes(original.begin(), at(tag + 13)), U32(genes.size()),
                                 Bytes(at(tag + 17), at(tag + 26)), genes});
    }

    // Two genes shared by the fixtures; deleting the first one changes the genome's length, which
    // the save tests rely on.
    static const inline std::vector<GeneSpec> kGenes = {{1, 4, 0, {1, 2}},
                                                        {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};

    // Makes a change that leaves the document modified, then forgets the boxes so that the next
    // transcript holds only what follows.
    void inject(MainWindow& window, ScriptedUserDialogs& dialogs)
    {
        // The gene to insert is picked by offsetting the first inject command id by the named
        // gene's value.
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Saturn));
        QVERIFY(window.state().documentModified());
        dialogs.clear();
    }

    struct ExportCase {
        QString name;
        Bytes bytes;
        // Offset of the genome object within bytes, from which Saved and the checks find the
        // length field and the genes.
        std::size_t tag;
        GenomeVersion version;
    };

    std::vector<ExportCase> exportCases()
    {
        std::vector<ExportCase> cases;
        for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
            // The export's schema number is the genome version's own value, so each made export
            // matches the version of the genes it holds.
            const auto schema = static_cast<std::uint16_t>(version);
            // An export with no objects: its size is where the genome object starts in the same
            // export with one object, and it becomes the case's tag.
            const Bytes before = hw::test::ExportBytes(schema, {});
            cases.push_back({QStringLiteral("made-v%1.exp").arg(version),
                             hw::test::ExportBytes(
                                 schema, {hw::test::GenomeObjectBytes(
                                             schema, hw::test::ExportGenes(version, kGenes))}),
                             before.size(), version});
        }
        // A real export is added only when a folder of them is configured; its genome object's
        // offset is fixed for that one file.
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
            window.documents().openFile(file);
            // The transcript is printed on failure, so an error box that stopped the open shows in
            // the log.
            QVERIFY2(window.state().documentOpen(), qPrintable(dialogs.transcript().join('\n')));
            QCOMPARE(window.state().document->version(), c.version);
            QCOMPARE(window.state().document->fileName(), file);
            QVERIFY(window.shownBrowser() != nullptr);
            // The editor must hold exactly the export's genes, from tag+26 to the end of the file.
            QCOMPARE(
                GenesOf(window.state().document->genome()),
                Bytes(c.bytes.begin() + static_cast<std::ptrdiff_t>(c.tag + 26), c.bytes.end()));
            // Opening an export shows no box.
            QVERIFY(dialogs.shown().isEmpty());

            // A change of the genome's length: its first gene deleted.
            QVERIFY(window.state().document->deleteGeneAt(0));
            QVERIFY(window.state().documentModified());
            // The save below must therefore rewrite the length field and not only the genes.
            QVERIFY(GenesOf(window.state().document->genome()).size() !=
                    c.bytes.size() - c.tag - 26);
            TriggerMenu(window, command::Save);
            // The first save of an export shows exactly one box: the note, prefixed with the box's
            // title.
            QCOMPARE(dialogs.transcript(),
                     QStringList{QStringLiteral("Creature export: ") +
                                 QString::fromLatin1(msg::kExportNoteAfterSave)});
            // The note is shown as information, not as a warning or an error.
            QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Information);
            // A successful save clears the modified flag.
            QVERIFY(!window.state().documentModified());
            const Bytes saved = read(file);
            QCOMPARE(saved, Saved(c.bytes, c.tag, window.state().document->genome()));
            // The file's size changes with the genes, so an old file left in place would fail
            // here.
            QVERIFY(saved.size() != c.bytes.size());

            // The second save says nothing; Reload reads back what was saved.
            dialogs.clear();
            // inject clears the boxes again, so the transcript below holds only what the second
            // save shows.
            inject(window, dialogs);
            TriggerMenu(window, command::Save);
            // The note about the rest of the creature comes only with the first save.
            QCOMPARE(dialogs.transcript(), QStringList());
            // Rebuilt from the original bytes, because a save keeps everything before tag+26
            // except the length field, so both saves must match this.
            const Bytes again = Saved(c.bytes, c.tag, window.state().document->genome());
            QCOMPARE(read(file), again);
            // Reload reads the file from disk; the genes it shows must be those past tag+26 of
            // what was saved.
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
        // Schema 2 export holding V2 genes, so versions agree.
        const Bytes bytes = hw::test::ExportBytes(
            2, {hw::test::GenomeObjectBytes(2, hw::test::ExportGenes(kGenomeV2, kGenes))});
        const QString file = write(QStringLiteral("c.exp"), bytes);
        window.documents().openFile(file);
        inject(window, dialogs);
        const QString genome = path(QStringLiteral("c.gen"));
        // The file dialog's answer is scripted before the menu is triggered; the transcript
        // records that dialog as "save file".
        dialogs.chooseFile(genome);
        TriggerMenu(window, command::SaveAs);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
        // The genome file gets the full serialization, including the V2 leading bytes that an
        // export leaves out.
        QCOMPARE(read(genome),
                 SerializeGenome(window.state().document->genome(), GeneSelection::All));
        // The export's bytes are exactly those written before opening.
        QCOMPARE(read(file), bytes);
        // The document now points at the genome file, so later saves go there and leave the export
        // alone.
        QCOMPARE(window.state().document->fileName(), genome);
    }

    // Exports whose layout is not recognised are refused with a message; nothing opens and the
    // file is not touched.
    void refusesExportsOfAnUnknownLayout()
    {
        // Genes in the form an export holds them, used raw or wrapped in genome objects to build
        // each malformed layout.
        const Bytes genes = hw::test::ExportGenes(kGenomeV2, kGenes);
        const auto size = static_cast<std::uint32_t>(genes.size());
        // Genes with no genome object around them; two genome objects; and one genome object built
        // with a length two less than the genes' size.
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
            window.documents().openFile(file);
            // A refused open shows exactly one error box carrying that layout's message.
            QCOMPARE(dialogs.transcript(),
                     QStringList{QStringLiteral("Error: ") + QString::fromLatin1(c.message)});
            QVERIFY(!window.state().documentOpen());
            // Refusing the open must leave the file's bytes unchanged.
            QCOMPARE(read(file), c.bytes);
        }
    }

    // An egg of two genomes asks which to open; Save writes the genome back in its place in the
    // egg, keeping the other genome and every other byte.
    void opensAndSavesEitherGenomeOfAnEgg()
    {
        // Two V2 genomes with different genes, so the opened one can be told from the other by its
        // serialization.
        Egg egg;
        egg.motherMoniker = "MOMA";
        egg.fatherMoniker = "P4PA";
        egg.mother = hw::test::MakeGenome(kGenomeV2, kGenes);
        egg.father = hw::test::MakeGenome(kGenomeV2, {{1, 4, 9, {7, 7, 7}}});
        const Bytes eggBytes = EggBytes(egg).value();
        const QString file = write(QStringLiteral("two.egg"), eggBytes);

        for (const int choice : {0, 1}) {
            // Restores the egg each round, since the previous round saved a changed genome into
            // it.
            write(QStringLiteral("two.egg"), eggBytes);
            ScriptedUserDialogs dialogs;
            MainWindow window;
            // The choice is scripted before the open that asks for it: 0 picks the mother's
            // genome, 1 the father's.
            dialogs.chooseItem(choice);
            window.documents().openFile(file);
            QVERIFY(window.state().documentOpen());
            // Exactly one box: the choice, which lists each genome with its parent's moniker.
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
            // The egg's choice is remembered across Reload, so no box appears.
            QCOMPARE(dialogs.transcript(), QStringList());
            QCOMPARE(SerializeGenome(window.state().document->genome(), GeneSelection::All),
                     SerializeGenome(parent, GeneSelection::All));

            // Saving back into an egg shows no box, unlike an export's first save.
            inject(window, dialogs);
            TriggerMenu(window, command::Save);
            QCOMPARE(dialogs.transcript(), QStringList());
            QVERIFY(!window.state().documentModified());
            const Genome& saved = window.state().document->genome();
            // Reading the saved egg back, the chosen slot must hold the edited genome and the
            // other slot the original one.
            const Egg after = ReadEgg(read(file)).value();
            QCOMPARE(
                SerializeGenome(*(choice == 0 ? after.mother : after.father), GeneSelection::All),
                SerializeGenome(saved, GeneSelection::All));
            QCOMPARE(
                SerializeGenome(*(choice == 0 ? after.father : after.mother), GeneSelection::All),
                SerializeGenome(choice == 0 ? *egg.father : *egg.mother, GeneSelection::All));
            // Beyond the genomes, every byte must match a splice of the edited genome into the
            // original egg.
            QCOMPARE(read(file),
                     ReplaceEggGenome(eggBytes, choice == 0 ? EggGenome::Mother : EggGenome::Father,
                                      saved)
                         .value());
            // Saving into the egg keeps the document's file name pointing at the egg.
            QCOMPARE(window.state().document->fileName(), file);
        }

        // Cancelled, the choice opens nothing; an egg of one genome asks nothing.
        ScriptedUserDialogs dialogs;
        MainWindow window;
        // -1 cancels the choice box, so nothing opens.
        dialogs.chooseItem(-1);
        window.documents().openFile(file);
        QVERIFY(!window.state().documentOpen());
        // With the father removed the egg holds one genome. The count below stays 1 because the
        // only box recorded is still the cancelled choice, which was never cleared.
        egg.father.reset();
        egg.fatherMoniker.clear();
        window.documents().openFile(write(QStringLiteral("one.egg"), EggBytes(egg).value()));
        QVERIFY(window.state().documentOpen());
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // "Make egg…": the open genome as the mother, a father chosen in the dialog, every field set
    // through the dialog's widgets; the file written is the egg's layout byte for byte.
    void makeEggWritesTheEggDescribed()
    {
        ScriptedUserDialogs dialogs;
        // Runs queued steps against modal dialogs as they open; then() below queues the one for
        // the "Make egg…" dialog.
        ScopedModalDriver driver;
        MainWindow window;
        // Mother and father as whole V2 genome files; their full serializations, leading bytes
        // included, are what the egg must hold.
        const Bytes mother = hw::test::GenomeBytes(kGenomeV2, kGenes);
        const Bytes father = hw::test::GenomeBytes(kGenomeV2, {{1, 4, 9, {7, 7, 7}}});
        // The file's base name, 6KUC, is what the dialog's mother moniker is expected to show.
        window.documents().openFile(write(QStringLiteral("6KUC.gen"), mother));
        const QString fatherFile = write(QStringLiteral("P4PA.gen"), father);
        const QString out = path(QStringLiteral("made.egg"));

        QString motherMoniker;
        QString fatherMoniker;
        QString refused;
        // Runs inside the modal dialog. It reads the proposed monikers, picks the father file
        // through the dialog's button, and sets sex, picture and description. It then presses Ok
        // twice, first with a bad moniker and then with a good one.
        driver.then([&](QDialog& dialog) {
            motherMoniker = dialog.findChild<QLineEdit*>(QStringLiteral("motherMoniker"))->text();
            // Scripted before the click, so the file box that the button opens gets this answer.
            dialogs.chooseFile(fatherFile);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("chooseFather")),
                              Qt::LeftButton);
            auto* fatherEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fatherMoniker"));
            fatherMoniker = fatherEdit->text();
            dialog.findChild<QComboBox*>(QStringLiteral("eggSex"))->setCurrentIndex(1);
            auto* picture = dialog.findChild<QSpinBox*>(QStringLiteral("eggPicture"));
            // Selecting the spin box's text makes the typed 12 replace the value instead of adding
            // to it.
            picture->selectAll();
            QTest::keyClicks(picture, QStringLiteral("12"));
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("eggDescription")),
                             QStringLiteral("Twins"));
            QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

            // A moniker of three characters is refused and the dialog stays open.
            fatherEdit->setText(QStringLiteral("P4P"));
            dialogs.clear();
            QTest::mouseClick(ok, Qt::LeftButton);
            // Captured here, because the boxes are cleared again before the second Ok.
            refused = dialogs.transcript().join(QLatin1Char('\n'));
            QVERIFY(dialog.isVisible());
            fatherEdit->setText(QStringLiteral("P4PA"));
            dialogs.clear();
            // The second Ok asks where to save the egg; this path answers it.
            dialogs.chooseFile(out);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        TriggerMenu(window, command::MakeEgg);
        // No problem reported and no step left over, so the queued step really ran against the
        // dialog.
        QVERIFY(driver.problems().isEmpty());
        QCOMPARE(driver.pending(), std::size_t{0});
        QCOMPARE(motherMoniker, QStringLiteral("6KUC"));
        QCOMPARE(fatherMoniker, QStringLiteral("P4PA"));
        QCOMPARE(refused, QStringLiteral("Error: ") + QString::fromLatin1(msg::kEggMonikerInvalid));
        // After the last clear, the only box is the save file dialog, and it asked for an egg
        // file.
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::Egg);
        // Expected egg layout: "eggf", then 1 from sex index 1 and 12 from the picture, then eight
        // zero bytes. Both monikers follow back to back, then the description after its length (5
        // for "Twins"), then each genome after its own length, mother first.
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
        // Making an egg writes a new file and leaves the open document unmodified.
        QVERIFY(!window.state().documentModified());
    }

    // Eggs hold V2 genomes only: with a V1 genome open, "Make egg…" says so and opens nothing.
    void makeEggRefusesAV1Genome()
    {
        ScriptedUserDialogs dialogs;
        ScopedModalDriver driver;
        MainWindow window;
        window.documents().openFile(
            write(QStringLiteral("ABCD.gen"), hw::test::GenomeBytes(kGenomeV1, kGenes)));
        TriggerMenu(window, command::MakeEgg);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("Error: ") +
                                                   QString::fromLatin1(msg::kEggGenomeNotV2)});
        // No modal dialog opened at all; only the error box appeared.
        QVERIFY(driver.titles().isEmpty());
    }

    // --- Save and Save as between every kind of source and target --------------------------
private:
    // What the document was opened from, and what "Save as" is pointed at.
    enum Source { FromGenome, FromExport, FromEggMother, FromEggFather };
    // OtherFile and OtherFileKept both start as plain text; the first answers Yes to replacing it,
    // the second Cancel.
    enum Target {
        NewGenome,
        ExistingGenome,
        NewExport,
        ExistingExport,
        NewEgg,
        ExistingEggOfTwo,
        ExistingEggOfOne,
        OtherFile,
        OtherFileKept,
    };

    // Schema 2 export holding the V2 form of the given genes in one genome object.
    static Bytes ExportOf(const std::vector<GeneSpec>& genes)
    {
        return hw::test::ExportBytes(
            2, {hw::test::GenomeObjectBytes(2, hw::test::ExportGenes(kGenomeV2, genes))});
    }

    // Sex, picture, description and the mother are always set; a father and his moniker only when
    // twoGenomes is true.
    static Bytes EggOf(bool twoGenomes)
    {
        Egg egg;
        egg.sex = EggSex::Male;
        egg.picture = 3;
        egg.motherMoniker = "MOMA";
        egg.description = "Kept as it is";
        egg.mother = hw::test::MakeGenome(kGenomeV2, kGenes);
        if (twoGenomes) {
            egg.fatherMoniker = "P4PA";
            egg.father = hw::test::MakeGenome(kGenomeV2, {{1, 4, 9, {7, 7, 7}}});
        }
        Bytes bytes = EggBytes(egg).value();
        bytes[6] = 0x5A; // a reserved number that is not zero, which only a splice keeps
        return bytes;
    }

    // Three genes, distinct from kGenes, for targets that already exist, so their old contents
    // cannot pass for the saved genome.
    static inline const std::vector<GeneSpec> kOtherGenes = {
        {1, 4, 0, {5, 5}}, {2, 1, 0, {1, 'W', 'X', 'Y', 'Z'}}, {3, 2, 0, {9}}};

    // Opens the source in a fresh window, changes it (its length too) and forgets the boxes.
    QString openAndChange(Source source, MainWindow& window, ScriptedUserDialogs& dialogs)
    {
        // Stays empty when the open fails; callers check that with QVERIFY before going on.
        QString file;
        switch (source) {
        case FromGenome:
            file = write(QStringLiteral("source.gen"), hw::test::GenomeBytes(kGenomeV2, kGenes));
            break;
        case FromExport:
            file = write(QStringLiteral("source.exp"), ExportOf(kGenes));
            break;
        case FromEggMother:
        case FromEggFather:
            file = write(QStringLiteral("source.egg"), EggOf(true));
            // An egg of two genomes asks which one to open, so the answer is scripted before the
            // open.
            dialogs.chooseItem(source == FromEggMother ? 0 : 1);
            break;
        }
        window.documents().openFile(file);
        if (!window.state().documentOpen())
            return {};
        // Deleting the first gene changes the genome's length, so any save must rewrite length
        // fields.
        window.state().document->deleteGeneAt(0);
        // Forgets the choice box and anything else shown while opening.
        dialogs.clear();
        return file;
    }

    // The bytes a source's file must hold once the genome is saved into it.
    static Bytes SavedInto(Source source, const Bytes& before, const Genome& genome)
    {
        // A genome file takes the full serialization; an export or egg gets the genome spliced
        // into the bytes it held before the save.
        switch (source) {
        case FromGenome:
            break;
        case FromExport:
            return ReplaceExportGenome(before, genome).value();
        case FromEggMother:
        case FromEggFather:
            return ReplaceEggGenome(before,
                                    source == FromEggMother ? EggGenome::Mother : EggGenome::Father,
                                    genome)
                .value();
        }
        return SerializeGenome(genome, GeneSelection::All);
    }

private Q_SLOTS:
    void saveWritesBackIntoTheSource_data()
    {
        // The source travels as an int and is converted back to Source in the test.
        QTest::addColumn<int>("source");
        QTest::newRow("genome file") << int{FromGenome};
        QTest::newRow("creature export") << int{FromExport};
        QTest::newRow("egg, mother's genome") << int{FromEggMother};
        QTest::newRow("egg, father's genome") << int{FromEggFather};
    }

    // Save puts the genome back where it came from, keeps every other byte of an export or egg,
    // and the file watch takes the write for the editor's own, even while a box is open after it.
    void saveWritesBackIntoTheSource()
    {
        QFETCH(int, source);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = openAndChange(Source(source), window, dialogs);
        QVERIFY(!file.isEmpty());
        const Bytes before = read(file);
        // Boxes stay open for 300 ms, so the file watch can see the write while the export's note
        // is still up.
        dialogs.keepBoxesOpenFor(300);
        TriggerMenu(window, command::Save);
        // Only an export's save shows a note; genome files and eggs save silently.
        const QStringList expected =
            source == FromExport ? QStringList{QStringLiteral("Creature export: ") +
                                               QString::fromLatin1(msg::kExportNoteAfterSave)}
                                 : QStringList{};
        QCOMPARE(dialogs.transcript(), expected);
        // The save clears the modified flag whatever the source.
        QVERIFY(!window.state().documentModified());
        QCOMPARE(read(file), SavedInto(Source(source), before, window.state().document->genome()));
        // The deleted gene changed the size, so this proves new bytes were written.
        QVERIFY(read(file).size() != before.size());
        // No word of another program, after the save or once the watch has looked again; Save
        // after another change asks nothing either.
        const QString changedNote = QString::fromLatin1(msg::kChangedOnDiskNote);
        QVERIFY2(!window.statusBarText().contains(changedNote), qPrintable(window.statusBarText()));
        // Gives the file watch time to look again; its note must still be absent.
        QTest::qWait(300);
        QVERIFY2(!window.statusBarText().contains(changedNote), qPrintable(window.statusBarText()));
        inject(window, dialogs);
        // Waits again before a second save with boxes no longer held open; any question about the
        // file would show in the transcript.
        QTest::qWait(300);
        dialogs.keepBoxesOpenFor(0);
        TriggerMenu(window, command::Save);
        QCOMPARE(dialogs.transcript(), QStringList());
    }

    void saveAsWritesWhatTheTargetIs_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        const std::pair<Source, const char*> sources[] = {{FromGenome, "genome file"},
                                                          {FromExport, "export"},
                                                          {FromEggMother, "egg's mother"},
                                                          {FromEggFather, "egg's father"}};
        const std::pair<Target, const char*> targets[] = {{NewGenome, "new .gen"},
                                                          {ExistingGenome, "existing genome"},
                                                          {NewExport, "new .exp"},
                                                          {ExistingExport, "existing export"},
                                                          {NewEgg, "new .egg"},
                                                          {ExistingEggOfTwo, "existing egg of two"},
                                                          {ExistingEggOfOne, "existing egg of one"},
                                                          {OtherFile, "other file, replaced"},
                                                          {OtherFileKept, "other file, kept"}};
        // Every source against every target: 4 × 9 = 36 rows, each named "source to target".
        for (const auto& [source, sourceName] : sources) {
            for (const auto& [target, targetName] : targets)
                QTest::addRow("%s to %s", sourceName, targetName) << int{source} << int{target};
        }
    }

    // "Save as" judges the chosen file by what it holds: a genome file takes a genome, an export
    // or egg takes the genome into it after a question naming what is kept, a new export or egg
    // name is refused with how to make one, and any other file is replaced only when the user
    // says so to a question naming both kinds. The source's file is never touched.
    void saveAsWritesWhatTheTargetIs()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = openAndChange(Source(source), window, dialogs);
        QVERIFY(!file.isEmpty());
        const Bytes sourceBefore = read(file);

        const Bytes text = hw::test::Ascii("my notes on breeding\n");
        // The target's kind picks its extension; genome and other files both use .gen.
        const bool isExport = target == NewExport || target == ExistingExport;
        const bool isEgg =
            target == NewEgg || target == ExistingEggOfTwo || target == ExistingEggOfOne;
        const QString name = isExport ? QStringLiteral("out.exp")
                             : isEgg  ? QStringLiteral("out.egg")
                                      : QStringLiteral("out.gen");
        const QString out = path(name);
        // The temporary folder is shared by all rows, so a file left by an earlier row is removed;
        // the new targets must start absent.
        QFile::remove(out);
        // Stays empty for the three new targets, so nothing is written and the file stays absent.
        Bytes targetBefore;
        switch (Target(target)) {
        case ExistingGenome:
            targetBefore = hw::test::GenomeBytes(kGenomeV2, kOtherGenes);
            break;
        case ExistingExport:
            targetBefore = ExportOf(kOtherGenes);
            break;
        case ExistingEggOfTwo:
        case ExistingEggOfOne:
            targetBefore = EggOf(target == ExistingEggOfTwo);
            break;
        case OtherFile:
        case OtherFileKept:
            targetBefore = text;
            break;
        default:
            break;
        }
        if (!targetBefore.empty())
            write(name, targetBefore);

        const Genome& genome = window.state().document->genome();
        // Boxes name the file by its quoted name.
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        QStringList expected = {QStringLiteral("save file")};
        Bytes expectedBytes;
        // False where the target must stay as it was: a new export or egg name, and the kept other
        // file.
        bool written = true;
        // Answers are consumed in the order the boxes come: the file dialog first, then any choice
        // and question.
        dialogs.chooseFile(out);
        switch (Target(target)) {
        case NewGenome:
            expectedBytes = SerializeGenome(genome, GeneSelection::All);
            break;
        case ExistingGenome:
            dialogs.answer(Answer::Yes);
            // The plain overwrite question for an existing genome file.
            expected << QStringLiteral("Oops: The genome file exists, overwrite ?");
            expectedBytes = SerializeGenome(genome, GeneSelection::All);
            break;
        case NewExport:
        case NewEgg:
            // Saving cannot make a new export or egg; the error names the kind and the file.
            expected << QStringLiteral("Error: There is no %1 %2 to write the genome into.")
                            .arg(isExport ? QStringLiteral("creature export")
                                          : QStringLiteral("egg"),
                                 quoted);
            written = false;
            break;
        case ExistingExport:
            dialogs.answer(Answer::Yes);
            expected << QStringLiteral("Oops: %1 is a creature export. Write the genome into it?")
                            .arg(quoted);
            expectedBytes = ReplaceExportGenome(targetBefore, genome).value();
            break;
        case ExistingEggOfTwo:
            // First the choice of genome to replace, answered with the father's (1), then the
            // confirming question that names him.
            dialogs.chooseItem(1).answer(Answer::Yes);
            expected << QStringLiteral(
                "Egg: The egg holds two genomes. Which one does the genome replace?");
            expected << QStringLiteral("Oops: %1 is an egg. Write the genome into it in place of "
                                       "the father's genome (P4PA)?")
                            .arg(quoted);
            expectedBytes = ReplaceEggGenome(targetBefore, EggGenome::Father, genome).value();
            break;
        case ExistingEggOfOne:
            dialogs.answer(Answer::Yes);
            expected << QStringLiteral("Oops: %1 is an egg. Write the genome into it in place of "
                                       "the mother's genome (MOMA)?")
                            .arg(quoted);
            expectedBytes = ReplaceEggGenome(targetBefore, EggGenome::Mother, genome).value();
            break;
        case OtherFile:
        case OtherFileKept:
            // Cancel leaves the text file untouched and the document unsaved.
            dialogs.answer(target == OtherFile ? Answer::Yes : Answer::Cancel);
            expected << QStringLiteral("Oops: %1 is a file of another kind, not a genome file. "
                                       "Replace it with a genome file?")
                            .arg(quoted);
            written = target == OtherFile;
            // Cancelled, the target keeps its text.
            expectedBytes = written ? SerializeGenome(genome, GeneSelection::All) : text;
            break;
        }
        TriggerMenu(window, command::SaveAs);

        // The boxes, each text from its start (the longer ones go on to say what is kept).
        const QStringList shown = dialogs.transcript();
        // Equal counts first, so an extra or missing box fails before the prefix checks.
        QCOMPARE(shown.size(), expected.size());
        for (qsizetype box = 0; box < shown.size(); ++box)
            QVERIFY2(shown[box].startsWith(expected[box]), qPrintable(shown[box]));
        // A question whose Yes changes the kind of a file, or what an export or egg holds,
        // defaults to No.
        if (!dialogs.shown().isEmpty() &&
            dialogs.shown().last().kind == hw::gui::test::ShownBox::Question &&
            target != ExistingGenome)
            QCOMPARE(dialogs.shown().last().defaultAnswer, Answer::No);

        // Save as never touches the source file, whatever the target.
        QCOMPARE(read(file), sourceBefore);
        // The target exists afterwards only if it was written or existed before; a refused new
        // export or egg leaves no file.
        QCOMPARE(QFile::exists(out), written || !targetBefore.empty());
        if (QFile::exists(out))
            QCOMPARE(read(out), written ? expectedBytes : targetBefore);
        // Only a write moves the document to the target; otherwise it keeps its source file.
        QCOMPARE(window.state().document->fileName(), written ? out : file);
        // The document stays modified exactly when nothing was written.
        QCOMPARE(window.state().documentModified(), !written);
        if (!written)
            return;

        // From now on Save writes into the target the same way, and asks nothing.
        inject(window, dialogs);
        TriggerMenu(window, command::Save);
        QCOMPARE(dialogs.transcript(), QStringList());
        const Genome& again = window.state().document->genome();
        // Later saves write the way Save as did: a splice into an export or egg, or a full genome
        // file for every other target.
        switch (Target(target)) {
        case ExistingExport:
            QCOMPARE(read(out), ReplaceExportGenome(targetBefore, again).value());
            break;
        case ExistingEggOfTwo:
        case ExistingEggOfOne:
            QCOMPARE(read(out), ReplaceEggGenome(targetBefore,
                                                 target == ExistingEggOfTwo ? EggGenome::Father
                                                                            : EggGenome::Mother,
                                                 again)
                                    .value());
            break;
        default:
            // NewGenome, ExistingGenome and OtherFile all end up as plain genome files.
            QCOMPARE(read(out), SerializeGenome(again, GeneSelection::All));
        }
        QCOMPARE(read(file), sourceBefore);
    }

    // A genome an export or egg cannot hold (a V1 genome in a V2 export, any V1 genome in an
    // egg) is refused before any question, and no file changes.
    void saveAsRefusesAGenomeTheContainerCannotHold()
    {
        // Both containers hold V2 genomes, while the genome opened below is V1.
        const struct {
            QString name;
            Bytes bytes;
            const char* message;
        } cases[] = {
            {QStringLiteral("v2.exp"), ExportOf(kOtherGenes), msg::kExportVersionsDiffer},
            {QStringLiteral("v2.egg"), EggOf(true), msg::kEggGenomeNotV2},
        };
        for (const auto& c : cases) {
            ScriptedUserDialogs dialogs;
            MainWindow window;
            const QString source =
                write(QStringLiteral("v1.gen"), hw::test::GenomeBytes(kGenomeV1, kGenes));
            window.documents().openFile(source);
            inject(window, dialogs);
            // The target already exists with V2 contents, which must survive the refusal.
            const QString out = write(c.name, c.bytes);
            dialogs.chooseFile(out);
            TriggerMenu(window, command::SaveAs);
            // The file dialog and then the error; no question about the file is asked.
            QCOMPARE(dialogs.transcript(),
                     (QStringList{QStringLiteral("save file"),
                                  QStringLiteral("Error: ") + QString::fromLatin1(c.message)}));
            // The status bar names the refused file.
            QVERIFY(window.statusBarText().contains(out));
            QCOMPARE(read(out), c.bytes);
            QCOMPARE(window.state().document->fileName(), source);
            // Nothing was saved, so the document keeps its source and its unsaved change.
            QVERIFY(window.state().documentModified());
        }
    }

    // "No" to a question about the chosen file asks for another one.
    void noToATargetAsksForAnotherFile()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = openAndChange(FromGenome, window, dialogs);
        const QString creature = write(QStringLiteral("kept.exp"), ExportOf(kOtherGenes));
        const QString genome = path(QStringLiteral("instead.gen"));
        // Three answers in order: the export as target, No to writing into it, then a new genome
        // file.
        dialogs.chooseFile(creature).answer(Answer::No).chooseFile(genome);
        TriggerMenu(window, command::SaveAs);
        // File dialog, question, then the file dialog again.
        QCOMPARE(dialogs.transcript().size(), 3);
        QCOMPARE(read(creature), ExportOf(kOtherGenes));
        QCOMPARE(read(genome),
                 SerializeGenome(window.state().document->genome(), GeneSelection::All));
        QCOMPARE(window.state().document->fileName(), genome);
        QVERIFY(file != genome);
    }
};

// Creates the application and runs every private slot; the moc include below supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(ArchiveDocumentTest)
#include "ArchiveDocumentTest.moc"
