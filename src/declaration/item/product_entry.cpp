// A product code fills the line from the general products or from the local trader's own.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/colours.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "shared/code_checks.h"
#include "shared/pick_lists.h"
#include "shared/recordset_access.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace darvolex::declaration::item {

namespace {

using Op = data::Condition::Op;

/// Whether the last product pick list was the trader's; kept for the session, as the clerk's habit.
bool UseTraderProduct = false;

/// A trader's product code, unless it is empty or what an empty masked code trims to.
bool holdsCode(const Value& code, const QString& emptyForm)
{
    const QString text = trim(code.text());
    return !text.isEmpty() && text != emptyForm;
}

/// A product's code as its box shows it: the code when it fills the box's layout, otherwise the empty box.
QString inLayout(const QString& code, const ui::MaskedBox& box, const QString& blank)
{
    // A code of another length or layout is not squeezed into the box; it counts as no code.
    const QString text = trim(code);
    return fitsMask(text, box.mask()) ? text : blank;
}

} // namespace

void ItemDialog::productChanged()
{
    // The product's PDK code is looked up once all code boxes hold the product's codes, whether or not PDK was
    // chosen before; choosing PDK on the way looks nothing up.
    m_fillingProduct = true;
    // The source is the one of the last pick list opened, also for a code typed by hand.
    const bool found = UseTraderProduct ? traderProduct() : generalProduct();
    m_fillingProduct = false;
    // While a stored line is being loaded the lookup is left out, since it would replace the
    // line's duty values with those of the tariff.
    if (found && !m_loadingStoredLine)
        lookupPdkIfChosen();
}

// A trader's product may hold both codes, and then AHTN wins: PDK is chosen first, the AHTN part
// chooses AHTN after it and blanks the PDK box. With neither code both boxes are blanked and the
// chosen type stays.
bool ItemDialog::traderProduct()
{
    m_traderProducts.setFilter(
        {{"Trader", Op::Equal, trim(TraderCode)}, {"Product_ID", Op::Equal, trim(txtProductID->text())}});
    if (!m_traderProducts.hasCurrent())
        return false;
    data::Recordset& product = m_traderProducts;
    ui::setBackColour(txtProductID, ui::colour::Normal);
    if (holdsCode(product.value("Tariff_Code"), ".")) {
        txtCode->setText(inLayout(product.text("Tariff_Code"), *txtCode, kBlankTariffCode.toString()));
        optHSTypes[0]->setEnabled(true);
        optHSTypes[0]->setChecked(true);
    } else {
        txtCode->setText(kBlankTariffCode.toString());
    }
    const QString ahtn = product.text(m_variant.traderAhtnColumn);
    if (holdsCode(ahtn, m_variant.traderNoAhtn)) {
        // The text is cut to the code's length before its layout is checked, because the older
        // column carries the sub code behind it. For "1234.56 781" the box gets "1234.56 78" and
        // the sub code is the character at position 10, "1".
        txtAHTNCode->setText(inLayout(ahtn.left(m_variant.traderAhtnLength), *txtAHTNCode, m_variant.ahtnBlank));
        if (!m_variant.newer)
            txtSubCode->setText(ahtn.mid(10, 1));
        optHSTypes[1]->setEnabled(true);
        optHSTypes[1]->setChecked(true);
        txtCode->setText(kBlankTariffCode.toString());
    } else {
        txtAHTNCode->setText(m_variant.ahtnBlank);
    }
    txtDesc1->setText(product.text("Prod_Desc1"));
    txtDesc2->setText(product.text("Prod_Desc2"));
    if (product.value("Any_exp").flag()) {
        txtExportRateExempted->setText(patterned(product.value("Rate_exp"), "0.0000"));
        txtSpecRateExempted->setText(patterned(product.value("Spcrateexp"), "0.0000"));
        setMethodPosition(1);
    } else {
        setMethodPosition(0);
    }
    return true;
}

// Returns false without touching the line when the code is unknown, so a half-typed product code
// erases nothing.
bool ItemDialog::generalProduct()
{
    m_products.setFilter({{"Comm_Code", Op::Equal, trim(txtProductID->text())}});
    if (!m_products.hasCurrent())
        return false;
    data::Recordset& product = m_products;
    ui::setBackColour(txtProductID, ui::colour::Normal);
    txtDesc1->setText(product.text("Comm_Desc1"));
    txtDesc2->setText(product.text("Comm_Desc2"));
    // Everything other than "P", an empty type included, is treated as AHTN.
    const bool pdk = trim(product.text("COMM_HS_TYPE")) == "P";
    // The type is chosen before the codes are written, because optHSType blanks the code of the
    // other type on the way. The PDK lookup it would start is held back by m_fillingProduct.
    optHSTypes[pdk ? 0 : 1]->setEnabled(true);
    optHSTypes[pdk ? 0 : 1]->setChecked(true);
    if (pdk) {
        txtCode->setText(inLayout(product.text("Comm_TC"), *txtCode, kBlankTariffCode.toString()));
        txtAHTNCode->setText(m_variant.ahtnBlank);
        if (!m_variant.newer)
            txtSubCode->clear();
    } else {
        txtCode->setText(kBlankTariffCode.toString());
        txtAHTNCode->setText(inLayout(product.text(m_variant.productAhtnColumn), *txtAHTNCode, m_variant.ahtnBlank));
        if (!m_variant.newer)
            txtSubCode->setText(product.text("COMM_AHTN_SUB"));
    }
    return true;
}

// The cursor goes to the box that received a code: AHTN if it is not blank, otherwise PDK, which
// is also the choice when both are blank. A disabled box is passed over.
void ItemDialog::focusCodeAfterPick()
{
    QWidget* target = txtAHTNCode->text() != m_variant.ahtnBlank ? static_cast<QWidget*>(txtAHTNCode) : txtCode;
    if (target->isEnabled())
        target->setFocus();
}

void ItemDialog::pickGeneralProduct()
{
    setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
    // generalProduct leaves the set filtered to a single code; without this the list would offer
    // that product alone.
    m_products.clearFilter();
    // Must be set before the list opens: a choice written into txtProductID runs productChanged at
    // once, which reads this flag to pick its source.
    UseTraderProduct = false;
    Lookup(PickList::ProductCode,
           {m_products,
            {{"Comm_Code", "Product Code"}, {"Comm_TC", "HS Code"}, {"COMM_DESC1", "Description"}},
            "Lookup Table - General Product Code",
            txtProductID});
    focusCodeAfterPick();
}

void ItemDialog::pickTraderProduct()
{
    setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
    UseTraderProduct = true;
    try {
        // The set is opened anew at each pick for the trader of the moment, and it replaces the
        // one that traderProduct searches.
        m_traderProducts = OpenMasterRecordset("select * from tproduct where trader = ?", {trim(TraderCode)});
        Lookup(PickList::TPrdct, {m_traderProducts,
                                  {{"product_id", "Product Code"},
                                   {"prod_desc1", "Description"},
                                   {"tariff_code", "PDK"},
                                   {m_variant.newer ? "New_ahtn_code" : "ahtn_code", "AHTN"}},
                                  "Lookup Table - Trader Product Code",
                                  txtProductID});
        focusCodeAfterPick();
    } catch (const Error& error) {
        ui::inform("Function: GetTraderProductLookup, " + error.description(), error.source(), ui::Icon::Critical);
    }
    // Stands after the try block, so it also runs when opening the list failed and was reported.
    methodSelected();
}

} // namespace darvolex::declaration::item
