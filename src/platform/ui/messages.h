#pragma once

#include "platform/values/notice.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The one seam through which every message box, question, file dialog and status line passes. Tests script the answers
// and read back what was shown; the clerk sees ordinary Qt dialogs.

namespace darvolex::ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    /// The answer that Enter gives; the first button when unset.
    std::optional<Answer> defaultAnswer;
};

/// Shows the message modally over the active window and returns the clerk's answer.
Answer show(const Message& message);

inline Answer inform(const QString& text, const QString& title, Icon icon = Icon::None)
{
    return show({text, title, icon});
}

/// Shows what a piece of work told the clerk, one box after another.
void inform(const ToldList& told);

/// A question with Yes and No; true for Yes.
bool confirm(const QString& text, const QString& title, Icon icon = Icon::Question, Answer defaultAnswer = Answer::Yes);

/// Asks where to save a file; empty when the clerk cancels. `filter` as Qt's: "Excel Files (*.xls)". Every save
/// dialog opens in the folder chosen last (when it is there), in the user's documents (or home) at first, with the
/// name suggested.
QString saveFileName(const QString& title, const QString& suggestedName, const QString& filter);

/// Tells the host in one short line what was just done, where no message says it: "Saved report.pdf".
void tellDone(const QString& line);

/// Carries the lines of tellDone() to every component, which hands them on to its host.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    static StatusLine& instance();

signals:
    void told(const QString& line);
};

/// The scripted choice for a pick list that is about to show, if a test has queued one: the row to choose, or -1.
std::optional<int> scriptedPick(const QString& title);

/// What tests put in place of the dialogs.
class Script
{
public:
    /// Replaces the dialogs until destroyed: every message is recorded and answered from `answers` in order (the
    /// default answer once they run out); file dialogs answer with `savePaths` in order (empty once they run out).
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void answer(Answer next) { m_answers.push_back(next); }
    /// Runs while each message is up, before it is answered: what a test checks of the moment a clerk reads it.
    void whileShown(std::function<void(const Message&)> check) { m_whileShown = std::move(check); }
    void savePath(const QString& path) { m_savePaths.push_back(path); }
    /// The next pick list chooses the row at this place among those it shows; -1 leaves it without a choice. Pick
    /// lists show themselves once these run out.
    void pick(int row) { m_picks.push_back(row); }
    /// The titles of the pick lists that were answered from the script, in order.
    const QStringList& pickTitles() const { return m_pickTitles; }

    const std::vector<Message>& shown() const { return m_shown; }
    /// The folders in which the save dialogs would have opened, with the name offered, in order.
    const QStringList& saveStarts() const { return m_saveStarts; }
    /// The lines told to the host's status bar, in order.
    const QStringList& doneLines() const { return m_doneLines; }
    /// The texts of the messages shown, in order.
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    friend Answer show(const Message& message);
    friend QString saveFileName(const QString&, const QString&, const QString&);
    friend void tellDone(const QString& line);
    friend std::optional<int> scriptedPick(const QString& title);

    std::vector<Message> m_shown;
    std::function<void(const Message&)> m_whileShown;
    std::vector<Answer> m_answers;
    std::vector<QString> m_savePaths;
    QStringList m_saveStarts;
    QStringList m_doneLines;
    std::vector<int> m_picks;
    QStringList m_pickTitles;
    Script* m_previous = nullptr;
};

} // namespace darvolex::ui
