/*
 * Fills combo boxes from sets and lists, then searches and selects in them, comparing the complete
 * entries each time. The fillers differ in how they join code and text, in whether a blank comes
 * first and in where they start: one goes on from the set's current row, the others tested with
 * sets begin at the first. The last test combines filling with SelectStoredCode, which may add an
 * entry of its own to the list.
 */
#include "fabricated.h"
#include "platform/values/error.h"
#include "shared/combo_filling.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

using data::ColumnType;

data::Recordset modes()
{
    // Codes of one, two and seven characters show the padding, and the Null subject shows that a
    // row without text still gives an entry.
    return test::fabricated({{"Code", ColumnType::Text, 10}, {"Subject", ColumnType::Text, 30}},
                            {{"12", "SEA"}, {"3", Value()}, {"1234567", "LONG"}, {"40", "AIR"}});
}

QStringList entries(const QComboBox& combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts << combo.itemText(index);
    return texts;
}

TEST(ComboFromSets, EntryFormsFromTheFirstRow)
{
    using Fill = void (*)(QComboBox&, data::Recordset&, const QString&, const QString&);
    struct Case {
        Fill fill;
        QStringList entries;
    };
    for (const Case& c : {
             // The separator is written even when the subject is Null, so the second entry ends in
             // a blank.
             Case{FillComboCodeDesc, {"12 - SEA", "3 - ", "1234567 - LONG", "40 - AIR"}},
             Case{FillComboCodeDescBlank, {" ", "12 - SEA", "3 - ", "1234567 - LONG", "40 - AIR"}},
             Case{FillComboPadded, {"12     - SEA", "3      - ", "1234567 - LONG", "40     - AIR"}},
         }) {
        data::Recordset records = modes();
        records.moveLast(); // the fillers start from the first row whatever the caller left
        QComboBox combo;
        c.fill(combo, records, "Code", "Subject");
        EXPECT_EQ(entries(combo), c.entries);
        // Filling uses up the set's position; a caller has to move it before reading a row again.
        EXPECT_TRUE(records.atEnd());
    }
    QComboBox field;
    data::Recordset records = modes();
    // The Null row becomes an empty entry and is not skipped, so entries and rows keep the same
    // numbers.
    FillComboFromField(field, records, "Subject");
    EXPECT_EQ(entries(field), QStringList({"SEA", "", "LONG", "AIR"}));
}

TEST(ComboFromSets, PaddedDataStartsAtTheCurrentRowWithTheCodeAsItemData)
{
    data::Recordset records = modes();
    // Rows count from 0, so 2 is the third row, 1234567. Codes are padded to six characters, and
    // this one of seven is kept whole.
    records.moveTo(2);
    QComboBox combo;
    FillComboPaddedData(combo, records, "Code", "Subject");
    EXPECT_EQ(entries(combo), QStringList({"1234567 - LONG", "40     - AIR"}));
    EXPECT_EQ(combo.itemData(0), QVariant(1234567));
    EXPECT_EQ(combo.itemData(1), QVariant(40));

    // A list that already holds an entry keeps it without a code, and each code stays with its own row.
    QComboBox extended;
    extended.addItem(" ");
    records.moveTo(3);
    FillComboPaddedData(extended, records, "Code", "Subject");
    EXPECT_EQ(entries(extended), QStringList({" ", "40     - AIR"}));
    // Had the code been stored under the row's number within this filling, 40 would sit on the
    // blank entry at 0.
    EXPECT_FALSE(extended.itemData(0).isValid());
    EXPECT_EQ(extended.itemData(1), QVariant(40));
}

TEST(ComboFromSets, EmptySetGivesOnlyTheBlank)
{
    data::Recordset records = test::fabricated({{"Code", ColumnType::Text, 6}, {"Subject", ColumnType::Text, 30}}, {});
    QComboBox combo;
    // The blank does not depend on the rows, so even an empty set leaves something to choose.
    FillComboCodeDescBlank(combo, records, "Code", "Subject");
    EXPECT_EQ(entries(combo), QStringList{" "});
}

TEST(ComboArrays, EveryEntryInOrderAfterAnOptionalBlank)
{
    const QStringList codes{"B-Beta", "", "A-Alpha"};
    QComboBox plain, twin, blank;
    FillComboFromArray(plain, codes);
    FillComboFromArray2(twin, codes);
    FillComboFromArrayBlank(blank, codes);
    EXPECT_EQ(entries(plain), codes);
    EXPECT_EQ(entries(twin), codes);
    // The empty text in the middle is kept, so each code sits one place after its index in the
    // list.
    EXPECT_EQ(entries(blank), QStringList({" ", "B-Beta", "", "A-Alpha"}));

    QComboBox none;
    FillComboFromArrayBlank(none, {});
    EXPECT_EQ(entries(none), QStringList{" "});
}

