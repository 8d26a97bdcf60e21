#pragma once

#include "genome/Genome.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;

// The "Gene header" group every gene editor shows: "active since", "Sex dependence", the four
// flag boxes and, in V2 genomes, the mutation rate. Gene type, sub type, sub type number and the
// spare header byte are never edited here.
namespace hw::gui {

class ByteSlider;

class GeneHeaderGroup : public QGroupBox {
    Q_OBJECT

public:
    GeneHeaderGroup(GenomeVersion version, QWidget* parent);

    // Shows the gene's header bytes.
    void load(const GeneRecord& gene);
    // Writes the controls into the gene's header; sets `changed` when a byte differs. The flags
    // byte is rebuilt whole from the controls: bits they do not show are cleared.
    void store(GeneRecord& gene, bool& changed) const;
    // Enables the controls in advanced mode only; the mutation rate only in a V2 genome.
    void setEditable(bool editable);

private:
    GenomeVersion m_version;
    QComboBox* m_activeSince;
    QComboBox* m_sex;
    QCheckBox* m_mutable;
    QCheckBox* m_duplicatable;
    QCheckBox* m_deletable;
    QCheckBox* m_dormancy;
    ByteSlider* m_mutationRate;
};

} // namespace hw::gui
