#pragma once

#include <QString>

#include <memory>

namespace darvolex {

class ReportPages;

namespace data {
class Recordset;
} // namespace data

namespace layout {
struct Inputs;
struct Layout;
} // namespace layout

/// A layout file (docs/report-layouts.md) with the rows and texts that it is to show. Whatever fails throws an error
/// whose message names the layout file and, where there is one, the line.
class Report
{
public:
    /// A report without a layout: one blank page.
    Report();
    ~Report();

    static std::shared_ptr<Report> open(const QString& path);

    /// Takes a copy of the rows that pass the set's filter, in its order, with their chapters; the set's current row
    /// stays where it was. A subreport's rows are named as the layout's subreport line names them, in any case.
    void setDataSource(const data::Recordset& rows);
    void setSubreportSource(const QString& subreport, const data::Recordset& rows);

    void setAgentName(const QString& name);
    void setAgentAddress(const QString& address);

    /// Sets the formula field at a position, counted from 1. The value is printed as it is; it needs no quotes.
    void setFormula(int position, const QString& value);
    /// Sets the formula field of exactly that name; false when the layout has none.
    bool setFormula(const QString& name, const QString& value);

    /// Leaves out the blocks that the layout marks with this area number.
    void deleteArea(int area);

    /// Lays the report out, unless that has been done since it last changed.
    std::shared_ptr<const ReportPages> pages();

private:
    layout::Inputs& changeInputs();

    std::unique_ptr<layout::Layout> m_layout;
    std::unique_ptr<layout::Inputs> m_inputs;
    std::shared_ptr<const ReportPages> m_pages;
};

} // namespace darvolex
