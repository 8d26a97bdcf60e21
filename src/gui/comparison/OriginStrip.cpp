/*
 * Draws the open genome as a strip with one coloured column per pixel of width. setOrigins and
 * each resize redraw a one-pixel-high image, and paintEvent stretches it over the widget.
 */
#include "gui/comparison/OriginStrip.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

constexpr int kStripHeight = 28;
// The background where the genome has no genes.
const QColor kEmpty(0x40, 0x40, 0x40);

} // namespace

OriginStrip::OriginStrip(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OriginStrip::setOrigins(std::vector<RowOrigin> origins)
{
    m_origins = std::move(origins);
    draw();
    update();
}

QSize OriginStrip::sizeHint() const
{
    return {600, kStripHeight};
}

QSize OriginStrip::minimumSizeHint() const
{
    return {100, kStripHeight};
}

void OriginStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    draw();
}

void OriginStrip::draw()
{
    // At least one column even at zero width, so the image is never empty.
    const int width = std::max(1, this->width());
    m_image = QImage(width, 1, QImage::Format_RGB32);
    m_image.fill(kEmpty);
    const std::size_t count = m_origins.size();
    // With no genes the strip stays the background colour.
    if (count == 0)
        return;
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t x = 0; x < columns; ++x) {
        // Column x shows the genes whose place, scaled to the width, falls into it.
        const std::size_t first = x * count / columns;
        const std::size_t last = std::max(first + 1, (x + 1) * count / columns);
        std::array<std::size_t, kRowOriginCount> tally{};
        for (std::size_t gene = first; gene < last && gene < count; ++gene)
            ++tally[static_cast<std::size_t>(m_origins[gene])];
        // The column takes its most frequent origin's colour; on a tie max_element picks the
        // first, the origin earlier in the enum.
        const auto most = std::max_element(tally.begin(), tally.end()) - tally.begin();
        m_image.setPixel(static_cast<int>(x), 0, RowOriginColour(static_cast<RowOrigin>(most)));
    }
}

void OriginStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The one-pixel-high image is scaled to the whole rectangle.
    painter.drawImage(rect(), m_image);
}

} // namespace hw::gui
