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
    int perCharacter = 0;
    int fixed = 0;
};
constexpr ColumnWidth kSize10{10};
constexpr ColumnWidth kSize4{4};
constexpr ColumnWidth fixedWidth(int width)
{
    return {0, width};
}

/// Where the chosen value goes.
enum class Destination { TextBox, MaskBox, Result };
/// How a failure is shown: "Error loading <library>.dll ", or "Function: <wrapper>, <description>".
enum class Failure { Loading, Function };

struct PickListRow {
    PickList list;
    const char* wrapper;
    /// Empty: 1 to 4 columns, as many as the field names before the first empty one, each of size x 10.
    std::span<const ColumnWidth> widths;
    bool clearsFilter;
    int valueColumn;
    Destination destination;
    bool focusesBox;
    const char* component;
    bool narrowsByCountry;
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

using enum Destination;
using enum Failure;
// The code, trader and reference lists show what the caller's filter lets through, and their callers rely on that;
// the others show every row and leave the set unfiltered.
constexpr std::array kPickLists{
    PickListRow{PickList::Code, "LookupCode", kTwoBySize, true, 0, TextBox, false, kTroviskComponent, false, Loading},
    PickListRow{PickList::Trader, "LookupTrader", kTwoBySize, false, 0, TextBox, false, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::RefNo, "LookupRefNo", kTwoBySize, false, 1, TextBox, false, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::TPrdct, "LookupTPrdct", kProductWidths, false, 0, TextBox, true, kTroviskComponent, false,
                Function},
    PickListRow{PickList::ProductCode, "LookupProductCode", kGeneralProductWidths, true, 0, TextBox, false,
                kTroviskComponent, false, Loading},
    PickListRow{PickList::HSCode, "LookupHSCode", kTariffWidths, false, 0, MaskBox, false, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::HSSubCode, "LookupHSSubCode", kTariffWidths, false, 0, TextBox, false, kTroviskComponent,
                false, Loading},
    PickListRow{PickList::AHTNCode, "LookupAHTNCode", kAHTNWidths, false, 0, MaskBox, false, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::AHTNCode2, "LookupAHTNCode2", kAHTN2Widths, false, 0, MaskBox, true, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::Columns, "LookupColumns", kCounted, true, 0, Result, false, kTroviskComponent, false,
                Loading},
    PickListRow{PickList::Port, "LookupPort", kCounted, true, 0, Result, false, kPelvoranComponent, true, Loading},
};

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
    if (size <= 0 || size > kWidestPickColumn / width.perCharacter)
        return kWidestPickColumn;
    return size * width.perCharacter;
}

std::vector<PickField> shownFields(const PickListRow& row, const std::vector<PickField>& fields)
{
    if (!row.widths.empty()) {
        if (fields.size() != row.widths.size())
            throw Error(QStringLiteral("%1 takes %2 fields").arg(row.wrapper).arg(row.widths.size()));
        return fields;
    }
    if (fields.empty())
        throw Error(QStringLiteral("%1 needs a field").arg(row.wrapper));
    const auto last = fields.begin() + std::min<qsizetype>(fields.size(), kMostCountedColumns);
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
    auto* target = qobject_cast<Box*>(box);
    if (target == nullptr)
        throw Error(QStringLiteral("The pick list has no %1 to fill").arg(Box::staticMetaObject.className()));
    target->setText(text);
}

void take(const PickListRow& row, const PickRequest& request, const std::vector<Value>& chosen)
{
    if (row.destination == Result) {
        session().LookupResult = chosen;
        return;
    }
    if (static_cast<std::size_t>(row.valueColumn) >= chosen.size())
        throw Error(QStringLiteral("The pick list gave no column %1").arg(row.valueColumn));
    const QString text = chosen[row.valueColumn].text();
    if (row.destination == MaskBox)
        writeTo<ui::MaskedBox>(request.box, text);
    else
        writeTo<QLineEdit>(request.box, text);
    if (row.focusesBox)
        request.box->setFocus();
}

bool pick(const PickListRow& row, const PickRequest& request)
{
    const std::unique_ptr<LookupComponent> component = lookup_components::create(row.component);
    const std::vector<LookupColumn> columns = columnTable(row, request);
    if (row.clearsFilter)
        request.records.clearFilter();
    component->SetColName(columns);
    component->SetTable(request.records);
    if (row.narrowsByCountry) {
        if (request.countries == nullptr)
            throw Error(QStringLiteral("%1 needs the countries").arg(row.wrapper));
        component->SetCountry(*request.countries);
    }
    component->SetlookupTitle(request.title);
    component->Lookup();
    if (!component->IsValid())
        return false;
    take(row, request, component->GetArray());
    return true;
}

void report(const PickListRow& row, const std::exception& failure)
{
    if (row.failure == Loading) {
        const QString library = QString::fromLatin1(row.component).section(u'.', 0, 0);
        ui::inform(QStringLiteral("Error loading %1.dll ").arg(library), "Message");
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
    try {
        return pick(row, request);
    } catch (const std::exception& failure) {
        report(row, failure);
        return false;
    }
}

} // namespace darvolex
