/*
 * Opens a pick list when a picture is clicked and carries the chosen row into the boxes of the
 * window. wirePickButtons matches the pictures it finds with the rows of kPickButtons by object
 * name and gives each match a PickAction. On a click the action readies the recordset, shows the
 * list, and writes whatever the list has not written itself. The recordsets, the session's
 * LookupResult and the context's RateDate are shared with the rest of the program, so the order of
 * these steps matters.
 */
#include "declaration/editor/pick_buttons.h"

#include "declaration/editor/field_families.h"
#include "declaration/frame/editor_context.h"
#include "platform/ui/guard.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"
#include "shared/pick_lists.h"
#include "shared/session_state.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace darvolex::declaration {

namespace {

/// Where a button's rows come from: a lookup of the window, or one of its trader sources.
enum class Source { Lookup, LocalTraders, OverseasTraders, Clauses };

/// How the set is readied before the list shows it.
enum Prepare : unsigned {
    // Zero, so none of the flag tests matches: the set is not queried again and keeps its sort
    // order. Its filter is replaced all the same, because prepare sets one for every row.
    AsItIs = 0,
    Refreshed = 1,
    ClearedAfter = 2,    // the filter is taken off again, chosen or not
    ByLocalTrader = 4,   // only the rows of the local trader in txtTrader(0)
    NewestRateFirst = 8, // sorted by code and, within a code, by the end of the rate's validity, newest first
};

/// What is done with a choice beyond the list's own writing of the code into the box.
enum class Choice {
    Written,         // the list wrote it
    FirstColumn,     // the box gets the chosen row's first column
    Declarant,       // code into the box, name into lblDeclarant, focus to the box
    InvoiceCurrency, // txtInvCurr, txtAmountCurr, txtExcRate and txtAmountRate
    AmountCurrency,  // txtAmountCurr and txtAmountRate
    ChargeCurrency,  // txtWCurr(i) and the charge's rate txtWNote(i + 8)
};

// One row of the table: which picture, which rows it offers, how they are shown and where the
// choice goes. The texts are plain pointers to literals, and PickAction keeps a reference to the
// row, so rows must live as long as the program.
struct PickButton {
    const char* picture;
    Source source;
    EditorLookup lookup;
    // Tested by its first character, so "no category" has to be an empty string and not a null
    // pointer.
    unsigned prepare;
    /// The trader category that the list offers; empty for all.
    const char* category;
    PickList list;
    // Up to four columns; entries without a name are dropped before the list opens. Keep the
    // blanks at the end: column() counts places in the list's result, and the FirstColumn,
    // Declarant and currency choices rely on those places.
    std::array<PickField, 4> fields;
    const char* title;
    /// The box that the choice goes into; "(*)" takes the element of the picture's own index.
    const char* box;
    Choice choice;
};

using enum EditorLookup;
constexpr auto kNone = ClassTb; // unused by the trader sources

// These column sets are copied into kPickButtons while it is being initialised. Objects in one
// source file are initialised from top to bottom, so the sets have to stay above the table.
const std::array<PickField, 4> kTraderColumns{PickField{"Trader", "Code"}, PickField{"Name", "Trader Name"}, {}, {}};
const std::array<PickField, 4> kStationColumns{PickField{"Code", "Code"}, PickField{"Desc1", "Description"}, {}, {}};
const std::array<PickField, 4> kCountryColumns{PickField{"CODE", "Code"}, PickField{"DESC1", "Description"}, {}, {}};
// The ship call number stands first because the pictures that use this set write the first column
// into their box.
const std::array<PickField, 4> kShipCallColumns{
    PickField{"SCN", "SCN"}, PickField{"VSL_ID", "Vessel ID"}, PickField{"DESC1", "Vessel Name"}, {}};
const std::array<PickField, 4> kReferenceColumns{
    PickField{"DOC_ID", "Document ID"}, PickField{"REF_NO", "Reference No"}, {}, {}};
// The order is fixed by the code that reads the choice: place 0 is the currency, place 1 the rate
// and place 3 the end date that writeCurrency takes as RateDate.
const std::array<PickField, 4> kCurrencyColumns{PickField{"Code", "Code"}, PickField{"SellRate", "Rate"},
                                                PickField{"StdDate", "Start Date"}, PickField{"EndDate", "End Date"}};

// The trader sets are shared, and a category filter left on would hide traders from the next user
// of the set; hence ClearedAfter.
constexpr unsigned kTraderPrep = Refreshed | ClearedAfter;
// Needs no ClearedAfter: the currency rows have neither a category nor ByLocalTrader, so the
// filter that prepare sets for them is empty.
constexpr unsigned kCurrencyPrep = Refreshed | NewestRateFirst;
const char* const kTraderTitle = "Lookup Table - Trader";
const char* const kCountryTitle = "Lookup Table - Country";
const char* const kStationTitle = "Lookup Table - Submission Station";
const char* const kShipCallTitle = "Lookup Table - Ship Call No";
const char* const kReferenceTitle = "Lookup Table - Reference No";
const char* const kCurrencyTitle = "Lookup Table - Currency";

using enum Source;
using enum Choice;
using L = PickList;

// To add a picture, give it a name on its page and a row here; the array's size follows from the
// rows. A name that ends in "(*)" stands for all elements of a control array, and the same mark in
// the box name is filled with the index of the clicked picture. Names should stay unique, since a
// picture that matches two rows is wired twice and would open two lists one after the other.
const std::array kPickButtons{
    // Header and parties
    PickButton{"ImgLTrader", LocalTraders, kNone, kTraderPrep, "2", L::Trader, kTraderColumns, kTraderTitle,
               "txtTrader(0)", Written},
    PickButton{"ImgOTrader", OverseasTraders, kNone, kTraderPrep, "", L::Trader, kTraderColumns, kTraderTitle,
               "txtTrader(6)", Written},
    PickButton{"imgFAgent", LocalTraders, kNone, kTraderPrep, "5", L::Trader, kTraderColumns, kTraderTitle, "txtFAgent",
               Written},
    PickButton{"ImgDeclarant",
               Lookup,
               StaffTb,
               Refreshed | ClearedAfter,
               "",
               L::Columns,
               {PickField{"CODE", "Code"}, PickField{"NAME", "Name"}, PickField{"LEVEL", "Position"}, {}},
               "Lookup Table - Declarant",
               "txtDeclarant",
               Declarant},
    PickButton{"imgClause",
               Clauses,
               kNone,
               Refreshed,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"Subject", "Subject"}, {}, {}},
               "Lookup Table - Clause",
               "txtClause",
               Written},
    // Transaction type panel
    PickButton{"imgSTE",
               Lookup,
               SysparaTbET,
               Refreshed,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"Descr", "Description"}, {}, {}},
               "Lookup Table - Custom Station",
               "txtSTE",
               Written},
    PickButton{"imgSpTRefNo", Lookup, TDocumeTb, Refreshed | ByLocalTrader | ClearedAfter, "", L::RefNo,
               kReferenceColumns, kReferenceTitle, "txtSpecialRefenceNo", Written},
    PickButton{"imgGERefNo", Lookup, TDocumeTb, Refreshed | ByLocalTrader | ClearedAfter, "", L::RefNo,
               kReferenceColumns, kReferenceTitle, "txtGeneralRefenceNo", Written},
    PickButton{"imgSTRefNo", Lookup, TDocumeTb, Refreshed | ByLocalTrader | ClearedAfter, "", L::RefNo,
               kReferenceColumns, kReferenceTitle, "txtSalesRefenceNo", Written},
    PickButton{"imgStation", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, "Lookup Table - Custom Station",
               "txtSalesStation", Written},
    // Transport pages
    PickButton{"imgSCN", Lookup, SCNVesselTb, Refreshed, "", L::Columns, kShipCallColumns, kShipCallTitle, "txtSCN",
               FirstColumn},
    PickButton{"imgRSCN", Lookup, SCNVesselTb, Refreshed, "", L::Columns, kShipCallColumns, kShipCallTitle, "MRoute(1)",
               FirstColumn},
    PickButton{"imgMRoute", Lookup, SCNVesselTb, Refreshed, "", L::Columns, kShipCallColumns, kShipCallTitle,
               "MRoute(0)", FirstColumn},
    PickButton{"imgVesselID",
               Lookup,
               VesselTb,
               AsItIs,
               "",
               L::Code,
               {PickField{"VSL_ID", "Vessel ID"}, PickField{"Desc1", "Description"}, {}, {}},
               "Lookup Table - Vessel",
               "txtVesselID",
               Written},
    PickButton{"imgShippingAgent",
               LocalTraders,
               kNone,
               kTraderPrep,
               "3",
               L::Trader,
               {PickField{"TRADER", "Trader"}, PickField{"NAME", "Name"}, {}, {}},
               kTraderTitle,
               "txtExportShipping",
               Written},
    PickButton{"imgFinalDestination", Lookup, OriginTb, AsItIs, "", L::Code, kCountryColumns, kCountryTitle,
               "txtExportFinal", Written},
    PickButton{"imgAirFinalDestination", Lookup, OriginTb, AsItIs, "", L::Code, kCountryColumns, kCountryTitle,
               "txtAirExportFinal", Written},
    PickButton{"imgRoadFinalDestination", Lookup, OriginTb, AsItIs, "", L::Code, kCountryColumns, kCountryTitle,
               "txtRoadExportFinal", Written},
    PickButton{"imgRailFinalDestination", Lookup, OriginTb, AsItIs, "", L::Code, kCountryColumns, kCountryTitle,
               "txtRailFinalDestination", Written},
    PickButton{"imgOtherFinalDestination", Lookup, OriginTb, AsItIs, "", L::Code, kCountryColumns, kCountryTitle,
               "txtOtherFinalDestination", Written},
    PickButton{"imgStationS", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, kStationTitle,
               "txtSalesStationTypeS", Written},
    PickButton{"imgStationA", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, kStationTitle,
               "txtSalesStationTypeA", Written},
    PickButton{"imgStationL", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, kStationTitle,
               "txtSalesStationTypeL", Written},
    PickButton{"imgStationR", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, kStationTitle,
               "txtSalesStationTypeR", Written},
    PickButton{"imgStationO", Lookup, StationTb, AsItIs, "", L::Code, kStationColumns, kStationTitle,
               "txtSalesStationTypeO", Written},
    PickButton{"imgJKStation",
               Lookup,
               StationTb,
               Refreshed,
               "",
               L::Code,
               {PickField{"CODE", "Code"}, PickField{"Desc1", "Description"}, {}, {}},
               "Lookup Table - Custom Station",
               "txtJKStation",
               Written},
    // Goods, invoice and charges
    PickButton{"imgOrigin",
               Lookup,
               OriginTb,
               AsItIs,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"DESC1", "Country"}, {}, {}},
               "Lookup Table - Origin",
               "txtOrigin",
               Written},
    PickButton{"imgPaymentCountry",
               Lookup,
               OriginTb,
               Refreshed,
               "",
               L::Columns,
               {PickField{"Code", "Code"}, {}, {}, {}},
               "Lookup Table - Origin",
               "txtPaymentCountry",
               FirstColumn},
    PickButton{"imgPackage",
               Lookup,
               PackageTb,
               AsItIs,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"DESC1", "Package Type"}, {}, {}},
               "Lookup Table - Package Type",
               "txtPackage",
               Written},
    PickButton{"imgUnit1",
               Lookup,
               UnitTb,
               AsItIs,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"DESC1", "Unit"}, {}, {}},
               "Lookup Table - Unit",
               "txtUnit1",
               Written},
    PickButton{"imgUnit2",
               Lookup,
               UnitTb,
               AsItIs,
               "",
               L::Code,
               {PickField{"Code", "Code"}, PickField{"DESC1", "Unit"}, {}, {}},
               "Lookup Table - Unit",
               "txtUnit2",
               Written},
    PickButton{"imgInvCurr", Lookup, CurrencyTb, kCurrencyPrep, "", L::Columns, kCurrencyColumns, kCurrencyTitle,
               "txtInvCurr", InvoiceCurrency},
    PickButton{"imgCurr", Lookup, CurrencyTb, kCurrencyPrep, "", L::Columns, kCurrencyColumns, kCurrencyTitle,
               "txtAmountCurr", AmountCurrency},
    PickButton{"imgWCurr(*)", Lookup, CurrencyTb, kCurrencyPrep, "", L::Columns, kCurrencyColumns, kCurrencyTitle,
               "txtWCurr(*)", ChargeCurrency},
};

