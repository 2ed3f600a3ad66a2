#include "office_frame.h"

#include <darvolex/darvolex.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <array>

namespace darvolex::office {

namespace {

struct MenuEntry {
    const char* caption;
    const char* window;
    const char* shortcut;
};

constexpr std::array kEntries{
    MenuEntry{"&Job list", "K2DataEntry", "Ctrl+1"}, MenuEntry{"&Send list", "SendK2", "Ctrl+2"},
    MenuEntry{"&Reset list", "Reset2", "Ctrl+3"},    MenuEntry{"Response &inquiry", "StatusK2", "Ctrl+4"},
    MenuEntry{"&Print", "K2Report2", "Ctrl+5"},      MenuEntry{"Print (&laser)", "K2ReportLaser", "Ctrl+6"},
    MenuEntry{"Rep&orts", "ReportK2", "Ctrl+7"},
};

} // namespace

OfficeFrame::OfficeFrame(cDarvolex& component, const QString& title, const QString& where)
    : m_component(component)
    , m_area(new QMdiArea)
    , m_where(where)
{
    setWindowTitle(title);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    addWindowMenu();
    m_whereLabel = new QLabel(where);
    m_whereLabel->setToolTip(where);
    statusBar()->addPermanentWidget(m_whereLabel);
    connect(&component, &cDarvolex::statusMessage, this, &OfficeFrame::tell);
    // Restored from full screen, the frame keeps most of the screen, with room for the window manager's borders.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 4 / 5);
}

void OfficeFrame::showOnScreen()
{
    // The office works full screen, title bar and status bar within it, on screens as small as 1366 x 768: the
    // window manager fits a maximised frame to the room that its panels leave.
    showMaximized();
}

void OfficeFrame::tell(const QString& line)
{
    statusBar()->showMessage(line);
    fitWhere();
}

void OfficeFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitWhere();
}

void OfficeFrame::fitWhere()
{
    // The line of what was done comes first; the names keep at least a quarter of the bar, shortened in the middle.
    const QFontMetrics metrics = m_whereLabel->fontMetrics();
    const int room = std::max(width() / 4, width() - metrics.horizontalAdvance(statusBar()->currentMessage())
                                               - 4 * metrics.height());
    m_whereLabel->setText(metrics.elidedText(m_where, Qt::ElideMiddle, room));
}

void OfficeFrame::addWindowMenu()
{
    // A menu's Alt letter works whichever window inside the frame has the keyboard, so it must be one that no
    // control of any window holds; every letter of "Window" belongs to the editor's pages, so that menu has none.
    // The entries keep their Ctrl keys.
    QMenu* declarations = menuBar()->addMenu("Jo&bs");
    for (const MenuEntry& entry : kEntries) {
        QAction* action = declarations->addAction(entry.caption);
        action->setObjectName(entry.window);
        action->setShortcut(QKeySequence(entry.shortcut));
        connect(action, &QAction::triggered, this, [this, name = QString(entry.window)] { open(name); });
    }
    declarations->addSeparator();
    declarations->addAction("E&xit", QKeySequence::Quit, this, &QWidget::close);

    QMenu* windows = menuBar()->addMenu("Window");
    windows->addAction("&Tile", m_area, &QMdiArea::tileSubWindows);
    windows->addAction("&Cascade", this, &OfficeFrame::cascade);
    // Ctrl+F4 closes the window in front as its close button does, asking what its Exit asks.
    windows->addAction("C&lose", QKeySequence(Qt::CTRL | Qt::Key_F4), m_area, &QMdiArea::closeActiveSubWindow);
    windows->addAction("Close &all", m_area, &QMdiArea::closeAllSubWindows);
    m_windowMenu = windows;
    connect(windows, &QMenu::aboutToShow, this, &OfficeFrame::listWindows);
}

void OfficeFrame::cascade()
{
    m_area->cascadeSubWindows();
    // Each window keeps its place in the cascade and gives up the part that would lie outside the area.
    const QRect room = m_area->viewport()->rect();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        const QRect inside = window->geometry().intersected(room);
        if (inside != window->geometry())
            window->resize(inside.size());
    }
}

void OfficeFrame::listWindows()
{
    qDeleteAll(m_windowEntries);
    m_windowEntries.clear();
    const QList<QMdiSubWindow*> open = m_area->subWindowList();
    if (open.isEmpty())
        return;
    m_windowEntries << m_windowMenu->addSeparator();
    // The first nine take their number as their letter, as in any program with windows inside.
    for (qsizetype at = 0; at < open.size(); ++at) {
        QMdiSubWindow* window = open.at(at);
        const QString title = window->windowTitle().replace(u'&', QLatin1String("&&"));
        const QString text =
            at < 9 ? QString("&%1 %2").arg(at + 1).arg(title) : QString("%1 %2").arg(at + 1).arg(title);
        QAction* entry = m_windowMenu->addAction(text, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                m_area->setActiveSubWindow(window);
        });
        entry->setCheckable(true);
        entry->setChecked(window == m_area->activeSubWindow());
        m_windowEntries << entry;
    }
}

void OfficeFrame::closeEvent(QCloseEvent* event)
{
    // The window on top is asked first, as the clerk sees them; the first that stays open (an editor whose clerk
    // answers No) keeps the windows beneath it open too, so that the job list under an editor is not lost.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::StackingOrder))
        windows.prepend(window);
    const bool refused = std::any_of(windows.cbegin(), windows.cend(),
                                     [](const QPointer<QMdiSubWindow>& window) { return window && !window->close(); });
    event->setAccepted(!refused);
}

void OfficeFrame::open(const QString& window)
{
    if (!m_component.LoadForm(window))
        QMessageBox::critical(this, windowTitle(), m_component.lastError());
}

} // namespace darvolex::office
