/*
 * Paints pictures with QPainter and turns them into SVG or PNG bytes for files. PaintPicture lays
 * a white ground and the grid, then draws the links under the shapes' bodies for graphs and over
 * them for a brain map, and draws all texts last. Each shape is split into a body and its text so
 * that this order can hold. PictureBytes paints the same way into an SVG generator or a scaled
 * image, and WritePicture picks the format from the file suffix before writing the bytes through
 * WriteFileSafely.
 */
#include "drawing/PicturePainter.h"

#include "core/files/SafeFile.h"
#include "core/genome/GenomeMessages.h"
#include "drawing/DrawingMessages.h"
#include "drawing/PictureStyle.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <cmath>
#include <vector>

namespace hw::drawing {
namespace {

// PNG pictures are drawn at two pixels a point, less for a picture so large that its image would
// take more than about 160 MB.
constexpr double kPngScale = 2;
// At four bytes a pixel, 40 million pixels is about 160 MB. For example, a picture of 5000 by 4000
// points would need 80 million pixels at scale 2, so it gets a scale of sqrt(40e6 / 20e6), about
// 1.41.
constexpr double kPngMostPixels = 40e6;
constexpr double kArrowWidth = 3.5;
constexpr double kTextInset = 3;
const QColor kFlagColour(200, 0, 0);
const QColor kChosenColour(255, 140, 0);
const QColor kGridLine(232, 232, 232);
const QColor kGridEdge(150, 150, 150);
const QColor kAbsentText(110, 110, 110);
// Dark and half clear: one-pixel lines that leave a lobe's colour and its text readable.
const QColor kDamageHatch(50, 40, 30, 150);

void PaintLines(QPainter& painter, const PictureShape& shape)
{
    const QFont labelFont =
        PictureFont(shape.kind == ShapeKind::Reaction ? TextRole::Small : TextRole::Label);
    const QFont detailFont = PictureFont(TextRole::Detail);
    painter.setPen(shape.kind == ShapeKind::AbsentParent ? kAbsentText : QColor(Qt::black));
    if (shape.kind == ShapeKind::Lobe) {
        // From the top left corner down, so that small lobes still show their name.
        QPointF at = shape.rect.topLeft() + QPointF(kTextInset, kTextInset);
        painter.setFont(labelFont);
        // The first baseline sits at the inset plus the label font's ascent, and each later line
        // goes one detail-font height lower. The detail line is drawn even when it is empty, which
        // paints nothing.
        at.ry() += QFontMetricsF(labelFont).ascent();
        painter.drawText(at, shape.label);
        painter.setFont(detailFont);
        const QFontMetricsF metrics(detailFont);
        at.ry() += metrics.height();
        painter.drawText(at, shape.detail);
        if (!shape.mark.isEmpty()) {
            at.ry() += metrics.height();
            // Only a lobe's mark is painted red; the marks of other shapes keep the black or grey
            // pen.
            painter.setPen(kFlagColour);
            painter.drawText(at, shape.mark);
        }
        return;
    }
    // Centred lines.
    struct Line {
        QString text;
        QFont font;
    };
    std::vector<Line> lines{{shape.label, labelFont}};
    for (const QString& text : {shape.detail, shape.mark}) {
        if (!text.isEmpty())
            lines.push_back({text, detailFont});
    }
    double height = 0;
    for (const Line& line : lines)
        height += QFontMetricsF(line.font).height();
    // The block of lines is centred on the shape, with each line one font height below the last
    // and no gap between them.
    double top = shape.rect.center().y() - height / 2;
    for (const Line& line : lines) {
        const QFontMetricsF metrics(line.font);
        painter.setFont(line.font);
        const double width = metrics.horizontalAdvance(line.text);
        painter.drawText(QPointF(shape.rect.center().x() - width / 2, top + metrics.ascent()),
                         line.text);
        top += metrics.height();
    }
}

// The shape's outline with the painter's pen and brush.
void DrawOutline(QPainter& painter, const PictureShape& shape)
{
    switch (shape.kind) {
    case ShapeKind::Lobe:
        painter.drawRect(shape.rect);
        break;
    case ShapeKind::Chemical:
        // A corner radius of half the height makes a chemical's ends semicircles.
        painter.drawRoundedRect(shape.rect, shape.rect.height() / 2, shape.rect.height() / 2);
        break;
    default:
        painter.drawRoundedRect(shape.rect, 3, 3);
        break;
    }
}

// The fill, then the hatches over it: a flagged lobe's red one and a damaged shape's dark one.
// The two run in opposite directions so that a lobe both flagged and damaged shows both.
std::vector<QBrush> Fills(const PictureShape& shape)
{
    std::vector<QBrush> fills{QBrush(shape.fill)};
    if (shape.flagged)
        fills.emplace_back(kFlagColour, Qt::BDiagPattern);
    if (shape.damaged)
        fills.emplace_back(kDamageHatch, Qt::FDiagPattern);
    return fills;
}

// An absent parent gets a grey dashed border. Otherwise a flagged shape gets a red border 3 points
// wide, and any other shape gets a dark grey border 1 point wide.
QPen Border(const PictureShape& shape)
{
    if (shape.kind == ShapeKind::AbsentParent)
        return {kAbsentText, 1, Qt::DashLine};
    return {shape.flagged ? kFlagColour : QColor(40, 40, 40), shape.flagged ? 3.0 : 1.0};
}

// The shape without its text: fill, hatches, border and the mark of the chosen one.
void PaintBody(QPainter& painter, const PictureShape& shape, bool chosen)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each brush refills the same outline with no pen, so the hatches lie over the plain fill and
    // under the border drawn next.
    for (const QBrush& fill : Fills(shape)) {
        painter.setBrush(fill);
        DrawOutline(painter, shape);
    }
    painter.setPen(Border(shape));
    painter.setBrush(Qt::NoBrush);
    DrawOutline(painter, shape);
    if (chosen) {
        painter.setPen(QPen(kChosenColour, 3));
        painter.setBrush(Qt::NoBrush);
        // The chosen mark is a rectangle 2 points outside the shape, whatever the shape's outline.
        painter.drawRect(shape.rect.adjusted(-2, -2, 2, 2));
    }
    painter.restore();
}

void PaintText(QPainter& painter, const PictureShape& shape)
{
    // save and restore keep the fonts and pens set for the lines from carrying over to the next
    // shape or link.
    painter.save();
    PaintLines(painter, shape);
    painter.restore();
}

} // namespace

