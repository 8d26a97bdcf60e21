/*
 * Builds one control per field of an editor layout and moves bytes between those controls and a
 * gene. Construction lays the controls into grids and connects the dependent lists. load snapshots
 * the gene's data or header bytes into m_stored and shows each field's slice. applyAdvancedMode
 * enables fields by their lock and presence. collectWrites gathers the present controls' bytes by
 * offset, and applyWrites stores them. m_controls and m_captions run in parallel by index, and
 * setEnabled depends on that; dependent lists compare against m_stored, which is empty until load
 * runs.
 */
#include "gui/editors/FieldForm.h"

#include "core/fields/GeneWriting.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/NameCombo.h"
#include "gui/editors/FieldControls.h"
#include "gui/platform/Translations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace hw::gui {

FieldForm::FieldForm(const EditorLayout& layout, GenomeVersion version, QWidget* container)
    : QObject(container), m_layout(layout), m_version(version)
{
    buildControls(container);
    connectDependentLists();
}

FieldForm::~FieldForm() = default;

// Each field goes into the group box its layout names, in the order the groups first appear; a
// field without a group goes straight into the container. Within a group every field starts a
// row, caption then control, unless it stands beside the field before it; check boxes and radio
// buttons carry their own caption. The last control of a row reaches to the group's right edge.
void FieldForm::buildControls(QWidget* container)
{
    // A row is one grid line. A field set beside the previous one joins that row only within the
    // same group. For example, fields A, B (beside previous) and C in one group give rows [A, B]
    // and [C]; if B names another group, it starts a row of its own.
    struct Row {
        std::string group;
        std::vector<const FieldSpec*> fields;
    };
    std::vector<Row> rows;
    for (const FieldSpec& spec : m_layout.fields) {
        if (!spec.besidePrevious || rows.empty() || rows.back().group != spec.group)
            rows.push_back({spec.group, {}});
        rows.back().fields.push_back(&spec);
    }

    // For each group: its grid, the widget that parents its controls, and the next free grid line.
    struct Grid {
        QGridLayout* layout = nullptr;
        QWidget* owner = nullptr; // the group box, or the container
        int rows = 0;
    };
    auto* outer = new QVBoxLayout(container);
    std::map<std::string, Grid> grids;
    for (const Row& row : rows) {
        // operator[] creates the entry on a group's first row. Each box is therefore built and
        // added to the outer layout once, where the group first appears. Later rows of the group
        // go into the same grid, even when rows of other groups come between.
        Grid& placed = grids[row.group];
        if (placed.layout == nullptr) {
            placed.layout = new QGridLayout;
            placed.owner = container;
            if (row.group.empty()) {
                outer->addLayout(placed.layout);
            } else {
                placed.owner = new QGroupBox(FieldText(row.group.c_str()), container);
                placed.owner->setLayout(placed.layout);
                outer->addWidget(placed.owner);
            }
        }
        QGridLayout* grid = placed.layout;
        QWidget* parent = placed.owner;
        // The row takes the group's next line, and the counter moves past it.
        const int line = placed.rows++;
        int column = 0;
        for (const FieldSpec* spec : row.fields) {
            auto control = MakeFieldControl(*spec, m_version, parent);
            QWidget* widget = control->widget();
            // Fields without a name are called by offset, plus the mask for bit fields: offset 3
            // with mask 4 gives "field_3_4".
            widget->setObjectName(
                spec->name != nullptr
                    ? QString::fromLatin1(spec->name)
                    : QStringLiteral("field_%1").arg(spec->offset) +
                          (spec->mask != 0 ? QStringLiteral("_%1").arg(spec->mask) : QString()));
            QLabel* label = nullptr;
            // The caption column is counted even when the caption is empty, so the control stays
            // in the column after it.
            if (!control->captionInside()) {
                if (*spec->caption != '\0') {
                    label = new QLabel(FieldText(spec->caption), parent);
                    label->setBuddy(widget);
                    grid->addWidget(label, line, column);
                }
                ++column;
            }
            // The field's help shows over the control and its caption alike.
            if (spec->help != nullptr) {
                const QString help = FieldText(spec->help);
                widget->setToolTip(help);
                widget->setWhatsThis(help);
                if (label != nullptr)
                    label->setToolTip(help);
            }
            // Only the row's last control gets a span of -1, which QGridLayout stretches to the
            // grid's right edge.
            const bool last = spec == row.fields.back();
            grid->addWidget(widget, line, column, 1, last ? -1 : 1);
            // Room to spare goes to the controls that can use it, not to captions.
            if (widget->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed)
                grid->setColumnStretch(column, 1);
            ++column;
            // Fields the version lacks still get a control and an index, so m_controls and
            // m_captions stay parallel; they are only hidden.
            if (!existsInVersion(*spec)) {
                widget->hide();
                if (label != nullptr)
                    label->hide();
            }
            m_controls.push_back(std::move(control));
            // nullptr is pushed as well, so m_captions[i] stays the caption of m_controls[i].
            m_captions.push_back(label);
        }
    }
    // The stretch keeps the groups at the top when the container is taller than they need.
    outer->addStretch();
}

