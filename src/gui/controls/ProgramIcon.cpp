#include "gui/controls/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace hw::gui {
namespace {

// Draws the icon at a size the first time that size is asked for. It is drawn, not stored, so it
// has any size (like a scalable image it lists none), and most sizes are never shown: drawing
// seven of them up front was a large part of the editor's start-up. The icon looks the same in
// every mode and state, as it is only ever shown for the program's windows.
class ProgramIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("helixwright-program-icon"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        // Every copy of the icon shares the sizes drawn so far.
        const QString key = QStringLiteral("helixwright-program-icon-%1").arg(side);
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap::fromImage(DrawProgramIcon(side));
            QPixmapCache::insert(key, drawn);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
};

} // namespace

QImage DrawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(36, 70, 120));
    tile.setColorAt(1, QColor(18, 36, 68));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // Two strands, half a turn apart, joined by rungs.
    constexpr double kTop = 9, kBottom = 55, kCentre = 32, kAmplitude = 15;
    auto strandX = [&](double y, double phase) {
        return kCentre + kAmplitude * std::sin((y - kTop) / (kBottom - kTop) * 2 * M_PI + phase);
    };
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (double y = kTop + 3; y < kBottom; y += 5.5)
        painter.drawLine(QPointF(strandX(y, 0), y), QPointF(strandX(y, M_PI), y));
    const QColor colours[] = {QColor(120, 230, 140), QColor(255, 120, 200)};
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath path;
        for (double y = kTop; y <= kBottom + 0.01; y += 1.0) {
            const QPointF point(strandX(y, strand * M_PI), y);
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
    return QIcon(new ProgramIconEngine);
}

} // namespace hw::gui
