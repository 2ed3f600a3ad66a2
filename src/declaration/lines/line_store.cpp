/*
 * Numbers, finds, writes and deletes the lines of a job in one of the window's record sets, which
 * a LineKind selects. Changes go through write(), which puts the row change and its activity entry
 * into one transaction and passes a failure to recover(). Finding a line moves the shared set's
 * filter, sort and current row, so callers must not count on the position they had before.
 */
#include "declaration/lines/line_store.h"

#include "declaration/store/activity.h"
#include "platform/data/commit_outcome.h"
#include "platform/ui/messages.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::declaration {

// LineStore keeps a reference to its kind, so a kind has to outlive the stores made with it, as
// these two constants do.
const LineKind kContainerLines{&store::JobRecordsets::JContaineTb, true, false};
const LineKind kDocumentLines{&store::JobRecordsets::C2DOCTb, false, true};

namespace {

using Op = data::Condition::Op;

} // namespace

// Both spellings give the same number: "0007" and "7" are 7. The 0 for other text lies below the
// first real line number.
int lineNumber(const QString& lineNo)
{
    const std::optional<double> number = parseNumber(trim(lineNo));
    return number ? toWhole(*number) : 0;
}

LineStore::LineStore(EditorContext& context, const LineKind& kind)
    : m_context(context)
    , m_kind(kind)
{
}

data::Recordset& LineStore::rows() const
{
    // Resolved through the member pointer at each call, so a set that has been replaced is picked
    // up.
    return m_context.sets.*m_kind.rows;
}

QString LineStore::lineText(int number) const
{
    return m_kind.fourDigits ? formatNumber(number, "0000") : QString::number(number);
}

void LineStore::showJobLines(const QString& jobNo) const
{
    data::Recordset& set = rows();
    set.setFilter({{"JOB_NO", Op::Equal, trim(jobNo)}});
    set.setSort({"LINE_NO NUMERIC"});
    set.moveFirst();
}

QString LineStore::nextLineNo(const QString& jobNo) const
{
    data::Recordset& set = rows();
    int highest = 0;
    if (set.columnCount() > 0) {
        showJobLines(jobNo);
        for (; !set.atEnd(); set.moveNext())
            highest = std::max(highest, lineNumber(set.text("LINE_NO")));
        set.clearFilter();
    }
    return lineText(highest + 1);
}

bool LineStore::find(const QString& jobNo, const QString& lineNo) const
{
    data::Recordset& set = rows();
    if (set.columnCount() == 0)
        return false;
    const int wanted = lineNumber(lineNo);
    // The job filter stays on after the search, whether or not the line is found.
    showJobLines(jobNo);
    for (; !set.atEnd(); set.moveNext())
        if (lineNumber(set.text("LINE_NO")) == wanted)
            return true;
    return false;
}

bool LineStore::holds(const QString& jobNo, const QString& column, const QString& text) const
{
    // A clone takes the filter, so the current row of the window's set does not move.
    data::Recordset copy = rows().clone();
    if (copy.columnCount() == 0)
        return false;
    copy.setFilter({{"JOB_NO", Op::Equal, trim(jobNo)}, {column, Op::Equal, text}});
    return !copy.isEmpty();
}

bool LineStore::write(const std::function<void(data::Recordset&)>& change, const QString& activity)
{
    try {
        data::Transaction transaction(m_context.job);
        change(rows());
        if (!activity.isEmpty()) {
            store::Statements statements(m_context.job);
            store::writeActivity(statements, m_context.session.User, activity);
        }
        transaction.commit();
        // Counted only after the commit, so a failed write leaves the count as it was.
        if (!activity.isEmpty())
            ++m_context.state.Activity.written;
        return true;
    } catch (const std::exception& failure) {
        recover(failure);
        return false;
    }
}

bool LineStore::remove(const QString& jobNo, const QString& lineNo, const QString& activity)
{
    if (m_kind.rereadBeforeDelete && rows().columnCount() > 0)
        rows().requery();
    if (!find(jobNo, lineNo))
        return false;
    // Remembers the row that find() made current, so that the change deletes exactly this line.
    const data::Bookmark line = rows().bookmark();
    return write(
        [&](data::Recordset& set) {
            set.moveToBookmark(line);
            set.deleteCurrent();
            showJobLines(jobNo);
            renumber(set);
        },
        activity);
}

void LineStore::renumber(data::Recordset& set) const
{
    // Taken in line order before any number changes, so that a changed number cannot move a row in the walk.
    std::vector<data::Bookmark> order;
    for (set.moveFirst(); !set.atEnd(); set.moveNext())
        order.push_back(set.bookmark());
    // The n-th line in order holds n or more, and each line takes the number that the line before it has left.
    for (std::size_t index = 0; index < order.size(); ++index) {
        set.moveToBookmark(order[index]);
        const QString number = lineText(static_cast<int>(index) + 1);
        if (set.text("LINE_NO") == number)
            continue;
        set.setValue("LINE_NO", number);
        set.update();
    }
}

void LineStore::recover(const std::exception& failure)
{
    data::Recordset& set = rows();
    QString reread;
    // A second failure is kept for later, so that it neither escapes nor hides the message about
    // the first one.
    try {
        set.cancelUpdate();
        set.requery();
        set.clearFilter();
    } catch (const std::exception& again) {
        reread = QString::fromUtf8(again.what());
    }
    // These two cases come before the general one because its message says that nothing has been
    // stored.
    if (dynamic_cast<const data::UpdateConflict*>(&failure) != nullptr)
        ui::inform(data::UpdateConflict().description(), "Error", ui::Icon::Exclamation);
    else if (dynamic_cast<const data::OutcomeUnknown*>(&failure) != nullptr)
        ui::inform(QString::fromUtf8(failure.what()), "Error", ui::Icon::Exclamation);
    else
        ui::inform("Nothing has been stored: " + QString::fromUtf8(failure.what()), "Error", ui::Icon::Critical);
    if (!reread.isEmpty())
        ui::inform("The lines could not be read again; close the job and open it again: " + reread, "Error",
                   ui::Icon::Critical);
}

} // namespace darvolex::declaration