/// The index of an array element's name: 3 for "imgWCurr(3)".
int elementIndex(const QString& name)
{
    // A name without a bracket gives -1, which marks a picture that belongs to no array. For
    // "imgWCurr(3)" the text after the bracket is "3)", and dropping its last character leaves
    // "3".
    const qsizetype open = name.indexOf('(');
    return open < 0 ? -1 : name.mid(open + 1).chopped(1).toInt();
}

// Puts the index in place of the star: "txtWCurr(*)" with 3 becomes "txtWCurr(3)". A fixed element
// such as "txtTrader(0)" does not end in "(*)" and comes back unchanged, so an index of -1 does no
// harm there.
QString elementName(const char* name, int index)
{
    QString text = QLatin1String(name);
    return text.endsWith("(*)") ? text.chopped(3) + "(" + QString::number(index) + ")" : text;
}

// Code boxes come in two widget types with no common setText, so the type is tried at run time. A
// null box, or a widget of another type, is passed over without a word; callers can therefore hand
// in the result of a search unchecked.
void setBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* masked = qobject_cast<ui::MaskedBox*>(box))
        masked->setText(text);
}

// What one picture does when clicked. It holds no widgets but the root and looks the boxes up by
// name at each click. It is copied into the click handler, so the root, the context and the table
// row it points to must outlive the picture's connection.
class PickAction
{
public:
    PickAction(QWidget* root, EditorContext& context, const PickButton& row, int index)
        : m_root(root)
        , m_context(context)
        , m_row(row)
        , m_index(index)
    {
    }

