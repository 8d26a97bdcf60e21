#include "controls/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace hw::gui {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrolledFields"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
    content->installEventFilter(this);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize FittingScrollArea::sizeHint() const
{
    const QSize content = widget() != nullptr ? widget()->sizeHint() : QSize();
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {content.width() + frame + scrollBar, content.height() + frame};
}

void FitToScreen(QWidget& window)
{
    // Fields made since the areas last measured their content count too.
    for (FittingScrollArea* area : window.findChildren<FittingScrollArea*>())
        area->updateGeometry();
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(window.sizeHint());
        return;
    }
    const QSize room =
        screen->availableGeometry().size() - QSize(kFrameAllowanceWidth, kFrameAllowanceHeight);
    window.resize(window.sizeHint().boundedTo(room).expandedTo(window.minimumSizeHint()));
}

} // namespace hw::gui
