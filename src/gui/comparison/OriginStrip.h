#pragma once

#include "gui/comparison/ComparisonRows.h"

#include <QImage>
#include <QWidget>

#include <vector>

// The open genome as a strip, its genes in file order from left to right, each in the colour of
// its origin: runs of the mother's and the father's colours show the crossovers at a glance.
// Where more genes than pixels share a column, the column takes the colour most of them have.
namespace hw::gui {

class OriginStrip : public QWidget {
    Q_OBJECT

public:
    explicit OriginStrip(QWidget* parent = nullptr);

    void setOrigins(std::vector<RowOrigin> origins);
    const std::vector<RowOrigin>& origins() const { return m_origins; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void draw();

    std::vector<RowOrigin> m_origins;
    QImage m_image; // one pixel high, as wide as the strip
};

} // namespace hw::gui
