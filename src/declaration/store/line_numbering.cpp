#include "declaration/store/line_numbering.h"

#include "declaration/store/item_order.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <array>
#include <vector>

namespace darvolex::declaration::store {

namespace {

struct StoredLine {
    QString lineNo;
    QString itemNo;
};

/// The tables whose rows belong to an item line by BRANCH, JOB_NO and LINE_NO.
constexpr std::array kLineTables{"C2ITEM", "C2ITEM2", "C2SPART"};

/// The job's lines in the item list's order: as the job's items are read, sorted again by item number. Each keeps its
/// line number as stored, by which its rows are found.
std::vector<StoredLine> readLines(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    auto rows =
        job.query(QString("SELECT LINE_NO, ITEM_NO FROM C2ITEM WHERE BRANCH = ? AND JOB_NO = ? AND LINE_NO <> '0' ")
                      + store::kItemOrder,
                  {branch, jobNo});
    rows.setSort({"ITEM_NO"});
    std::vector<StoredLine> lines;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        lines.push_back({rows.text("LINE_NO"), trim(rows.text("ITEM_NO"))});
    return lines;
}

bool inOrder(const std::vector<StoredLine>& lines)
{
    for (size_t index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        if (trim(lines[index].lineNo) != QString::number(number) || lines[index].itemNo != formatNumber(number, "0000"))
            return false;
    }
    return true;
}

/// A line number that no stored line has: LINE_NO holds four characters, and stored numbers are digits.
QString parkedLineNo(size_t index)
{
    return "~" + QString::number(static_cast<qulonglong>(index), 36);
}

void moveLine(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& from,
              const QString& to)
{
    for (const char* table : kLineTables)
        job.execute(QString("UPDATE %1 SET LINE_NO = ? WHERE BRANCH = ? AND JOB_NO = ? AND LINE_NO = ?").arg(table),
                    {to, branch, jobNo, from});
}

} // namespace

void renumberLines(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    data::Transaction transaction(job);
    renumberLinesWithin(job, branch, jobNo);
    transaction.commit();
}

void renumberLinesWithin(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    const auto lines = readLines(job, branch, jobNo);
    if (inOrder(lines))
        return;
    // Every line is first parked under a number of its own outside the digits, so that no step meets a key
    // that another line still holds.
    for (size_t index = 0; index < lines.size(); ++index)
        moveLine(job, branch, jobNo, lines[index].lineNo, parkedLineNo(index));
    for (size_t index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        moveLine(job, branch, jobNo, parkedLineNo(index), QString::number(number));
        job.execute("UPDATE C2ITEM SET ITEM_NO = ? WHERE BRANCH = ? AND JOB_NO = ? AND LINE_NO = ?",
                    {formatNumber(number, "0000"), branch, jobNo, QString::number(number)});
    }
}

} // namespace darvolex::declaration::store
