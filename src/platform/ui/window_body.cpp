#include "platform/ui/window_body.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace darvolex::ui {

namespace {

/// A scroll area that asks for its contents' whole size rather than a few lines of text.
class BodyArea : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }

protected:
    // The contents stand in no layout of the window: when they ask for other room, the area passes it on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

QVBoxLayout* scrollingBody(QWidget& window, QLabel* banner)
{
    auto* whole = new QVBoxLayout(&window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    if (banner)
        whole->addWidget(banner);
    auto* area = new BodyArea;
    area->setObjectName("body");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The keyboard goes to the controls; the area follows the focus by itself.
    area->setFocusPolicy(Qt::NoFocus);
    auto* contents = new QWidget;
    contents->setObjectName("contents");
    auto* body = new QVBoxLayout(contents);
    area->setWidget(contents);
    whole->addWidget(area, 1);
    return body;
}

void styleBanner(QLabel& banner, int pointSize)
{
    banner.setAutoFillBackground(true);
    const QString size = pointSize > 0 ? QString(" font-size: %1pt;").arg(pointSize) : QString();
    banner.setStyleSheet(
        QString("QLabel { background: #1f4e79; color: white; font-weight: bold;%1 padding: 4px; }").arg(size));
}

} // namespace darvolex::ui