bool FieldForm::existsInVersion(const FieldSpec& spec) const
{
    // In a kGenomeV2 genome every field exists; in any other, only fields marked Both.
    return spec.versions == FieldVersions::Both || m_version == kGenomeV2;
}

// A dependent list is refilled when a field it follows changes, and then selects its stored
// value if every field it follows shows its stored value again, or else its first entry.
void FieldForm::connectDependentLists()
{
    // Every combo box gets a handler, whether or not a dependent list follows it; the handler
    // finds the dependents itself.
    for (auto& selector : m_controls) {
        QComboBox* combo = ComboOf(*selector);
        if (combo == nullptr)
            continue;
        const std::size_t offset = selector->spec().offset;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, offset] {
            std::vector<std::size_t> changed{offset};
            // Work list: each refilled dependent list is pushed as changed, so lists that follow
            // it are refilled next. Its own signal is blocked, so this loop carries the cascade
            // instead of signals. For example, with A selecting B and B selecting C, a change of A
            // refills B, then C.
            while (!changed.empty()) {
                const std::size_t selectorOffset = changed.back();
                changed.pop_back();
                for (auto& control : m_controls) {
                    const FieldSpec& spec = control->spec();
                    if (spec.kind != FieldKind::DependentList)
                        continue;
                    const auto* first = spec.selectors;
                    if (std::find(first, first + spec.selectorCount, selectorOffset) ==
                        first + spec.selectorCount)
                        continue;
                    std::vector<std::uint8_t> values;
                    bool allStored = true;
                    for (std::size_t i = 0; i < spec.selectorCount; ++i) {
                        // Reads what the selector lists show now, not the stored bytes. list()
                        // returns the first combo at that offset.
                        const std::uint8_t value = ComboByte(*list(spec.selectors[i]));
                        values.push_back(value);
                        const std::size_t at = spec.selectors[i];
                        // A selector at or past the end of the stored bytes counts as changed, so
                        // the dependent falls back to its first entry.
                        allStored = allStored && at < m_stored.size() && m_stored[at] == value;
                    }
                    QComboBox* dependent = ComboOf(*control);
                    // Blocked so refilling and reselecting do not fire this list's own handler.
                    // The cascade goes on through the push below.
                    QSignalBlocker blocker(dependent);
                    FillNameCombo(*dependent, m_version, spec.chooser(values));
                    FitPopupToEntries(*dependent);
                    const bool keep = allStored && spec.offset < m_stored.size();
                    SelectComboByte(*dependent, keep ? m_stored[spec.offset] : 0);
                    // Pushed whether or not the selection changed, so followers are always
                    // refilled.
                    changed.push_back(spec.offset);
                }
            }
        });
    }
}

std::span<const std::uint8_t> FieldForm::bytesOf(const GeneRecord& gene) const
{
    // Header layouts count offsets from the header's start and see only its first
    // GeneHeaderSize(version) bytes. Other layouts use the whole data.
    if (m_layout.bytes == FieldBytes::Header)
        return std::span(gene.header).first(GeneHeaderSize(m_version));
    return gene.data;
}

