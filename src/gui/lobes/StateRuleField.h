#pragma once

#include "core/genome/GenomeVersion.h"

#include <QWidget>

#include <cstdint>
#include <span>

class QLineEdit;
class QPushButton;

// A state rule on a lobe page: a button that opens the State rule dialog on the rule's bytes,
// and a read-only line with the rule's text, which changes only when the dialog ends with OK.
// The widget's object name is the dialog's title in English ("D0 Gain every state rule").
namespace hw::gui {

class StateRuleField : public QWidget {
    Q_OBJECT

public:
    // `name`: the object name; `title`: the dialog's title as shown. `suffix`, when given, stands
    // after the text ("> 0").
    StateRuleField(const QString& buttonText, const QString& name, const QString& title,
                   QWidget* parent, const QString& suffix = QString());

    // The rule bytes inside the gene being edited; an empty span (the gene is too short to hold
    // the rule) disables the field.
    void setRule(GenomeVersion version, std::span<std::uint8_t> rule);

    QPushButton* button() const { return m_button; }
    QLineEdit* text() const { return m_text; }

private:
    void edit();
    void showRule();

    QString m_title;
    GenomeVersion m_version = 0;
    std::span<std::uint8_t> m_rule;
    QPushButton* m_button;
    QLineEdit* m_text;
};

} // namespace hw::gui
