#include "lobes/DendriteGrowthPage.h"

#include "catalogue/NameTable.h"
#include "controls/ByteSlider.h"
#include "controls/NameCombo.h"
#include "lobes/ByteRadioGroup.h"
#include "lobes/HexBuddyEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

QComboBox* MakeList(const QString& name, GenomeVersion version, const NameTable& table,
                    QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMaxVisibleItems(20);
    FillNameCombo(*list, version, &table);
    return list;
}

HexBuddyEdit* MakeCount(const QString& caption, QWidget* parent)
{
    auto* field = new HexBuddyEdit(0, 255, parent);
    field->setObjectName(caption);
    return field;
}

// The "Initial attachment" track bars and their bytes.
struct AttachmentField {
    const char* caption;
    std::size_t DendriteGrowthLayout::*offset;
};
constexpr AttachmentField kAttachment[] = {
    {"Fanout", &DendriteGrowthLayout::fanout},
    {"Min. LTW", &DendriteGrowthLayout::minLtw},
    {"Max. LTW", &DendriteGrowthLayout::maxLtw},
    {"Min. strength", &DendriteGrowthLayout::minStrength},
    {"Max. strength", &DendriteGrowthLayout::maxStrength},
};

QString PageTitle(std::size_t dendrite)
{
    return QStringLiteral("D%1 growth").arg(dendrite);
}

} // namespace

DendriteGrowthPage::DendriteGrowthPage(EditorContext& context, const LobeLayout& layout,
                                       std::size_t dendrite)
    : LobePage(PageTitle(dendrite), context, layout), m_block(layout.dendrites[dendrite].growth),
      m_source(
          MakeList(QStringLiteral("sourceLobe"), layout.version, DendriteSourceLobeNames, this)),
      m_minimum(MakeCount(QStringLiteral("Minimum #"), this)),
      m_maximum(MakeCount(QStringLiteral("Maximum #"), this)),
      m_spread(MakeList(QStringLiteral("Spread"), layout.version, DendriteSpreadNames, this)),
      m_migration(new ByteRadioGroup(
          QStringLiteral("Migration rules"),
          {QStringLiteral("Dendrites do not migrate"),
           QStringLiteral("Migrate if ANY dendrite is loose and the cell is firing"),
           QStringLiteral("Migrate when ALL dens are loose")},
          this))
{
    static_assert(std::size(kAttachment) == std::tuple_size_v<decltype(m_attachment)>);
    for (std::size_t i = 0; i < m_attachment.size(); ++i)
        m_attachment[i] = MakeLobeSlider(QString::fromLatin1(kAttachment[i].caption), this);

    auto* source = new QGroupBox(QStringLiteral("Source lobe"), this);
    (new QVBoxLayout(source))->addWidget(m_source);

    auto* properties = new QGroupBox(QStringLiteral("Dendrite properties"), this);
    auto* counts = new QFormLayout(properties);
    counts->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    counts->addRow(m_minimum->objectName(), m_minimum);
    counts->addRow(m_maximum->objectName(), m_maximum);
    counts->addRow(m_spread->objectName(), m_spread);

    auto* initial = new QGroupBox(QStringLiteral("Initial attachment"), this);
    auto* sliders = new QFormLayout(initial);
    for (ByteSlider* slider : m_attachment)
        sliders->addRow(slider->objectName(), slider);

    auto* page = new QVBoxLayout(this);
    page->addWidget(source);
    page->addWidget(properties);
    page->addWidget(initial);
    page->addWidget(m_migration);
    page->addStretch();

    loadByte(*m_source, m_block.sourceLobe);
    loadByte(*m_minimum, m_block.minimum);
    loadByte(*m_maximum, m_block.maximum);
    loadByte(*m_spread, m_block.spread);
    for (std::size_t i = 0; i < m_attachment.size(); ++i)
        loadByte(*m_attachment[i], m_block.*kAttachment[i].offset);
    loadByte(*m_migration, m_block.migration);
}

void DendriteGrowthPage::store()
{
    storeByte(*m_source, m_block.sourceLobe);
    storeByte(*m_minimum, m_block.minimum);
    storeByte(*m_maximum, m_block.maximum);
    storeByte(*m_spread, m_block.spread);
    for (std::size_t i = 0; i < m_attachment.size(); ++i)
        storeByte(*m_attachment[i], m_block.*kAttachment[i].offset);
    storeByte(*m_migration, m_block.migration);
}

} // namespace hw::gui
