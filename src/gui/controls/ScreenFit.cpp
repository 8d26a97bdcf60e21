#include "gui/controls/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace hw::gui {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrolledFields"));
    setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the area itself is no stop.
    setFocusPolicy(Qt::NoFocus);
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
    // Fields made since the layouts last measured them count too: pending layout requests are
    // answered first.
    window.ensurePolished();
    const QList<QWidget*> parts = window.findChildren<QWidget*>();
    for (QWidget* part : parts)
        part->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<FittingScrollArea*> areas = window.findChildren<FittingScrollArea*>();
    QScreen* screen = window.screen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() -
                                               QSize(kFrameAllowanceWidth, kFrameAllowanceHeight)
                                         : window.sizeHint();
    const QSize natural = window.sizeHint();
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        // Everything fits: the fields go back into the window's own layout, laid out as any
        // other, and no scroll area stands between them and the window.
        for (FittingScrollArea* area : areas) {
            QLayout* layout =
                area->parentWidget() != nullptr ? area->parentWidget()->layout() : nullptr;
            if (layout == nullptr)
                continue;
            QWidget* fields = area->takeWidget();
            delete layout->replaceWidget(area, fields);
            delete area;
        }
        window.resize(window.sizeHint());
        return;
    }
    window.resize(natural.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

} // namespace hw::gui
