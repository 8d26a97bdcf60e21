#pragma once

#include "browsers/GeneBrowser.h"

class QLabel;

namespace hw::gui {

// Placeholder until the gene browsers are built: shows how many genes the genome has.
class GeneOrderDialog : public GeneBrowser {
    Q_OBJECT

public:
    GeneOrderDialog(AppState& state, QWidget* parent);

    void shownWithDocument() override;
    void refreshGenes() override;
    int rebuildCount() const { return m_rebuilds; }

private:
    QLabel* m_summary;
    int m_rebuilds = 0;
};

} // namespace hw::gui
