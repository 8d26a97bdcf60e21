/*
 * Edits a gene's data as a table of half lives, one chemical at a time. loadData copies up to 256
 * data bytes into m_table. Changing the chemical first saves the slider into the entry shown, then
 * shows the chosen one. storeData saves the shown entry and writes back only the first m_available
 * bytes, from offset 0.
 */
#include "gui/editors/HalfLivesEditorDialog.h"

#include "core/catalogue/NameTable.h"
#include "core/fields/GeneWriting.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/NameCombo.h"
#include "gui/editors/FieldControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>

#include <algorithm>

namespace hw::gui {
namespace {

// What the two fields do.
constexpr const char* kChemicalHelp = QT_TRANSLATE_NOOP(
    "hw::gui::HalfLivesEditorDialog",
    "Which chemical's half life the slider shows; choosing one does not change the gene.");
constexpr const char* kHalfLifeHelp = QT_TRANSLATE_NOOP(
    "hw::gui::HalfLivesEditorDialog",
    "How long the chosen chemical lasts in the bloodstream before half of it has decayed: 0 it "
    "vanishes at once ... 255 the longest. Range 0 to 255.");

} // namespace

HalfLivesEditorDialog::HalfLivesEditorDialog(EditorContext& context)
    : GeneEditorDialog(context), m_chemical(new QComboBox(dataGroup())),
      m_halfLife(new ByteSlider(dataGroup()))
{
    m_chemical->setObjectName(QStringLiteral("chemical"));
    m_chemical->setMaxVisibleItems(20);
    m_halfLife->setObjectName(QStringLiteral("halfLife"));
    FillNameCombo(*m_chemical, context.version(), &ChemicalNames);
    FitPopupToEntries(*m_chemical);

    m_chemical->setToolTip(
        QCoreApplication::translate("hw::gui::HalfLivesEditorDialog", kChemicalHelp));
    m_chemical->setWhatsThis(m_chemical->toolTip());
    m_halfLife->setToolTip(
        QCoreApplication::translate("hw::gui::HalfLivesEditorDialog", kHalfLifeHelp));
    m_halfLife->setWhatsThis(m_halfLife->toolTip());

    auto* layout = new QFormLayout(dataGroup());
    layout->addRow(tr("Chemical"), m_chemical);
    layout->addRow(tr("Half live of cemical"), m_halfLife);

    // Order matters: keepShownValue still sees the previous chemical in m_shown.
    connect(m_chemical, &QComboBox::currentIndexChanged, this, [this](int position) {
        keepShownValue();
        showChemical(position);
    });
}

void HalfLivesEditorDialog::loadData()
{
    const GeneRecord& gene = *context().gene;
    // A gene with 100 data bytes gives 100, so chemicals 100 to 255 show 0, disabled, and are
    // never written.
    m_available = std::min(m_table.size(), gene.dataLength());
    std::copy_n(gene.data.begin(), m_available, m_table.begin());
    {
        // Blocked, or the handler would save the slider's old value over the freshly loaded
        // m_table[m_shown].
        QSignalBlocker blocker(m_chemical);
        m_chemical->setCurrentIndex(0);
    }
    showChemical(0);
}

void HalfLivesEditorDialog::storeData()
{
    keepShownValue();
    SetGeneDataBytes(*context().gene, context().changed, std::span(m_table).first(m_available), 0);
}

void HalfLivesEditorDialog::showChemical(int position)
{
    // A position of -1 (no selection) shows entry 0.
    m_shown = position < 0 ? 0 : static_cast<std::size_t>(position);
    const bool available = m_shown < m_available;
    m_halfLife->setValue(available ? m_table[m_shown] : 0);
    m_halfLife->setEnabled(available);
}

void HalfLivesEditorDialog::keepShownValue()
{
    // Entries past the gene's data are never written.
    if (m_shown < m_available)
        m_table[m_shown] = m_halfLife->value();
}

} // namespace hw::gui
