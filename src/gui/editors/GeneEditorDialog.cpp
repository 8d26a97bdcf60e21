#include "editors/GeneEditorDialog.h"

#include "editors/EditorTitle.h"
#include "editors/GeneHeaderGroup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace hw::gui {

GeneEditorDialog::GeneEditorDialog(EditorContext& context)
    : QDialog(context.owner), m_context(context), m_description(new QLabel(this)),
      m_header(new GeneHeaderGroup(context.version(), this)),
      m_dataGroup(new QGroupBox(QStringLiteral("Gene data"), this)),
      m_advanced(new QCheckBox(QStringLiteral("advanced mode"), this))
{
    setObjectName(QStringLiteral("geneEditor"));
    setWindowTitle(EditorTitle(context.version(), *context.gene));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setText(EditorDescription(context.version(), *context.gene));
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_dataGroup->setObjectName(QStringLiteral("geneData"));
    m_advanced->setObjectName(QStringLiteral("advancedMode"));

    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(new QLabel(QStringLiteral("original description :"), this));
    descriptionRow->addWidget(m_description, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GeneEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GeneEditorDialog::reject);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_advanced);
    bottomRow->addStretch();
    bottomRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(descriptionRow);
    layout->addWidget(m_header);
    layout->addWidget(m_dataGroup, 1);
    layout->addLayout(bottomRow);

    // Advanced mode only changes what may be edited, never a value.
    connect(m_advanced, &QCheckBox::toggled, this, [this](bool on) {
        m_context.advanced = on;
        setAdvancedMode(on);
    });
}

void GeneEditorDialog::start()
{
    m_header->load(*m_context.gene);
    loadData();
    m_advanced->setChecked(m_context.advanced);
    setAdvancedMode(m_context.advanced);
}

void GeneEditorDialog::setAdvancedMode(bool advanced)
{
    m_header->setEditable(advanced);
    applyAdvancedMode(advanced);
}

void GeneEditorDialog::accept()
{
    m_header->store(*m_context.gene, m_context.changed);
    storeData();
    QDialog::accept();
}

} // namespace hw::gui
