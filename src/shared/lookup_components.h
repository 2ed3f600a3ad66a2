#pragma once

#include "platform/data/recordset.h"

#include <functional>
#include <memory>
#include <vector>

// The in-house pick-list components, created by name for each pick and let go after it: "Trovisk.cTrovisk" for the
// code, trader and product pick lists and "Pelvoran.cPelvoran" for the port pick list.

namespace darvolex {

/// One column of a pick list: the field it shows, its caption and its width.
struct LookupColumn {
    QString field;
    QString caption;
    int width = 0;
};

/// A modal pick list over a caller's set. It is given, in this order, its columns, the set, for the port list the
/// set of countries, and its title; Lookup() then shows it until the clerk chooses a row or leaves.
class LookupComponent
{
public:
    virtual ~LookupComponent() = default;

    virtual void SetColName(const std::vector<LookupColumn>& columns) = 0;
    /// The caller's own set, with the filter it has: the pick list shows the rows that pass.
    virtual void SetTable(data::Recordset& records) = 0;
    /// Only the port component narrows by country; the others have no use for it.
    virtual void SetCountry(data::Recordset& countries);
    virtual void SetlookupTitle(const QString& title) = 0;
    virtual void Lookup() = 0;
    /// True when the clerk chose a row.
    virtual bool IsValid() const = 0;
    /// The chosen row's fields in the order of the columns.
    virtual std::vector<Value> GetArray() const = 0;
};

using LookupFactory = std::function<std::unique_ptr<LookupComponent>()>;

inline constexpr auto kTroviskComponent = "Trovisk.cTrovisk";
inline constexpr auto kPelvoranComponent = "Pelvoran.cPelvoran";

/// The components that can be created by name; the two pick-list dialogs of the window layer are there from the start.
namespace lookup_components {

void add(const QString& name, LookupFactory factory);
void remove(const QString& name);
/// Puts the two pick-list dialogs back, undoing every add() and remove().
void reset();
/// Throws darvolex::Error when no component has this name.
std::unique_ptr<LookupComponent> create(const QString& name);

} // namespace lookup_components

} // namespace darvolex
