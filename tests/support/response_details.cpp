/*
 * Opens the window with a key press and reads it from a timer callback, because the window is
 * modal and is expected to hold up the key press until it closes. The callback walks three nested
 * record levels into flat text rows, then clicks the exit button so that control returns to the
 * caller.
 */
#include "support/response_details.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace darvolex::test {

namespace {

QStringList shownRows(data::Recordset tree)
{
    QStringList rows;
    for (tree.moveFirst(); !tree.atEnd(); tree.moveNext()) {
        rows << tree.text("AA_REGNo");
        data::Recordset& message = tree.chapter("CusErr");
        for (message.moveFirst(); !message.atEnd(); message.moveNext()) {
            rows << message.text("Remark1");
            data::Recordset& line = message.chapter("Item");
            for (line.moveFirst(); !line.atEnd(); line.moveNext())
                rows << QStringList{line.text("Line_No"), line.text("Res_Code"), line.text("Desc"),
                                    line.text("Item_No")}
                            .join(' ');
        }
    }
    return rows;
}

} // namespace

ResponseDetailsShown openResponseDetails(ui::HierarchicalGrid& inquiryGrid)
{
    ResponseDetailsShown shown;
    // Queued before the key press: a zero timer fires once an event loop runs, here the modal
    // window's own. Queued afterwards, it would come too late to close that window.
    QTimer::singleShot(0, [&shown] {
        QWidget* details = QApplication::activeModalWidget();
        if (!details)
            return;
        shown.title = details->windowTitle();
        shown.rows = shownRows(details->findChild<ui::HierarchicalGrid*>("SSUltraGrid1")->recordset().clone());
        details->findChild<ui::PictureButton*>("butExit")->click();
    });
    QTest::keyClick(inquiryGrid.view(), Qt::Key_Return);
    return shown;
}

} // namespace darvolex::test
