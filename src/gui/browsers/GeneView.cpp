#include "browsers/GeneView.h"

#include "app/StatusImages.h"
#include "browsers/GeneRowsModel.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>

#include <cmath>

namespace hw::gui {

QFont GeneListFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

GeneView::GeneView(GeneRowsModel& model, std::vector<GeneRowDelegate::Cell> columns,
                   QWidget* parent)
    : QTreeView(parent), m_model(model)
{
    setFont(GeneListFont());
    setModel(&model);
    setItemDelegate(new GeneRowDelegate(std::move(columns), this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int GeneView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void GeneView::selectRow(int row, bool scrollIntoView)
{
    const QModelIndex index = m_model.index(row, 0);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    if (scrollIntoView)
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

void GeneView::fitColumns()
{
    const qreal charWidth = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
    // A header title needs the style's margins around it as well.
    const int titleMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) +
                             2 * GeneRowDelegate::kTextIndent;
    const QFontMetrics titleMetrics(header()->font());
    for (int column = 0; column < m_model.columnCount(); ++column) {
        const QString title = m_model.headerData(column, Qt::Horizontal).toString();
        const int widestCell = static_cast<int>(std::ceil(m_model.widestText(column) * charWidth));
        int width = std::max(titleMetrics.horizontalAdvance(title) + titleMargins,
                             widestCell + 2 * GeneRowDelegate::kTextIndent);
        if (column == 0)
            width = std::max(width, kStatusImageWidth + 2);
        header()->resizeSection(column, width);
    }
}

void GeneView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Q_EMIT rowActivated();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace hw::gui
