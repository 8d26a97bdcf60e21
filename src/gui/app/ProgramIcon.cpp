/*
 * Paints the program icon with QPainter: a rounded blue tile carrying a two-strand helix joined by
 * rungs. Everything is drawn in a 64 x 64 coordinate space and scaled to the requested pixel size.
 * ProgramIcon draws it afresh at seven sizes, so each pixmap is rendered at its own resolution
 * rather than resampled from another.
 */
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace hw::gui {

QImage DrawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 64-unit drawing space onto the image. For example, a 16-pixel icon uses a scale of
    // 0.25, so the tile at (2, 2, 60, 60) covers 0.5 to 15.5 pixels.
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(36, 70, 120));
    tile.setColorAt(1, QColor(18, 36, 68));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // Two strands, half a turn apart, joined by rungs.
    constexpr double kTop = 9, kBottom = 55, kCentre = 32, kAmplitude = 15;
    // Maps y from 9 to 55 onto one full sine turn around x = 32. At y = 20.5, a quarter turn,
    // phase 0 gives x = 47 and phase π gives x = 17, so the two strands mirror each other.
    auto strandX = [&](double y, double phase) {
        return kCentre + kAmplitude * std::sin((y - kTop) / (kBottom - kTop) * 2 * M_PI + phase);
    };
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Rungs start at y = 12 and step by 5.5 while below 55, which gives eight rungs from y = 12 to
    // y = 50.5. Each rung joins the two strands at the same height.
    for (double y = kTop + 3; y < kBottom; y += 5.5)
        painter.drawLine(QPointF(strandX(y, 0), y), QPointF(strandX(y, M_PI), y));
    const QColor colours[] = {QColor(120, 230, 140), QColor(255, 120, 200)};
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath path;
        // Each strand is sampled once per unit from y = 9 to y = 55, 47 points in all. The 0.01
        // margin makes sure the last point at 55 is included.
        for (double y = kTop; y <= kBottom + 0.01; y += 1.0) {
            const QPointF point(strandX(y, strand * M_PI), y);
            // The first sample starts the path and every later one extends it.
            if (y == kTop)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours[strand], 4.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
    return icon;
}

} // namespace hw::gui
