#pragma once

#include <QString>

namespace darvolex::valuation {
struct Invoice;
}

namespace darvolex::declaration {

/// What the item, container and document pages need of the editor window that holds them.
class LineHost
{
public:
    virtual ~LineHost() = default;

    /// The number that the job's rows are stored under; empty while a new job has not been stored.
    [[nodiscard]] virtual QString storedJobNo() const = 0;

    /// True in every " <VIEW>" window, which must write nothing.
    [[nodiscard]] virtual bool isViewOnly() const = 0;

    /// A line needs a stored job: saves it silently before the first line of a kind, and when this window has not
    /// saved yet. False when the job could not be stored; the clerk has been told why. The job's number may have
    /// changed afterwards.
    [[nodiscard]] virtual bool storeBeforeAddingLine(bool firstLine) = 0;

    /// Checks the invoice and the charges, and takes the clerk to the first field that is wrong.
    [[nodiscard]] virtual bool ValidateInvoice() = 0;

    /// Invoice value, exchange rate, incoterm and charges as they stand on the screen; an unreadable number is 0.
    [[nodiscard]] virtual valuation::Invoice invoice() const = 0;

    /// The text of the invoice value box.
    [[nodiscard]] virtual QString invoiceValueText() const = 0;

    /// The text of the local trader's code box.
    [[nodiscard]] virtual QString localTraderCode() const = 0;

    /// True when the last known final destination is an ASEAN country.
    [[nodiscard]] virtual bool isAseanDestination() const = 0;
};

} // namespace darvolex::declaration
