/*
 * Builds the report menu from the table of report kinds and opens a report form when a button is
 * pressed. The constructor makes the banner, the exit button and the two tabs; buildTab fills a
 * tab from menuColumns and records each button in butPrint under its index. That index is also
 * what a press passes to butPrintClick, which finds the kind again.
 */
#include "reports/report_menu.h"

#include "platform/ui/guard.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/pictures.h"
#include "platform/ui/window_body.h"
#include "platform/ui/window_host.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "reports/selection_frame.h"
#include "shared/session_state.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace darvolex::reports {

namespace {

// 2520 by 885 twips at 15 twips a pixel.
constexpr QSize kButtonSize{168, 59};

} // namespace

// The tab widget is created in the initialiser list, and butPrint starts out as nulls, because
// buildTab uses the one as parent and writes to the other.
ReportMenu::ReportMenu(QWidget* parent)
    : QWidget(parent)
    , Label2(new QLabel("     Reports", this))
    , lblUser(new QLabel("User: " + session().UserName, this))
    , butExit(new ui::PictureButton("Exit", {}, this))
    , SSTab1(new QTabWidget(this))
{
    setObjectName("frmReport");
    setWindowTitle("Reports: K2 Declarations");
    Label2->setObjectName("Label2");
    ui::styleBanner(*Label2, 16);
    lblUser->setObjectName("lblUser");
    butExit->setObjectName("butExit");
    butExit->setIconSize({32, 32});
    butExit->setFixedSize(48, 44);
    SSTab1->setObjectName("SSTab1");
    // The pages are added in the order of their tab numbers, so page 0 is "General" and page 1 the
    // chits.
    SSTab1->addTab(buildTab(0), ui::picture("Document"), "General");
    SSTab1->addTab(buildTab(1), "Paperless Chit");
    SSTab1->setCurrentIndex(0);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* frameLayout = new QHBoxLayout(frame);
    // Adding the label and the button to this layout makes the frame their parent. The frame
    // belongs to the menu, so Qt deletes them all with it.
    frameLayout->addWidget(lblUser, 1);
    frameLayout->addWidget(butExit);
    QVBoxLayout* layout = ui::scrollingBody(*this, Label2);
    layout->addWidget(frame);
    layout->addWidget(SSTab1, 1);
    ui::connectGuarded(butExit, &ui::PictureButton::triggered, this, [this] { ui::closeChild(this); });
    useReportKeys(*this, [this] { butExit->click(); });
    // The keyboard starts on the first report, so that Enter opens a report and never closes the menu.
    butPrint[menuColumns(0)[0][0]]->setFocus();
}

QWidget* ReportMenu::buildTab(int tab)
{
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    const auto columns = menuColumns(tab);
    for (int column = 0; column < int(columns.size()); ++column)
        for (int row = 0; row < int(columns[column].size()); ++row) {
            const int index = columns[column][row];
            auto* button = new ui::PictureButton("Report", {}, page);
            button->setObjectName(QString("butPrint_%1").arg(index));
            button->setText(QString::fromUtf8(menuButton(index)->button.caption));
            button->setFont(QFont("Arial", 9));
            // Never narrower than the menu's buttons were drawn, and as wide as the longest caption needs.
            button->setMinimumSize(kButtonSize);
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            button->setIconSize({24, 24});
            grid->addWidget(button, row, column);
            butPrint[index] = button;
            // The index is captured by value, since the loop's variable is gone by the time the
            // button is pressed.
            ui::connectGuarded(button, &ui::PictureButton::triggered, this, [this, index] { butPrintClick(index); });
        }
    // The row and column just past the last button take up the spare room, which keeps the buttons
    // at the top left. On the General tab, with eight rows and two columns, these are row 8 and
    // column 2, counted from 0.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(int(columns.size()), 1);
    return page;
}

void ReportMenu::butPrintClick(int index)
{
    if (const ReportKind* kind = menuButton(index))
        openReportForm(*kind);
}

void openReportMenu()
{
    ui::openDefault<ReportMenu>();
}

} // namespace darvolex::reports
