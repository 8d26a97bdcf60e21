#include "lobes/DendriteDynamicsPage.h"

#include "lobes/StateRuleField.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hw::gui {
namespace {

// A rule's button caption and the name in its dialog's title ("D0 <name> state rule").
struct RuleField {
    DendriteRule rule;
    const char* button;
    const char* name;
};
constexpr RuleField kRules[] = {
    {DendriteRule::GainEvery, "if", "Gain every"},
    {DendriteRule::LooseEvery, "if", "Loose every"},
    {DendriteRule::Susceptibility, "Susceptibility", "Susceptibility"},
    {DendriteRule::Reinforcement, "Reinforcement", "Reinforcement"},
    {DendriteRule::Forward, "Forward", "forward"},
    {DendriteRule::Backward, "Backward", "backward"},
};

QString PageTitle(std::size_t dendrite)
{
    return QStringLiteral("D%1 dynamics").arg(dendrite);
}

} // namespace

DendriteDynamicsPage::DendriteDynamicsPage(EditorContext& context, const LobeLayout& layout,
                                           std::size_t dendrite)
    : LobePage(PageTitle(dendrite), context, layout), m_block(layout.dendrites[dendrite].dynamics)
{
    makeFields(LobePageKind::DendriteDynamics, dendrite);
    loadFields();

    std::vector<StateRuleField*> rules;
    for (const RuleField& field : kRules) {
        if (!m_block.hasRule(field.rule)) {
            rules.push_back(nullptr);
            continue;
        }
        const bool conditional =
            field.rule == DendriteRule::GainEvery || field.rule == DendriteRule::LooseEvery;
        auto* rule = new StateRuleField(
            QString::fromLatin1(field.button),
            QStringLiteral("D%1 %2 state rule").arg(dendrite).arg(QLatin1String(field.name)), this,
            conditional ? QStringLiteral("> 0") : QString());
        rule->setRule(version(), ruleAt(m_block.rule(field.rule)));
        rules.push_back(rule);
    }

    QGroupBox* atrophy = makeFieldGroup("Atrophy and consolidation");

    // Each amount ("Gain every", then "Loose every") with, below it, the rule that decides when
    // it applies.
    const char* const strengthGroup = "Strength adjustment";
    auto* strength = new QGroupBox(QString::fromLatin1(strengthGroup), this);
    auto* adjustment = new QGridLayout(strength);
    int row = 0;
    auto rule = static_cast<std::size_t>(DendriteRule::GainEvery);
    for (const LobeFieldSpec& amount : LobeFields()) {
        if (amount.page != LobePageKind::DendriteDynamics ||
            std::strcmp(amount.group, strengthGroup) != 0)
            continue;
        adjustment->addWidget(makeCaption(amount.controlName(), strength), row, 0);
        adjustment->addWidget(field<QWidget>(amount.controlName()), row++, 1);
        adjustment->addWidget(rules[rule++], row++, 1);
    }

    // The remaining rules, their buttons of one width so that the texts line up.
    auto* others = new QVBoxLayout;
    std::vector<QPushButton*> buttons;
    for (auto r = static_cast<std::size_t>(DendriteRule::Susceptibility); r < rules.size(); ++r) {
        if (rules[r] != nullptr) {
            others->addWidget(rules[r]);
            buttons.push_back(rules[r]->button());
        }
    }
    int buttonWidth = 0;
    for (const QPushButton* button : buttons)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton* button : buttons)
        button->setMinimumWidth(buttonWidth);

    auto* page = new QVBoxLayout(this);
    page->addWidget(atrophy);
    page->addWidget(strength);
    page->addLayout(others);
    page->addStretch();
}

void DendriteDynamicsPage::store()
{
    storeFields();
}

} // namespace hw::gui