void PaintShape(QPainter& painter, const PictureShape& shape, bool chosen)
{
    PaintBody(painter, shape, chosen);
    PaintText(painter, shape);
}

void PaintLink(QPainter& painter, const PictureLink& link)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(link.colour, 1.2);
    if (link.dashed)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(link.path);
    if (link.arrowTip) {
        // The head is a triangle with its tip at arrowTip and its base across the path's end, 3.5
        // points on each side. For example, a tip 6 points to the right of the end gives base
        // corners 3.5 points above and below the end.
        const QPointF end = link.path.currentPosition();
        const QPointF along = *link.arrowTip - end;
        const double length = std::hypot(along.x(), along.y());
        // A tip lying on the path's end has no direction, so no head is drawn and the division by
        // a zero length is avoided.
        if (length > 0) {
            const QPointF normal = QPointF(-along.y(), along.x()) / length * kArrowWidth;
            painter.setPen(QPen(link.colour, 1));
            painter.setBrush(link.colour);
            painter.drawPolygon(QPolygonF({*link.arrowTip, end + normal, end - normal}));
        }
    }
    if (!link.label.isEmpty()) {
        const QFont font = PictureFont(TextRole::Small);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(link.colour);
        const double width = metrics.horizontalAdvance(link.label);
        // Moving the baseline down by half the ascent puts the middle of the text near
        // labelCentre.
        painter.drawText(link.labelCentre + QPointF(-width / 2, metrics.ascent() / 2), link.label);
    }
    painter.restore();
}

