/*
 * Describes the inquiry list to the shared list frame as data, lets the frame build the common
 * controls, and then collects the pointers to them, the details by name. The constructor adds the
 * one control that the frame does not supply, the send-state choice, and hides the frame's
 * controls for ticking and expanding rows.
 */
#include "responses/inquiry_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace darvolex::responses {

namespace {

list_window::ListFrameLayout inquiryLayout()
{
    // The names in this table are the keys by which the constructor asks for the button and the
    // detail labels, so a name changed here has to change there too. A heading may own two labels,
    // such as lblQuantity with lblType.
    return {
        .windowName = "frmInqList",
        .windowTitle = "Inquiry: K2 Declarations",
        .title = "     K2 - Inquiry List",
        .buttons = {{"butView", "&View", "View", "ViewX"}},
        .details = {{"Registration No", {"lblRegNo"}},
                    {"Export Date", {"lblImportDate"}},
                    {"Local Trader", {"lblLocalTrader"}},
                    {"Oversea Trader", {"lblOverseaTrader"}},
                    {"Description", {"lblDescription(0)"}},
                    {"", {"lblDescription(1)"}},
                    {"Trpt Mode", {"lblTrptMode"}},
                    {"Quantity", {"lblQuantity", "lblType"}, true},
                    {"Weight", {"lblWeight", "lblWT_Unit"}, true},
                    {"Volume", {"lblVolume", "lblVOL_Unit"}, true}},
        .userChoice = false,
        .captionedButtons = false,
    };
}

/// Puts the send-state choice right after the end date, in the frame's row of filters.
void placeAfter(QWidget* anchor, QWidget* control)
{
    // The row that holds the anchor is found by asking each layout for its index. With the anchor
    // at 3 the control goes in at 4; if no row holds it, nothing is placed.
    for (auto* row : anchor->parentWidget()->findChildren<QHBoxLayout*>())
        if (const int at = row->indexOf(anchor); at >= 0) {
            row->insertWidget(at + 1, control);
            return;
        }
}

} // namespace

InquiryForm::InquiryForm(QWidget* window)
    : frame(window, inquiryLayout())
    , lblMainMode(frame.lblMainMode)
    , lblGUser(frame.lblGUser)
    , txtSearch(frame.txtSearch)
    , cmdSearch(frame.cmdSearch)
    , DTPStartDate(frame.DTPStartDate)
    , DTPEndDate(frame.DTPEndDate)
    , cboType(new QComboBox(window))
    , chkShowAll(frame.chkShowAll)
    , butSearch(frame.butSearch)
    , butView(frame.button("butView"))
    , butExit(frame.butExit)
    , SSUltraGrid1(frame.SSUltraGrid1)
    , lblRegNo(frame.detail("lblRegNo"))
    , lblImportDate(frame.detail("lblImportDate"))
    , lblLocalTrader(frame.detail("lblLocalTrader"))
    , lblOverseaTrader(frame.detail("lblOverseaTrader"))
    , lblDescription{frame.detail("lblDescription(0)"), frame.detail("lblDescription(1)")}
    , lblTrptMode(frame.detail("lblTrptMode"))
    , lblQuantity(frame.detail("lblQuantity"))
    , lblType(frame.detail("lblType"))
    , lblWeight(frame.detail("lblWeight"))
    , lblWT_Unit(frame.detail("lblWT_Unit"))
    , lblVolume(frame.detail("lblVolume"))
    , lblVOL_Unit(frame.detail("lblVOL_Unit"))
{
    cboType->setObjectName("cboType");
    // The order must be that of SendState: the window casts the index to it, so entry 1 is Sent
    // and 2 is Unsent.
    cboType->addItems({"A - All Jobs", "S - Sent Jobs", "U - Unsent Jobs"});
    placeAfter(DTPEndDate, cboType);
    QWidget::setTabOrder(DTPEndDate, cboType);
    QWidget::setTabOrder(cboType, butSearch);
    // The inquiry only reads: it has no rows to tick and opens a job's answers in their own window.
    frame.chkExpandAllRows->hide();
    // The job band is wide; the details need only the room of a trader's name.
    frame.Frame3->setMaximumWidth(440);
    frame.chkSelectAll->hide();
}

} // namespace darvolex::responses
