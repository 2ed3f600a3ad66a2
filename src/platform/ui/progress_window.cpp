/*
 * Shows and paces the window of a long loop from within that loop. step() stays silent until the
 * delay has passed since construction, then paints at limited intervals and runs the waiting
 * events, which is how a click on Cancel gets through. The clock starts in the constructor, so the
 * window is to be made right before the work.
 */
#include "platform/ui/progress_window.h"

#include "platform/ui/wait_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

namespace darvolex::ui {

namespace {

// How often the count is painted anew while the window shows: often enough to be seen moving, seldom enough to cost
// nothing beside the work.
constexpr qint64 kRepaintMilliseconds = 50;

// Each window copies this when it is made, so a change leaves existing windows alone.
std::chrono::milliseconds delayBeforeShowing = std::chrono::seconds(1);

} // namespace

ProgressWindow::ProgressWindow(const QString& title, const QString& unit, int total, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_unit(unit)
    , m_total(total)
    , m_delay(delayBeforeShowing)
    , m_count(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    m_count->setObjectName(QStringLiteral("lblCount"));
    m_bar->setObjectName(QStringLiteral("barProgress"));
    // A range of 0 to 0 would turn the bar into an endless busy sign, hence at least 1.
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_bar);
    addCancelRow(*this, *layout);
    setMinimumWidth(340);

    // Escape and closing the window cancel as the button does.
    connect(this, &QDialog::rejected, this, [this] { m_cancelled = true; });
    m_count->setText(countText());
    m_since.start();
}

void ProgressWindow::setDelay(std::chrono::milliseconds delay)
{
    delayBeforeShowing = delay;
}

bool ProgressWindow::step(int done)
{
    // Noted even when nothing is painted, so that countText() is always current.
    m_done = done;
    if (m_cancelled)
        return false;
    if (done >= m_total) {
        hide();
        return true;
    }
    if (m_since.elapsed() < m_delay.count())
        return true;
    if (isVisible() && m_lastShown.isValid() && m_lastShown.elapsed() < kRepaintMilliseconds)
        return true;
    m_count->setText(countText());
    m_bar->setValue(done);
    if (!isVisible())
        show();
    m_lastShown.start();
    QApplication::processEvents();
    // Read again because the events just run may have set it.
    return !m_cancelled;
}

QString ProgressWindow::countText() const
{
    // Fixed to English, so that 1200 reads "1,200" under any system setting.
    const QLocale numbers(QLocale::English);
    return QStringLiteral("%1 of %2 %3 done").arg(numbers.toString(m_done), numbers.toString(m_total), m_unit);
}

} // namespace darvolex::ui
