#pragma once

#include <QStringList>

#include <optional>

namespace darvolex::printing {

/// Rows of a continuation sheet: two blocks of 14.
inline constexpr int kSheetRows = 28;

/// What the marks box of the first page is made of.
struct MarkSource {
    /// The booking references of the sea page; no value when the job has no sea page.
    std::optional<QString> bookingRef1;
    QString bookingRef2;
    QString invoiceNo;
    QString marking;
    /// Container numbers in line order, trimmed.
    QStringList containers;
};

/// The marks box and what did not fit in it.
struct MarkBox {
    QStringList lines;
    /// The marking has more than 12 lines and goes to the marks sheets.
    bool markingOnSheet = false;
    /// The container numbers do not fit beside the marking and go to the marks sheets.
    bool containersOnSheet = false;
    /// The rows of the marks sheets, in order.
    QStringList sheetRows;

    int sheets() const { return static_cast<int>((sheetRows.size() + kSheetRows - 1) / kSheetRows); }
};

MarkBox markBox(const MarkSource& source);

} // namespace darvolex::printing
