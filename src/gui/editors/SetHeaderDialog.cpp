/*
 * Builds a dialog that asks which header values to set on a number of selected genes, and reports
 * them as a GeneHeaderChange. Each flag is a tri-state box that starts partly checked: checked
 * sets the flag, unchecked clears it, and partly checked leaves it as it is. Each value has a box
 * saying whether to set it, and choosing a value ticks that box. The mutation-rate row is built
 * only when the version has one, and change() reads it only when its box exists.
 */
#include "gui/editors/SetHeaderDialog.h"

#include "core/catalogue/NameTable.h"
#include "core/genome/GeneRecord.h"
#include "gui/controls/NameCombo.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// caption goes through FieldText, name becomes the box's object name, and flag is the bit set or
// cleared.
struct FlagBox {
    const char* caption; // as the gene editors name the flags: a caption of the header layout
    const char* name;
    std::uint8_t flag;
};

constexpr std::array<FlagBox, 4> kFlagBoxes = {{
    {"mutable", "mutable", kFlagMutable},
    {"duplicatable", "duplicatable", kFlagDuplicatable},
    {"deletable", "deletable", kFlagDeletable},
    {"dormancy", "dormancy", kFlagDormant},
}};

// A box that ticks itself when the value beside it is chosen: choosing a value is asking for it.
void TickOnChange(QCheckBox* box, QComboBox* combo)
{
    // activated fires only on a user's choice, not on setCurrentIndex, so the initial selection
    // ticks nothing.
    QObject::connect(combo, &QComboBox::activated, box, [box] { box->setChecked(true); });
}

} // namespace

SetHeaderDialog::SetHeaderDialog(GenomeVersion version, std::size_t selectedGenes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("setHeaderDialog"));
    setWindowTitle(UiText(kSetHeaderTitle));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(UiText(kSetHeaderIntro).arg(selectedGenes), this);
    intro->setObjectName(QStringLiteral("setHeaderIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* flags = new QGroupBox(UiText(kSetHeaderFlags), this);
    auto* flagGrid = new QGridLayout(flags);
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i) {
        auto* box = new QCheckBox(FieldText(kFlagBoxes[i].caption), flags);
        box->setObjectName(QString::fromLatin1(kFlagBoxes[i].name));
        // The third state means "leave this flag alone", and every box starts in it.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // Two columns: boxes 0 to 3 go to (0,0), (0,1), (1,0) and (1,1), leaving row 2 for the
        // legend.
        flagGrid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
        m_flags[i] = box;
    }
    auto* legend = new QLabel(UiText(kSetHeaderLegend), flags);
    legend->setWordWrap(true);
    // The legend spans both columns under the boxes.
    flagGrid->addWidget(legend, 2, 0, 1, 2);
    layout->addWidget(flags);

    // The values are named as the gene header group names them: its captions, in the field schema.
    auto* fields = new QGroupBox(UiText(kSetHeaderFields), this);
    auto* grid = new QGridLayout(fields);
    m_setActiveSince = new QCheckBox(FieldText("active since"), fields);
    m_setActiveSince->setObjectName(QStringLiteral("setActiveSince"));
    m_activeSince = new QComboBox(fields);
    m_activeSince->setObjectName(QStringLiteral("activeSince"));
    FillNameCombo(*m_activeSince, version, &LifeStageNames);
    m_activeSince->setCurrentIndex(0);
    TickOnChange(m_setActiveSince, m_activeSince);
    grid->addWidget(m_setActiveSince, 0, 0);
    grid->addWidget(m_activeSince, 0, 1);

    m_setSex = new QCheckBox(FieldText("Sex dependence"), fields);
    m_setSex->setObjectName(QStringLiteral("setSexDependence"));
    m_sex = new QComboBox(fields);
    m_sex->setObjectName(QStringLiteral("sexDependence"));
    // Codes 0 to 3 are kept as item data; change() reads the data, not the position.
    for (std::uint8_t code = 0; code < 4; ++code)
        m_sex->addItem(QString::fromStdString(NameLabel(&SexNames, version, code)), code);
    TickOnChange(m_setSex, m_sex);
    grid->addWidget(m_setSex, 1, 0);
    grid->addWidget(m_sex, 1, 1);

    if (HasMutationRate(version)) {
        m_setRate = new QCheckBox(FieldText("Mutation rate"), fields);
        m_setRate->setObjectName(QStringLiteral("setMutationRate"));
        m_rate = new QSpinBox(fields);
        m_rate->setObjectName(QStringLiteral("mutationRate"));
        m_rate->setRange(0, 255);
        // A spin box has no activated signal, so its box ticks on every value change, typed or
        // stepped.
        connect(m_rate, &QSpinBox::valueChanged, m_setRate,
                [this] { m_setRate->setChecked(true); });
        grid->addWidget(m_setRate, 2, 0);
        grid->addWidget(m_rate, 2, 1);
    }
    layout->addWidget(fields);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog takes the size its texts need: left to the window system, a small screen (a
    // laptop at twice the scale) gives a new window at most two thirds of its height, and the
    // wrapped legend would be cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

GeneHeaderChange SetHeaderDialog::change() const
{
    GeneHeaderChange change;
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i) {
        const Qt::CheckState state = m_flags[i]->checkState();
        // For example, mutable checked and deletable unchecked give setFlags = kFlagMutable and
        // clearFlags = kFlagDeletable; the other flags are left out of both.
        if (state == Qt::Checked)
            change.setFlags |= kFlagBoxes[i].flag;
        else if (state == Qt::Unchecked)
            change.clearFlags |= kFlagBoxes[i].flag;
    }
    // An unticked value stays unset in the change, whatever its list shows.
    if (m_setActiveSince->isChecked())
        change.activeSince = ComboByte(*m_activeSince);
    if (m_setSex->isChecked())
        change.sexDependence = static_cast<std::uint8_t>(m_sex->currentData().toUInt());
    // m_setRate exists only when the version has a mutation rate.
    if (m_setRate != nullptr && m_setRate->isChecked())
        change.mutationRate = static_cast<std::uint8_t>(m_rate->value());
    return change;
}

} // namespace hw::gui