void FieldForm::load(const GeneRecord& gene)
{
    const std::span<const std::uint8_t> bytes = bytesOf(gene);
    // Taken before any control is shown; the dependent-list handlers compare with this copy.
    m_stored.assign(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        FieldControl* control = m_controls[i].get();
        const FieldSpec& spec = control->spec();
        // Checking the offset first keeps the subtraction from wrapping. With 10 bytes, a 2-byte
        // field at offset 9 has 2 > 1 and is absent; at offset 8 it is present.
        const bool present = existsInVersion(spec) && spec.offset <= bytes.size() &&
                             spec.width() <= bytes.size() - spec.offset;
        control->setPresent(present);
        // Filling and showing fire no handlers during load, so no dependent list is refilled
        // halfway through.
        QSignalBlocker blocker(ComboOf(*control));
        // Dependent lists are filled from the stored selector bytes rather than the selector
        // lists, which may not be loaded yet. A selector past the data counts as 0.
        if (spec.kind == FieldKind::DependentList) {
            std::vector<std::uint8_t> values;
            for (std::size_t selector = 0; selector < spec.selectorCount; ++selector) {
                const std::size_t at = spec.selectors[selector];
                values.push_back(at < m_stored.size() ? m_stored[at] : 0);
            }
            FillNameCombo(*ComboOf(*control), m_version, spec.chooser(values));
            FitPopupToEntries(*ComboOf(*control));
        }
        if (present) {
            control->show(bytes.subspan(spec.offset, spec.width()));
        } else {
            // Absent fields show zeros and stay disabled. collectWrites skips them, so their bytes
            // are never written.
            const std::vector<std::uint8_t> zeros(spec.width(), 0);
            control->show(zeros);
            setEnabled(i, false);
        }
    }
}

void FieldForm::applyAdvancedMode(bool advanced)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const FieldControl* control = m_controls[i].get();
        bool unlocked = true;
        switch (control->spec().lock) {
        case FieldLock::Never:
            break;
        case FieldLock::AdvancedMode:
            unlocked = advanced;
            break;
        case FieldLock::AdvancedModeV2Only:
            // Unlocked only in advanced mode, and only when the version has a mutation rate.
            unlocked = advanced && HasMutationRate(m_version);
            break;
        }
        // Absent fields stay disabled even in advanced mode.
        setEnabled(i, control->present() && unlocked);
    }
}

// A caption looks as enabled as its control.
void FieldForm::setEnabled(std::size_t index, bool enabled)
{
    m_controls[index]->widget()->setEnabled(enabled);
    if (QLabel* caption = m_captions[index])
        caption->setEnabled(enabled);
}

FieldWrites FieldForm::collectWrites() const
{
    FieldWrites writes;
    for (const auto& control : m_controls) {
        if (control->present())
            control->addTo(writes);
    }
    return writes;
}

void FieldForm::applyWrites(GeneRecord& gene, bool& changed, const FieldWrites& writes) const
{
    // The map yields ascending offsets, so writes go in offset order.
    for (const auto& [offset, bytes] : writes) {
        // A header entry stores only its first byte. Data entries store one byte or a run, as
        // their size says.
        if (m_layout.bytes == FieldBytes::Header)
            SetGeneHeaderByte(gene, changed, bytes[0], offset);
        else if (bytes.size() == 1)
            SetGeneDataByte(gene, changed, bytes[0], offset);
        else
            SetGeneDataBytes(gene, changed, bytes, offset);
    }
}

void FieldForm::store(GeneRecord& gene, bool& changed) const
{
    applyWrites(gene, changed, collectWrites());
}

QWidget* FieldForm::control(std::size_t offset) const
{
    // The first control whose field starts at the offset, so of bit fields sharing a byte, the
    // first one built.
    for (const auto& control : m_controls) {
        if (control->spec().offset == offset)
            return control->widget();
    }
    return nullptr;
}

QComboBox* FieldForm::list(std::size_t offset) const
{
    for (const auto& control : m_controls) {
        if (control->spec().offset == offset) {
            // A non-combo control at the same offset is passed over, and the search goes on.
            if (QComboBox* combo = ComboOf(*control))
                return combo;
        }
    }
    return nullptr;
}

ByteSlider* FieldForm::slider(std::size_t offset) const
{
    for (const auto& control : m_controls) {
        if (control->spec().offset == offset) {
            // A control at the offset that is not a slider is passed over, and the search goes on.
            if (ByteSlider* slider = SliderOf(*control))
                return slider;
        }
    }
    return nullptr;
}

} // namespace hw::gui