TEST(ComboFinder, MatchesTheLeadingCharactersInCapitals)
{
    QComboBox combo;
    combo.addItems({"A - Alpha", "B - Beta", "BX - Boxes", "ab - lower"});
    struct Case {
        const char* search;
        const char* length;
        int index;
        const char* searchAfter;
    };
    // Search and entry are compared in capitals, and the search text itself is changed to capitals
    // for the caller. The first match wins: "B" with length 1 gives 1, while "BX" with length 2
    // passes over "B - Beta" and gives 2. A miss gives 0, the same as a match on the first entry,
    // so the index alone does not tell them apart.
    for (const Case& c : {
             Case{"b", "1", 1, "B"},
             Case{"BX", "2", 2, "BX"},
             Case{"ab", "2", 3, "AB"},
             Case{"AB", "1", 0, "AB"}, // longer than the length: never matches
             Case{"Z", "1", 0, "Z"},
             Case{"b ", "2", 1, "B "}, // "B - Beta" begins "B "; nothing is trimmed
             Case{"", "0", 0, ""},
         }) {
        QString search = c.search;
        EXPECT_EQ(FindComboIndex(combo, search, c.length), c.index) << c.search << " / " << c.length;
        EXPECT_EQ(search, c.searchAfter);
    }
}

TEST(ComboFinder, EmptyListAndBadLength)
{
    QComboBox combo;
    QString search = "a";
    // An empty list also gives 0, although it has no such entry, and the search text is still
    // changed to capitals.
    EXPECT_EQ(FindComboIndex(combo, search, "1"), 0);
    EXPECT_EQ(search, "A");
    combo.addItem("A - Alpha");
    // The length comes as text and has to be converted, so a word in its place throws.
    EXPECT_THROW(FindComboIndex(combo, search, "one"), ConversionError);
}

// A stored code that the list offers selects its entry; one that it does not is kept as an entry of its own, so
// that saving the untouched job writes it back; the next code shown drops it again.
TEST(StoredCodes, AreSelectedOrKeptAsTheyAre)
{
    struct Case {
        const char* what;
        bool blankFirst;
        QString before; // a code shown earlier in the same list
        QString stored, search;
        int length;
        QStringList entries;
        QString current;
    };
    const QStringList list{"1 - General", "2 - Dangerous", "FOB"};
    // The search text is the stored code cut to the given length. FOBXYZ is searched as FOB and
    // selects the offered entry, while ZZZZZ finds nothing as ZZZ and is added uncut. An empty or
    // blank code adds nothing and selects the first entry.
    for (const Case& c : {
             Case{"offered", false, {}, "2", "2", 1, list, "2 - Dangerous"},
             Case{"offered, in small letters", false, {}, "fob", "fob", 3, list, "FOB"},
             Case{"cut for the search only", false, {}, "FOBXYZ", "FOB", 3, list, "FOB"},
             Case{"not offered", false, {}, "ZZZZZ", "ZZZ", 3, list + QStringList{"ZZZZZ"}, "ZZZZZ"},
             Case{"empty", false, {}, "", "", 1, list, "1 - General"},
             Case{"blanks", false, {}, "  ", "  ", 2, list, "1 - General"},
             Case{"empty, with a blank entry", true, {}, "", "", 2, QStringList{" "} + list, " "},
             Case{"a second unknown replaces the first", false, "7", "8", "8", 1, list + QStringList{"8"}, "8"},
             Case{"an offered code drops the unknown", false, "7", "1", "1", 1, list, "1 - General"},
         }) {
        SCOPED_TRACE(c.what);
        QComboBox combo;
        (c.blankFirst ? FillComboFromArrayBlank : FillComboFromArray)(combo, list);
        // Leaves an unknown 7 at the end of the list, which the next call has to remove whether
        // its own code is offered or not.
        if (!c.before.isEmpty())
            SelectStoredCode(combo, c.before, c.before, 1);
        SelectStoredCode(combo, c.stored, c.search, c.length, QStringLiteral("carried"));
        EXPECT_EQ(entries(combo), c.entries);
        EXPECT_EQ(combo.currentText(), c.current);
        // The current text equals the stored code only where the code was added as its own entry,
        // as for ZZZZZ and 8. That entry alone carries the extra data; an offered one, such as FOB
        // for "fob", has none.
        EXPECT_EQ(combo.currentData().toString(), c.current == c.stored ? "carried" : "");
    }
}

} // namespace
} // namespace darvolex
