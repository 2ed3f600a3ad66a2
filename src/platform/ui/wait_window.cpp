#include "platform/ui/wait_window.h"

#include "platform/ui/picture_button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace darvolex::ui {

namespace {

QString clockText(qint64 seconds)
{
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg((seconds / 60) % 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, u'0'));
}

// Each line of the text shows whole where half the screen's width holds it; a longer one, such as a path deep in an
// office share, breaks after one of its separators.
void fitLines(QLabel& label, const QScreen& screen)
{
    const int unbroken = label.sizeHint().width();
    label.setWordWrap(true);
    label.setMinimumWidth(std::min(unbroken, screen.availableGeometry().width() / 2));
}

} // namespace

WaitWindow::WaitWindow(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_elapsed(new QLabel(this))
{
    setObjectName(QStringLiteral("frmWaiting"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("lblWaiting"));
    fitLines(*message, *screen());
    m_elapsed->setObjectName(QStringLiteral("lblElapsed"));
    auto* cancel = new PictureButton(QStringLiteral("Cancel"), QStringLiteral("CancelX"), this);
    cancel->setObjectName(QStringLiteral("butCancel"));
    cancel->setText(QStringLiteral("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(m_elapsed);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    connect(cancel, &PictureButton::triggered, this, &QDialog::reject);
    connect(&m_ticks, &QTimer::timeout, this, &WaitWindow::showElapsed);
    m_since.start();
    m_ticks.start(250);
    showElapsed();
}

QString WaitWindow::elapsedText() const
{
    return QStringLiteral("Time elapsed: ") + clockText(m_since.elapsed() / 1000);
}

void WaitWindow::showElapsed()
{
    m_elapsed->setText(elapsedText());
}

} // namespace darvolex::ui
