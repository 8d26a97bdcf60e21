/*
 * Shows one drop-down per rule byte over a span of the caller's bytes, cut to the version's rule
 * length, and writes the selections back into that span only on OK. Each pick reruns the end rule,
 * which keeps every token after the first zero byte at zero and disabled. EditStateRule checks the
 * version and the span's length before building the dialog, because the constructor's first()
 * needs that many bytes.
 */
#include "gui/lobes/StateRuleDialog.h"

#include "core/catalogue/NameTable.h"
#include "core/lobes/StateRule.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/NameCombo.h"
#include "gui/platform/ModalRunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

namespace hw::gui {

StateRuleDialog::StateRuleDialog(QWidget* parent, const QString& title, GenomeVersion version,
                                 std::span<std::uint8_t> rule)
    : QDialog(parent), m_rule(rule.first(StateRuleLength(version)))
{
    setObjectName(QStringLiteral("stateRule"));
    setWindowTitle(title);

    auto* group = new QGroupBox(tr("State rule"), this);
    auto* column = new QVBoxLayout(group);
    for (std::size_t i = 0; i < m_rule.size(); ++i) {
        auto* token = new QComboBox(group);
        token->setObjectName(QStringLiteral("token%1").arg(i + 1));
        token->setMaxVisibleItems(20);
        FillNameCombo(*token, version, &StateRuleTokenNames);
        SelectComboByte(*token, m_rule[i]);
        connect(token, &QComboBox::activated, this, &StateRuleDialog::applyEndRule);
        column->addWidget(token);
        m_tokens.push_back(token);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &StateRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StateRuleDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    AddContextHelpKey(*this);

    // Run once here so that a rule read with tokens after a zero byte already shows them as zero
    // and disabled; the bytes themselves change only in accept.
    applyEndRule();
}

void StateRuleDialog::applyEndRule()
{
    const auto end = std::find_if(m_tokens.begin(), m_tokens.end(),
                                  [](const QComboBox* token) { return ComboByte(*token) == 0; });
    if (end == m_tokens.end())
        return;
    // Example with 8 tokens and a zero at index 2: indices 3 to 7 become zero and disabled.
    // Picking a nonzero token at index 2 moves the first zero to index 3, which is enabled again.
    // The first token can never be after the end, so it is skipped.
    for (auto it = m_tokens.begin() + 1; it != m_tokens.end(); ++it) {
        const bool afterEnd = it > end;
        if (afterEnd)
            SelectComboByte(**it, 0);
        (*it)->setEnabled(!afterEnd);
    }
}

void StateRuleDialog::accept()
{
    for (std::size_t i = 0; i < m_tokens.size(); ++i)
        m_rule[i] = ComboByte(*m_tokens[i]);
    QDialog::accept();
}

int EditStateRule(QWidget* parent, const QString& title, GenomeVersion version,
                  std::span<std::uint8_t> rule)
{
    if (!IsKnownGenomeVersion(version) || rule.size() < StateRuleLength(version))
        return -1;
    StateRuleDialog dialog(parent, title, version, rule);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 2;
}

} // namespace hw::gui
