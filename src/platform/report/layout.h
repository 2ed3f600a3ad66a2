#pragma once

#include "platform/report/row_table.h"

#include <QHash>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace darvolex::layout {

/// One word of a layout line: a quoted text, or a bare word such as a field name or a flag.
struct Arg {
    QString text;
    bool quoted = false;
};

/// One line of a layout file with the lines indented below it.
struct Node {
    QString keyword;
    std::vector<Arg> args;
    QHash<QString, QString> options;
    std::vector<Node> children;
    QString file;
    int line = 0;

    /// The quoted texts, in order.
    QStringList texts() const;
    /// The bare words that are not flags of `flags`, in order.
    QStringList words() const;
    bool flag(QStringView name) const;
    bool hasOption(const QString& name) const { return options.contains(name); }
    QString option(const QString& name, const QString& fallback = {}) const { return options.value(name, fallback); }
    /// A numeric option; throws naming the file and line when it is no number.
    double number(const QString& name, double fallback) const;
    /// "Report.rpt, line 4: " followed by the message.
    [[noreturn]] void fail(const QString& message) const;
};

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 12;    // millimetres
    double textSize = 8.5; // points
};

struct Layout {
    QString path;
    QString title;
    QString subtitle;
    PageSetup page;
    QStringList formulas;
    std::vector<Node> pageHeader;
    std::vector<Node> pageFooter;
    std::vector<Node> body;

    /// Reads and checks a layout file; throws naming the file and line of the first mistake.
    static Layout read(const QString& path);
};

/// What a report is given besides its layout; each change makes it lay out afresh.
struct Inputs {
    RowTable rows;
    QHash<QString, RowTable> subreports; // by textKey() of the name
    QString agent;
    QString address;
    QHash<int, QString> formulas; // by position, from 1
    QSet<int> deletedAreas;
};

} // namespace darvolex::layout
