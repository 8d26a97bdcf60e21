/*
 * Turns a drawing::Picture into scene items and lets the user pan, zoom and pick within it.
 * showPicture rebuilds the scene from the grid, the links and the shapes; only shape items have a
 * hit shape, so shapeAt, the click handlers and the shapeRect lookups deal with shapes alone. The
 * chosen gene and member are held in the view and repainted onto the items by markChosen whenever
 * either changes. m_keepFitted stays set from fitPicture until the first zoom, and the picture is
 * refitted on every show and resize.
 */
#include "gui/pictures/PictureView.h"

#include "drawing/PicturePainter.h"
#include "drawing/PictureStyle.h"

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <functional>

namespace hw::gui {
namespace {

using drawing::PictureLink;
using drawing::PictureShape;

// The zoom factor for one wheel notch of 120 units; the scale is kept between the two limits
// below.
constexpr double kZoomStep = 1.15;
constexpr double kMinimumScale = 0.05;
constexpr double kMaximumScale = 20;

class ShapeItem final : public QGraphicsItem {
public:
    explicit ShapeItem(PictureShape shape) : m_shape(std::move(shape))
    {
        // A lobe's text may reach beyond a small lobe.
        const QFontMetricsF label(drawing::PictureFont(drawing::TextRole::Label));
        const QFontMetricsF detail(drawing::PictureFont(drawing::TextRole::Detail));
        // The width of the widest of the three texts, plus 8. The text box starts at the rect's
        // top-left and is one label line and three detail lines high.
        const double textWidth = std::max({label.horizontalAdvance(m_shape.label),
                                           detail.horizontalAdvance(m_shape.detail),
                                           detail.horizontalAdvance(m_shape.mark)}) +
                                 8;
        // The rect is grown by 4 each way and united with the text box, so text reaching past a
        // small shape still lies inside the bounds that Qt repaints.
        m_bounds = m_shape.rect.adjusted(-4, -4, 4, 4);
        m_bounds = m_bounds.united(QRectF(m_shape.rect.topLeft(),
                                          QSizeF(textWidth, label.height() + 3 * detail.height())));
    }

    const PictureShape& pictureShape() const { return m_shape; }
    void setChosen(bool chosen)
    {
        m_chosen = chosen;
        update();
    }

    QRectF boundingRect() const override { return m_bounds; }
    // Hits use only the rect, so a click on text that overflows the shape does not count as a
    // click on it.
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRect(m_shape.rect);
        return path;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        drawing::PaintShape(*painter, m_shape, m_chosen);
    }

private:
    PictureShape m_shape;
    QRectF m_bounds;
    bool m_chosen = false;
};

class LinkItem final : public QGraphicsItem {
public:
    explicit LinkItem(PictureLink link) : m_link(std::move(link))
    {
        m_bounds = m_link.path.boundingRect();
        // The bounds take in the arrow tip, a 60 by 20 box centred on the label, and a 6-unit
        // margin all round.
        if (m_link.arrowTip)
            m_bounds = m_bounds.united(QRectF(*m_link.arrowTip, QSizeF(1, 1)));
        if (!m_link.label.isEmpty())
            m_bounds =
                m_bounds.united(QRectF(m_link.labelCentre - QPointF(30, 10), QSizeF(60, 20)));
        m_bounds.adjust(-6, -6, 6, 6);
    }

    QRectF boundingRect() const override { return m_bounds; }
    QPainterPath shape() const override { return {}; } // never found under the pointer
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        drawing::PaintLink(*painter, m_link);
    }

private:
    PictureLink m_link;
    QRectF m_bounds;
};

class GridItem final : public QGraphicsItem {
public:
    explicit GridItem(const drawing::Picture& picture)
    {
        // Only the grid fields are copied into this otherwise empty picture, and that is all
        // PaintGrid is given.
        m_grid.grid = picture.grid;
        m_grid.gridCells = picture.gridCells;
    }
    QRectF boundingRect() const override { return m_grid.grid.adjusted(-1, -1, 1, 1); }
    QPainterPath shape() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        drawing::PaintGrid(*painter, m_grid);
    }

private:
    drawing::Picture m_grid;
};

} // namespace

PictureView::PictureView(QWidget* parent) : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("pictureView"));
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void PictureView::showPicture(const drawing::Picture& picture)
{
    // clear removes and deletes every previous item.
    scene()->clear();
    if (!picture.grid.isEmpty())
        scene()->addItem(new GridItem(picture));
    // On the brain map the arrows cross the lobes; in the graph the edges end at the nodes.
    const double linkLevel = picture.grid.isEmpty() ? 0 : 2;
    for (const PictureLink& link : picture.links) {
        auto* item = new LinkItem(link);
        item->setZValue(linkLevel);
        scene()->addItem(item);
    }
    for (const PictureShape& shape : picture.shapes) {
        auto* item = new ShapeItem(shape);
        // Shapes sit at level 1: above the links when there is no grid (level 0) and below them on
        // a grid (level 2). The grid stays at the default level 0.
        item->setZValue(1);
        item->setChosen(isChosen(shape));
        scene()->addItem(item);
    }
    scene()->setSceneRect(picture.bounds);
}

