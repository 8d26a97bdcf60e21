/*
 * Draws the gene status pictures: each of the four low bits of a status index turns on one mark in
 * its own 10-pixel column, and all sixteen combinations are rendered once at the screen's pixel
 * ratio and kept as pixmaps.
 */
#include "gui/controls/StatusImages.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace hw::gui {
namespace {

constexpr int kMarkWidth = 10;

// The tick is a path in logical pixels inside the column that starts at `left`; the painter's
// scale turns it into device pixels.
void DrawTick(QPainter& painter, int left)
{
    QPen pen(QColor(255, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath path;
    path.moveTo(left + 1.5, 8.5);
    path.lineTo(left + 4.0, 12.0);
    path.lineTo(left + 8.5, 3.5);
    painter.drawPath(path);
}

void DrawLetter(QPainter& painter, int left, QChar letter, const QColor& colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(left, 0, kMarkWidth, kStatusImageHeight), Qt::AlignCenter, letter);
}

} // namespace

// Bit 8 draws the tick, 4 the "m", 2 the "i" and 1 the "f", at columns starting at 1, 11, 21 and
// 31, so the last ends at 41 inside the 42-pixel width; index 12 (8 + 4) shows the tick and the
// "m" only.
QImage DrawStatusImage(int index, qreal scale)
{
    // The image is sized in device pixels (scale 2 gives 84 x 32), while painter.scale lets the
    // drawing use 42 x 16 coordinates.
    QImage image(QSize(kStatusImageWidth, kStatusImageHeight) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    if (index & 8)
        DrawTick(painter, 1);
    if (index & 4)
        DrawLetter(painter, 1 + kMarkWidth, QLatin1Char('m'), QColor(0, 0, 255));
    if (index & 2)
        DrawLetter(painter, 1 + 2 * kMarkWidth, QLatin1Char('i'), QColor(0, 192, 192));
    if (index & 1)
        DrawLetter(painter, 1 + 3 * kMarkWidth, QLatin1Char('f'), QColor(255, 0, 255));
    return image;
}

const std::array<QPixmap, 16>& StatusImages()
{
    // A function-local static: built on the first call only, so the ratio read here is never read
    // again.
    static const std::array<QPixmap, 16> images = [] {
        std::array<QPixmap, 16> made;
        const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
        for (int index = 0; index < 16; ++index) {
            QPixmap pixmap = QPixmap::fromImage(DrawStatusImage(index, ratio));
            // With the ratio set, each pixmap shows at 42 x 16 logical pixels however many device
            // pixels it holds.
            pixmap.setDevicePixelRatio(ratio);
            made[static_cast<std::size_t>(index)] = pixmap;
        }
        return made;
    }();
    return images;
}

} // namespace hw::gui
