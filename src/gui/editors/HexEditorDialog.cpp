#include "gui/editors/HexEditorDialog.h"

#include "core/fields/GeneWriting.h"
#include "gui/controls/HexEditControl.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/ScreenFit.h"
#include "gui/editors/EditorFrame.h"
#include "gui/editors/EditorTitle.h"
#include "gui/platform/ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

constexpr std::size_t kRowBytes = 32;
constexpr std::size_t kRows = 8;

// Any gene's header and data, byte by byte: the header (marker included) in one field and the
// first 256 data bytes in eight rows of 32. Bytes past the first 256 are kept as they are.
class HexEditorDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(hw::gui::HexEditorDialog)

public:
    explicit HexEditorDialog(EditorContext& context)
        : QDialog(context.owner), m_context(context),
          m_frame(new EditorFrame(context, EditorFrame::Header::Bytes, this))
    {
        setObjectName(QStringLiteral("hexEditor"));
        const GeneRecord& gene = *context.gene;
        setWindowTitle(EditorTitle(context.version(), gene));
        m_data = gene.data;
        m_frame->load();

        auto* dataGroup = new QGroupBox(tr("Gene data"), this);
        auto* dataLayout = new QVBoxLayout(dataGroup);
        for (std::size_t row = 0; row < kRows; ++row) {
            auto* field = new HexEditControl(dataGroup);
            field->setObjectName(QStringLiteral("dataRow%1").arg(row));
            const std::size_t first = row * kRowBytes;
            if (first < m_data.size()) {
                const std::size_t count = std::min(kRowBytes, m_data.size() - first);
                field->setBytes(std::span(m_data).subspan(first, count));
                m_rowBytes[row] = count;
            } else {
                field->setEnabled(false);
            }
            m_rows[row] = field;
            dataLayout->addWidget(field);
        }

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // The bytes scroll when the screen is too small for them; the buttons stay below.
        auto* fields = new QWidget(this);
        auto* fieldsLayout = new QVBoxLayout(fields);
        fieldsLayout->setContentsMargins(0, 0, 0, 0);
        fieldsLayout->addLayout(m_frame->descriptionRow());
        fieldsLayout->addWidget(m_frame->header());
        fieldsLayout->addWidget(dataGroup);
        fieldsLayout->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new FittingScrollArea(fields, this), 1);
        layout->addWidget(buttons);

        // The keyboard starts in the header field; Tab goes on through the data rows to OK and
        // Cancel.
        QList<QWidget*> stops{m_frame->headerBytes()};
        for (HexEditControl* row : m_rows)
            stops << row;
        stops << buttons;
        OrderTabs(*this, stops);
        AddContextHelpKey(*this);
        FitToScreen(*this);
        // After the fitting, which moves the fields and with them lets the focus go.
        m_frame->headerBytes()->setFocus(Qt::OtherFocusReason);
    }

    void accept() override
    {
        GeneRecord& gene = *m_context.gene;
        m_frame->store();
        // A row that cannot give its bytes back leaves them as they were.
        for (std::size_t row = 0; row < kRows; ++row) {
            if (m_rowBytes[row] != 0)
                m_rows[row]->getBytes(std::span(m_data).subspan(row * kRowBytes, m_rowBytes[row]));
        }
        SetGeneDataBytes(gene, m_context.changed, m_data, 0);
        QDialog::accept();
    }

private:
    EditorContext& m_context;
    EditorFrame* m_frame;
    std::vector<std::uint8_t> m_data;
    std::array<HexEditControl*, kRows> m_rows{};
    std::array<std::size_t, kRows> m_rowBytes{};
};

} // namespace

EditorOutcome RunHexEditor(EditorContext& context)
{
    HexEditorDialog dialog(context);
    return RunModal(dialog) == QDialog::Accepted ? EditorOutcome::Confirmed
                                                 : EditorOutcome::Cancelled;
}

} // namespace hw::gui
