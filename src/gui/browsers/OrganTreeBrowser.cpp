#include "gui/browsers/OrganTreeBrowser.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/organs/OrganMap.h"
#include "core/organs/OrganSummary.h"
#include "gui/browsers/GeneView.h"
#include "gui/browsers/OrganTreeModel.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/state/AppState.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_map>

namespace hw::gui {
namespace {

// A gene's words begin with its type and sub type, which its place under an organ already says;
// what tells the genes of an organ apart is at the end, so the middle gives way.
class MiddleElidingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

// For each gene that acts in an organ, the organ gene it acts in (nullptr: before every organ).
using OrganOfGenes = std::unordered_map<const GeneRecord*, const GeneRecord*>;

OrganOfGenes MapOrganOfGenes(const Genome& genome)
{
    OrganOfGenes organs;
    const auto map = MapOrgans(genome);
    if (!map)
        return organs;
    for (std::size_t index : map->beforeFirstOrgan) {
        if (ActsInOrgan(genome.gene(index)))
            organs.emplace(&genome.gene(index), nullptr);
    }
    for (const Organ& organ : map->organs) {
        for (std::size_t index : organ.genes)
            organs.emplace(&genome.gene(index), &genome.gene(organ.index));
    }
    return organs;
}

QString OrganName(const Genome& genome, const GeneRecord* organ)
{
    if (organ == nullptr)
        return UiText(kNoOrgan);
    const auto place = genome.indexOf(organ);
    return UiText(kOrganOfGene)
        .arg(static_cast<int>(organ->id()))
        .arg(place ? static_cast<qulonglong>(*place + 1) : 0);
}

// What the status bar says after a move: where the moved gene acts now, or how many genes the
// move took to another organ; empty when no gene changed its organ.
QString OrganChangeText(const Genome& genome, const OrganOfGenes& before, const OrganOfGenes& after,
                        const GeneRecord& moved)
{
    int changed = 0;
    for (const auto& [gene, organ] : after) {
        const auto was = before.find(gene);
        if (was != before.end() && was->second != organ)
            ++changed;
    }
    if (changed == 0)
        return {};
    const auto movedBefore = before.find(&moved);
    const auto movedAfter = after.find(&moved);
    if (movedBefore != before.end() && movedAfter != after.end() &&
        movedBefore->second != movedAfter->second) {
        const auto place = genome.indexOf(&moved);
        return UiText(kMovedToOrgan)
            .arg(place ? static_cast<qulonglong>(*place + 1) : 0)
            .arg(OrganName(genome, movedBefore->second), OrganName(genome, movedAfter->second));
    }
    return QCoreApplication::translate("UiTexts", kMoveTookGenes, nullptr, changed);
}

} // namespace

OrganTreeBrowser::OrganTreeBrowser(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : GeneBrowser(state, genes, parent), m_model(new OrganTreeModel(this))
{
    setObjectName(QStringLiteral("OrganTreeBrowser"));
    m_edit = makeButton(kEditGeneButton, "editGene");
    m_delete = makeButton(kDeleteGeneButton, "deleteGene");
    m_select = makeButton(kSelectGeneButton, "selectGene");
    m_deselect = makeButton(kDeselectGeneButton, "deselectGene");
    m_up = makeButton(kMoveGeneUp, "moveUp");
    m_down = makeButton(kMoveGeneDown, "moveDown");
    m_edit->setDefault(true);

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("organTree"));
    m_tree->setFont(GeneListFont());
    m_tree->setModel(m_model);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setExpandsOnDoubleClick(false);
    // Return on a row, F2 and Delete do what they do in the other views.
    MakeListKeyboardFriendly(*m_tree);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setItemDelegateForColumn(OrganTreeModel::GeneColumn, new MiddleElidingDelegate(m_tree));
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setStretchLastSection(true);

    m_organs = new QLabel(this);
    m_organs->setObjectName(QStringLiteral("organCount"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tree, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_edit, m_delete, m_select, m_deselect, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_organs);
    layout->addLayout(buttons);

    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_state.busyDepth == 0 && !isHidden())
            chosenChanged();
    });
    connect(m_tree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_model->chainIndex(index) && m_edit->isEnabled())
            m_edit->click();
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { applyEnablingRules(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyEnablingRules(); });
    connect(m_edit, &QPushButton::clicked, this, &OrganTreeBrowser::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &OrganTreeBrowser::deleteClicked);
    connect(m_select, &QPushButton::clicked, this, [this] { selectClicked(true); });
    connect(m_deselect, &QPushButton::clicked, this, [this] { selectClicked(false); });
    connect(m_up, &QPushButton::clicked, this, [this] { moveClicked(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveClicked(1); });
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    addRowCommands(*m_tree, {m_edit, m_delete, m_select, m_deselect});
    OrderTabs(*this, {m_tree, m_edit, m_delete, m_select, m_deselect, m_up, m_down});
    applyEnablingRules();
}

