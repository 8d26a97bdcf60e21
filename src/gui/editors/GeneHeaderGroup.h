#pragma once

#include "core/genome/Genome.h"

#include <QGroupBox>

// The "Gene header" group every typed gene editor and the lobe sheet show, built from the header
// layout (GeneHeaderLayout): "active since", "Sex dependence", the mutation rate and the four
// flag boxes.
namespace hw::gui {

class FieldForm;

class GeneHeaderGroup : public QGroupBox {
    Q_OBJECT

public:
    GeneHeaderGroup(GenomeVersion version, QWidget* parent);

    // Shows the gene's header bytes.
    void load(const GeneRecord& gene);
    // Writes the controls into the gene's header; sets `changed` when a byte differs.
    void store(GeneRecord& gene, bool& changed) const;
    // Enables the controls in advanced mode only; the mutation rate only in a V2 genome.
    void setEditable(bool editable);

private:
    FieldForm* m_form;
};

} // namespace hw::gui
