/*
 * Looks up, copies and converts values for the fillers and row builders of the forwarding reports.
 * The lookups work on shared state: findRows leaves its filter and position on the set, and
 * partyName leaves the party in the session. A caller therefore has to read what it needs before
 * the next lookup of the same sort.
 */
#include "reports/forwarding/forwarding_rows.h"

#include "reports/forwarding/forwarding_window.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

#include <QRegularExpression>

namespace darvolex::reports::forwarding {

bool findRows(data::Recordset& rows, std::initializer_list<std::pair<const char*, Value>> keys)
{
    data::Filter filter;
    for (const auto& [column, value] : keys)
        filter.push_back({QString::fromUtf8(column), data::Condition::Op::Equal, value});
    // Replaces the filter of the lookup before, so that lookups do not narrow one another.
    rows.setFilter(std::move(filter));
    if (rows.isEmpty())
        return false;
    rows.moveFirst();
    return true;
}

QString partyName(ForwardingWindow& window, const char* category, const QString& jobNo, const QString& subJob)
{
    LoadJobTraderAddress(window.source("JobTrd"), QString::fromUtf8(category), jobNo, subJob);
    return session().ReportTrader.name;
}

void copyFields(data::Recordset& to, const data::Recordset& from, std::initializer_list<const char*> fields)
{
    for (const char* field : fields)
        to.setValue(QString::fromUtf8(field), from.value(QString::fromUtf8(field)));
}

void copyText(data::Recordset& to, const char* field, const data::Recordset& from, const char* column)
{
    const Value value = from.value(QString::fromUtf8(column));
    // The target column decides, not the source: a Null date going into a date column stays Null.
    const bool text = to.columnType(QString::fromUtf8(field)) == data::ColumnType::Text;
    to.setValue(QString::fromUtf8(field), text && value.isNull() ? Value(QString()) : value);
}

Value quantity(const Value& value)
{
    if (value.isBlank())
        return 0.0;
    if (!value.isText())
        return value.number();
    // A text counts by the number it begins with; blanks within it are passed over.
    static const QRegularExpression leading(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    // "1 250.5 kg" becomes "1250.5kg" and counts as 1250.5; "1,250" stops at the comma and counts
    // as 1; "kg 5" does not begin with a number and counts as 0.
    const QString text = value.text().remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured().toDouble() : 0.0;
}

namespace formula {

QString user()
{
    return session().User;
}
QString company()
{
    return session().GCompany;
}
QString add1()
{
    return session().GAdd1;
}
QString add2()
{
    return session().GAdd2;
}
QString add3()
{
    return session().GAdd3;
}
QString add4()
{
    return session().GAdd4;
}
QString tel()
{
    return session().GTel;
}
QString fax()
{
    return session().GFax;
}

} // namespace formula

} // namespace darvolex::reports::forwarding
