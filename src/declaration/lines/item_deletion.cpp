#include "declaration/lines/item_deletion.h"

#include "declaration/item/line_numbering.h"
#include "declaration/store/activity.h"

namespace darvolex::declaration {

namespace {

// Deletes one line's rows of a table; the number of rows deleted.
int deleteLineRows(store::Statements& statements, const char* table, const data::Params& key)
{
    return statements.execute(
        QStringLiteral("DELETE FROM %1 WHERE BRANCH = ? AND JOB_NO = ? AND LINE_NO = ?").arg(QLatin1String(table)),
        key);
}

} // namespace

ItemDeletion deleteItemLines(const data::Connection& job, const QString& branch, const QString& user,
                             const QString& jobNo, const QStringList& lineNos)
{
    ItemDeletion deleted;
    {
        data::Transaction transaction(job);
        store::Statements statements(job);
        for (const QString& lineNo : lineNos) {
            const data::Params key{branch, jobNo, lineNo};
            const QString line = "Job No : " + jobNo + " - ";
            if (deleteLineRows(statements, "C2ITEM", key) == 0)
                continue;
            deleteLineRows(statements, "C2ITEM2", key);
            if (deleteLineRows(statements, "C2SPART", key) > 0) {
                store::writeActivity(statements, user,
                                     line + "Line no : " + lineNo + "in C2Spart is successfully deleted.");
                ++deleted.logged;
            }
            store::writeActivity(statements, user, line + "Item No : " + lineNo + " is successfully deleted.");
            ++deleted.logged;
            ++deleted.lines;
        }
        // The lines that stay close up in the same transaction: a deletion that cannot renumber them is undone.
        if (deleted.lines > 0)
            item::renumberLinesWithin(job, branch, jobNo);
        transaction.commit();
    }
    return deleted;
}

} // namespace darvolex::declaration