    void run() const
    {
        // A reference to the shared set, not a copy: the filter and sort given below stay on it
        // for others unless they are taken off.
        data::Recordset& rows = records();
        prepare(rows);
        QWidget* box = control(m_row.box);
        std::vector<PickField> fields;
        for (const PickField& field : m_row.fields)
            if (!field.name.isEmpty())
                fields.push_back(field);
        // The namespace is spelled out because `using enum Source` brings in an enumerator called
        // Lookup, which would hide the function of that name.
        const bool chosen = darvolex::Lookup(m_row.list, {rows, fields, QLatin1String(m_row.title), box});
        // Done whether or not a row was chosen, and before write(). For the Written rows the list
        // has already filled the box by now, with the filter still on.
        if (m_row.prepare & ClearedAfter)
            rows.clearFilter();
        if (chosen)
            write(box);
        // writeCurrency moves RateDate to the end of the chosen rate for the time of the writing.
        // It goes back to today here, after the last box is written, and also when the clerk
        // leaves the list without a choice.
        if (m_row.prepare & NewestRateFirst)
            m_context.RateDate = Clock::today();
    }

private:
    QWidget* control(const char* name) const { return findControl(m_root, elementName(name, m_index)); }

    // The trader and clause sources ignore the row's lookup, which is why those rows can carry
    // kNone. Lookup rows leave the switch and take their set from the context's lookups.
    data::Recordset& records() const
    {
        switch (m_row.source) {
        case LocalTraders:
            return m_context.traders.localTraders();
        case OverseasTraders:
            return m_context.traders.overseasTraders();
        case Clauses:
            return m_context.traders.clauses();
        case Source::Lookup:
            break;
        }
        return m_context.lookups[m_row.lookup];
    }

