/*
 * Asks the clerk for a printer and a number of copies, and explains why when there is no printer
 * to offer. choosePrinter reads the installed printers, runs a PrinterDialog over them until it
 * closes, then reads choice() from it. The dialog's buttons and a double-click in the list go
 * through answer(), which stores a tag and closes; choice() needs the tag of Print and a current
 * printer to return anything.
 */
#include "printing/window/printer_dialog.h"

#include "platform/ui/messages.h"
#include "platform/ui/pictures.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace darvolex::printing {

PrinterDialog::PrinterDialog(const system::PrinterList& printers, QWidget* parent)
    : QDialog(parent)
    , lvPrinter(new QListWidget)
    , cboCopyCount(new QComboBox)
    , btnPrint(new QPushButton(QStringLiteral("&Print")))
    , btnCancel(new QPushButton(QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("frmPrinterDialog"));
    setWindowTitle(QStringLiteral("Select a printer to print"));
    lvPrinter->setObjectName(QStringLiteral("lvPrinter"));
    cboCopyCount->setObjectName(QStringLiteral("cboCopyCount"));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    lvPrinter->setViewMode(QListView::IconMode);
    lvPrinter->setIconSize({32, 32});
    lvPrinter->setGridSize({120, 72});
    lvPrinter->setMovement(QListView::Static);
    lvPrinter->setResizeMode(QListView::Adjust);
    lvPrinter->setWordWrap(true);
    const QIcon icon = ui::picture(QStringLiteral("Print"));
    // Rows keep the order of the names, so defaultIndex can serve as a row number below.
    for (const QString& name : printers.names)
        lvPrinter->addItem(new QListWidgetItem(icon, name));
    if (!printers.names.isEmpty())
        lvPrinter->setCurrentRow(printers.defaultIndex >= 0 ? printers.defaultIndex : 0);
    // The choice is handed on as the item's index, one less than the number shown: picking 3 gives
    // copyIndex 2.
    for (int copies = 1; copies <= 5; ++copies)
        cboCopyCount->addItem(QString::number(copies));
    cboCopyCount->setCurrentIndex(0);

    auto* copies = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("No. of copies"));
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(cboCopyCount);
    copies->addWidget(label);
    copies->addWidget(cboCopyCount);
    copies->addStretch();
    copies->addWidget(btnPrint);
    copies->addWidget(btnCancel);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(lvPrinter, 1);
    whole->addLayout(copies);
    btnPrint->setDefault(true);
    resize(460, 300);

    connect(btnPrint, &QPushButton::clicked, this, [this] { answer("1"); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { answer("0"); });
    // The first press of the double-click makes the item current, so choice() finds the printer
    // that was clicked.
    connect(lvPrinter, &QListWidget::itemDoubleClicked, this, [this] { answer("1"); });
}

void PrinterDialog::answer(const char* tag)
{
    // Stored before the dialog closes, since the caller asks choice() afterwards. Closing by
    // Escape or the title bar bypasses this and leaves the initial "0", which counts as Cancel.
    m_tag = QString::fromLatin1(tag);
    m_tag == u"1" ? accept() : reject();
}

std::optional<PrinterChoice> PrinterDialog::choice() const
{
    if (m_tag != u"1" || !lvPrinter->currentItem())
        return std::nullopt;
    return PrinterChoice{lvPrinter->currentItem()->text(), cboCopyCount->currentIndex()};
}

std::optional<PrinterChoice> choosePrinter(QWidget* parent)
{
    const system::PrinterList printers = system::installedPrinters();
    // An empty list has two causes: a filled `unreachable` names the print service that could not
    // be reached, an empty one means that nothing is installed.
    if (printers.names.isEmpty()) {
        const QString problem =
            printers.unreachable.isEmpty()
                ? QStringLiteral("No printer is installed.")
                : QStringLiteral("The print service at %1 cannot be reached, so no printer can be chosen. Check that "
                                 "the print service (CUPS) is running and, if it runs on another computer, that this "
                                 "one can reach it over the network.")
                      .arg(printers.unreachable);
        ui::inform(problem, QStringLiteral("Print"), ui::Icon::Exclamation);
        return std::nullopt;
    }
    PrinterDialog dialog(printers, parent);
    dialog.exec();
    return dialog.choice();
}

} // namespace darvolex::printing
