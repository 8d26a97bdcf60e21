/*
 * Builds one dendrite type's dynamics page: the schema fields for atrophy, consolidation and
 * strength amounts, plus a StateRuleField for each rule the type's layout block has. The rule
 * fields go into a vector indexed by DendriteRule value, with a null slot for each rule the block
 * lacks, so later code picks them by enum value. The strength group pairs each amount with the
 * rule that decides when it applies; the remaining rules stack below with buttons of one width.
 * store writes only the schema fields.
 */
#include "gui/lobes/DendriteDynamicsPage.h"

#include "gui/lobes/StateRuleField.h"
#include "gui/platform/Translations.h"

#include <QCoreApplication>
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

// A rule's button caption, the name in its dialog's title ("D0 <name> state rule") and what the
// rule does (its help); shown through Text().
struct RuleField {
    DendriteRule rule;
    const char* button;
    const char* name;
    const char* help;
};
// The page indexes the vector built from this table by DendriteRule value, so entry i here must be
// the rule whose value is i.
constexpr RuleField kRules[] = {
    {DendriteRule::GainEvery, QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "if"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Gain every"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that decides when a dendrite gains strength: the gain "
                       "applies while it comes out above 0.")},
    {DendriteRule::LooseEvery, QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "if"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Loose every"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that decides when a dendrite loses strength: the loss "
                       "applies while it comes out above 0.")},
    {DendriteRule::Susceptibility,
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Susceptibility"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Susceptibility"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that makes a dendrite ready to be reinforced, from the "
                       "cell's and the dendrite's states.")},
    {DendriteRule::Reinforcement,
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Reinforcement"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Reinforcement"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that reinforces a susceptible dendrite, usually from reward "
                       "and punishment.")},
    {DendriteRule::Forward, QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Forward"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "forward"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that gives the signal a dendrite passes from its source "
                       "cell to its cell.")},
    {DendriteRule::Backward, QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "Backward"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage", "backward"),
     QT_TRANSLATE_NOOP("hw::gui::DendriteDynamicsPage",
                       "The state rule that works back from the cell to the dendrite's source "
                       "cell.")},
};

// Uses the page's translation context, matching the QT_TRANSLATE_NOOP marks in kRules.
QString Text(const char* text)
{
    return QCoreApplication::translate("hw::gui::DendriteDynamicsPage", text);
}

// The page's object name, and its title on the tab.
QString PageName(std::size_t dendrite)
{
    // Left untranslated so object names do not change with the language; for dendrite 1 this gives
    // "D1 dynamics".
    return QStringLiteral("D%1 dynamics").arg(dendrite);
}

QString PageTitle(std::size_t dendrite)
{
    return QCoreApplication::translate("hw::gui::DendriteDynamicsPage", "D%1 dynamics")
        .arg(dendrite);
}

} // namespace

DendriteDynamicsPage::DendriteDynamicsPage(EditorContext& context, const LobeLayout& layout,
                                           std::size_t dendrite)
    : LobePage(PageName(dendrite), PageTitle(dendrite), context, layout),
      m_block(layout.dendrites[dendrite].dynamics)
{
    makeFields(LobePageKind::DendriteDynamics, dendrite);
    // Loading before the groups are built still leaves captions matching their controls, because
    // makeCaption copies each control's enabled state when it makes the caption.
    loadFields();

    std::vector<StateRuleField*> rules;
    for (const RuleField& field : kRules) {
        // A rule the block lacks still takes a slot, as null, so every later rule keeps its index.
        if (!m_block.hasRule(field.rule)) {
            rules.push_back(nullptr);
            continue;
        }
        // Gain and loss rules are given "> 0", the condition under which their amounts apply;
        // every other rule gets an empty string.
        const bool conditional =
            field.rule == DendriteRule::GainEvery || field.rule == DendriteRule::LooseEvery;
        auto* rule = new StateRuleField(
            Text(field.button),
            QStringLiteral("D%1 %2 state rule").arg(dendrite).arg(QLatin1String(field.name)),
            tr("D%1 %2 state rule").arg(dendrite).arg(Text(field.name)), this,
            conditional ? QStringLiteral("> 0") : QString());
        // ruleAt hands an empty span to the field when the gene ends before the rule's last byte.
        rule->setRule(version(), ruleAt(m_block.rule(field.rule)));
        rule->setToolTip(Text(field.help));
        rule->setWhatsThis(rule->toolTip());
        rules.push_back(rule);
    }

    QGroupBox* atrophy = makeFieldGroup("Atrophy and consolidation");

    // Each amount ("Gain every", then "Loose every") with, below it, the rule that decides when
    // it applies.
    const char* const strengthGroup = "Strength adjustment";
    auto* strength = new QGroupBox(FieldText(strengthGroup), this);
    auto* adjustment = new QGridLayout(strength);
    int row = 0;
    // The index starts at GainEvery and moves on once per amount found, so the first amount in the
    // schema's "Strength adjustment" group pairs with "Gain every" and the second with "Loose
    // every". Each amount takes two grid rows: caption and control on row n, its rule on row n + 1
    // under the control.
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
    // From Susceptibility to the end of the vector; null slots, such as Forward and Backward when
    // the block lacks them, are skipped.
    for (auto r = static_cast<std::size_t>(DendriteRule::Susceptibility); r < rules.size(); ++r) {
        if (rules[r] != nullptr) {
            others->addWidget(rules[r]);
            buttons.push_back(rules[r]->button());
        }
    }
    // Example: size hints of 110, 90 and 95 pixels give every button a minimum width of 110.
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
    // The rule fields are not written here; only the schema fields are.
    storeFields();
}

} // namespace hw::gui
