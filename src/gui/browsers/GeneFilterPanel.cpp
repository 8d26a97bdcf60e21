#include "gui/browsers/GeneFilterPanel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "gui/browsers/DialogUnits.h"
#include "gui/state/AppState.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace hw::gui {

// One radio button: its choice, object name, label (the editor's words marked for translation;
// replaced by the catalogue's for gene types and sub types) and place in its group's grid.
struct FilterRadioTemplate {
    int choice;
    const char* name;
    const char* label;
    int column; // of two
    int row;
    bool halfWidth = false; // one column wide; otherwise up to the group's right edge
};

// A group box (its title marked for translation) and its radios, in dialog units.
struct FilterGroupTemplate {
    const char* name;
    const char* title;
    int x;
    int y;
    int width;
    int height;
    std::span<const FilterRadioTemplate> radios;
};

namespace {

// The radio grid inside a group box: the first row sits below the box's title.
constexpr int kRadioLeft = 6;
constexpr int kRadioTop = 13;
constexpr int kRadioPitch = 10;
constexpr int kRadioHeight = 10;
constexpr int kRadioColumnWidth = 52;

// The four groups: gene type above sub type on the left, sex dependence above active since
// next to them.
constexpr int kTypeX = 3;
constexpr int kTypeWidth = 112;
constexpr int kSexX = kTypeX + kTypeWidth + 3;
constexpr int kSexWidth = 70;
constexpr int kUpperY = 4;
constexpr int kUpperHeight = 84;
constexpr int kLowerY = kUpperY + kUpperHeight + 2;
constexpr int kLowerHeight = 124;

// A radio button's id in its button group is the value of its choice.
template <class Choices> constexpr int Choice(Choices choice)
{
    return static_cast<int>(choice);
}

const FilterRadioTemplate kTypeRadios[] = {
    {Choice(TypeChoice::Type0), "type0",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "00 gene type"), 0, 0},
    {Choice(TypeChoice::Type1), "type1",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "01 gene type"), 0, 1},
    {Choice(TypeChoice::Type2), "type2",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "02 gene type"), 0, 2},
    {Choice(TypeChoice::Type3), "type3",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "03 gene type"), 0, 3},
    {Choice(TypeChoice::Unknown), "typeUnknown",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "unknown"), 0, 4, true},
    {Choice(TypeChoice::All), "typeAll", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "all"), 0, 5,
     true},
    {Choice(TypeChoice::Selected), "typeSelected",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "selected"), 0, 6, true},
    {Choice(TypeChoice::Found), "typeFound", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "found"),
     1, 4, true},
    {Choice(TypeChoice::Injected), "typeInjected",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "injected"), 1, 5, true},
    {Choice(TypeChoice::Modified), "typeModified",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "modified"), 1, 6, true},
};

const FilterRadioTemplate kSubtypeRadios[] = {
    {Choice(SubtypeChoice::Sub0), "subtype0",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "00 sub type"), 0, 0},
    {Choice(SubtypeChoice::Sub1), "subtype1",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "01 sub type"), 0, 1},
    {Choice(SubtypeChoice::Sub2), "subtype2",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "02 sub type"), 0, 2},
    {Choice(SubtypeChoice::Sub3), "subtype3",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "03 sub type"), 0, 3},
    {Choice(SubtypeChoice::Sub4), "subtype4",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "04 sub type"), 0, 4},
    {Choice(SubtypeChoice::Sub5), "subtype5",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "05 sub type"), 0, 5},
    {Choice(SubtypeChoice::Sub6), "subtype6",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "06 sub type"), 0, 6},
    {Choice(SubtypeChoice::Sub7), "subtype7",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "07 sub type"), 0, 7},
    {Choice(SubtypeChoice::Unknown), "subtypeUnknown",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "unknown"), 0, 8},
    {Choice(SubtypeChoice::All), "subtypeAll", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "all"),
     0, 9},
    {Choice(SubtypeChoice::Selected), "subtypeSelected",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "selected"), 0, 10},
};

// The sex and life stage labels are the entries of the name tables, the game's own words: they are
// not marked for translation and read the same in every language.
const FilterRadioTemplate kSexRadios[] = {
    {Choice(SexChoice::None), "sex0", "00 none", 0, 0},
    {Choice(SexChoice::Male), "sex1", "01 male", 0, 1},
    {Choice(SexChoice::Female), "sex2", "02 female", 0, 2},
    {Choice(SexChoice::Both), "sex3", "03 both", 0, 3},
    {Choice(SexChoice::All), "sexAll", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "all"), 0, 5},
};