QPushButton* OrganTreeBrowser::makeButton(const char* text, const char* name)
{
    auto* button = new QPushButton(UiText(text), this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void OrganTreeBrowser::shownWithDocument()
{
    watchDocument();
    {
        BusyScope busy(m_state);
        m_model->setDocument(document());
        m_tree->expandAll();
        // The gene's words get a fixed share of the width, so that an organ's id and the start of
        // its rates stay in view; the tips and the status bar hold the rest.
        // The number column holds two levels of indentation, the selected mark and five digits.
        const int digit = m_tree->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        m_tree->setColumnWidth(OrganTreeModel::NumberColumn,
                               2 * m_tree->indentation() + 24 + 5 * digit);
        m_tree->setColumnWidth(OrganTreeModel::GeneColumn, 32 * digit);
        m_tree->setColumnWidth(OrganTreeModel::OrganIdColumn, 4 * digit);
        // The heading's words run across the row.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->isHeading(m_model->index(row, 0)))
                m_tree->setFirstColumnSpanned(row, {}, true);
        }
        const auto order = m_model->shownOrder();
        m_tree->clearSelection();
        if (!order.empty())
            choose(m_model->indexOfChainIndex(order.front()));
    }
    chosenChanged();
    m_tree->setFocus(Qt::OtherFocusReason);
}

int OrganTreeBrowser::rowOf(std::size_t chainIndex) const
{
    const QModelIndex index = m_model->indexOfChainIndex(chainIndex);
    return index.isValid() ? index.row() : -1;
}

bool OrganTreeBrowser::showGene(std::size_t chainIndex)
{
    const QModelIndex index = m_model->indexOfChainIndex(chainIndex);
    if (!index.isValid())
        return false;
    choose(index);
    return true;
}

void OrganTreeBrowser::choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.parent().isValid())
        m_tree->expand(index.parent());
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_tree->scrollTo(index);
}

std::optional<std::size_t> OrganTreeBrowser::chosenGene() const
{
    const QModelIndexList rows = m_tree->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : m_model->chainIndex(rows.constFirst());
}

void OrganTreeBrowser::chosenChanged()
{
    const auto chosen = chosenGene();
    if (document() == nullptr || !chosen) {
        Q_EMIT statusText(QString());
    } else {
        const GeneRecord& gene = document()->genome().gene(*chosen);
        QString text = QString::fromStdString(
            DescribeGeneLine(document()->version(), gene.type(), gene.subtype(), gene.id()));
        // An organ's rates follow its name.
        if (IsOrganGene(gene))
            text += QStringLiteral(": ") + QString::fromStdString(OrganSummaryText(gene));
        Q_EMIT statusText(text);
    }
    applyEnablingRules();
}

std::optional<std::size_t> OrganTreeBrowser::shownPlace(const std::vector<std::size_t>& order) const
{
    const auto chosen = chosenGene();
    if (!chosen)
        return std::nullopt;
    const auto found = std::find(order.begin(), order.end(), *chosen);
    if (found == order.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - order.begin());
}

