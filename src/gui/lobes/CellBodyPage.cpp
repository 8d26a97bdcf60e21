/*
 * Builds the "Cell body" page from the schema's cell body fields plus three disabled unused-flag
 * boxes, the "Winner takes all" check box and a neurone state rule field, then loads them all from
 * the gene copy. The check box is handled apart from the schema: it is loaded by hand, disabled
 * when the gene lacks its byte, and its byte is written as 0 or 1 only after the user toggles it.
 * The state rule field is filled here but never written by store.
 */
#include "gui/lobes/CellBodyPage.h"

#include "gui/lobes/StateRuleField.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// What the page's own fields do.
constexpr const char* kWinnerHelp = QT_TRANSLATE_NOOP(
    "hw::gui::CellBodyPage",
    "When checked, only the cell with the strongest state in the lobe fires; the others rest.");
constexpr const char* kUnusedFlagHelp =
    QT_TRANSLATE_NOOP("hw::gui::CellBodyPage",
                      "A flag the game does not use: shown for completeness, never set or read.");
constexpr const char* kNeuroneRuleHelp =
    QT_TRANSLATE_NOOP("hw::gui::CellBodyPage",
                      "The state rule that works out each cell's new state from its inputs, its "
                      "state and the threshold, every tick.");

// Translates under the page's context, the same one the help strings above were marked with, so
// their translations are found; What's This reuses the already translated tool tip.
void SetHelp(QWidget& field, const char* help)
{
    field.setToolTip(QCoreApplication::translate("hw::gui::CellBodyPage", help));
    field.setWhatsThis(field.toolTip());
}

} // namespace

CellBodyPage::CellBodyPage(EditorContext& context, const LobeLayout& layout)
    : LobePage(QStringLiteral("Cell body"), tr("Cell body"), context, layout)
{
    // Must come before makeFieldGroup, which gathers only the controls that makeFields has already
    // built for the named group.
    makeFields(LobePageKind::CellBody);
    m_winner = new QCheckBox(tr("Winner takes all"), this);
    m_winner->setObjectName(QStringLiteral("Winner takes all"));
    SetHelp(*m_winner, kWinnerHelp);

    QGroupBox* dynamics = makeFieldGroup("Cell body dynamics");

    // Flags the game does not use; shown for completeness, never set or read.
    auto* unused = new QGroupBox(tr("Unused flags"), this);
    auto* flags = new QHBoxLayout(unused);
    // Runs for 2, 3 and 4, giving three disabled boxes named "unused flag 2" to "unused flag 4";
    // none of them is loaded or stored.
    for (int flag = 2; flag <= 4; ++flag) {
        auto* box = new QCheckBox(tr("unused flag %1").arg(flag), unused);
        box->setObjectName(QStringLiteral("unused flag %1").arg(flag));
        SetHelp(*box, kUnusedFlagHelp);
        box->setEnabled(false);
        flags->addWidget(box);
    }
    flags->addStretch();

    auto* ruleGroup = new QGroupBox(tr("Neurone state rule"), this);
    auto* rule = new StateRuleField(tr("Edit"), QStringLiteral("Neurone state rule"),
                                    tr("Neurone state rule"), ruleGroup);
    SetHelp(*rule, kNeuroneRuleHelp);
    (new QHBoxLayout(ruleGroup))->addWidget(rule);

    auto* page = new QVBoxLayout(this);
    page->addWidget(dynamics);
    page->addWidget(unused);
    page->addWidget(m_winner);
    page->addWidget(ruleGroup);
    page->addStretch();

    // Loading after the layout is built means the captions from makeFieldGroup already exist, so
    // enableFor can grey them along with a control whose byte the gene lacks.
    loadFields();
    rule->setRule(version(), ruleAt(layout.neuroneRule));
    // byteAt reads a missing byte as 0, so a gene too short for the flag shows the box unchecked,
    // and the next line disables it.
    m_winner->setChecked(byteAt(layout.winnerTakesAll) != 0);
    m_winner->setEnabled(hasBytes(layout.winnerTakesAll));
    // Connected after the initial setChecked, so loading the byte does not itself count as a user
    // change.
    connect(m_winner, &QCheckBox::toggled, this, [this] { m_winnerChanged = true; });
}

void CellBodyPage::store()
{
    storeFields();
    // Example: a stored byte of 7 shows as checked and, untouched, stays 7; once toggled, the byte
    // becomes 1 or 0.
    if (m_winnerChanged)
        storeByte(m_winner->isChecked() ? 1 : 0, layout().winnerTakesAll);
}

} // namespace hw::gui
