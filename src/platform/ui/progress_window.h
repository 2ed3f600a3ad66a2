#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <chrono>

class QLabel;
class QProgressBar;

namespace darvolex::ui {

/// A sign of long work that the program does in its own thread, step by step. Nothing shows for the work's first
/// second; after that a modal window shows how many of the steps are done ("1,200 of 10,000 jobs done") and Cancel.
/// The work tells step() after each step, which keeps the count and the window up to date, lets the window take the
/// clerk's click, and answers whether the work is to go on. The window goes once the last step is done.
class ProgressWindow : public QDialog
{
public:
    /// `unit` names what a step is, in the plural ("jobs").
    ProgressWindow(const QString& title, const QString& unit, int total, QWidget* parent = nullptr);

    /// How long work goes on unseen before the windows made from now on show: a second, unless a test shortens it.
    static void setDelay(std::chrono::milliseconds delay);

    /// `done` of the steps are done. False once the clerk cancelled: the work stops and leaves nothing behind.
    bool step(int done);
    bool cancelled() const { return m_cancelled; }
    /// "1,200 of 10,000 jobs done".
    QString countText() const;

private:
    QString m_unit;
    int m_total;
    int m_done = 0;
    bool m_cancelled = false;
    std::chrono::milliseconds m_delay;
    QElapsedTimer m_since;
    QElapsedTimer m_lastShown;
    QLabel* m_count;
    QProgressBar* m_bar;
};

} // namespace darvolex::ui
