#pragma once

#include <QScrollArea>

// Windows that never outgrow the screen: a dialog puts the part that may be tall (its fields)
// into a FittingScrollArea and keeps its buttons outside it; FitToScreen then gives the dialog its
// natural size, bounded by the screen's available area, so that the fields scroll and OK and
// Cancel stay in sight on a small screen or at a large scale.
namespace hw::gui {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Takes `content` (with its layout) as the scrolled widget.
    FittingScrollArea(QWidget* content, QWidget* parent);

    // The content's own size, with room for a vertical scroll bar, so that the window asks for
    // all of it and only a screen too small makes it scroll.
    QSize sizeHint() const override;

protected:
    // The content asks for another size when its fields change: the window hears of it.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Resizes the window to its size hint, bounded by the available area of its screen less room for
// the window frame. A window that fits whole takes its fitting scroll areas out again, so that
// its fields sit in its own layout; one that does not keeps them, and its fields scroll.
void FitToScreen(QWidget& window);

// The room the window system's frame takes around a window, allowed for before it is shown.
inline constexpr int kFrameAllowanceWidth = 16;
inline constexpr int kFrameAllowanceHeight = 48;

} // namespace hw::gui
