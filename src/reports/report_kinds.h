#pragma once

#include <QString>

#include <memory>
#include <span>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The three forms from which reports are chosen: the two selection forms and the customised daily job form.
enum class ReportForm { SortA, SortB, Customize };

/// Builds a report from the form's ticked rows. Null is "no report": nothing is handed to the viewer and the form
/// stays open (the clerk declined, or the report went somewhere else).
using ReportProcedure = std::shared_ptr<Report> (*)(SelectionForm& form);
/// Opens the record sets of a type, once, as the form loads.
using SourceOpener = void (*)(SelectionForm& form);
/// Builds the form's tick list from its sources and filters, and lays the grid out for it.
using ListBuilder = void (*)(SelectionForm& form);

/// Where a report's button sits on the menu.
struct MenuButton {
    int index = -1; ///< -1: the report has no button
    int tab = 0;    ///< 0 "General", 1 "Paperless Chit"
    const char* caption = "";
};

/// Where a form's tick list comes from and how it is built.
struct ListKind {
    SourceOpener sources = nullptr;
    ListBuilder build = nullptr;
};

/// One report type of one form: what its form shows and what its OK builds.
struct ReportKind {
    ReportForm form;
    int type;
    const char* title;
    MenuButton button;
    ReportProcedure procedure = nullptr;
    ListKind list;
};

/// Every report type that a form knows.
std::span<const ReportKind> reportKinds();

/// The kind of this form and type; null for a type that the form does not know.
const ReportKind* reportKind(ReportForm form, int type);

/// The kind behind a menu button, 0 to 18; null for any other index.
const ReportKind* menuButton(int index);

/// The button positions of one tab, column by column from the top: one list of indices per column.
std::span<const std::span<const int>> menuColumns(int tab);

} // namespace darvolex::reports