void PaintGrid(QPainter& painter, const Picture& picture)
{
    // Graph pictures leave the grid empty, so only the brain map draws one.
    if (picture.grid.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(kGridLine, 0.5));
    // Example: a grid 120 points wide with 10 columns has cells 12 points wide. The inner lines
    // fall at 12 through 108, and the rectangle drawn afterwards gives the outer edge.
    const double cellWidth = picture.grid.width() / picture.gridCells.width();
    const double cellHeight = picture.grid.height() / picture.gridCells.height();
    for (int column = 1; column < picture.gridCells.width(); ++column) {
        const double x = picture.grid.left() + column * cellWidth;
        painter.drawLine(QPointF(x, picture.grid.top()), QPointF(x, picture.grid.bottom()));
    }
    for (int row = 1; row < picture.gridCells.height(); ++row) {
        const double y = picture.grid.top() + row * cellHeight;
        painter.drawLine(QPointF(picture.grid.left(), y), QPointF(picture.grid.right(), y));
    }
    painter.setPen(QPen(kGridEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture.grid);
    painter.restore();
}

void PaintPicture(QPainter& painter, const Picture& picture)
{
    painter.save();
    // Shifting by the bounds' top left lets a picture whose bounds do not start at the origin
    // still be drawn from the painter's origin.
    painter.translate(-picture.bounds.topLeft());
    painter.fillRect(picture.bounds, Qt::white);
    PaintGrid(painter, picture);
    // On the brain map the arrows cross the lobes; in the graph the edges end at the nodes.
    const bool linksOnTop = !picture.grid.isEmpty();
    if (!linksOnTop) {
        for (const PictureLink& link : picture.links)
            PaintLink(painter, link);
    }
    for (const PictureShape& shape : picture.shapes)
        PaintBody(painter, shape, false);
    if (linksOnTop) {
        for (const PictureLink& link : picture.links)
            PaintLink(painter, link);
    }
    // The texts last: a small lobe's lines run past it, over the lobes drawn after it.
    for (const PictureShape& shape : picture.shapes)
        PaintText(painter, shape);
    painter.restore();
}

std::optional<PictureFormat> FormatOfFileName(const QString& fileName)
{
    // Only the last suffix counts, and case is ignored: map.tar.SVG is an SVG, while map or
    // map.jpg gives nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    return std::nullopt;
}

Result<QByteArray> PictureBytes(const Picture& picture, PictureFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF size = picture.bounds.size();
    if (format == PictureFormat::Svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The size is rounded to whole points, while the view box keeps the exact bounds.
        generator.setSize(size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        // One point of the picture is one unit of the SVG, so that a reader shows it at 72 dpi.
        generator.setResolution(72);
        QPainter painter;
        if (!painter.begin(&generator))
            return Failure{msg::kPictureNotDrawn};
        PaintPicture(painter, picture);
        painter.end();
        return bytes;
    }
    const double area = size.width() * size.height();
    const double scale = area * kPngScale * kPngScale > kPngMostPixels
                             ? std::sqrt(kPngMostPixels / area)
                             : kPngScale;
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A picture with empty bounds, or an image too large to allocate, gives a null image and this
    // failure.
    if (image.isNull())
        return Failure{msg::kPictureNotDrawn};
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        PaintPicture(painter, picture);
    }
    if (!image.save(&buffer, "PNG"))
        return Failure{msg::kPictureNotDrawn};
    return bytes;
}

Status WritePicture(const Picture& picture, const QString& fileName)
{
    const auto format = FormatOfFileName(fileName);
    if (!format)
        return Failure{msg::kPictureSuffixUnknown};
    auto bytes = PictureBytes(picture, *format);
    if (!bytes)
        return bytes.failure();
    return WriteFileSafely(fileName, [&bytes](QIODevice& device) -> Status {
        // Writing fewer bytes than the picture holds returns a failure to WriteFileSafely.
        if (device.write(bytes.value()) != bytes->size())
            return Failure{msg::kCouldNotWriteFile};
        return {};
    });
}

} // namespace hw::drawing