    // Queries again first if asked, then filters, then sorts. The conditions add up in one filter,
    // which is set even when it is empty, so that the list does not depend on the filter the set
    // had before.
    void prepare(data::Recordset& rows) const
    {
        if (m_row.prepare & Refreshed)
            rows.requery();
        data::Filter filter;
        if (*m_row.category)
            filter.push_back({"CATEGORY", data::Condition::Op::Equal, QString(QLatin1String(m_row.category))});
        if (m_row.prepare & ByLocalTrader) {
            // Read at the click, so the list follows the trader now in the box. If the box is not
            // found the condition compares with an empty text; it is not left out.
            auto* trader = qobject_cast<QLineEdit*>(findControl(m_root, "txtTrader(0)"));
            filter.push_back({"TRADER", data::Condition::Op::Equal, Value(trader ? trader->text() : QString())});
        }
        rows.setFilter(filter);
        // The row on top for a code is the one whose validity ends last: with ends on 30 June and
        // 31 July, the July row comes first.
        if (m_row.prepare & NewestRateFirst)
            rows.setSort({"CODE", "ENDDATE DESC"});
    }

    // A place beyond the result gives an empty text, so a short result empties the target box and
    // does not read past the end.
    QString column(std::size_t place) const
    {
        const auto& result = session().LookupResult;
        return place < result.size() ? result[place].text() : QString();
    }

