/*
 * Creates a new gene record after checking the catalogue. CreateGene refuses an unknown version, a
 * kind without an entry and a kind without an editor opener, and asks before making a kind the
 * version should not have. It then has SelectFreeGeneId run FreeIdDialog, which shows the kind's
 * labels around a combo that FillFreeIdCombo fills with the sub type numbers no gene of the same
 * type and sub type uses. The chosen number becomes the record's id, and the record gets the
 * kind's data length for the genome's version.
 */
#include "gui/editing/NewGene.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/HexLabel.h"
#include "gui/controls/NameCombo.h"
#include "gui/editing/EditDispatch.h"
#include "gui/platform/ModalRunner.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace hw::gui {
namespace {

// Text of a catalogue label, or LabelOrUnknown's fallback built from the number when there is no
// label.
QString Label(const std::optional<std::string>& label, std::uint8_t number)
{
    return QString::fromStdString(LabelOrUnknown(label, number));
}

class FreeIdDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(hw::gui::FreeIdDialog)

public:
    // Takes over `ids` by reparenting it into the second group, so destroying the dialog also
    // deletes the combo; filling the combo is left to the caller.
    FreeIdDialog(QWidget* owner, const Genome& genome, std::uint8_t type, std::uint8_t subtype,
                 QComboBox* ids)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("freeIdDialog"));
        setWindowTitle(tr("Select free gene sub type number"));
        auto* kindGroup = new QGroupBox(tr("Gene type and gene sub type"), this);
        auto* kindForm = new QFormLayout(kindGroup);
        // Type and sub type are described for the genome's version; numbers the catalogue does not
        // name still show through Label's fallback.
        kindForm->addRow(tr("Gene type"),
                         new QLabel(Label(DescribeGeneType(genome.version(), type), type), this));
        kindForm->addRow(
            tr("Gene sub type"),
            new QLabel(Label(DescribeGeneSubtype(genome.version(), type, subtype), subtype), this));

        auto* idGroup = new QGroupBox(tr("Select free sub type number"), this);
        auto* idForm = new QFormLayout(idGroup);
        ids->setParent(idGroup);
        ids->setObjectName(QStringLiteral("freeSubtypes"));
        LimitDropDownRows(*ids);
        idForm->addRow(tr("Free sub types"), ids);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(kindGroup);
        layout->addWidget(idGroup);
        layout->addWidget(buttons);
    }
};

} // namespace

bool FillFreeIdCombo(QComboBox& combo, const Genome& genome, std::uint8_t type,
                     std::uint8_t subtype)
{
    // Each refusal returns before clear(), so a refused call leaves the combo as it was.
    if (!IsKnownGenomeVersion(genome.version()))
        return false;
    const GeneTypeEntry* typeEntry = FindGeneType(type);
    const GeneSubtypeEntry* kind = typeEntry ? FindGeneSubtype(*typeEntry, subtype) : nullptr;
    if (kind == nullptr)
        return false;

    // One flag per possible sub type number, 0 to 255, all false to start; only genes of the same
    // type and sub type mark theirs.
    std::array<bool, 256> used{};
    for (const auto& gene : genome.genes()) {
        if (gene->type() == type && gene->subtype() == subtype)
            used[gene->id()] = true;
    }
    combo.clear();
    // Example: with numbers 0, 1 and 3 taken, the list runs 2, 4, 5 … 255, which is 253 entries,
    // each carrying its number as item data.
    for (int id = 0; id < 256; ++id) {
        if (!used[static_cast<std::size_t>(id)]) {
            combo.addItem(QString::fromStdString(
                              FreeIdLabel(genome.version(), *kind, static_cast<std::uint8_t>(id))),
                          id);
        }
    }
    // False only when every one of the 256 numbers is taken.
    return combo.count() > 0;
}

bool SelectFreeGeneId(QWidget* owner, const Genome& genome, std::uint8_t type, std::uint8_t subtype,
                      std::uint8_t& id)
{
    // The combo is created first and handed to the dialog, which becomes its owner, so the early
    // return below frees it along with the dialog.
    auto* ids = new QComboBox;
    FreeIdDialog dialog(owner, genome, type, subtype, ids);
    if (!FillFreeIdCombo(*ids, genome, type, subtype)) {
        Dialogs().message(owner, UiText(kOopsCaption), UiText(kNoFreeIds), MessageIcon::Stop);
        return false;
    }
    ids->setCurrentIndex(0);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // Falls back on the first entry's number when the current entry carries no data; the mask
    // keeps the value within one byte.
    const QVariant chosen = ids->currentData().isValid() ? ids->currentData() : ids->itemData(0);
    id = static_cast<std::uint8_t>(chosen.toInt() & 0xFF);
    return true;
}

std::unique_ptr<GeneRecord> CreateGene(QWidget* owner, const Genome& genome, std::uint8_t type,
                                       std::uint8_t subtype)
{
    // The checks run in this order and each refusal returns nullptr: an unknown version silently,
    // an unknown kind or a kind without an opener with an error, and a kind absent from the
    // version when the user answers anything but Yes.
    const GenomeVersion version = genome.version();
    if (!IsKnownGenomeVersion(version))
        return nullptr;
    const GeneTypeEntry* typeEntry = FindGeneType(type);
    const GeneSubtypeEntry* kind = typeEntry ? FindGeneSubtype(*typeEntry, subtype) : nullptr;
    if (kind == nullptr) {
        ShowError(owner, UiText(kCannotHandleType));
        return nullptr;
    }
    // A kind with an entry but no opener could not be opened by EditGene afterwards, so it is
    // refused here.
    if (FindEditorOpener(kind->editor) == nullptr) {
        ShowError(owner, UiText(kCannotCreateType));
        return nullptr;
    }
    if (!kind->presentIn(version) &&
        Dialogs().ask(owner, UiText(kDispatchCaption), NotInVersionQuestion(version),
                      QuestionButtons::YesNo) != Answer::Yes)
        return nullptr;

    std::uint8_t id = 0;
    if (!SelectFreeGeneId(owner, genome, type, subtype, id))
        return nullptr;
    // The record is sized by the kind's data length for this version and marked injected; whether
    // it joins the genome is up to the caller.
    auto gene = GeneRecord::make(type, subtype, id, kind->dataLength(version));
    gene->injected = true;
    return gene;
}

} // namespace hw::gui
