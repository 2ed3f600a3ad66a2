#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "platform/ui/colours.h"
#include "platform/ui/window_host.h"
#include "send_list_office.h"
#include "transmission/send_list/reopen_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

// The reopen table against the real declaration editor: every name that a send check can report takes the clerk to
// a control of that name on the page that the table gives, focused and marked.

namespace darvolex::transmission::test {
namespace {

class ReopenInEditor : public SendListWithEditor
{
protected:
    /// Opens the frame that holds the control, as a clerk would: the transport mode whose frame it is, or the ticks
    /// of the declaration type page.
    static void openFrameOf(const QWidget* control, int page)
    {
        if (page == 2) {
            auto* modes = qobject_cast<QComboBox*>(declaration::findControl(editor(), "cboTrptMode"));
            for (int place = 0; place < modes->count() && !control->isEnabled(); ++place)
                modes->setCurrentIndex(place);
        }
        if (page == 4)
            for (QCheckBox* tick : editor()->tabs()->widget(page)->findChildren<QCheckBox*>())
                tick->setChecked(true);
    }
    static bool holdsFocus(const QWidget* control)
    {
        const QWidget* focused = editor()->focusWidget();
        return focused && (focused == control || control->isAncestorOf(focused));
    }
};

TEST_P(ReopenInEditor, EveryNameFindsItsControlOnItsPageFocusedAndMarked)
{
    store({"J1"});
    // A local trader typed in by hand, so that its name and address boxes are open to the clerk.
    jobs.execute("UPDATE JOBFILE SET L_TRADER = '?' WHERE JOB_NO = 'J1'");
    // Its invoice in US dollars is complete, so that the item page opens.
    insert(master, "SYSPARA2", {{"TYPE", "IT"}, {"CODE", "FOB"}, {"DESCR", "FOB"}});
    master.execute("INSERT INTO CURRENCY (CODE) VALUES ('USD')");
    master.execute("INSERT INTO CUSTRATE (CURR_CODE, SELLRATE, STDDATE, ENDDATE) VALUES ('USD', 3.5, '2000-01-01', "
                   "'2099-12-31')");
    // Every transport mode, so that each mode's frame can be opened.
    const std::pair<const char*, const char*> modes[]{
        {"2", "2 RAIL"}, {"3", "3 ROAD"}, {"4", "4 AIR"}, {"5", "5 MAIL"}, {"6", "6 OTHER"}};
    for (const auto& [code, type] : modes)
        insert(master, "SYSPARA", {{"MODENO", code}, {"MODETYPE", type}});
    for (const ReopenRow& row : reopenTable()) {
        SCOPED_TRACE(row.name);
        declaration::mendJob("J1", row.page, QLatin1String(row.control));
        ASSERT_TRUE(editor());
        EXPECT_EQ(editor()->tabs()->currentIndex(), row.page);
        QWidget* control = declaration::findControl(editor(), QLatin1String(row.control));
        ASSERT_TRUE(control);
        QTabWidget* tabs = editor()->tabs();
        if (QLatin1String(row.control) == u"dtExportDate")
            EXPECT_FALSE(tabs->isAncestorOf(control)); // it lies above the pages
        else
            EXPECT_TRUE(tabs->widget(row.page)->isAncestorOf(control));
        // A control in a closed frame is marked but cannot take the focus; once its frame is open it does. A list,
        // of codes or of a page's lines, is focused without the mark.
        const bool list = qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control);
        EXPECT_EQ(ui::backColour(control) == ui::colour::Error, !list);
        if (!control->isEnabled()) {
            openFrameOf(control, row.page);
            ASSERT_TRUE(control->isEnabled());
            declaration::mendJob("J1", row.page, QLatin1String(row.control));
        }
        EXPECT_EQ(editor()->tabs()->currentIndex(), row.page);
        EXPECT_TRUE(holdsFocus(control));
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(ReopenInEditor);

} // namespace darvolex::transmission::test
