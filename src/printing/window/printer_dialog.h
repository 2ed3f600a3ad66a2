#pragma once

#include "platform/system/printers.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QListWidget;
class QPushButton;

namespace darvolex::printing {

/// The clerk's answer to the printer dialog.
struct PrinterChoice {
    QString printer;
    /// 0 for one copy up to 4 for five.
    int copyIndex = 0;
};

/// frmPrinterDialog, "Select a printer to print": the installed printers with the default one chosen (the first when
/// none is the default), and the number of copies.
class PrinterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrinterDialog(const system::PrinterList& printers, QWidget* parent = nullptr);

    QListWidget* lvPrinter;
    QComboBox* cboCopyCount;
    QPushButton* btnPrint;
    QPushButton* btnCancel;

    /// "1" after Print or a double-click on a printer, "0" after Cancel.
    QString tag() const { return m_tag; }
    /// The chosen printer and copies; none unless the clerk answered Print with a printer chosen.
    std::optional<PrinterChoice> choice() const;

private:
    void answer(const char* tag);

    QString m_tag = QStringLiteral("0");
};

/// Shows the dialog over the installed printers; none when the clerk cancels. With no printer installed it says so
/// and answers none.
std::optional<PrinterChoice> choosePrinter(QWidget* parent);

} // namespace darvolex::printing