const FilterRadioTemplate kStageRadios[] = {
    {Choice(StageChoice::Embryo), "stage0", "00 embryo", 0, 0},
    {Choice(StageChoice::Child), "stage1", "01 child", 0, 1},
    {Choice(StageChoice::Puberty), "stage2", "02 puberty", 0, 2},
    {Choice(StageChoice::Young), "stage3", "03 young", 0, 3},
    {Choice(StageChoice::Adulthood), "stage4", "04 adulthood", 0, 4},
    {Choice(StageChoice::OldAge), "stage5", "05 old age", 0, 5},
    {Choice(StageChoice::Senility), "stage6", "06 senility", 0, 6},
    {Choice(StageChoice::Unknown), "stageUnknown",
     QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "unknown"), 0, 8},
    {Choice(StageChoice::All), "stageAll", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "all"), 0,
     9},
};

const FilterGroupTemplate kTypeGroup{
    "geneTypeGroup", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "Gene type"),
    kTypeX,          kUpperY,
    kTypeWidth,      kUpperHeight,
    kTypeRadios};
const FilterGroupTemplate kSubtypeGroup{
    "subtypeGroup", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "Gene sub type"),
    kTypeX,         kLowerY,
    kTypeWidth,     kLowerHeight,
    kSubtypeRadios};
const FilterGroupTemplate kSexGroup{
    "sexGroup", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "Sex dependence"),
    kSexX,      kUpperY,
    kSexWidth,  kUpperHeight,
    kSexRadios};
const FilterGroupTemplate kStageGroup{
    "stageGroup", QT_TRANSLATE_NOOP("hw::gui::GeneFilterPanel", "Active since"),
    kSexX,        kLowerY,
    kSexWidth,    kLowerHeight,
    kStageRadios};

// The radio buttons of the gene types and sub types come first in their groups.
constexpr int kTypeRadioCount = 4;
constexpr int kSubtypeRadioCount = 8;

} // namespace

GeneFilterPanel::GeneFilterPanel(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("geneFilters"));
    m_type = makeGroup(kTypeGroup);
    m_subtype = makeGroup(kSubtypeGroup);
    m_sex = makeGroup(kSexGroup);
    m_stage = makeGroup(kStageGroup);
    connect(m_type.buttons, &QButtonGroup::idClicked, this, &GeneFilterPanel::typeClicked);
    connect(m_subtype.buttons, &QButtonGroup::idClicked, this, &GeneFilterPanel::subtypeClicked);
    connect(m_sex.buttons, &QButtonGroup::idClicked, this, &GeneFilterPanel::sexClicked);
    connect(m_stage.buttons, &QButtonGroup::idClicked, this, &GeneFilterPanel::stageClicked);
    const QRect extent = DialogUnitsToPixels(0, 0, kSexX + kSexWidth, kLowerY + kLowerHeight);
    // The panel keeps its size when the window grows; the list takes the room.
    setFixedSize(extent.size());
}

GeneFilterPanel::Group GeneFilterPanel::makeGroup(const FilterGroupTemplate& group)
{
    Group made;
    made.box = new QGroupBox(tr(group.title), this);
    made.box->setObjectName(QString::fromLatin1(group.name));
    PlaceInDialogUnits(*made.box, group.x, group.y, group.width, group.height);
    // The group's choice is kept here, not by the buttons: a group may show no checked radio.
    made.buttons = new QButtonGroup(made.box);
    made.buttons->setExclusive(false);
    for (const FilterRadioTemplate& radio : group.radios) {
        auto* button = new QRadioButton(tr(radio.label), made.box);
        button->setObjectName(QString::fromLatin1(radio.name));
        button->setAutoExclusive(false);
        const int left = kRadioLeft + radio.column * kRadioColumnWidth;
        const int width = radio.halfWidth ? kRadioColumnWidth - 2 : group.width - left - 3;
        PlaceInDialogUnits(*button, left, kRadioTop + radio.row * kRadioPitch, width, kRadioHeight);
        made.buttons->addButton(button, radio.choice);
        button->installEventFilter(this);
    }
    return made;
}

