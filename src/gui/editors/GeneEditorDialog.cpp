/*
 * Builds the frame shared by typed gene editors and drives their loading, storing and advanced
 * mode. The constructor builds the frame, data group and buttons but reads nothing from the gene.
 * start must follow the subclass's construction: it loads the header, then loadData, orders Tab
 * over the controls now present, and applies the starting mode. accept stores the header through
 * the frame, then storeData, and then closes as accepted.
 */
#include "gui/editors/GeneEditorDialog.h"

#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/ScreenFit.h"
#include "gui/editors/EditorFrame.h"
#include "gui/editors/EditorTitle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace hw::gui {

GeneEditorDialog::GeneEditorDialog(EditorContext& context)
    : QDialog(context.owner), m_context(context),
      m_frame(new EditorFrame(context, EditorFrame::Header::Fields, this)),
      m_dataGroup(new QGroupBox(tr("Gene data"), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("geneEditor"));
    setWindowTitle(EditorTitle(context.version(), *context.gene));
    m_dataGroup->setObjectName(QStringLiteral("geneData"));

    connect(m_buttons, &QDialogButtonBox::accepted, this, &GeneEditorDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &GeneEditorDialog::reject);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_frame->advancedMode());
    bottomRow->addStretch();
    bottomRow->addWidget(m_buttons);

    // The fields scroll when the screen is too small for them; the buttons stay below.
    auto* fields = new QWidget(this);
    auto* fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addLayout(m_frame->descriptionRow());
    fieldsLayout->addWidget(m_frame->header());
    // Stretch factor 1: extra height goes to the data group.
    fieldsLayout->addWidget(m_dataGroup, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new FittingScrollArea(fields, this), 1);
    layout->addLayout(bottomRow);

    // Ticking the frame's advanced-mode box reaches the kind through the virtual
    // applyAdvancedMode.
    connect(m_frame, &EditorFrame::advancedModeChanged, this,
            [this](bool advanced) { applyAdvancedMode(advanced); });
}

void GeneEditorDialog::start()
{
    m_frame->load();
    loadData();
    // The kind's controls exist by now: Tab visits them after the header, before the buttons.
    QList<QWidget*> parts{m_frame->header()};
    parts << WidgetsInLayoutOrder(*m_dataGroup) << m_dataGroup << m_frame->advancedMode()
          << m_buttons->button(QDialogButtonBox::Ok) << m_buttons->button(QDialogButtonBox::Cancel);
    OrderTabs(*this, parts);
    AddContextHelpKey(*this);
    // After loading, so enabling works on controls that already know whether their fields are
    // present.
    applyAdvancedMode(m_context.advanced);
    // Last, so the size covers the loaded, ordered contents.
    FitToScreen(*this);
}

void GeneEditorDialog::accept()
{
    m_frame->store();
    storeData();
    QDialog::accept();
}

} // namespace hw::gui