    /// A currency box is emptied first, so that its rate is fetched again even for the same currency, at the end
    /// of the chosen rate's validity.
    void writeCurrency(const char* box) const
    {
        // Must come before the box is written, because the rate is fetched as the text changes.
        // For a rate that ends on 31 July, RateDate is 31 July during both writes; with fewer than
        // four columns in the result it is today.
        m_context.RateDate = session().LookupResult.size() > 3 ? session().LookupResult[3].date() : Clock::today();
        setBoxText(control(box), {});
        setBoxText(control(box), column(0));
    }

    // Runs after a choice, and takes the values from the session's LookupResult, so no other list
    // may be opened in between. The box passed in is used by FirstColumn and Declarant; the
    // currency cases find their boxes by name, as they fill more than one.
    void write(QWidget* box) const
    {
        switch (m_row.choice) {
        case Written:
            return;
        case FirstColumn:
            setBoxText(box, column(0));
            return;
        case Declarant:
            setBoxText(box, column(0));
            if (box)
                box->setFocus();
            // The label is not a line edit or a masked box, so setBoxText would pass it over.
            if (auto* name = qobject_cast<QLabel*>(findControl(m_root, "lblDeclarant")))
                name->setText(column(1));
            return;
        case InvoiceCurrency: {
            writeCurrency("txtInvCurr");
            setBoxText(control("txtAmountCurr"), column(0));
            auto* rate = qobject_cast<QLineEdit*>(control("txtExcRate"));
            // Written after the currency codes, so that the rate of the chosen row stands in the
            // box in the end, whatever the fetch has put there.
            setBoxText(rate, column(1));
            // Takes the rate back from the box, so both boxes show the same text even if the first
            // one altered it. Without that box the chosen rate is used directly.
            setBoxText(control("txtAmountRate"), rate ? rate->text() : column(1));
            return;
        }
        case AmountCurrency:
            writeCurrency("txtAmountCurr");
            setBoxText(control("txtAmountRate"), column(1));
            return;
        case ChargeCurrency:
            writeCurrency("txtWCurr(*)");
            // A charge's rate sits eight places on in another array: a click on imgWCurr(3) fills
            // txtWCurr(3) and txtWNote(11).
            setBoxText(findControl(m_root, "txtWNote(" + QString::number(m_index + 8) + ")"), column(1));
            return;
        }
    }

    QWidget* m_root;
    EditorContext& m_context;
    const PickButton& m_row;
    int m_index;
};

// The index is worked out once, from the picture's own name, and stays fixed in the action;
// renaming the picture later has no effect on it.
void wire(QWidget* root, EditorContext& context, const PickButton& row, ui::PickPicture* picture)
{
    const PickAction action(root, context, row, elementIndex(picture->objectName()));
    ui::connectGuarded(picture, &ui::PickPicture::triggered, picture, [action] { action.run(); });
}

} // namespace

void wirePickButtons(QWidget* root, EditorContext& context)
{
    // Searches all levels below the root, but just once. The pages must be built and their
    // pictures named before this runs, as a picture added later is not wired.
    const auto pictures = root->findChildren<ui::PickPicture*>();
    for (const PickButton& row : kPickButtons) {
        const QString name = QLatin1String(row.picture);
        const bool array = name.endsWith("(*)");
        // Keeps the opening bracket: "imgWCurr(*)" gives "imgWCurr(", so a picture such as
        // "imgWCurrency" would not be taken for an element of the array.
        const QString stem = array ? name.chopped(2) : name;
        for (ui::PickPicture* picture : pictures) {
            const QString own = picture->objectName();
            // Case is ignored, so a page may write "imgLTrader" where the table has "ImgLTrader".
            if (array ? own.startsWith(stem, Qt::CaseInsensitive) : own.compare(name, Qt::CaseInsensitive) == 0)
                wire(root, context, row, picture);
        }
    }
}

} // namespace darvolex::declaration
