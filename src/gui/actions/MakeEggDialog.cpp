/*
 * Builds the "Make egg" form and turns it into an Egg. The open document supplies the mother
 * genome and her moniker, and a genome file picked with Choose… supplies the father. chooseFather
 * and clearFather keep the father's file field, moniker field and None button in step with
 * m_father. The constructor ends in clearFather, so the dialog starts fatherless. tryAccept
 * assembles the egg from the fields, copies both genomes and has EggBytes check it. Only then does
 * it store the egg in m_egg and accept, so takeEgg after acceptance yields an egg the core has
 * already passed.
 */
#include "gui/actions/MakeEggDialog.h"

#include "core/archives/ArchiveMessages.h"
#include "core/genome/GenomeFile.h"
#include "core/notes/Windows1252.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace hw::gui {
namespace {

// A deep copy: a new genome of the same version holding a copy of each gene record. Later edits to
// the open document do not reach the egg, nor edits to the egg the document.
std::unique_ptr<Genome> CopyGenome(const Genome& genome)
{
    auto copy = std::make_unique<Genome>(genome.version());
    for (const auto& gene : genome.genes())
        copy->append(std::make_unique<GeneRecord>(*gene));
    return copy;
}

// Caps the moniker at kMonikerLength characters. The object name lets the field be found with
// findChild.
QLineEdit* MonikerEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(static_cast<int>(kMonikerLength));
    return edit;
}

// The moniker the open genome came with: the export's or the egg's, else its file's base name.
QString MotherMoniker(const GenomeDocument& document)
{
    // The stored moniker becomes a QString byte for byte as Latin-1. When it is empty, the file
    // name is tried. When neither gives a moniker, the field starts empty.
    const std::string& stored = document.source().moniker;
    if (!stored.empty())
        return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
    const auto fromName = MonikerFromFileName(document.fileName());
    return fromName ? QString::fromStdString(*fromName) : QString();
}

} // namespace

MakeEggDialog::MakeEggDialog(const GenomeDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("makeEggDialog"));
    setWindowTitle(UiText(kMakeEggTitle));
    auto* form = new QFormLayout(this);

    auto* mother = new QLineEdit(this);
    mother->setObjectName(QStringLiteral("motherFile"));
    mother->setReadOnly(true);
    // A document that was never saved shows "unnamed".
    mother->setText(document.fileName().isEmpty() ? tr("unnamed") : document.fileName());
    form->addRow(tr("Mother:"), mother);
    m_motherMoniker = MonikerEdit("motherMoniker", this);
    m_motherMoniker->setText(MotherMoniker(document));
    form->addRow(tr("Mother's moniker:"), m_motherMoniker);

    auto* fatherRow = new QHBoxLayout;
    m_fatherFile = new QLineEdit(this);
    m_fatherFile->setObjectName(QStringLiteral("fatherFile"));
    m_fatherFile->setReadOnly(true);
    auto* choose = new QPushButton(tr("Choose\u2026"), this);
    choose->setObjectName(QStringLiteral("chooseFather"));
    // Neither side button is auto-default, so Enter in the form goes to OK rather than to Choose
    // or None.
    choose->setAutoDefault(false);
    m_noFather = new QPushButton(tr("None"), this);
    m_noFather->setObjectName(QStringLiteral("noFather"));
    m_noFather->setAutoDefault(false);
    fatherRow->addWidget(m_fatherFile, 1);
    fatherRow->addWidget(choose);
    fatherRow->addWidget(m_noFather);
    form->addRow(tr("Father:"), fatherRow);
    m_fatherMoniker = MonikerEdit("fatherMoniker", this);
    form->addRow(tr("Father's moniker:"), m_fatherMoniker);

    m_sex = new QComboBox(this);
    m_sex->setObjectName(QStringLiteral("eggSex"));
    // Each item carries its EggSex value as item data, which tryAccept reads back through
    // currentData.
    m_sex->addItem(tr("random"), static_cast<int>(EggSex::Random));
    m_sex->addItem(tr("male"), static_cast<int>(EggSex::Male));
    m_sex->addItem(tr("female"), static_cast<int>(EggSex::Female));
    form->addRow(tr("Sex:"), m_sex);
    m_picture = new QSpinBox(this);
    m_picture->setObjectName(QStringLiteral("eggPicture"));
    // The spin box bounds the value that tryAccept later casts to std::uint8_t.
    m_picture->setRange(0, kMaxEggPicture);
    form->addRow(tr("Picture:"), m_picture);
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("eggDescription"));
    form->addRow(tr("Description:"), m_description);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(choose, &QPushButton::clicked, this, [this] { chooseFather(); });
    connect(m_noFather, &QPushButton::clicked, this, [this] { clearFather(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { tryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    clearFather();
}

MakeEggDialog::~MakeEggDialog() = default;

void MakeEggDialog::chooseFather()
{
    // An empty name means the file dialog was cancelled, and the previous father, if any, stays.
    const QString fileName = Dialogs().chooseFileToOpen(this, FileKind::Genome);
    if (fileName.isEmpty())
        return;
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowError(this, CoreText(loaded.error()));
        return;
    }
    // Only a version-2 genome can be a father. A failed load or another version is reported, and
    // the previous father is kept.
    if (loaded.value()->version() != kGenomeV2) {
        ShowError(this, CoreText(msg::kEggGenomeNotV2));
        return;
    }
    m_father = std::move(loaded).value();
    m_fatherFile->setText(fileName);
    // The moniker is taken from the file name, or left empty when none can be made. The field
    // stays editable.
    const auto moniker = MonikerFromFileName(fileName);
    m_fatherMoniker->setText(moniker ? QString::fromStdString(*moniker) : QString());
    m_fatherMoniker->setEnabled(true);
    m_noFather->setEnabled(true);
}

void MakeEggDialog::clearFather()
{
    m_father.reset();
    m_fatherFile->setText(UiText(kEggNoFather));
    m_fatherMoniker->clear();
    m_fatherMoniker->setEnabled(false);
    m_noFather->setEnabled(false);
}

void MakeEggDialog::tryAccept()
{
    Egg egg;
    egg.sex = static_cast<EggSex>(m_sex->currentData().toInt());
    egg.picture = static_cast<std::uint8_t>(m_picture->value());
    egg.motherMoniker = m_motherMoniker->text().toStdString();
    // The description must be representable in Windows-1252. Otherwise the error is shown, nothing
    // is stored and the dialog stays open.
    auto description = ToWindows1252(m_description->text());
    if (!description) {
        ShowError(this, UiText(kEggDescriptionNotStorable));
        return;
    }
    egg.description = std::move(description).value();
    // The mother is copied when OK is pressed, so she reflects the document as it is now, not as
    // it was when the dialog opened.
    egg.mother = CopyGenome(m_document.genome());
    // Without a father, fatherMoniker and father keep their defaults, and the disabled moniker
    // field is ignored.
    if (m_father) {
        egg.fatherMoniker = m_fatherMoniker->text().toStdString();
        egg.father = CopyGenome(*m_father);
    }
    // The core's rules for what an egg holds, before the file is asked for.
    if (auto bytes = EggBytes(egg); !bytes) {
        ShowError(this, CoreText(bytes.error()));
        return;
    }
    // Stored only after EggBytes passed. takeEgg moves it out, so it is meant to be taken once.
    m_egg = std::move(egg);
    accept();
}

} // namespace hw::gui
