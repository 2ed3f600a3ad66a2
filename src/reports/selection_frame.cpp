/*
 * Builds the parts that the report windows with a tick list share: buttons, captions, grid
 * colours, keys and the Select All step. The functions keep no state between calls; they work on
 * the window, grid or list that the caller passes in, and widgets they create belong to a Qt
 * parent. useReportKeys() has to run after the window's buttons exist, because it visits those it
 * finds at that moment.
 */
#include "reports/selection_frame.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/values/units.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeView>

namespace darvolex::reports {

namespace {

/// Sees the Escape key that no control of the window took.
class EscapeKey : public QObject
{
public:
    EscapeKey(QWidget& window, std::function<void()> exit)
        : QObject(&window)
        , m_exit(std::move(exit))
    {
        // A key press that a child control ignores travels up through its parents, so watching the
        // window alone catches Escape after the controls had their chance at it.
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with Shift, Ctrl or Alt is left alone; false lets the window handle the key as
        // usual.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        m_exit();
        return true;
    }

private:
    std::function<void()> m_exit;
};

} // namespace

ui::PictureButton* pictureButton(const char* name, const QString& picture, QWidget* parent)
{
    auto* button = new ui::PictureButton(picture, {}, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize({32, 32});
    button->setFixedSize(48, 44);
    return button;
}

void styleSelectionGrid(ui::HierarchicalGrid& grid)
{
    grid.setColours(0xE3DEC9, 0x000000);
    // Column headers, row selectors and the captions of lower bands in the grid's darker teal.
    grid.setRowSelectorColour(0xC9C38D);
    QPalette headers = grid.view()->palette();
    headers.setColor(QPalette::Button, colourFromBgr(0xC9C38D));
    grid.view()->setPalette(headers);
    grid.view()->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background-color: %1; color: black; padding: 2px; border: 1px solid %2; }")
            .arg(colourFromBgr(0xC9C38D).name(), colourFromBgr(0xE5E9D1).name()));
    // The shade follows the parity of the row's position, so neighbours differ whatever they hold:
    // positions 2 and 3 get 0xDAE0B8 and 0xE5E9D1.
    grid.setRowTint([](const QString&, const data::Recordset& row) -> std::optional<int> {
        return row.position() % 2 == 0 ? 0xDAE0B8 : 0xE5E9D1;
    });
}

void useReportKeys(QWidget& window, std::function<void()> exit)
{
    // Outside a dialog a button presses on Enter only when it is one that may be the default.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // The filter is a child of the window, which deletes it; nothing else needs to hold it.
    new EscapeKey(window, std::move(exit));
}

QLabel* buddyLabel(const QString& caption, QWidget* field, const char* name)
{
    auto* label = new QLabel(caption, field->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setBuddy(field);
    return label;
}

QDate firstOfPreviousMonth(QDate today)
{
    // Going to day 1 before stepping back keeps month lengths out of it: 31 March becomes 1 March,
    // then 1 February, and any day in January gives 1 December of the year before.
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

QString reportCaption(const QString& title)
{
    const QString shown = title.trimmed();
    return shown.isEmpty() ? QStringLiteral("Report") : QStringLiteral("Report - ") + shown;
}

QString selectAllCaption(bool ticked)
{
    return ticked ? QStringLiteral("Deselect &All") : QStringLiteral("Select &All");
}

void selectAll(data::Recordset& list, bool ticked, QCheckBox& box, ui::HierarchicalGrid& grid)
{
    // The box keeps its old caption here, since nothing was ticked or cleared.
    if (list.isEmpty())
        return;
    for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
        list.setValue("Tick", ticked);
        list.update();
    }
    box.setText(selectAllCaption(ticked));
    grid.refresh();
}

} // namespace darvolex::reports
