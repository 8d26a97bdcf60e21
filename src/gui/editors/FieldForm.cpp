#include "editors/FieldForm.h"

#include "controls/ByteSlider.h"
#include "controls/NameCombo.h"
#include "editors/FieldControls.h"
#include "editors/GeneWriting.h"

#include <QComboBox>
#include <QFormLayout>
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
// field without a group goes straight into the container.
void FieldForm::buildControls(QWidget* container)
{
    auto* outer = new QVBoxLayout(container);
    QFormLayout* ungrouped = nullptr;
    std::map<std::string, QFormLayout*> groups;

    for (const FieldSpec& spec : m_layout.fields) {
        QFormLayout* form = nullptr;
        const std::string group = spec.group;
        if (group.empty()) {
            if (ungrouped == nullptr) {
                ungrouped = new QFormLayout;
                outer->addLayout(ungrouped);
            }
            form = ungrouped;
        } else if (auto found = groups.find(group); found != groups.end()) {
            form = found->second;
        } else {
            auto* box = new QGroupBox(QString::fromLatin1(spec.group), container);
            form = new QFormLayout(box);
            outer->addWidget(box);
            groups.emplace(group, form);
        }

        auto control = MakeFieldControl(spec, m_version, container);
        QWidget* widget = control->widget();
        widget->setObjectName(QStringLiteral("field_%1").arg(spec.offset) +
                              (spec.mask != 0 ? QStringLiteral("_%1").arg(spec.mask) : QString()));
        if (control->captionInside())
            form->addRow(widget);
        else
            form->addRow(QString::fromLatin1(spec.caption), widget);
        if (spec.versions == FieldVersions::V2Only && m_version != kGenomeV2)
            form->setRowVisible(widget, false);
        m_controls.push_back(std::move(control));
    }
    outer->addStretch();
}

// A dependent list is refilled when a field it follows changes, and then selects its stored
// value if every field it follows shows its stored value again, or else its first entry.
void FieldForm::connectDependentLists()
{
    for (auto& selector : m_controls) {
        QComboBox* combo = ComboOf(*selector);
        if (combo == nullptr)
            continue;
        const std::size_t offset = selector->spec().offset;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, offset] {
            std::vector<std::size_t> changed{offset};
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
                        const std::uint8_t value = ComboByte(*list(spec.selectors[i]));
                        values.push_back(value);
                        const std::size_t at = spec.selectors[i];
                        allStored = allStored && at < m_stored.size() && m_stored[at] == value;
                    }
                    QComboBox* dependent = ComboOf(*control);
                    QSignalBlocker blocker(dependent);
                    FillNameCombo(*dependent, m_version, spec.chooser(values));
                    const bool keep = allStored && spec.offset < m_stored.size();
                    SelectComboByte(*dependent, keep ? m_stored[spec.offset] : 0);
                    changed.push_back(spec.offset);
                }
            }
        });
    }
}

void FieldForm::load(const GeneRecord& gene)
{
    m_stored = gene.data;
    for (auto& control : m_controls) {
        const FieldSpec& spec = control->spec();
        const bool present = HasDataBytes(gene, spec.offset, spec.width());
        control->setPresent(present);
        QWidget* widget = control->widget();
        QSignalBlocker blocker(ComboOf(*control));
        if (spec.kind == FieldKind::DependentList) {
            std::vector<std::uint8_t> values;
            for (std::size_t i = 0; i < spec.selectorCount; ++i) {
                const std::size_t at = spec.selectors[i];
                values.push_back(at < m_stored.size() ? m_stored[at] : 0);
            }
            FillNameCombo(*ComboOf(*control), m_version, spec.chooser(values));
        }
        if (present) {
            control->show(std::span(gene.data).subspan(spec.offset, spec.width()));
        } else {
            const std::vector<std::uint8_t> zeros(spec.width(), 0);
            control->show(zeros);
            widget->setEnabled(false);
        }
    }
}

void FieldForm::applyAdvancedMode(bool advanced)
{
    for (auto& control : m_controls) {
        bool unlocked = true;
        switch (control->spec().lock) {
        case FieldLock::Never:
            break;
        case FieldLock::AdvancedMode:
            unlocked = advanced;
            break;
        case FieldLock::AdvancedModeV2Only:
            unlocked = advanced && m_version == kGenomeV2;
            break;
        }
        control->widget()->setEnabled(control->present() && unlocked);
    }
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

void FieldForm::applyWrites(GeneRecord& gene, bool& changed, const FieldWrites& writes)
{
    for (const auto& [offset, bytes] : writes) {
        if (bytes.size() == 1)
            SetGeneDataByte(gene, changed, bytes[0], offset);
        else
            SetGeneDataBytes(gene, changed, bytes, offset);
    }
}

QWidget* FieldForm::control(std::size_t offset) const
{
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
            if (ByteSlider* slider = SliderOf(*control))
                return slider;
        }
    }
    return nullptr;
}

} // namespace hw::gui
