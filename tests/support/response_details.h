#pragma once

#include <QStringList>

namespace darvolex::ui {
class HierarchicalGrid;
}

namespace darvolex::test {

/// What the response details window showed.
struct ResponseDetailsShown {
    QString title;
    /// Top to bottom: the registration number, then each message's first remark followed by its lines, each line
    /// as "line code description item".
    QStringList rows;
};

/// Presses Enter on the inquiry's grid, as the clerk opens the current job's answers, reads the details window
/// that comes up and closes it with its Exit button. An empty title says that no window came.
ResponseDetailsShown openResponseDetails(ui::HierarchicalGrid& inquiryGrid);

} // namespace darvolex::test
