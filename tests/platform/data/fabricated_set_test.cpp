/*
 * Checks recordsets that live in memory: built by fabricate(), filled row by row, then filtered,
 * sorted, cloned, bookmarked, edited and nested. Most tests fill a set through codeList() or
 * sample(), act on it and compare what codes() reads from it with a literal list in view order. A
 * clone has its own cursor, filter and sort but shares the rows, so several tests change rows
 * through one cursor and look through the other. A view is settled when a filter or sort is
 * applied, which is why many steps apply one before they look again. Chapters, the child sets that
 * belong to one row of a parent, are tested last.
 */
#include "platform/data/recordset.h"
#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace darvolex::data {
namespace {

using Op = Condition::Op;

/// Rows of (CODE, AMOUNT, DAY) in this order of reading.
Recordset codeList(const std::vector<std::tuple<Value, Value, Value>>& rows)
{
    // The order of the columns matters beyond this function: tests that call appendRow() on such a
    // set pass four values in just this order. TICK is not set below, so those tests give Value()
    // for it.
    Recordset set = Recordset::fabricate({{"CODE", ColumnType::Text, 10},
                                          {"AMOUNT", ColumnType::Number},
                                          {"DAY", ColumnType::Date},
                                          {"TICK", ColumnType::Boolean}});
    for (const auto& [code, amount, day] : rows) {
        set.addNew();
        set.setValue(QStringLiteral("CODE"), code);
        set.setValue(QStringLiteral("AMOUNT"), amount);
        set.setValue(QStringLiteral("DAY"), day);
        set.update();
    }
    // The cursor stands on the row added last, not on the first, so a test that needs a certain
    // row moves there or applies a filter.
    return set;
}

// Walks the whole view, which is why it takes a set that it can change, and leaves the cursor
// behind the last row. A caller that wants to read or change a field afterwards has to move first.
// Null becomes "<null>" so that it can be told from the empty text in a list.
QStringList codes(Recordset& set)
{
    QStringList result;
    for (set.moveFirst(); !set.atEnd(); set.moveNext())
        result << (set.value(QStringLiteral("CODE")).isNull() ? QStringLiteral("<null>")
                                                              : set.text(QStringLiteral("CODE")));
    return result;
}

// Six rows chosen for their edges, at positions 0 to 5: two codes that differ only in letter case
// and trailing blanks, a row whose amount and day are Null, an empty code, a Null code, and a
// longer code that begins like the first. Tests rely on these positions and on the count of six.
Recordset sample()
{
    return codeList({{"MY", 10, QDate(2026, 1, 5)},
                     {"my  ", 2.5, QDate(2026, 2, 1)},
                     {"SG", Value(), Value()},
                     {"", 0, QDate(2026, 1, 5)},
                     {Value(), -1, QDate(2025, 12, 31)},
                     {"MYR", 100, QDate(2026, 1, 5)}});
}

// One filter with the codes that it should leave, in the order of sample(). The name becomes part
// of the test's name, so it may hold only letters and digits.
struct FilterCase {
    const char* name;
    Filter filter;
    QStringList expected;
};

class Filters : public testing::TestWithParam<FilterCase>
{
};

TEST_P(Filters, ShowTheRowsThatMeetEveryCondition)
{
    // Each case fills a fresh set, so no filter or index from another case can influence it.
    Recordset set = sample();
    set.setFilter(GetParam().filter);
    EXPECT_EQ(codes(set), GetParam().expected);
    // The count is that of the filtered view, not of the six rows underneath.
    EXPECT_EQ(set.count(), GetParam().expected.size());
}

// Several cases would fail under a simpler comparison. Read as texts, "10" and "100" sort before
// "2.5", so the amounts above 2.5 would be lost. The date "05/01/2026" is read day first, as 5
// January. The range takes its lower bound in and leaves its upper bound out, so the row of 1
// February is not shown. Amounts 10 and 100 both start with "10". SG has no amount and so is
// missing from the amounts up to 0, while 0 and -1 are there.
INSTANTIATE_TEST_SUITE_P(
    Recordset, Filters,
    testing::Values(FilterCase{"TextIgnoresCaseAndTrailingBlanks", {{"code", Op::Equal, "My"}}, {"MY", "my  "}},
                    FilterCase{"EmptyTextIsNotNull", {{"CODE", Op::Equal, ""}}, {""}},
                    FilterCase{"NullEqualsOnlyNull", {{"CODE", Op::Equal, Value()}}, {"<null>"}},
                    FilterCase{"NotEqualKeepsNull", {{"CODE", Op::NotEqual, "MY"}}, {"SG", "", "<null>", "MYR"}},
                    FilterCase{"NumbersCompareAsNumbers", {{"AMOUNT", Op::Greater, "2.5"}}, {"MY", "MYR"}},
                    FilterCase{"NullIsNeitherLessNorMore", {{"AMOUNT", Op::LessOrEqual, 0}}, {"", "<null>"}},
                    FilterCase{"DatesCompareAsDates", {{"DAY", Op::Equal, "05/01/2026"}}, {"MY", "", "MYR"}},
                    FilterCase{"DateRange",
                               {{"DAY", Op::GreaterOrEqual, QDate(2026, 1, 1)}, {"DAY", Op::Less, QDate(2026, 2, 1)}},
                               {"MY", "", "MYR"}},
                    FilterCase{"StartsWith", {{"CODE", Op::StartsWith, "my"}}, {"MY", "my  ", "MYR"}},
                    FilterCase{"StartsWithANumbersText", {{"AMOUNT", Op::StartsWith, "10"}}, {"MY", "MYR"}},
                    FilterCase{
                        "AllConditionsHold", {{"CODE", Op::StartsWith, "M"}, {"AMOUNT", Op::Less, 50}}, {"MY", "my  "}},
                    FilterCase{"NoMatch", {{"CODE", Op::Equal, "XX"}}, {}},
                    FilterCase{"EmptyFilterShowsAll", {}, {"MY", "my  ", "SG", "", "<null>", "MYR"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recordset, AFilterValueThatIsNoNumberIsRefused)
{
    Recordset set = sample();
    // The value is converted to the column's type when the filter is set, so the caller hears of a
    // bad one at once and not while reading rows.
    EXPECT_THROW(set.setFilter({{"AMOUNT", Op::Equal, "ten"}}), ConversionError);
    EXPECT_THROW(set.setFilter({{"NO_SUCH", Op::Equal, 1}}), Error);
}

TEST(Recordset, AnEqualityFilterFindsRowsChangedAndAddedSinceTheLastOne)
{
    Recordset set = sample();
    set.setFilter({{"CODE", Op::Equal, "SG"}});
    // No move is needed: setting the filter made its first matching row, SG, the current one.
    set.setValue(QStringLiteral("CODE"), QStringLiteral("ID"));
    set.update();
    set.addNew();
    set.setValue(QStringLiteral("CODE"), QStringLiteral("id"));
    set.update();
    EXPECT_EQ(codes(set), (QStringList{"ID", "id"})) << "changed and added rows stay in view until the next filter";
    // One row had another code when the first filter ran and one did not exist yet. An index kept
    // from that filter has to have followed both changes, or this would miss them.
    set.setFilter({{"CODE", Op::Equal, "ID"}});
    EXPECT_EQ(codes(set), (QStringList{"ID", "id"}));
    // The old key must be gone as well: the only row that had SG now has ID.
    set.setFilter({{"CODE", Op::Equal, "SG"}});
    EXPECT_TRUE(set.isEmpty());
    // An empty view is at both of its ends at once, so a loop that runs until atEnd() does not
    // enter its body.
    EXPECT_TRUE(set.atStart() && set.atEnd());
}

// Texts sort as the database orders them, character by character: "J10" before "J9". A key marked NUMERIC reads
// runs of digits as numbers, as line numbers are ordered.
TEST(Recordset, SortsAreStableAndOrderTextsAsText)
{
    // The codes mix plain numbers, a leading zero and letters in both cases; the amounts, 1 2 2 1
    // 2 1, give three rows to each value, so that ties show.
    Recordset lines = codeList({{"10", 1, Value()},
                                {"2", 2, Value()},
                                {"1", 2, Value()},
                                {"A9", 1, Value()},
                                {"a10", 2, Value()},
                                {"02", 1, Value()}});
    lines.setSort({QStringLiteral("CODE")});
    // Letter case does not count: "a10" comes before "A9" because '1' sorts before '9'.
    EXPECT_EQ(codes(lines), (QStringList{"02", "1", "10", "2", "a10", "A9"}));
    lines.setSort({QStringLiteral("CODE NUMERIC")});
    EXPECT_EQ(codes(lines), (QStringList{"1", "2", "02", "10", "A9", "a10"}));
    lines.setSort({QStringLiteral("CODE NUMERIC DESC")});
    // "2" and "02" have the same number but are no tie. Ascending gives "2", "02" and descending
    // the exact reverse, whereas tied rows would have kept their order of reading, "2" first, both
    // times.
    EXPECT_EQ(codes(lines), (QStringList{"a10", "A9", "10", "02", "2", "1"}));
    lines.setSort({QStringLiteral("AMOUNT DESC")});
    // Ties fall back to the order of reading and not to that of the sort before. The last view had
    // "a10" ahead of "2" and "1"; here it follows them, as it was read.
    EXPECT_EQ(codes(lines), (QStringList{"2", "1", "a10", "10", "A9", "02"})) << "equal amounts keep their order";
    lines.setSort({QStringLiteral("amount"), QStringLiteral("CODE DESC")});
    // The second key decides only within equal amounts: the rows of amount 1 come as A9, 10, 02
    // and those of amount 2 as a10, 2, 1. DESC belongs to its own key, so the amounts still
    // ascend.
    EXPECT_EQ(codes(lines), (QStringList{"A9", "10", "02", "a10", "2", "1"}));
    lines.setSort({});
    // A sort without keys goes back to the order of reading, so that order has to be kept beside
    // any sorted one.
    EXPECT_EQ(codes(lines), (QStringList{"10", "2", "1", "A9", "a10", "02"}));
    EXPECT_THROW(lines.setSort({QStringLiteral("CODE BACKWARDS")}), Error);
}

TEST(Recordset, BookmarksOutliveFiltersAndSorts)
{
    Recordset set = sample();
    // Positions count from 0, so this is the sixth row, MYR.
    set.moveTo(5);
    const Bookmark myr = set.bookmark();
    // The amount 100 moves MYR from the last position to the first, and the cursor has to go with
    // the row instead of staying at position 5.
    set.setSort({QStringLiteral("AMOUNT DESC")});
    EXPECT_EQ(set.text(QStringLiteral("CODE")), QStringLiteral("MYR")) << "the current row stays current";
    set.setFilter({{"CODE", Op::StartsWith, "MY"}});
    // The view is now MYR, MY, "my  ", so the last row is another one than the bookmarked, and the
    // bookmark has work to do.
    set.moveLast();
    set.moveToBookmark(myr);
    EXPECT_EQ(set.text(QStringLiteral("CODE")), QStringLiteral("MYR"));
    set.setFilter({{"CODE", Op::Equal, "SG"}});
    EXPECT_THROW(set.moveToBookmark(myr), Error) << "hidden by the filter";
}

// A cursor's view is its own: rows that a clone adds or deletes show there from its next filter or sort on. Rows added
// after a sort follow the sorted ones in the order in which they were added.
TEST(Recordset, RowsAddedThroughACloneJoinTheEndOfTheOrderAtTheNextFilterOrSort)
{
    Recordset set = codeList({{"B", 1, Value()}, {"A", 2, Value()}});
    Recordset other = set.clone();
    // The appended row becomes the clone's current one, so the bookmark taken next is that of C.
    other.appendRow({"C", 3, Value(), Value()});
    const Bookmark c = other.bookmark();
    EXPECT_EQ(set.count(), 2);
    // A cursor's own new row joins its view at once; C, added earlier through the clone, still
    // does not show.
    set.appendRow({"D", 1, Value(), Value()});
    EXPECT_EQ(codes(set), (QStringList{"B", "A", "D"}));
    EXPECT_THROW(set.moveToBookmark(c), Error) << "not in this cursor's view yet";
    // Sorting builds the view anew from the shared rows. It takes in C, and the bookmark that the
    // clone took works here from now on.
    set.setSort({QStringLiteral("CODE")});
    EXPECT_EQ(codes(set), (QStringList{"A", "B", "C", "D"}));
    other.appendRow({"0", 1, Value(), Value()});
    set.appendRow({"AA", 2, Value(), Value()});
    EXPECT_EQ(codes(set), (QStringList{"A", "B", "C", "D", "AA"}));
    // Clearing a filter that was not set still renews the view. "0" now shows, but behind the
    // sorted rows: a text sort would put it first, yet the keys are not applied again. It comes
    // before "AA" because it was added earlier.
    set.clearFilter();
    EXPECT_EQ(codes(set), (QStringList{"A", "B", "C", "D", "0", "AA"}));
    set.moveToBookmark(c);
    EXPECT_EQ(set.text(QStringLiteral("CODE")), QStringLiteral("C"));
    set.setSort({QStringLiteral("CODE DESC")});
    // The amount 1 belongs to B, D and "0" in the order of adding; the view gives them by
    // descending code.
    set.setFilter({{"AMOUNT", Op::Equal, 1}});
    EXPECT_EQ(codes(set), (QStringList{"D", "B", "0"})) << "an indexed filter shows its rows in the sort order";
    // Dropping the sort keeps the filter, and the three rows return to the order in which they
    // were added.
    set.setSort({});
    EXPECT_EQ(codes(set), (QStringList{"B", "D", "0"}));
    Recordset third = set.clone();
    EXPECT_EQ(codes(third), (QStringList{"B", "A", "C", "D", "0", "AA"})) << "a clone starts unfiltered";
}

// A report sorts each job's rows with the same keys again and again; the order that it gets is that of the rows as they
// stand, whatever was changed, added or deleted, through this cursor or a clone, since the same sort was last asked
// for.
TEST(Recordset, TheSameSortAskedAgainOrdersTheRowsAsTheyStand)
{
    Recordset set = codeList({{"C", 1, Value()}, {"A", 1, Value()}, {"B", 2, Value()}});
    const QStringList byCode{QStringLiteral("CODE")};
    // The same keys are asked for six times below. A set that skipped the work because the keys
    // had not changed would show an outdated order after each of the edits.
    set.setSort(byCode);
    set.setFilter({{"AMOUNT", Op::Equal, 1}});
    set.setSort(byCode);
    EXPECT_EQ(codes(set), (QStringList{"A", "C"})) << "unchanged rows, filter kept";
    // codes() left the cursor behind the last row. The first one is A, which becomes D: in the old
    // order the view would read D, C.
    set.moveFirst();
    set.setValue(QStringLiteral("CODE"), "D");
    set.update();
    set.setSort(byCode);
    EXPECT_EQ(codes(set), (QStringList{"C", "D"})) << "a field changed through the set";
    Recordset other = set.clone();
    other.appendRow({"0", 1, Value(), Value()});
    set.setSort(byCode);
    EXPECT_EQ(codes(set), (QStringList{"0", "C", "D"})) << "a row added through a clone";
    // This puts the clone's cursor on C, the only row with that code.
    other.setFilter({{"CODE", Op::Equal, "C"}});
    other.setValue(QStringLiteral("CODE"), "E");
    other.update();
    set.setSort(byCode);
    // The change moves the row from the middle to the end. Left as it was, the order would be 0,
    // E, D.
    EXPECT_EQ(codes(set), (QStringList{"0", "D", "E"})) << "a field changed through a clone";
    // The clone still stands on the row although its code E no longer meets the clone's filter for
    // C; an edit does not apply the filter again.
    other.deleteCurrent();
    set.setSort(byCode);
    EXPECT_EQ(codes(set), (QStringList{"0", "D"})) << "a row deleted through a clone";
}

TEST(Recordset, AClonesRowsOutliveTheSetAndTheTreeThatItWasClonedFrom)
{
    Recordset codes;
    Recordset lines;
    {
        Recordset set = codeList({{"A", 1, Value()}});
        // The clone has to keep the shared rows alive by itself, since the set that made them ends
        // with this block.
        codes = set.clone();
        Recordset jobs = Recordset::fabricate({{"JOB_NO"}});
        jobs.addChapter(QStringLiteral("Lines"), {{"LINE", ColumnType::Integer}});
        jobs.appendRow({"J1"});
        jobs.chapter(QStringLiteral("Lines")).appendRow({7});
        // chapter() returns a reference to a set that belongs to the row of its parent. A clone is
        // what may be kept after the parent is gone.
        lines = jobs.chapter(QStringLiteral("Lines")).clone();
    }
    EXPECT_EQ(codes.text(QStringLiteral("CODE")), QStringLiteral("A"));
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.value(QStringLiteral("LINE")), Value(7));
    lines.appendRow({8});
    const Recordset again = lines.clone();
    // This lets go of one holder of the rows. The other clone must still have both, the 7 added
    // through the parent and the 8 added after the parent had gone.
    lines = Recordset();
    EXPECT_EQ(again.count(), 2);
}

TEST(Recordset, ARowDeletedThroughACloneLeavesTheOtherViewAtItsNextFilter)
{
    Recordset set = codeList({{"A", 1, Value()}, {"B", 2, Value()}, {"C", 3, Value()}});
    Recordset other = set.clone();
    other.moveTo(1);
    other.deleteCurrent();
    // The deleted row keeps its place in this view, so position 1 still exists but has no row to
    // read, and the count stays at 3 until the filter is renewed.
    set.moveTo(1);
    EXPECT_FALSE(set.hasCurrent());
    EXPECT_EQ(set.count(), 3);
    set.clearFilter();
    EXPECT_EQ(codes(set), (QStringList{"A", "C"}));
    set.moveFirst();
    set.deleteCurrent();
    // The deleted row also holds its place under the cursor that deleted it, so one move leads to
    // C and does not skip it.
    set.moveNext();
    EXPECT_EQ(set.text(QStringLiteral("CODE")), QStringLiteral("C"));
    // The clone makes its view from the rows that exist now, of which only C is left.
    EXPECT_EQ(set.clone().count(), 1);
}

TEST(Recordset, ReadingWithoutACurrentRowThrows)
{
    Recordset set = sample();
    set.moveFirst();
    // One step before the first row is a valid position without a current row. A second step from
    // there throws.
    set.movePrevious();
    EXPECT_TRUE(set.atStart());
    EXPECT_THROW(set.value(QStringLiteral("CODE")), Error);
    EXPECT_THROW(set.movePrevious(), Error);
    set.moveLast();
    set.moveNext();
    EXPECT_TRUE(set.atEnd());
    EXPECT_THROW(set.text(QStringLiteral("CODE")), Error);
    EXPECT_THROW(set.setValue(QStringLiteral("CODE"), "X"), Error);
    // A set made by the default constructor has neither columns nor rows, so even column 0 cannot
    // be read.
    EXPECT_THROW(Recordset().value(0), Error);
    // With a current row again, the next call can fail only for the unknown name.
    set.moveFirst();
    EXPECT_THROW(set.value(QStringLiteral("NO_SUCH")), Error);
}

TEST(Recordset, DeletingEveryRowInALoopLeavesNone)
{
    Recordset set = sample();
    // The usual loop works while it deletes: deleteCurrent() leaves a gap under the cursor and
    // moveNext() goes from there to the next row, so none of the six is passed over.
    for (set.moveFirst(); !set.atEnd(); set.moveNext()) {
        set.deleteCurrent();
        EXPECT_FALSE(set.hasCurrent());
        EXPECT_THROW(set.value(QStringLiteral("CODE")), Error) << "a deleted row has no fields";
    }
    EXPECT_EQ(set.count(), 0);
}

TEST(Recordset, CancellingAnAddedRowRemovesIt)
{
    Recordset set = sample();
    set.moveTo(2);
    set.addNew();
    set.setValue(QStringLiteral("CODE"), QStringLiteral("NEW"));
    // The row was not written yet, so cancelling takes it away whole instead of emptying its
    // fields, and the count is six as before.
    set.cancelUpdate();
    EXPECT_EQ(set.count(), 6);
    set.moveTo(1);
    set.setValue(QStringLiteral("AMOUNT"), 7);
    // No update() is called: leaving the row writes the 7, and coming back reads it.
    set.moveNext();
    set.movePrevious();
    EXPECT_EQ(set.value(QStringLiteral("AMOUNT")), Value(7)) << "moving away writes a pending change";
}

TEST(Recordset, FabricatedFieldsHoldValuesWholeAndTyped)
{
    Recordset set = Recordset::fabricate({{"NOTE", ColumnType::Memo},
                                          {"N", ColumnType::Integer},
                                          {"TICK", ColumnType::Boolean},
                                          {"CODE", ColumnType::Text, 3}});
    const QString longText = QStringLiteral("x").repeated(100'000);
    set.addNew();
    set.setValue(QStringLiteral("NOTE"), longText);
    // The text is converted to the column's type. 2.5 lies midway between 2 and 3 and goes to the
    // even 2; rounding half up would give 3.
    set.setValue(QStringLiteral("N"), "2.5");
    set.setValue(QStringLiteral("TICK"), true);
    // The text has four characters for a column of three. The refusal concerns this field only, so
    // the update that follows still writes the others.
    EXPECT_THROW(set.setValue(QStringLiteral("CODE"), "ABCD"), Error);
    set.update();
    EXPECT_EQ(set.value(QStringLiteral("NOTE")), Value(longText));
    EXPECT_EQ(set.value(QStringLiteral("N")), Value(2)) << "whole numbers round half to even";
    EXPECT_EQ(set.value(QStringLiteral("TICK")), Value(1));
    EXPECT_EQ(set.definedSize(QStringLiteral("code")), 3);
}

// A row appended whole is typed and fitted as setValue() does it, and an index that a filter made before finds it.
TEST(Recordset, AnAppendedRowIsTypedFittedAndIndexedAsOneAddedFieldByField)
{
    Recordset set = Recordset::fabricate({{"NOTE", ColumnType::Memo},
                                          {"N", ColumnType::Integer},
                                          {"TICK", ColumnType::Boolean},
                                          {"CODE", ColumnType::Text, 3}});
    // Set while there are no rows, so that the filter comes before the row it should find.
    set.setFilter({{"CODE", Op::Equal, "ABC"}});
    // Five characters go into a column of three because only trailing blanks are beyond its size;
    // they are cut and "ABC" stays.
    set.appendRow({Value(), "2.5", true, "ABC  "});
    EXPECT_TRUE(set.value(QStringLiteral("NOTE")).isNull());
    EXPECT_EQ(set.value(QStringLiteral("N")), Value(2));
    EXPECT_EQ(set.value(QStringLiteral("TICK")), Value(1));
    EXPECT_EQ(set.value(QStringLiteral("CODE")), Value("ABC"));
    // Two ways to be refused: a text that does not fit, and three values for four columns. In both
    // cases nothing of the row may stay behind.
    EXPECT_THROW(set.appendRow({Value(), 1, false, "ABCD"}), Error);
    EXPECT_THROW(set.appendRow({Value(), 1, false}), Error);
    set.setFilter({{"CODE", Op::Equal, "abc"}});
    EXPECT_EQ(set.count(), 1) << "a refused row is not added";
    set.clearFilter();
    // Without the filter the count is that of all rows, which shows that no refused row was kept
    // under some other code.
    EXPECT_EQ(set.count(), 1);
}

TEST(Recordset, EachRowOfAHierarchicalSetHasItsOwnChildRows)
{
    Recordset jobs = Recordset::fabricate({{"JOB_NO", ColumnType::Text, 15}});
    jobs.addChapter(QStringLiteral("Detail"), {{"CT_NO", ColumnType::Text, 17}, {"LINE", ColumnType::Integer}});
    // J1 gets three child rows and J2 one, so that a mix-up between the two shows in the counts.
    for (const auto& [job, lines] : {std::pair{"J1", 3}, std::pair{"J2", 1}}) {
        jobs.addNew();
        jobs.setValue(QStringLiteral("JOB_NO"), job);
        jobs.update();
        for (int line = 1; line <= lines; ++line) {
            // chapter() gives the child rows of the parent's current row, so it is asked for after
            // the new job has become current.
            Recordset& containers = jobs.chapter(QStringLiteral("detail"));
            containers.addNew();
            containers.setValue(QStringLiteral("CT_NO"), QStringLiteral("%1-%2").arg(job).arg(line));
            containers.setValue(QStringLiteral("LINE"), line);
            containers.update();
        }
    }
    EXPECT_EQ(jobs.chapterNames(), QStringList{"Detail"});
    jobs.moveFirst();
    Recordset& first = jobs.chapter(QStringLiteral("Detail"));
    first.setFilter({{"LINE", Op::Greater, 1}});
    EXPECT_EQ(first.count(), 2);
    jobs.moveNext();
    EXPECT_EQ(jobs.chapter(QStringLiteral("Detail")).count(), 1);
    EXPECT_EQ(jobs.chapter(QStringLiteral("Detail")).text(QStringLiteral("CT_NO")), QStringLiteral("J2-1"));
    EXPECT_THROW(jobs.chapter(QStringLiteral("Items")), Error);
    jobs.moveNext();
    EXPECT_THROW(jobs.chapter(QStringLiteral("Detail")), Error) << "no current row";
}

TEST(Recordset, AChildSetStaysUsableWhileItsParentGrows)
{
    Recordset jobs = Recordset::fabricate({{"JOB_NO", ColumnType::Text, 15}});
    jobs.addChapter(QStringLiteral("Detail"), {{"LINE", ColumnType::Integer}});
    jobs.addNew();
    // The reference is kept while the parent goes from 1 to 201 rows. If the child set lay where
    // the growing parent moves its rows, the writes below would go through a dangling reference.
    Recordset& firstLines = jobs.chapter(QStringLiteral("Detail"));
    for (int job = 0; job < 200; ++job)
        jobs.addNew();
    firstLines.addNew();
    firstLines.setValue(QStringLiteral("LINE"), 7);
    firstLines.update();
    jobs.moveFirst();
    ASSERT_EQ(jobs.chapter(QStringLiteral("Detail")).count(), 1);
    EXPECT_EQ(jobs.chapter(QStringLiteral("Detail")).value(QStringLiteral("LINE")), Value(7));
    // The last job has no lines, so the 7 went to the row from which the reference was taken and
    // not to the one current at the time of writing.
    jobs.moveLast();
    EXPECT_EQ(jobs.chapter(QStringLiteral("Detail")).count(), 0);
}

TEST(Recordset, AChildSetStaysWhereItIsWhenItsRowsOtherChapterIsFirstAskedFor)
{
    Recordset jobs = Recordset::fabricate({{"JOB_NO"}});
    jobs.addChapter(QStringLiteral("Lines"), {{"LINE", ColumnType::Integer}});
    jobs.addChapter(QStringLiteral("Notes"), {{"NOTE"}});
    jobs.addNew();
    // Both references are held at the same time, so creating the second chapter's set may not move
    // the first. The comparison of addresses below shows this before the first reference is
    // written through.
    Recordset& lines = jobs.chapter(QStringLiteral("Lines"));
    Recordset& notes = jobs.chapter(QStringLiteral("Notes"));
    EXPECT_EQ(&lines, &jobs.chapter(QStringLiteral("Lines"))) << "asking for the notes moved the lines";
    lines.addNew();
    lines.setValue(QStringLiteral("LINE"), 3);
    lines.update();
    notes.addNew();
    EXPECT_EQ(jobs.chapter(QStringLiteral("Lines")).value(QStringLiteral("LINE")), Value(3));
}

TEST(Recordset, AChapterLaidOutAsAnotherSetGivesEachChildSetItsOwnChapters)
{
    Recordset lines = Recordset::fabricate({{"LINE", ColumnType::Integer}});
    Recordset messages = Recordset::fabricate({{"KEY"}});
    // The given set serves as a pattern: its columns and its own chapters are taken over, its rows
    // are not.
    messages.addChapter(QStringLiteral("Lines"), lines);
    messages.addNew();
    messages.setValue(QStringLiteral("KEY"), "not copied");
    messages.update();
    Recordset jobs = Recordset::fabricate({{"JOB_NO"}});
    jobs.addChapter(QStringLiteral("Messages"), messages);
    for (int job = 0; job < 2; ++job) {
        jobs.addNew();
        // Asked before chapter() has been called for this row, so the answer must not depend on a
        // child set being there already.
        EXPECT_TRUE(jobs.chapterIsEmpty(QStringLiteral("messages")));
        Recordset& own = jobs.chapter(QStringLiteral("messages"));
        EXPECT_EQ(own.count(), 0);
        EXPECT_EQ(own.chapterNames(), QStringList{"Lines"});
        own.addNew();
        own.chapter(QStringLiteral("Lines")).addNew();
        // The number of the job is written at the third level and no update() follows. The value
        // read below for the first job must be 0; sets shared between the jobs would show the 1 of
        // the second.
        own.chapter(QStringLiteral("Lines")).setValue(QStringLiteral("LINE"), job);
    }
    jobs.moveFirst();
    EXPECT_FALSE(jobs.chapterIsEmpty(QStringLiteral("Messages")));
    ASSERT_EQ(jobs.chapter(QStringLiteral("Messages")).count(), 1);
    EXPECT_EQ(jobs.chapter(QStringLiteral("Messages")).chapter(QStringLiteral("Lines")).value(QStringLiteral("LINE")),
              Value(0));
    // The pattern has its one row still and no lines: nothing added under the jobs came back into
    // it.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.chapter(QStringLiteral("Lines")).count(), 0);
}

TEST(Recordset, FindsAColumnByItsNameInAnyLetterCaseWithoutBlanks)
{
    // CODE at 2 and code at 3 are the same name once letter case is ignored, and a lookup in
    // either spelling gives 3. The first of the two can be reached by its index only.
    Recordset set = Recordset::fabricate(
        {{"Job_No"}, {"Größe", ColumnType::Number}, {"CODE"}, {"code", ColumnType::Integer}, {"Amount"}});
    const std::vector<std::pair<const char*, int>> lookups{
        {"Job_No", 0}, {"JOB_NO", 0}, {" job_no ", 0}, {"GRÖßE", 1},  {"größe", 1},
        {"Code", 3},   {"CODE", 3},   {"AMOUNT", 4},   {"Amoun", -1}, {"", -1},
    };
    // The names hold letters outside ASCII, so they are decoded as UTF-8; the lookup has to fold
    // the letter case of these too. Part of a name, such as "Amoun", finds nothing.
    for (const auto& [name, index] : lookups)
        EXPECT_EQ(set.columnIndex(QString::fromUtf8(name)), index) << name << ": the later of two alike is found";
    set.addNew();
    set.setValue(4, "x");
    EXPECT_EQ(set.text(QStringLiteral("amount")), QStringLiteral("x"));
    // The five columns have the indexes 0 to 4, so 5 is the first one outside.
    EXPECT_THROW(set.setValue(5, "x"), Error);
}

TEST(Recordset, AQuerySetIsReadOnly)
{
    // A set made by the default constructor was neither fabricated nor opened for editing, so it
    // takes no new rows.
    Recordset empty;
    EXPECT_THROW(empty.addNew(), Error);
}

} // namespace
} // namespace darvolex::data
