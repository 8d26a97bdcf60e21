/*
 * Pairs a button with a read-only line for one rule. setRule points the field at bytes inside the
 * gene, the button edits those bytes in place through EditStateRule, and the line is redrawn from
 * them after OK.
 */
#include "gui/lobes/StateRuleField.h"

#include "core/lobes/StateRule.h"
#include "gui/lobes/StateRuleDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hw::gui {

StateRuleField::StateRuleField(const QString& buttonText, const QString& name, const QString& title,
                               QWidget* parent, const QString& suffix)
    : QWidget(parent), m_title(title), m_button(new QPushButton(buttonText, this)),
      m_text(new QLineEdit(this))
{
    setObjectName(name);
    m_button->setObjectName(QStringLiteral("edit"));
    // Keeps the button from becoming the dialog's default when it has focus, so Enter still goes
    // to the dialog's default button.
    m_button->setAutoDefault(false);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setReadOnly(true);
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    layout->addWidget(m_text, 1);
    if (!suffix.isEmpty())
        layout->addWidget(new QLabel(suffix, this));
    connect(m_button, &QPushButton::clicked, this, &StateRuleField::edit);
}

void StateRuleField::setRule(GenomeVersion version, std::span<std::uint8_t> rule)
{
    m_version = version;
    m_rule = rule;
    // The span is a view, not a copy: the bytes must stay alive for as long as the field shows or
    // edits them.
    setEnabled(!rule.empty());
    showRule();
}

void StateRuleField::edit()
{
    if (EditStateRule(this, m_title, m_version, m_rule) == 1)
        showRule();
}

void StateRuleField::showRule()
{
    const QString text = QString::fromStdString(FormatStateRule(m_version, m_rule));
    m_text->setText(text);
    m_text->setCursorPosition(0);
    // A long rule does not fit the line; its tip shows it whole.
    m_text->setToolTip(text);
}

} // namespace hw::gui
