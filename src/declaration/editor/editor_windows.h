#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// How the list windows open the declaration editor, frmMainJob.
///
/// All but viewJobSeparately() share one default window. While that window is open they only bring it forward and
/// change nothing in it or in the session. When a job cannot be opened the clerk is told and no window appears.
namespace darvolex::declaration {

/// Opens the default editor on a new job.
void addJob();

/// Opens the default editor on a stored job: for editing, or without any way to save when the user lacks K2Edit.
void editJob(const QString& jobNo);

/// Opens the default editor on a stored job, locked.
void viewJob(const QString& jobNo);

/// Opens one more editor on a stored job, locked.
void viewJobSeparately(const QString& jobNo);

/// Opens the default editor on a job that failed a send check (locked without K2Edit), shows the tab page, focuses
/// the control and marks it red unless it is a list. Control names ignore case: "txtPort(1)" finds txtport(1).
/// An editor that is open on another job is not marked. Saving from a window opened here leaves the job list alone.
void mendJob(const QString& jobNo, int page, const QString& controlName);

/// The default editor, or null while it is closed.
[[nodiscard]] QWidget* defaultEditor();

/// Tells the job list, which the editor cannot know, what the editors have done.
class EditorEvents : public QObject
{
    Q_OBJECT

public:
    static EditorEvents& instance();

signals:
    /// A job was saved or discarded, and the job list should be read again.
    void jobsChanged();
};

} // namespace darvolex::declaration
