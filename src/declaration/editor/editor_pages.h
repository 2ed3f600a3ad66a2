#pragma once

#include "declaration/frame/editor_page.h"
#include "valuation/invoice.h"

// The pages of SSTab1 that belong to the declaration itself, by their place: 0 " T&rading Partner", 1 "Car&go",
// 2 "Shi&pment", 3 "&W / Note", 4 "Dec&l. Type" and 8 "Cl&ause". Pages 5 to 7 hold the job's lines.
namespace darvolex::declaration {

EditorPage* makeTradingPartnerPage(EditorContext& context, QWidget* parent);
EditorPage* makeCargoPage(EditorContext& context, QWidget* parent);
EditorPage* makeShipmentPage(EditorContext& context, QWidget* parent);
/// The "&W / Note" page, whose invoice and charges the item pages value the lines by.
class WorkNotePage : public EditorPage
{
    Q_OBJECT

public:
    using EditorPage::EditorPage;

    /// Checks the invoice and the charges; on the first that is wrong tells the clerk, brings the page forward and
    /// marks and focuses the box. True when all are right.
    [[nodiscard]] virtual bool ValidateInvoice() = 0;
    /// Invoice value, exchange rate, incoterm and charges as they stand on the screen; an unreadable number is 0.
    [[nodiscard]] virtual valuation::Invoice invoice() const = 0;
    /// The text of the invoice value box.
    [[nodiscard]] virtual QString invoiceValueText() const = 0;
};

WorkNotePage* makeWorkNotePage(EditorContext& context, QWidget* parent);
EditorPage* makeDeclarationTypePage(EditorContext& context, QWidget* parent);
EditorPage* makeClausePage(EditorContext& context, QWidget* parent);

} // namespace darvolex::declaration
