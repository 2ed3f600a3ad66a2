#pragma once

#include "platform/values/value.h"

#include <QString>

#include <memory>
#include <vector>

namespace darvolex::layout {

struct Node;

/// count(), count(F), sum(F by G per H) or list(F) over the rows of a table, group or subreport.
struct Aggregate {
    enum class Kind { Count, Distinct, Sum, List };
    Kind kind = Kind::Count;
    QString field;
    QString by;  // a line for each value of this field
    QString per; // each value of this field counted once
};

/// What a text asks of the report while it is filled in.
class TextSource
{
public:
    virtual ~TextSource() = default;
    virtual Value field(const QString& name) const = 0;
    virtual QString formula(const QString& name) const = 0;
    /// $agent, $page...; empty `pattern` for the plain form.
    virtual QString own(const QString& name, const QString& pattern) const = 0;
    virtual QString aggregate(const Aggregate& aggregate, const QString& pattern) const = 0;
};

/// A text of a layout with its fields, compiled once.
class Template
{
public:
    struct Piece;

    /// Throws naming the node's file and line when the text is malformed.
    static std::shared_ptr<const Template> compile(const QString& text, const Node& where);
    ~Template();

    /// The text filled in. A line whose fields are all empty and that holds nothing else is dropped.
    QString fill(const TextSource& source) const;
    /// The first field's pattern, if it is a number pattern: such columns are right-aligned.
    bool startsWithNumber() const;

private:
    Template();
    std::vector<std::vector<Piece>> m_lines;
};

/// A value in a number pattern ("#,##0.00", "0.###") or a date pattern ("dd/MM/yyyy"); plain when empty.
QString formatValue(const Value& value, const QString& pattern);
bool isDatePattern(const QString& pattern);

} // namespace darvolex::layout
