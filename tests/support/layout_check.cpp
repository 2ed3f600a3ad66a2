/*
 * Walks a widget tree and reports, as text, children that leave their holder, get less room than
 * they need or overlap a sibling. misfits() measures the tree as it stands, while
 * misfitsOnEveryPage() also turns the pages of the tab controls and measures each page it brings
 * forward. Only visible widgets are measured, so the root must be on screen first; a hidden one
 * yields an empty list.
 */
#include "support/layout_check.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace darvolex::test {

namespace {

QString describe(const QWidget& widget)
{
    const QRect where = widget.geometry();
    QString name = widget.objectName();
    for (const QWidget* holder = widget.parentWidget(); name.isEmpty() && holder; holder = holder->parentWidget())
        name = "in " + holder->objectName();
    return QString("%1 %2 (%3,%4 %5x%6)")
        .arg(QLatin1String(widget.metaObject()->className()), name)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

/// Qt's composite controls are looked at from outside only: their inner parts are theirs to lay out.
bool composite(const QWidget& widget)
{
    return qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget)
           || qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QTabBar*>(&widget)
           || qobject_cast<const QScrollBar*>(&widget);
}

/// The least size that a layout gives the widget, as Qt's layouts reckon it: its own minimum where one is set,
/// else its minimum hint where its policy lets it shrink, else its size hint; a policy that ignores the hints needs
/// nothing.
int least(QSizePolicy::Policy policy, int set, int minimumHint, int hint)
{
    if (set > 0)
        return set;
    if (policy == QSizePolicy::Ignored)
        return 0;
    // Fixed and Minimum carry no shrink flag, so they need their full size hint. Qt gives -1 for a
    // hint that does not exist, which counts here as 0.
    return std::max((policy & QSizePolicy::ShrinkFlag) ? minimumHint : hint, 0);
}

QSize needed(const QWidget& widget)
{
    const QSizePolicy policy = widget.sizePolicy();
    return {least(policy.horizontalPolicy(), widget.minimumWidth(), widget.minimumSizeHint().width(),
                  widget.sizeHint().width()),
            least(policy.verticalPolicy(), widget.minimumHeight(), widget.minimumSizeHint().height(),
                  widget.sizeHint().height())};
}

bool scrolls(const QWidget& holder)
{
    const QWidget* area = holder.parentWidget();
    return area && qobject_cast<const QScrollArea*>(area)
           && static_cast<const QScrollArea*>(area)->viewport() == &holder;
}

void collect(const QWidget& holder, QStringList& found)
{
    // The control itself has already been measured by its holder's pass; only its inside is
    // skipped. A root that is composite therefore yields nothing.
    if (composite(holder))
        return;
    QList<const QWidget*> shown;
    for (const QObject* child : holder.children())
        if (const auto* widget = qobject_cast<const QWidget*>(child);
            widget && !widget->isWindow() && widget->isVisible())
            shown << widget;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget& widget = *shown[i];
        // A child's geometry is in its holder's coordinates, as rect() is, so the two compare
        // directly: a child at x 150 and 60 wide reaches past a holder 200 wide.
        if (!scrolls(holder) && !holder.rect().contains(widget.geometry()))
            found << describe(widget) + " reaches past " + describe(holder);
        const QSize need = needed(widget);
        if (widget.width() < need.width() || widget.height() < need.height())
            found << describe(widget) + QString(" needs %1x%2").arg(need.width()).arg(need.height());
        // Starting after i reports each pair once. Neighbours that merely touch, such as one 50
        // wide at x 0 and the next at x 50, do not intersect.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (widget.geometry().intersects(shown[j]->geometry()))
                found << describe(widget) + " overlaps " + describe(*shown[j]);
        collect(widget, found);
    }
}

/// The tab controls shown in `root` that stand in no other tab control below it.
QList<QTabWidget*> outerTabs(const QWidget& root)
{
    // Nested tab controls are left out because everyPage() reaches them when it calls itself on
    // the page that holds them.
    QList<QTabWidget*> outer;
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        bool inner = false;
        for (const QWidget* up = tabs->parentWidget(); up && up != &root; up = up->parentWidget())
            inner = inner || qobject_cast<const QTabWidget*>(up);
        if (tabs->isVisible() && !inner)
            outer << tabs;
    }
    return outer;
}

void everyPage(QWidget& root, QStringList& found)
{
    found << misfits(root);
    for (QTabWidget* tabs : outerTabs(root)) {
        const int kept = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            // A clerk cannot open a disabled or hidden page, so its layout is not judged.
            if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            // Qt lays out a newly shown page through posted events; measuring before they run
            // would read stale geometry.
            QCoreApplication::processEvents();
            everyPage(*tabs->widget(page), found);
        }
        tabs->setCurrentIndex(kept);
    }
}

} // namespace

QStringList misfits(const QWidget& root)
{
    QStringList found;
    collect(root, found);
    return found;
}

QStringList misfitsOnEveryPage(QWidget& root)
{
    QStringList found;
    everyPage(root, found);
    // The page in front is measured with the whole root and again on its own turn, so the same
    // finding can turn up twice.
    found.removeDuplicates();
    return found;
}

} // namespace darvolex::test
