#include "editors/GeneHeaderGroup.h"

#include "catalogue/NameTable.h"
#include "controls/ByteSlider.h"
#include "controls/NameCombo.h"
#include "editors/GeneWriting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

QCheckBox* MakeCheckBox(const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(text);
    return box;
}

} // namespace

GeneHeaderGroup::GeneHeaderGroup(GenomeVersion version, QWidget* parent)
    : QGroupBox(QStringLiteral("Gene header"), parent), m_version(version),
      m_activeSince(new QComboBox(this)), m_sex(new QComboBox(this)),
      m_mutable(MakeCheckBox(QStringLiteral("mutable"), this)),
      m_duplicatable(MakeCheckBox(QStringLiteral("duplicatable"), this)),
      m_deletable(MakeCheckBox(QStringLiteral("deletable"), this)),
      m_dormancy(MakeCheckBox(QStringLiteral("dormancy"), this)),
      m_mutationRate(new ByteSlider(this, QStringLiteral("low"), QStringLiteral("high")))
{
    setObjectName(QStringLiteral("geneHeader"));
    m_activeSince->setObjectName(QStringLiteral("activeSince"));
    m_sex->setObjectName(QStringLiteral("sexDependence"));
    m_mutationRate->setObjectName(QStringLiteral("mutationRate"));
    FillNameCombo(*m_activeSince, version, &LifeStageNames);
    FillNameCombo(*m_sex, version, &SexNames);

    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("active since"), m_activeSince);
    lists->addRow(QStringLiteral("Sex dependence"), m_sex);
    lists->addRow(QStringLiteral("Mutation rate"), m_mutationRate);
    auto* boxes = new QGridLayout;
    boxes->addWidget(m_mutable, 0, 0);
    boxes->addWidget(m_duplicatable, 0, 1);
    boxes->addWidget(m_deletable, 1, 0);
    boxes->addWidget(m_dormancy, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(boxes);
}

void GeneHeaderGroup::load(const GeneRecord& gene)
{
    SelectComboByte(*m_activeSince, gene.activeSince());
    SelectComboByte(*m_sex, (gene.flags() >> 3) & 3);
    m_mutable->setChecked(gene.flags() & kFlagMutable);
    m_duplicatable->setChecked(gene.flags() & kFlagDuplicatable);
    m_deletable->setChecked(gene.flags() & kFlagDeletable);
    m_dormancy->setChecked(gene.flags() & kFlagDormant);
    m_mutationRate->setValue(m_version == kGenomeV2 ? gene.mutationRate() : 0);
}

void GeneHeaderGroup::store(GeneRecord& gene, bool& changed) const
{
    SetGeneHeaderByte(gene, changed, ComboByte(*m_activeSince), kActiveSinceByte);
    int flags = ComboByte(*m_sex) * 8;
    if (m_mutable->isChecked())
        flags |= kFlagMutable;
    if (m_duplicatable->isChecked())
        flags |= kFlagDuplicatable;
    if (m_deletable->isChecked())
        flags |= kFlagDeletable;
    if (m_dormancy->isChecked())
        flags |= kFlagDormant;
    SetGeneHeaderByte(gene, changed, static_cast<std::uint8_t>(flags & 0xFF), kFlagsByte);
    if (m_version == kGenomeV2)
        SetGeneHeaderByte(gene, changed, m_mutationRate->value(), kMutationRateByte);
}

void GeneHeaderGroup::setEditable(bool editable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_activeSince, m_sex, m_mutable, m_duplicatable, m_deletable, m_dormancy})
        control->setEnabled(editable);
    m_mutationRate->setEnabled(editable && m_version == kGenomeV2);
}

} // namespace hw::gui
