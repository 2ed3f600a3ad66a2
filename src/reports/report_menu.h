#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;

namespace darvolex::ui {
class PictureButton;
}

namespace darvolex::reports {

/// frmReport, "Reports: K2 Declarations": one button per report on two tabs. Each opens its report form for its
/// report type; the menu stays open while the forms come and go.
class ReportMenu : public QWidget
{
    Q_OBJECT

public:
    explicit ReportMenu(QWidget* parent = nullptr);

    /// Opens the report form of button `index`; an index outside 0 to 18 does nothing.
    void butPrintClick(int index);

    QLabel* Label2;
    QLabel* lblUser;
    ui::PictureButton* butExit;
    QTabWidget* SSTab1;
    std::array<ui::PictureButton*, 19> butPrint{};

private:
    QWidget* buildTab(int tab);
};

/// Opens the report menu in the host's frame, or brings it forward.
void openReportMenu();

} // namespace darvolex::reports
