#include "lobes/DendriteDynamicsPage.h"

#include "controls/ByteSlider.h"
#include "lobes/StateRuleField.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace hw::gui {
namespace {

struct SliderField {
    const char* caption;
    std::size_t DendriteDynamicsLayout::*offset;
    bool fastToSlow; // the atrophy and consolidation rates read "fast" ... "slow"
};
constexpr SliderField kSliders[] = {
    {"Relax susceptibility", &DendriteDynamicsLayout::relaxSusceptibility, true},
    {"Relax STW", &DendriteDynamicsLayout::relaxStw, true},
    {"LTW Gain rate", &DendriteDynamicsLayout::ltwGainRate, true},
    {"Gain every", &DendriteDynamicsLayout::gainEvery, false},
    {"Loose every", &DendriteDynamicsLayout::looseEvery, false},
};
constexpr std::size_t kGainEverySlider = 3;
constexpr std::size_t kLooseEverySlider = 4;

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
    static_assert(std::size(kSliders) == std::tuple_size_v<decltype(m_sliders)>);
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const bool rate = kSliders[i].fastToSlow;
        m_sliders[i] = MakeLobeSlider(QString::fromLatin1(kSliders[i].caption), this,
                                      rate ? QStringLiteral("fast") : QString(),
                                      rate ? QStringLiteral("slow") : QString());
        loadByte(*m_sliders[i], m_block.*kSliders[i].offset);
    }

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

    auto* atrophy = new QGroupBox(QStringLiteral("Atrophy and consolidation"), this);
    auto* rates = new QFormLayout(atrophy);
    for (std::size_t i = 0; i < kGainEverySlider; ++i)
        rates->addRow(m_sliders[i]->objectName(), m_sliders[i]);

    // Each amount with, below it, the rule that decides when it applies.
    auto* strength = new QGroupBox(QStringLiteral("Strength adjustment"), this);
    auto* adjustment = new QGridLayout(strength);
    const std::pair<std::size_t, DendriteRule> amounts[] = {
        {kGainEverySlider, DendriteRule::GainEvery}, {kLooseEverySlider, DendriteRule::LooseEvery}};
    int row = 0;
    for (const auto& [slider, rule] : amounts) {
        adjustment->addWidget(new QLabel(m_sliders[slider]->objectName(), strength), row, 0);
        adjustment->addWidget(m_sliders[slider], row++, 1);
        adjustment->addWidget(rules[static_cast<std::size_t>(rule)], row++, 1);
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
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        storeByte(*m_sliders[i], m_block.*kSliders[i].offset);
}

} // namespace hw::gui