void OrganTreeBrowser::applyEnablingRules()
{
    const bool open = document() != nullptr;
    const auto chosen = open ? chosenGene() : std::nullopt;
    for (QPushButton* button : {m_edit, m_delete, m_select, m_deselect})
        button->setEnabled(chosen.has_value());
    const auto order = m_model->shownOrder();
    const auto place = shownPlace(order);
    bool up = false;
    bool down = false;
    if (chosen && place) {
        // Genes that act in no organ (the genus gene and others before the first organ) stay
        // where they are: the tree does not show where they would go.
        const GeneRecord& gene = document()->genome().gene(*chosen);
        const bool movable = IsOrganGene(gene) || ActsInOrgan(gene);
        // An organ gene does not go above a gene that acts in no organ: that gene would leave
        // the tree. So the first organ stays below the genus gene.
        const Genome& genome = document()->genome();
        const bool blocked = *place > 0 && IsOrganGene(gene) &&
                             !IsOrganGene(genome.gene(order[*place - 1])) &&
                             !ActsInOrgan(genome.gene(order[*place - 1]));
        up = movable && *place > 0 && !blocked;
        down = movable && *place + 1 < order.size();
    }
    m_up->setEnabled(up);
    m_down->setEnabled(down);
    int organs = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        organs += m_model->isHeading(m_model->index(row, 0)) ? 0 : 1;
    m_organs->setText(UiText(kOrganCount).arg(organs));
}

void OrganTreeBrowser::editClicked()
{
    const auto chosen = chosenGene();
    if (!chosen || document() == nullptr)
        return;
    editGene(document()->genome().gene(*chosen));
    m_tree->setFocus(Qt::OtherFocusReason);
}

void OrganTreeBrowser::deleteClicked()
{
    const auto order = m_model->shownOrder();
    const auto place = shownPlace(order);
    const auto chosen = chosenGene();
    if (!chosen || !place || document() == nullptr)
        return;
    if (!document()->deleteGeneAt(*chosen))
        return;
    // The gene shown after it takes its place; after the last, the one before.
    const auto now = m_model->shownOrder();
    if (!now.empty())
        choose(m_model->indexOfChainIndex(now[std::min(*place, now.size() - 1)]));
    m_tree->setFocus(Qt::OtherFocusReason);
}

void OrganTreeBrowser::selectClicked(bool select)
{
    const auto chosen = chosenGene();
    if (chosen && document() != nullptr)
        document()->setSelected(std::vector<std::size_t>{*chosen}, select);
    m_tree->setFocus(Qt::OtherFocusReason);
}

void OrganTreeBrowser::moveClicked(int step)
{
    const auto order = m_model->shownOrder();
    const auto place = shownPlace(order);
    GenomeDocument* open = document();
    if (!place || open == nullptr)
        return;
    const std::size_t from = order[*place];
    const auto next = static_cast<std::ptrdiff_t>(*place) + step;
    if (next < 0 || static_cast<std::size_t>(next) >= order.size())
        return;
    // Up: the gene takes the place of the one shown above, which moves down one; down: it goes
    // after the one shown below.
    const std::size_t to = order[static_cast<std::size_t>(next)];
    const GeneRecord& moved = open->genome().gene(from);
    const OrganOfGenes before = MapOrganOfGenes(open->genome());
    open->moveGene(from, to, step < 0 ? m_up->text() : m_down->text());
    const QString change =
        OrganChangeText(open->genome(), before, MapOrganOfGenes(open->genome()), moved);
    choose(m_model->indexOfChainIndex(to));
    if (!change.isEmpty())
        Q_EMIT statusText(change);
    m_tree->setFocus(Qt::OtherFocusReason);
}

void OrganTreeBrowser::historyRestored(qsizetype focus)
{
    const QModelIndex index =
        focus >= 0 ? m_model->indexOfChainIndex(static_cast<std::size_t>(focus)) : QModelIndex();
    if (index.isValid()) {
        choose(index);
        return;
    }
    const auto order = m_model->shownOrder();
    if (!order.empty())
        choose(m_model->indexOfChainIndex(order.front()));
}

} // namespace hw::gui