void GeneFilterPanel::checkOnly(const Group& group, int choice)
{
    const QList<QAbstractButton*> buttons = group.buttons->buttons();
    for (QAbstractButton* button : buttons)
        button->setChecked(group.buttons->id(button) == choice);
    // Tab stops at one radio per group: the checked one, or the first shown when none is.
    QAbstractButton* stop = group.buttons->button(choice);
    if (stop == nullptr || stop->isHidden()) {
        const auto shown = std::find_if(buttons.begin(), buttons.end(),
                                        [](const QAbstractButton* b) { return !b->isHidden(); });
        stop = shown != buttons.end() ? *shown : nullptr;
    }
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The arrow keys move among the shown radios of a group, in their order and round at the ends,
// and choose the radio they move to, as a click does.
bool GeneFilterPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* radio = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::KeyPress || radio == nullptr || radio->group() == nullptr)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
        step = 1;
    else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
        step = -1;
    if (step == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);

    QList<QAbstractButton*> shown;
    for (QAbstractButton* button : radio->group()->buttons()) {
        if (!button->isHidden() && button->isEnabled())
            shown << button;
    }
    const auto at = shown.indexOf(radio);
    if (at < 0 || shown.size() < 2)
        return true;
    const auto count = shown.size();
    QAbstractButton* next = shown[(at + step + count) % count];
    next->setFocus(Qt::TabFocusReason);
    if (!next->isChecked())
        next->click();
    return true;
}

int GeneFilterPanel::labelFromCatalogue(const Group& group, int count, bool subtypes)
{
    int first = -1;
    const auto type = static_cast<std::uint8_t>(m_state.filter.type);
    for (int code = 0; code < count; ++code) {
        QAbstractButton* button = group.buttons->button(code);
        const auto label =
            subtypes ? DescribeGeneSubtype(m_version, type, static_cast<std::uint8_t>(code))
                     : DescribeGeneType(m_version, static_cast<std::uint8_t>(code));
        if (label) {
            button->setText(QString::fromStdString(*label));
            if (first < 0)
                first = code;
        }
        button->setVisible(label.has_value());
    }
    return first;
}

void GeneFilterPanel::reset(GenomeVersion version)
{
    BusyScope busy(m_state);
    m_version = version;
    GeneFilter& filter = m_state.filter;
    filter.sex = SexChoice::None;
    filter.stage = StageChoice::Embryo;
    const int firstType = labelFromCatalogue(m_type, kTypeRadioCount, false);
    filter.type = firstType < 0 ? TypeChoice::None : static_cast<TypeChoice>(firstType);
    checkOnly(m_type, Choice(filter.type));
    refreshSubtypes();
}

void GeneFilterPanel::refreshSubtypes()
{
    BusyScope busy(m_state);
    GeneFilter& filter = m_state.filter;
    filter.subtype = SubtypeChoice::None;
    if (IsGeneType(filter.type)) {
        const int first = labelFromCatalogue(m_subtype, kSubtypeRadioCount, true);
        if (first >= 0)
            filter.subtype = static_cast<SubtypeChoice>(first);
        checkOnly(m_subtype, Choice(filter.subtype));
        m_subtype.box->show();
    } else {
        m_subtype.box->hide();
    }
    refreshSex();
}

void GeneFilterPanel::refreshSex()
{
    BusyScope busy(m_state);
    m_sex.box->setVisible(!ChoosesByFlag(m_state.filter));
    checkOnly(m_sex, Choice(m_state.filter.sex));
    refreshStage();
}

void GeneFilterPanel::refreshStage()
{
    BusyScope busy(m_state);
    m_stage.box->setVisible(!ChoosesByFlag(m_state.filter));
    checkOnly(m_stage, Choice(m_state.filter.stage));
    Q_EMIT refreshRequested();
}

// A click on the radio of another choice, while nothing else is being updated, takes that
// choice; the buttons then show the group's choice whatever the click did to them.
void GeneFilterPanel::typeClicked(int choice)
{
    const bool takes = m_state.busyDepth == 0 && choice != Choice(m_state.filter.type);
    if (takes)
        m_state.filter.type = static_cast<TypeChoice>(choice);
    checkOnly(m_type, Choice(m_state.filter.type));
    if (takes)
        refreshSubtypes();
}

void GeneFilterPanel::subtypeClicked(int choice)
{
    const bool takes = m_state.busyDepth == 0 && choice != Choice(m_state.filter.subtype);
    if (takes)
        m_state.filter.subtype = static_cast<SubtypeChoice>(choice);
    checkOnly(m_subtype, Choice(m_state.filter.subtype));
    if (takes)
        refreshSex();
}

void GeneFilterPanel::sexClicked(int choice)
{
    const bool takes = m_state.busyDepth == 0 && choice != Choice(m_state.filter.sex);
    if (takes)
        m_state.filter.sex = static_cast<SexChoice>(choice);
    checkOnly(m_sex, Choice(m_state.filter.sex));
    if (takes)
        refreshStage();
}

void GeneFilterPanel::stageClicked(int choice)
{
    const bool takes = m_state.busyDepth == 0 && choice != Choice(m_state.filter.stage);
    if (takes)
        m_state.filter.stage = static_cast<StageChoice>(choice);
    checkOnly(m_stage, Choice(m_state.filter.stage));
    if (takes)
        Q_EMIT refreshRequested();
}

} // namespace hw::gui
