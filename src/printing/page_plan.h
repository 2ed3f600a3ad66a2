#pragma once

#include "printing/continuation_sheets.h"
#include "printing/print_settings.h"

#include <vector>

namespace darvolex::printing {

/// What the page loop reads of one row of the print item table.
struct ItemRowTotal {
    /// The group whose amounts are summed together.
    int key = 0;
    double amount = 0;
    /// The main page on which the row prints, from 1.
    int page = 0;
    /// The row counts only on its own page.
    bool ownPageOnly = false;
};

/// What a job's pages are made of, before any is laid out.
struct PageSource {
    std::vector<ItemRowTotal> rows;
    bool ediForm = false;
    PrintSettings settings;
    int itemCount = 0;
    /// Rows of the extra descriptions: on sheets, inline or, on the EDI form, in blocks inside the main pages.
    int descriptionRows = 0;
    int markSheets = 0;
    /// The job has clause details and its station takes vessel clauses.
    bool vesselClause = false;
    PageRange range;
};

struct MainPage {
    int number = 0;
    bool inRange = false;
    bool isLast = false;
    /// The group of the last row printed on the page (or on an earlier page, when this one has none).
    int itemKey = 0;
    /// Rows printed on this page and the pages before it.
    int itemsSoFar = 0;
    /// The amounts of the page's group, counted for this page alone.
    double valueSum = 0;
};

struct PagePlan {
    int mainPages = 0;
    /// The last main page that reaches the printer; 0 when none does.
    int lastPrintPage = 0;
    /// Every page of the form: main pages and continuation sheets, as "PAGE :n/total" counts them.
    int pageCount = 0;
    /// A single item's short description prints on its main pages instead of on a sheet.
    bool descriptionInline = false;
    std::vector<MainPage> pages;
};

/// Extra descriptions inside main pages print in blocks: the first of 13 rows, the others of 12.
int descriptionBlocks(int rows);

/// Throws darvolex::Error when the items per clause come to 0.
PagePlan planPages(const PageSource& source);

} // namespace darvolex::printing
