#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

class QLabel;
class QProcess;
class QVBoxLayout;

namespace darvolex::ui {

/// A small modal window for as long as the clerk waits on something outside the program: what is being waited for,
/// the time gone by since it began, and Cancel. The other windows go on painting behind it but take no input.
/// Cancel, Escape and closing the window all reject it; accept() is for the one who ends the wait.
class WaitWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WaitWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

    /// "Time elapsed: 0:07", counting from the window's creation.
    QString elapsedText() const;

private:
    void showElapsed();

    QLabel* m_elapsed;
    QElapsedTimer m_since;
    QTimer m_ticks;
};

/// Waits under a WaitWindow with `title` and `text` until `process` ends or fails to start, and returns true when the
/// clerk cancelled first; the process still runs then, for the caller to end.
bool waitForProcess(QProcess& process, const QString& title, const QString& text);

/// Waits under a WaitWindow with `title` and `text`, asking `settled` every tenth of a second, until it answers true,
/// `wait` is over or the clerk cancels; it is asked no more once it has answered true.
void waitUntil(const QString& title, const QString& text, const std::function<bool()>& settled,
               std::chrono::milliseconds wait);

/// Ends `layout` with a row that holds Cancel at its right, which rejects `window`, as the windows of long work have.
void addCancelRow(QDialog& window, QVBoxLayout& layout);

} // namespace darvolex::ui
