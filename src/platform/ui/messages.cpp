/*
 * Messages, save dialogs, pick lists and status lines each look at g_script first. While it is
 * null, show() and saveFileName() open real Qt dialogs; while a Script lives, they record the
 * request in it and take the next queued reply. Script's constructor and destructor switch that
 * pointer. The folder of the last save is shared state too, and it outlives a script that changed
 * it.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <array>

namespace darvolex::ui {

namespace {

// Not owned: it points at the Script constructed last that is still in place.
Script* g_script = nullptr;

// The folder of the file saved last, shared by every save dialog; empty until the first is saved.
QString g_saveFolder;

QString firstSaveFolder()
{
    // Qt may return an empty path or a folder that does not exist, so both are checked before home
    // is used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

struct ButtonRow {
    Answer answer;
    QMessageBox::StandardButton button;
};

constexpr std::array kButtons{
    ButtonRow{Answer::Ok, QMessageBox::Ok},         ButtonRow{Answer::Cancel, QMessageBox::Cancel},
    ButtonRow{Answer::Yes, QMessageBox::Yes},       ButtonRow{Answer::No, QMessageBox::No},
    ButtonRow{Answer::Retry, QMessageBox::Retry},   ButtonRow{Answer::Abort, QMessageBox::Abort},
    ButtonRow{Answer::Ignore, QMessageBox::Ignore},
};

// The order counts: defaultOf() takes the first entry, so YesNo without a default of its own
// answers Yes.
std::vector<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    // Keeps the list from ever being empty, which front() in defaultOf() relies on.
    return {Answer::Ok};
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    // The result is dereferenced unchecked, so every Answer must have a row in kButtons.
    return std::ranges::find(kButtons, answer, &ButtonRow::answer)->button;
}

Answer answerOf(int button)
{
    const auto* row = std::ranges::find(kButtons, QMessageBox::StandardButton(button), &ButtonRow::button);
    // A result without a row, such as NoButton, counts as Cancel.
    return row == kButtons.end() ? Answer::Cancel : row->answer;
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer defaultOf(const Message& message)
{
    return message.defaultAnswer.value_or(answersOf(message.buttons).front());
}

QWidget* dialogParent()
{
    // A modal dialog that is already open comes first, so the new box stands over it and not over
    // a window behind.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

Answer showDialog(const Message& message)
{
    QMessageBox box(iconOf(message.icon), message.title, message.text, QMessageBox::NoButton, dialogParent());
    // Job numbers and names in a text are typed by someone: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    for (const Answer answer : answersOf(message.buttons))
        box.addButton(buttonOf(answer));
    box.setDefaultButton(buttonOf(defaultOf(message)));
    // A long wait inside a handler must not leave the busy pointer over the question.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Pushed only over an existing override and popped after exec(), so the busy pointer returns
    // as it was.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int chosen = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return answerOf(chosen);
}

template <typename T>
std::optional<T> takeFirst(std::vector<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Copied before the erase, which would invalidate a reference to the element.
    T first = queue.front();
    queue.erase(queue.begin());
    return first;
}

} // namespace

Answer show(const Message& message)
{
    if (!g_script)
        return showDialog(message);
    // Recorded before the callback runs, so a check that reads shown() finds this message last.
    g_script->m_shown.push_back(message);
    if (g_script->m_whileShown)
        g_script->m_whileShown(message);
    // With only No queued, two YesNo messages without a default get No, then Yes.
    return takeFirst(g_script->m_answers).value_or(defaultOf(message));
}

void inform(const ToldList& told)
{
    for (const Told& notice : told)
        show({notice.text, notice.title, notice.icon});
}

bool confirm(const QString& text, const QString& title, Icon icon, Answer defaultAnswer)
{
    // Any answer but Yes gives false.
    return show({text, title, icon, Buttons::YesNo, defaultAnswer}) == Answer::Yes;
}

QString saveFileName(const QString& title, const QString& suggestedName, const QString& filter)
{
    // A folder removed since the last save is no place to start in.
    const QString folder = QFileInfo(g_saveFolder).isDir() ? g_saveFolder : firstSaveFolder();
    const QString start = QDir(folder).filePath(suggestedName);
    QString chosen;
    if (g_script) {
        g_script->m_saveStarts << start;
        // An exhausted queue gives an empty path, the same result as a cancelled dialog.
        chosen = takeFirst(g_script->m_savePaths).value_or(QString());
    } else
        chosen = QFileDialog::getSaveFileName(dialogParent(), title, start, filter);
    // A folder that is not there, where the save then fails, is no place to start the next dialog in.
    if (const QFileInfo file(chosen); !chosen.isEmpty() && QFileInfo(file.absolutePath()).isDir())
        g_saveFolder = file.absolutePath();
    return chosen;
}

void tellDone(const QString& line)
{
    if (g_script)
        g_script->m_doneLines << line;
    // Emitted under a script as well, so connected components still get the line.
    emit StatusLine::instance().told(line);
}

StatusLine& StatusLine::instance()
{
    static StatusLine line;
    return line;
}

std::optional<int> scriptedPick(const QString& title)
{
    if (!g_script)
        return std::nullopt;
    const std::optional<int> row = takeFirst(g_script->m_picks);
    // A title is noted only when a queued row was used, so titles and used rows match one for one.
    if (row)
        g_script->m_pickTitles << title;
    return row;
}

Script::Script()
    : m_previous(g_script)
{
    // The initialiser has already saved the outer script, so scripts can nest.
    g_script = this;
}

Script::~Script()
{
    // Nested scripts must end in reverse order of creation, as local variables do; otherwise
    // g_script could be left pointing at a destroyed one.
    g_script = m_previous;
}

QStringList Script::texts() const
{
    QStringList texts;
    for (const Message& message : m_shown)
        texts << message.text;
    return texts;
}

} // namespace darvolex::ui
