#pragma once

#include <QMainWindow>

class QCloseEvent;
class QMdiArea;
class cDarvolex;

namespace darvolex::office {

/// The office's main window: an MDI frame in which the component opens its windows, and a menu entry for each.
class OfficeFrame : public QMainWindow
{
    Q_OBJECT

public:
    /// `where` names the branch, the clerk and the databases, for the status bar.
    OfficeFrame(cDarvolex& component, const QString& title, const QString& where);

    QMdiArea* area() const { return m_area; }
    /// Asks the component for a window; a failure is shown to the clerk.
    void open(const QString& window);

protected:
    /// Each window inside is closed as its own close button would; one that stays open keeps the frame open.
    void closeEvent(QCloseEvent* event) override;

private:
    void addWindowMenu();

    cDarvolex& m_component;
    QMdiArea* m_area;
};

} // namespace darvolex::office
