#include "platform/ui/wait_window.h"

#include "platform/ui/busy_pointer.h"
#include "platform/ui/picture_button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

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

constexpr QChar kBreak(0x200B); // a zero-width space: where the label's word wrap may break a line

// Marks where `line`, wider than `width`, breaks when no word boundary comes before its edge.
QString breakAtTheEdge(const QString& line, const QFont& font, int width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        starts << row.textStart();
    }
    layout.endLayout();
    QString marked = line;
    for (auto start = starts.crbegin(); start != starts.crend(); ++start)
        if (*start > 0 && !line[*start - 1].isSpace() && line[*start - 1] != kBreak)
            marked.insert(*start, kBreak);
    return marked;
}

// A line wider than `width` breaks after a backslash as after a slash, and a name with neither breaks at the edge.
QString breakable(const QString& text, const QFont& font, int width)
{
    static const QRegularExpression afterBackslash(QStringLiteral(R"((?<=\\)(?=[^\\.]))"));
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (QFontMetrics(font).horizontalAdvance(line) > width)
            line = breakAtTheEdge(QString(line).replace(afterBackslash, kBreak), font, width);
    return lines.join(u'\n');
}

// Each line of the text shows whole where half the screen's width holds it; a longer one, such as a path deep in an
// office share, breaks after one of its slashes or backslashes, or at the edge where a name has none.
void fitLines(QLabel& label, const QScreen& screen)
{
    const int half = screen.availableGeometry().width() / 2;
    const int unbroken = label.sizeHint().width();
    label.setText(breakable(label.text(), label.font(), half));
    label.setWordWrap(true);
    label.setMinimumWidth(std::min(unbroken, half));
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(m_elapsed);
    addCancelRow(*this, *layout);
    setMinimumWidth(340);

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

bool waitForProcess(QProcess& process, const QString& title, const QString& text)
{
    // Working, but the Cancel button still takes the pointer.
    const BusyPointer busy(Qt::BusyCursor);
    WaitWindow window(title, text);
    QObject::connect(&process, &QProcess::finished, &window, &QDialog::accept);
    QObject::connect(&process, &QProcess::errorOccurred, &window, [&window](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            window.accept();
    });
    return window.exec() != QDialog::Accepted;
}

void waitUntil(const QString& title, const QString& text, const std::function<bool()>& settled,
               std::chrono::milliseconds wait)
{
    // Waiting, but the Cancel button still takes the pointer.
    const BusyPointer busy(Qt::BusyCursor);
    WaitWindow window(title, text);
    QTimer again;
    again.callOnTimeout([&] {
        if (!settled())
            return;
        again.stop();
        window.accept();
    });
    QTimer::singleShot(wait, &window, &QDialog::reject);
    again.start(100);
    window.exec();
}

void addCancelRow(QDialog& window, QVBoxLayout& layout)
{
    auto* cancel = new PictureButton(QStringLiteral("Cancel"), QStringLiteral("CancelX"), &window);
    cancel->setObjectName(QStringLiteral("butCancel"));
    cancel->setText(QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout.addSpacing(8);
    layout.addLayout(buttons);
    QObject::connect(cancel, &PictureButton::triggered, &window, &QDialog::reject);
}

} // namespace darvolex::ui
