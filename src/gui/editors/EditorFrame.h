#pragma once

#include "gui/editors/EditorContext.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QWidget;

// The frame every gene editor puts around its data: the "original description :" line, the
// "Gene header" group and, where the header is edited field by field, the "advanced mode" box.
// The typed editors, the hex editor and the lobe sheet's "General" page each place these parts
// in their own layout; what the parts show, load and store is built here once.
namespace hw::gui {

class GeneHeaderGroup;
class HexEditControl;

class EditorFrame : public QObject {
    Q_OBJECT

public:
    // How the header is edited: by its fields (with advanced mode), or as hex bytes, marker
    // included.
    enum class Header { Fields, Bytes };

    EditorFrame(EditorContext& context, Header header, QWidget* parent);

    QHBoxLayout* descriptionRow() const { return m_descriptionRow; }
    QGroupBox* header() const { return m_header; }
    // The "advanced mode" box; nullptr for a header edited as bytes.
    QCheckBox* advancedMode() const { return m_advanced; }
    // The header's bytes, when the header is edited as hex bytes.
    HexEditControl* headerBytes() const { return m_bytes; }

    // Shows the gene's header, editable as advanced mode is when the editor opens.
    void load();
    // Writes the header into the gene; sets `context.changed` when a byte differs.
    void store();

Q_SIGNALS:
    // The user switched advanced mode; it only changes what may be edited.
    void advancedModeChanged(bool advanced);

private:
    EditorContext& m_context;
    QHBoxLayout* m_descriptionRow;
    QGroupBox* m_header;
    GeneHeaderGroup* m_fields = nullptr;
    HexEditControl* m_bytes = nullptr;
    QCheckBox* m_advanced = nullptr;
};

} // namespace hw::gui
