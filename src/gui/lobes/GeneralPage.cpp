#include "lobes/GeneralPage.h"

#include "editors/EditorTitle.h"
#include "editors/GeneHeaderGroup.h"
#include "lobes/ByteRadioGroup.h"
#include "lobes/HexBuddyEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

HexBuddyEdit* MakeHexField(const QString& caption, int maximum, QWidget* parent)
{
    auto* field = new HexBuddyEdit(1, maximum, parent);
    field->setObjectName(caption);
    return field;
}

} // namespace

GeneralPage::GeneralPage(EditorContext& context, const LobeLayout& layout)
    : LobePage(QStringLiteral("General"), context, layout),
      m_header(new GeneHeaderGroup(layout.version, this)),
      m_x(MakeHexField(QStringLiteral("X"), kLobeGridColumns, this)),
      m_y(MakeHexField(QStringLiteral("Y"), kLobeGridRows, this)),
      m_width(MakeHexField(QStringLiteral("Width"), kLobeGridColumns, this)),
      m_height(MakeHexField(QStringLiteral("Height"), kLobeGridRows, this)),
      m_neurones(new QLabel(this)),
      m_perception(new ByteRadioGroup(
          QStringLiteral("Data copied to perception lobe ?"),
          {QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("mutually exclusive")},
          this))
{
    auto* description = new QLabel(EditorDescription(version(), gene()), this);
    description->setObjectName(QStringLiteral("description"));
    auto* lobeId = new QLabel(EditorDescription(version(), gene()), this);
    lobeId->setObjectName(QStringLiteral("lobeId"));
    m_neurones->setObjectName(QStringLiteral("neuroneCount"));
    auto* advanced = new QCheckBox(QStringLiteral("advanced mode"), this);
    advanced->setObjectName(QStringLiteral("advancedMode"));

    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(new QLabel(QStringLiteral("original description :"), this));
    descriptionRow->addWidget(description, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(descriptionRow);
    left->addWidget(m_header);
    left->addWidget(advanced);
    left->addStretch();

    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("Lobe ID"), this));
    idRow->addWidget(lobeId, 1);
    auto* place = new QGroupBox(QStringLiteral("Lobe position and size"), this);
    auto* grid = new QGridLayout(place);
    grid->addWidget(new QLabel(QStringLiteral("X"), place), 0, 0);
    grid->addWidget(m_x, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y"), place), 0, 2);
    grid->addWidget(m_y, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Width"), place), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Height"), place), 1, 2);
    grid->addWidget(m_height, 1, 3);
    grid->addWidget(m_neurones, 2, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(idRow);
    right->addWidget(place);
    right->addWidget(m_perception);
    right->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    m_header->load(gene());
    loadByte(*m_x, layout.x);
    loadByte(*m_y, layout.y);
    // The limits first, so that a size beyond them is kept rather than cut.
    m_width->setMaximum(kLobeGridColumns + 1 - m_x->value());
    m_height->setMaximum(kLobeGridRows + 1 - m_y->value());
    loadByte(*m_width, layout.width);
    loadByte(*m_height, layout.height);
    loadByte(*m_perception, layout.perceptionCopy);
    showNeuroneCount();
    advanced->setChecked(context.advanced);
    m_header->setEditable(context.advanced);

    connect(m_x, &HexBuddyEdit::byteChanged, this, [this](int x) {
        m_width->changeMaximum(kLobeGridColumns + 1 - x);
        showNeuroneCount();
    });
    connect(m_y, &HexBuddyEdit::byteChanged, this, [this](int y) {
        m_height->changeMaximum(kLobeGridRows + 1 - y);
        showNeuroneCount();
    });
    connect(m_width, &HexBuddyEdit::byteChanged, this, &GeneralPage::showNeuroneCount);
    connect(m_height, &HexBuddyEdit::byteChanged, this, &GeneralPage::showNeuroneCount);
    // Advanced mode only changes what may be edited, never a value.
    connect(advanced, &QCheckBox::toggled, this, [this](bool on) {
        this->context().advanced = on;
        m_header->setEditable(on);
    });
}

void GeneralPage::showNeuroneCount()
{
    m_neurones->setText(
        QStringLiteral("%1 neurone(s)").arg(int(m_width->byte()) * int(m_height->byte())));
}

void GeneralPage::store()
{
    m_header->store(gene(), context().changed);
    storeByte(*m_x, layout().x);
    storeByte(*m_y, layout().y);
    storeByte(*m_width, layout().width);
    storeByte(*m_height, layout().height);
    storeByte(*m_perception, layout().perceptionCopy);
}

} // namespace hw::gui
