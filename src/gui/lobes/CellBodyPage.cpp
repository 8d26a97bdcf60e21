#include "gui/lobes/CellBodyPage.h"

#include "gui/lobes/StateRuleField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// What the page's own fields do.
constexpr const char* kWinnerHelp =
    "When checked, only the cell with the strongest state in the lobe fires; the others rest.";
constexpr const char* kUnusedFlagHelp =
    "A flag the game does not use: shown for completeness, never set or read.";
constexpr const char* kNeuroneRuleHelp =
    "The state rule that works out each cell's new state from its inputs, its state and the "
    "threshold, every tick.";

void SetHelp(QWidget& field, const char* help)
{
    field.setToolTip(QString::fromLatin1(help));
    field.setWhatsThis(field.toolTip());
}

} // namespace

CellBodyPage::CellBodyPage(EditorContext& context, const LobeLayout& layout)
    : LobePage(QStringLiteral("Cell body"), context, layout)
{
    makeFields(LobePageKind::CellBody);
    m_winner = new QCheckBox(QStringLiteral("Winner takes all"), this);
    m_winner->setObjectName(m_winner->text());
    SetHelp(*m_winner, kWinnerHelp);

    QGroupBox* dynamics = makeFieldGroup("Cell body dynamics");

    // Flags the game does not use; shown for completeness, never set or read.
    auto* unused = new QGroupBox(QStringLiteral("Unused flags"), this);
    auto* flags = new QHBoxLayout(unused);
    for (int flag = 2; flag <= 4; ++flag) {
        auto* box = new QCheckBox(QStringLiteral("unused flag %1").arg(flag), unused);
        box->setObjectName(box->text());
        SetHelp(*box, kUnusedFlagHelp);
        box->setEnabled(false);
        flags->addWidget(box);
    }
    flags->addStretch();

    auto* ruleGroup = new QGroupBox(QStringLiteral("Neurone state rule"), this);
    auto* rule =
        new StateRuleField(QStringLiteral("Edit"), QStringLiteral("Neurone state rule"), ruleGroup);
    SetHelp(*rule, kNeuroneRuleHelp);
    (new QHBoxLayout(ruleGroup))->addWidget(rule);

    auto* page = new QVBoxLayout(this);
    page->addWidget(dynamics);
    page->addWidget(unused);
    page->addWidget(m_winner);
    page->addWidget(ruleGroup);
    page->addStretch();

    loadFields();
    rule->setRule(version(), ruleAt(layout.neuroneRule));
    m_winner->setChecked(byteAt(layout.winnerTakesAll) != 0);
    m_winner->setEnabled(hasBytes(layout.winnerTakesAll));
    connect(m_winner, &QCheckBox::toggled, this, [this] { m_winnerChanged = true; });
}

void CellBodyPage::store()
{
    storeFields();
    if (m_winnerChanged)
        storeByte(m_winner->isChecked() ? 1 : 0, layout().winnerTakesAll);
}

} // namespace hw::gui
