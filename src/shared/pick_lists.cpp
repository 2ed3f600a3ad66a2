/*
 * Runs the pick lists from one table: kPickLists says for each PickList its columns, what happens
 * to the caller's filter, which component shows it and where the chosen value goes. Lookup finds
 * the row and hands it to pick, which sets up the component, shows it and passes a chosen row to
 * take. Steps on that path signal failure by throwing; Lookup catches the exception, has report
 * show a message and returns false.
 */
#include "shared/pick_lists.h"

#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/values/error.h"
#include "shared/lookup_components.h"
#include "shared/session_state.h"

#include <QLineEdit>

#include <span>

namespace darvolex {
namespace {

/// A column is as wide as its field's defined size times 10 (or times 4), or has a fixed width.
struct ColumnWidth {
    // Zero means that `fixed` applies, so a column uses one of the two, never both.
    int perCharacter = 0;
    int fixed = 0;
};
constexpr ColumnWidth kSize10{10};
constexpr ColumnWidth kSize4{4};
constexpr ColumnWidth fixedWidth(int width)
{
    return {0, width};
}

/// What the list does with the caller's filter.
enum class Filter { Kept, Cleared };
/// Where the chosen value goes, and whether the box then takes the focus.
enum class Destination { TextBox, MaskBox, Result };
enum class Focus { Stays, ToBox };
/// How a failure is shown: "Error loading <library>.dll ", or "Function: <wrapper>, <description>".
enum class Failure { Loading, Function };

struct Component {
    const char* name;
    const char* library;
    /// The port list narrows its ports by the caller's countries.
    bool narrowsByCountry;
};
constexpr Component kTrovisk{kTroviskComponent, "Trovisk", false};
constexpr Component kPelvoran{kPelvoranComponent, "Pelvoran", true};

struct PickListRow {
    PickList list;
    const char* wrapper;
    /// Empty: 1 to 4 columns, as many as the field names before the first empty one, each of size x 10.
    std::span<const ColumnWidth> widths;
    Filter filter;
    // Zero-based index into the chosen row: RefNo has 1 and so gives its second column.
    int valueColumn;
    Destination destination;
    Focus focus;
    Component component;
    Failure failure;
};

constexpr std::array kTwoBySize{kSize10, kSize10};
constexpr std::array kProductWidths{kSize10, fixedWidth(200), fixedWidth(80), fixedWidth(80)};
constexpr std::array kGeneralProductWidths{kSize10, kSize10, kSize4};
constexpr std::array kTariffWidths{kSize10,        fixedWidth(350), kSize10,        fixedWidth(50),
                                   fixedWidth(50), kSize10,         fixedWidth(50), fixedWidth(50)};
constexpr std::array kAHTNWidths{kSize10, fixedWidth(350), kSize10};
constexpr std::array kAHTN2Widths{kSize10, fixedWidth(350)};
constexpr std::span<const ColumnWidth> kCounted;
constexpr int kMostCountedColumns = 4;

using enum Filter;
using enum Destination;
using enum Focus;
using enum Failure;
// The trader, reference, product and tariff lists show what the caller's filter lets through (the trader list by
// category, the reference list by trader, the sub codes by tariff code); the others show every row.
constexpr std::array kPickLists{
    PickListRow{PickList::Code, "LookupCode", kTwoBySize, Cleared, 0, TextBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::Trader, "LookupTrader", kTwoBySize, Kept, 0, TextBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::RefNo, "LookupRefNo", kTwoBySize, Kept, 1, TextBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::TPrdct, "LookupTPrdct", kProductWidths, Kept, 0, TextBox, ToBox, kTrovisk, Function},
    PickListRow{PickList::ProductCode, "LookupProductCode", kGeneralProductWidths, Cleared, 0, TextBox, Stays, kTrovisk,
                Loading},
    PickListRow{PickList::HSCode, "LookupHSCode", kTariffWidths, Kept, 0, MaskBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::HSSubCode, "LookupHSSubCode", kTariffWidths, Kept, 0, TextBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::AHTNCode, "LookupAHTNCode", kAHTNWidths, Kept, 0, MaskBox, Stays, kTrovisk, Loading},
    PickListRow{PickList::AHTNCode2, "LookupAHTNCode2", kAHTN2Widths, Kept, 0, MaskBox, ToBox, kTrovisk, Loading},
    PickListRow{PickList::Columns, "LookupColumns", kCounted, Cleared, 0, Result, Stays, kTrovisk, Loading},
    PickListRow{PickList::Port, "LookupPort", kCounted, Cleared, 0, Result, Stays, kPelvoran, Loading},
};

// Dereferences the search result untested, so each PickList value must have its row in kPickLists.
const PickListRow& rowOf(PickList list)
{
    return *std::ranges::find(kPickLists, list, &PickListRow::list);
}

int widthOf(const data::Recordset& records, const QString& field, ColumnWidth width)
{
    if (width.perCharacter == 0)
        return width.fixed;
    // A long text has no defined size, or one too large to show: it gets the widest column.
    const int size = records.definedSize(field);
    // Dividing the limit avoids multiplying a huge size, which could overflow. At 10 per character
    // a size of 30 gives 300 and 100 gives the full 1000; 101 exceeds 1000 / 10 and gets 1000 as
    // well, as does a size of 0.
    if (size <= 0 || size > kWidestPickColumn / width.perCharacter)
        return kWidestPickColumn;
    return size * width.perCharacter;
}

std::vector<PickField> shownFields(const PickListRow& row, const std::vector<PickField>& fields)
{
    if (!row.widths.empty()) {
        // A list with set widths needs exactly as many fields, since columnTable pairs the two by
        // index.
        if (fields.size() != row.widths.size())
            throw Error(QStringLiteral("%1 takes %2 fields").arg(row.wrapper).arg(row.widths.size()));
        return fields;
    }
    // The search below starts at begin() + 1, which would run past the end of an empty list.
    if (fields.empty())
        throw Error(QStringLiteral("%1 needs a field").arg(row.wrapper));
    const auto last = fields.begin() + std::min(qsizetype(fields.size()), qsizetype(kMostCountedColumns));
    // The first field is kept even if its name is empty, as the search begins at the second. Names
    // A, B, empty, D give A and B; five filled names are cut to four.
    const auto firstEmpty = std::find_if(fields.begin() + 1, last, [](const PickField& f) { return f.name.isEmpty(); });
    return {fields.begin(), firstEmpty};
}

std::vector<LookupColumn> columnTable(const PickListRow& row, const PickRequest& request)
{
    std::vector<LookupColumn> columns;
    const std::vector<PickField> fields = shownFields(row, request.fields);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const ColumnWidth width = row.widths.empty() ? kSize10 : row.widths[index];
        columns.push_back(
            {fields[index].name, fields[index].caption, widthOf(request.records, fields[index].name, width)});
    }
    return columns;
}

template <typename Box>
void writeTo(QWidget* box, const QString& text)
{
    // qobject_cast gives null both for a missing box and for one of another class, so either ends
    // in the error.
    auto* target = qobject_cast<Box*>(box);
    if (target == nullptr)
        throw Error(QStringLiteral("The pick list has no %1 to fill").arg(Box::staticMetaObject.className()));
    target->setText(text);
}

void take(const PickListRow& row, const PickRequest& request, const std::vector<Value>& chosen)
{
    // The whole row goes to the session and the box is not touched, so callers of these lists may
    // leave it null.
    if (row.destination == Result) {
        session().LookupResult = chosen;
        return;
    }
    // Guards the index below against a component that returns fewer columns than the table
    // expects.
    if (static_cast<std::size_t>(row.valueColumn) >= chosen.size())
        throw Error(QStringLiteral("The pick list gave no column %1").arg(row.valueColumn));
    const QString text = chosen[row.valueColumn].text();
    if (row.destination == MaskBox)
        writeTo<ui::MaskedBox>(request.box, text);
    else
        writeTo<QLineEdit>(request.box, text);
    // The box cannot be null here: writeTo would have thrown.
    if (row.focus == ToBox)
        request.box->setFocus();
}

bool pick(const PickListRow& row, const PickRequest& request)
{
    // Component and columns come before the filter is touched: an unknown component or a wrong
    // field count throws while the caller's set still has its filter.
    const std::unique_ptr<LookupComponent> component = lookup_components::create(row.component.name);
    const std::vector<LookupColumn> columns = columnTable(row, request);
    if (row.filter == Cleared)
        request.records.clearFilter();
    component->SetColName(columns);
    component->SetTable(request.records);
    if (row.component.narrowsByCountry) {
        if (request.countries == nullptr)
            throw Error(QStringLiteral("%1 needs the countries").arg(row.wrapper));
        component->SetCountry(*request.countries);
    }
    component->SetlookupTitle(request.title);
    component->Lookup();
    // Without a choice take is not called, so the box and the session's LookupResult keep their
    // values.
    if (!component->IsValid())
        return false;
    take(row, request, component->GetArray());
    return true;
}

// Loading lists show the same message whatever went wrong, without the failure's own text.
// Function lists show the description and pass on the source of an Error; for other exceptions,
// what() read as UTF-8 and a fixed source name stand in.
void report(const PickListRow& row, const std::exception& failure)
{
    if (row.failure == Loading) {
        ui::inform(QStringLiteral("Error loading %1.dll ").arg(row.component.library), "Message");
        return;
    }
    const auto* error = dynamic_cast<const Error*>(&failure);
    const QString description = error != nullptr ? error->description() : QString::fromUtf8(failure.what());
    ui::inform(QStringLiteral("Function: %1, %2").arg(row.wrapper, description),
               error != nullptr ? error->source() : QStringLiteral("Darvolex"), ui::Icon::Critical);
}

} // namespace

bool Lookup(PickList list, const PickRequest& request)
{
    const PickListRow& row = rowOf(list);
    // The try covers the whole pick, even a dialog closed along with its window, so for these
    // failures callers see false rather than an exception.
    try {
        return pick(row, request);
    } catch (const std::exception& failure) {
        report(row, failure);
        return false;
    }
}

} // namespace darvolex