bool PictureView::isChosen(const drawing::PictureShape& shape) const
{
    // Both optionals must hold the same value: a chosen gene 3 marks only shapes whose gene is 3,
    // and an empty choice marks nothing.
    return (m_chosen && shape.gene == m_chosen) ||
           (m_chosenMember && shape.member == m_chosenMember);
}

void PictureView::markChosen()
{
    for (QGraphicsItem* item : scene()->items()) {
        if (auto* shape = dynamic_cast<ShapeItem*>(item))
            shape->setChosen(isChosen(shape->pictureShape()));
    }
}

void PictureView::chooseGene(std::optional<std::size_t> gene)
{
    m_chosen = gene;
    markChosen();
}

void PictureView::chooseMember(std::optional<std::size_t> member)
{
    m_chosenMember = member;
    markChosen();
}

QRectF
PictureView::shapeRectWhere(const std::function<bool(const drawing::PictureShape&)>& wanted) const
{
    for (QGraphicsItem* item : scene()->items()) {
        // scene()->items() lists items from the top of the stack down, so the topmost matching
        // shape wins; when none matches, an empty rect is returned.
        if (auto* shape = dynamic_cast<ShapeItem*>(item); shape && wanted(shape->pictureShape()))
            return shape->pictureShape().rect;
    }
    return {};
}

QRectF PictureView::shapeRectOfMember(std::size_t member) const
{
    return shapeRectWhere([member](const PictureShape& shape) { return shape.member == member; });
}

QRectF PictureView::shapeRectOfGene(std::size_t gene) const
{
    return shapeRectWhere([gene](const PictureShape& shape) { return shape.gene == gene; });
}

QRectF PictureView::shapeRectOfChemical(std::uint8_t code) const
{
    return shapeRectWhere([code](const PictureShape& shape) { return shape.chemical == code; });
}

void PictureView::zoomBy(double factor)
{
    // The fit is dropped even when the zoom below is refused.
    m_keepFitted = false;
    const double scale = transform().m11() * factor;
    // A step past a limit is refused, not clamped: at scale 18, 18 × 1.15 = 20.7 exceeds 20, so
    // nothing changes.
    if (scale < kMinimumScale || scale > kMaximumScale)
        return;
    QGraphicsView::scale(factor, factor);
}

void PictureView::fitPicture()
{
    m_keepFitted = true;
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

// A fit made before the window had its size (a picture laid out at once, before it is shown)
// showed it as a dot: the fit is made again whenever the view's size changes, until the user
// zooms.
void PictureView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_keepFitted)
        fitInView(sceneRect(), Qt::KeepAspectRatio);
}

void PictureView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (m_keepFitted)
        fitInView(sceneRect(), Qt::KeepAspectRatio);
}

const drawing::PictureShape* PictureView::shapeAt(QPoint position) const
{
    // items(position) takes view coordinates and lists the topmost item first; links and the grid
    // have empty shapes and never appear here.
    for (QGraphicsItem* item : items(position)) {
        if (auto* shape = dynamic_cast<ShapeItem*>(item))
            return &shape->pictureShape();
    }
    return nullptr;
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses; a shape with a gene is taken as a gene even if it also names a
    // member.
    const PictureShape* shape =
        event->button() == Qt::LeftButton ? shapeAt(event->position().toPoint()) : nullptr;
    // A press on a shape chooses its gene or creature, and a drag from it pans the picture as
    // a drag from anywhere else does.
    if (shape != nullptr && shape->gene) {
        const std::size_t gene = *shape->gene;
        chooseGene(gene);
        Q_EMIT geneClicked(gene);
    } else if (shape != nullptr && shape->member) {
        const std::size_t member = *shape->member;
        chooseMember(member);
        Q_EMIT memberClicked(member);
    }
    // The event is passed on in every case, so that ScrollHandDrag still starts the pan.
    QGraphicsView::mousePressEvent(event);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const PictureShape* shape = shapeAt(event->position().toPoint())) {
            // The gene is checked first, then the chemical, then the member; a double-click on any
            // shape is consumed and not passed to the base view.
            if (shape->gene) {
                const std::size_t gene = *shape->gene;
                Q_EMIT geneDoubleClicked(gene);
            } else if (shape->chemical) {
                Q_EMIT chemicalDoubleClicked(*shape->chemical);
            } else if (shape->member) {
                const std::size_t member = *shape->member;
                Q_EMIT memberDoubleClicked(member);
            }
            event->accept();
            return;
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void PictureView::wheelEvent(QWheelEvent* event)
{
    // One notch is 120, so steps is 1 or -1, giving a factor of 1.15 or about 0.87. Finer wheels
    // give fractions: 60 gives 0.5, which gives about 1.072.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        // A purely horizontal wheel has y 0 and scrolls the view as usual.
        QGraphicsView::wheelEvent(event);
        return;
    }
    zoomBy(std::pow(kZoomStep, steps));
    event->accept();
}

} // namespace hw::gui
