#pragma once

#include <QMainWindow>

class QCloseEvent;
class QLabel;
class QMdiArea;
class QMenu;
class cDarvolex;

namespace darvolex::office {

/// The office's main window: an MDI frame in which the component opens its windows, and a menu entry for each.
class OfficeFrame : public QMainWindow
{
    Q_OBJECT

public:
    /// `where` names the branch, the clerk and the databases, for the status bar, which shows the component's status
    /// messages beside them.
    OfficeFrame(cDarvolex& component, const QString& title, const QString& where);

    QMdiArea* area() const { return m_area; }
    /// Shows the frame full screen.
    void showOnScreen();
    /// Shows what was just done in the status bar, until the next line.
    void tell(const QString& line);
    /// Asks the component for a window; a failure is shown to the clerk.
    void open(const QString& window);

protected:
    /// Each window inside is closed as its own close button would, from the top down; one that stays open keeps
    /// itself, the windows beneath it and the frame open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addWindowMenu();
    /// Cascades the windows, each shrunk where it would end below or right of the area.
    void cascade();
    /// The entries of the open windows below the Window menu's commands, the one in front ticked.
    void listWindows();
    /// Shortens the names of the branch and databases, where they would crowd out the line of what was done.
    void fitWhere();

    cDarvolex& m_component;
    QMdiArea* m_area;
    QString m_where;
    QLabel* m_whereLabel = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowEntries;
};

} // namespace darvolex::office
