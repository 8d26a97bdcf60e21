#pragma once

#include "gui/editors/EditorContext.h"

#include <QDialog>

class QDialogButtonBox;
class QGroupBox;

// The frame every typed gene editor shares: the title and "original description :" line from
// the catalogue, the "Gene header" group, a "Gene data" group for the kind's own controls, the
// "advanced mode" box, and OK and Cancel. Nothing reaches the gene before OK; on OK the header is
// stored first, then the data. Tab runs from top to bottom: header, data, advanced mode, OK,
// Cancel.
namespace hw::gui {

class EditorFrame;

class GeneEditorDialog : public QDialog {
    Q_OBJECT

public:
    explicit GeneEditorDialog(EditorContext& context);

    // The group the kind's controls go into.
    QGroupBox* dataGroup() const { return m_dataGroup; }
    EditorContext& context() const { return m_context; }

    // Shows the gene's bytes in the controls and enables them for the mode the editor opens in;
    // called once, after construction, before the dialog is run.
    void start();

    void accept() override;

protected:
    // The kind's own parts of loading, storing and advanced mode.
    virtual void loadData() = 0;
    virtual void storeData() = 0;
    virtual void applyAdvancedMode(bool /*advanced*/) {}

private:
    EditorContext& m_context;
    EditorFrame* m_frame;
    QGroupBox* m_dataGroup;
    QDialogButtonBox* m_buttons;
};

} // namespace hw::gui
