#pragma once

#include "core/genome/GenomeVersion.h"

#include <QDialog>

#include <cstdint>
#include <span>
#include <vector>

class QComboBox;

// The State rule dialog: one drop-down of the 256 token labels per rule byte (8 in V1, 12 in
// V2). Everything after the first "<end>" is "<end>" and disabled; the drop-down holding that
// "<end>" stays enabled, so picking another token there opens the next one. OK stores the
// selections into the rule, so bytes after the first <end> become 00; Cancel leaves it alone.
namespace hw::gui {

class StateRuleDialog : public QDialog {
    Q_OBJECT

public:
    // `rule` must hold StateRuleLength(version) bytes.
    StateRuleDialog(QWidget* parent, const QString& title, GenomeVersion version,
                    std::span<std::uint8_t> rule);

    void accept() override;

private:
    void applyEndRule();

    std::span<std::uint8_t> m_rule;
    std::vector<QComboBox*> m_tokens;
};

// Edits a rule in place. Returns 1 when the dialog ended with OK (the rule then holds the
// selections), 2 with Cancel, -1 when it cannot run: a version other than 1 or 2, or fewer rule
// bytes than the version's rule length.
int EditStateRule(QWidget* parent, const QString& title, GenomeVersion version,
                  std::span<std::uint8_t> rule);

} // namespace hw::gui
