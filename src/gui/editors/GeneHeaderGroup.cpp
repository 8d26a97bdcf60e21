/*
 * Puts a FieldForm over the header layout in a group box and passes load, store and editability on
 * to it. setEditable goes through the form's advanced-mode locks.
 */
#include "gui/editors/GeneHeaderGroup.h"

#include "gui/editors/FieldForm.h"

namespace hw::gui {

GeneHeaderGroup::GeneHeaderGroup(GenomeVersion version, QWidget* parent)
    : QGroupBox(tr("Gene header"), parent), m_form(new FieldForm(GeneHeaderLayout(), version, this))
{
    setObjectName(QStringLiteral("geneHeader"));
}

void GeneHeaderGroup::load(const GeneRecord& gene)
{
    m_form->load(gene);
}

void GeneHeaderGroup::store(GeneRecord& gene, bool& changed) const
{
    m_form->store(gene, changed);
}

void GeneHeaderGroup::setEditable(bool editable)
{
    m_form->applyAdvancedMode(editable);
}

} // namespace hw::gui
