/*
 * Builds and drives the shared parts of a gene editor over one EditorContext. The constructor
 * makes the description row and either a field-by-field header with an advanced mode box or a
 * header of hex bytes. load() shows the gene's header in whichever was made, and store() writes it
 * back and raises context.changed. The description row is a layout with no parent, left for the
 * editor to place.
 */
#include "gui/editors/EditorFrame.h"

#include "gui/controls/HexEditControl.h"
#include "gui/editors/EditorTitle.h"
#include "gui/editors/GeneHeaderGroup.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <array>

namespace hw::gui {

EditorFrame::EditorFrame(EditorContext& context, Header header, QWidget* parent)
    : QObject(parent), m_context(context), m_descriptionRow(new QHBoxLayout)
{
    auto* description = new QLabel(EditorDescription(context.version(), *context.gene), parent);
    description->setObjectName(QStringLiteral("description"));
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_descriptionRow->addWidget(new QLabel(tr("original description :"), parent));
    m_descriptionRow->addWidget(description, 1);

    if (header == Header::Fields) {
        m_fields = new GeneHeaderGroup(context.version(), parent);
        m_header = m_fields;
        m_advanced = new QCheckBox(tr("advanced mode"), parent);
        m_advanced->setObjectName(QStringLiteral("advancedMode"));
        m_advanced->setToolTip(UiText(kAdvancedModeHelp));
        m_advanced->setWhatsThis(m_advanced->toolTip());
        // A toggle by the user updates the context, the header's editability and any listeners
        // together.
        connect(m_advanced, &QCheckBox::toggled, this, [this](bool on) {
            m_context.advanced = on;
            m_fields->setEditable(on);
            Q_EMIT advancedModeChanged(on);
        });
    } else {
        m_header = new QGroupBox(tr("Gene header"), parent);
        m_bytes = new HexEditControl(m_header);
        m_bytes->setObjectName(QStringLiteral("headerBytes"));
        auto* row = new QHBoxLayout(m_header);
        row->addWidget(m_bytes);
        row->addStretch();
    }
}

void EditorFrame::load()
{
    const GeneRecord& gene = *m_context.gene;
    // Byte mode shows only the version's header size of the gene's header.
    if (m_bytes != nullptr) {
        m_bytes->setBytes(std::span(gene.header).first(GeneHeaderSize(m_context.version())));
        return;
    }
    m_fields->load(gene);
    // The blocker keeps the toggled handler silent while the box takes the context's value, so
    // loading emits no advancedModeChanged; editability is therefore set directly on the next
    // line.
    const QSignalBlocker blocker(m_advanced);
    m_advanced->setChecked(m_context.advanced);
    m_fields->setEditable(m_context.advanced);
}

void EditorFrame::store()
{
    GeneRecord& gene = *m_context.gene;
    if (m_fields != nullptr) {
        m_fields->store(gene, m_context.changed);
        return;
    }
    // Header bytes that cannot be read back leave the header as it was.
    const std::size_t size = GeneHeaderSize(m_context.version());
    // first(size) requires size to be at most kMaxHeaderSize; the rest of the zeroed array goes
    // unused. The gene and `changed` are touched only when the bytes read back and differ.
    std::array<std::uint8_t, kMaxHeaderSize> header{};
    if (m_bytes->getBytes(std::span(header).first(size)) &&
        !std::equal(header.begin(), header.begin() + size, gene.header.begin())) {
        std::copy_n(header.begin(), size, gene.header.begin());
        m_context.changed = true;
    }
}

} // namespace hw::gui
