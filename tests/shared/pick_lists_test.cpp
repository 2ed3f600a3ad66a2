/*
 * Checks what Lookup does around a pick list, with a scripted component in place of the dialog.
 * The fixture registers a factory for both component names; Lookup creates a ScriptedPickList
 * through it, which logs the calls and data it gets into the fixture's Handed and answers with the
 * row in choice. A test sets choice, calls Lookup, then compares the log, the box, the filter, the
 * session result or the caught messages. The log grows from call to call, so loops that read it
 * clear it first.
 */
#include "fabricated.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/values/error.h"
#include "shared/lookup_components.h"
#include "shared/pick_lists.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace darvolex {
namespace {

using data::ColumnType;

/// What a pick-list component was given, and in which order.
struct Handed {
    QStringList calls;
    std::vector<LookupColumn> columns;
    QStringList rowsShown; // the first column of each row that the set let through
    QString title;
    // Stays at -1 when SetCountry is not called, which tells that apart from a country set without
    // rows.
    int countries = -1;
};

/// Stands in for a clerk at the pick list: chooses the row at `choice` among those shown, or leaves without one.
class ScriptedPickList : public LookupComponent
{
public:
    // The log is held by reference and must outlive the component; the choice is copied, so a test
    // sets it before calling Lookup.
    ScriptedPickList(Handed& handed, std::optional<int> choice)
        : m_handed(handed)
        , m_choice(choice)
    {
    }

    void SetColName(const std::vector<LookupColumn>& columns) override
    {
        m_handed.calls << "SetColName";
        m_handed.columns = columns;
    }
    void SetTable(data::Recordset& records) override
    {
        m_handed.calls << "SetTable";
        // Keeps a pointer, not the rows: the set must stay alive until GetArray has read from it.
        m_records = &records;
    }
    void SetCountry(data::Recordset& countries) override
    {
        m_handed.calls << "SetCountry";
        m_handed.countries = countries.count();
    }
    void SetlookupTitle(const QString& title) override
    {
        m_handed.calls << "SetlookupTitle";
        m_handed.title = title;
    }
    // Needs SetColName and SetTable first, since it reads the first column's field from the set.
    // Walking the rows records what the filter lets through; then the set is left on the chosen
    // row, or past the end when there is no choice.
    void Lookup() override
    {
        m_handed.calls << "Lookup";
        for (m_records->moveFirst(); !m_records->atEnd(); m_records->moveNext())
            m_handed.rowsShown << m_records->text(m_handed.columns[0].field);
        if (m_choice)
            m_records->moveTo(*m_choice);
    }
    bool IsValid() const override
    {
        // The log can be written from a const method because it is reached through a reference.
        m_handed.calls << "IsValid";
        return m_choice.has_value();
    }
    // Reads the row that Lookup left current, with one value for each column handed over and in
    // the same order.
    std::vector<Value> GetArray() const override
    {
        m_handed.calls << "GetArray";
        std::vector<Value> row;
        for (const LookupColumn& column : m_handed.columns)
            row.push_back(m_records->value(column.field));
        return row;
    }

private:
    Handed& m_handed;
    std::optional<int> m_choice;
    data::Recordset* m_records = nullptr;
};

class PickLists : public testing::Test
{
protected:
    // The factory reads choice when a component is created, not when it is registered, so a test
    // may change it between calls. Running this again restores a component that a test has
    // removed.
    void SetUp() override
    {
        for (const char* name : {kTroviskComponent, kPelvoranComponent})
            lookup_components::add(name, [this] { return std::make_unique<ScriptedPickList>(handed, choice); });
    }
    void TearDown() override
    {
        // The factories hold a pointer to this fixture, so they must go before it does.
        lookup_components::reset();
        session().LookupResult.clear();
    }

    static data::Recordset stations()
    {
        return test::fabricated({{"Code", ColumnType::Text, 10}, {"Descr", ColumnType::Text, 35}},
                                {{"KLG", "Port Klang"}, {"PEN", "Penang"}, {"JHB", "Johor"}});
    }

    Handed handed;
    // Empty means that the clerk leaves the list without choosing.
    std::optional<int> choice;
    ui::Script messages;
    QLineEdit box{"old"};
};

TEST_F(PickLists, ChosenCodeGoesIntoTheBoxAfterTheMembersInTheirOrder)
{
    data::Recordset records = stations();
    // Row 1 is PEN, and the code from its first column goes into the box.
    choice = 1;
    EXPECT_TRUE(Lookup(PickList::Code,
                       {records, {{"Code", "Code"}, {"Descr", "Description"}}, "Lookup Table - Custom Station", &box}));
    EXPECT_EQ(box.text(), "PEN");
    EXPECT_EQ(handed.calls, QStringList({"SetColName", "SetTable", "SetlookupTitle", "Lookup", "IsValid", "GetArray"}));
    EXPECT_EQ(handed.title, "Lookup Table - Custom Station");
    ASSERT_EQ(handed.columns.size(), 2u);
    EXPECT_EQ(handed.columns[1].field, "Descr");
    EXPECT_EQ(handed.columns[1].caption, "Description");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickLists, ReferenceNumberListWritesTheSecondColumn)
{
    data::Recordset references = test::fabricated({{"DOC_ID", ColumnType::Text, 5}, {"REF_NO", ColumnType::Text, 20}},
                                                  {{"INV", "INV/2024/001"}});
    choice = 0;
    // The first column holds INV, so finding the number in the box proves that the second was
    // written.
    Lookup(PickList::RefNo, {references, {{"DOC_ID", "Document ID"}, {"REF_NO", "Reference No"}}, "", &box});
    EXPECT_EQ(box.text(), "INV/2024/001");
}

TEST_F(PickLists, CodeListShowsEveryRowAndLeavesTheSetUnfiltered)
{
    data::Recordset records = stations();
    records.setFilter({{"Code", data::Condition::Op::Equal, "PEN"}});
    // No choice is set: the rows are logged while the list is open, and the filter is gone even
    // though nothing was chosen.
    Lookup(PickList::Code, {records, {{"Code", "Code"}, {"Descr", "Description"}}, "", &box});
    EXPECT_EQ(handed.rowsShown, QStringList({"KLG", "PEN", "JHB"}));
    EXPECT_TRUE(records.filter().empty());
}

TEST_F(PickLists, TraderListShowsWhatTheCallersFilterLetsThrough)
{
    data::Recordset records = stations();
    // KLG is the one code that begins with K. The filter has to be there afterwards too, since it
    // is the caller's.
    records.setFilter({{"Code", data::Condition::Op::StartsWith, "K"}});
    Lookup(PickList::Trader, {records, {{"Code", "Code"}, {"Descr", "Trader Name"}}, "", &box});
    EXPECT_EQ(handed.rowsShown, QStringList({"KLG"}));
    ASSERT_EQ(records.filter().size(), 1u);
    EXPECT_EQ(records.filter()[0].value, Value("K"));
}

TEST_F(PickLists, OnlyFourListsClearTheCallersFilter)
{
    ui::MaskedBox masked;
    masked.setMask("########");
    struct Case {
        PickList list;
        std::size_t fields;
        QWidget* box;
        bool cleared;
    };
    // Each list is called with the number of fields and the kind of box it takes. The filter lets
    // PEN alone through; a list that clears it shows the three stations.
    for (const Case& c : {
             Case{PickList::Code, 2, &box, true},
             Case{PickList::Trader, 2, &box, false},
             Case{PickList::RefNo, 2, &box, false},
             Case{PickList::TPrdct, 4, &box, false},
             Case{PickList::ProductCode, 3, &box, true},
             Case{PickList::HSCode, 8, &masked, false},
             Case{PickList::HSSubCode, 8, &box, false},
             Case{PickList::AHTNCode, 3, &masked, false},
             Case{PickList::AHTNCode2, 2, &masked, false},
             Case{PickList::Columns, 4, nullptr, true},
             Case{PickList::Port, 4, nullptr, true},
         }) {
        data::Recordset records = stations();
        data::Recordset countries = stations();
        records.setFilter({{"Code", data::Condition::Op::Equal, "PEN"}});
        handed = {};
        choice = 0;
        // Naming Code for each field makes the result the same whichever column a list writes.
        EXPECT_TRUE(Lookup(c.list, {records, std::vector<PickField>(c.fields, {"Code", ""}), "", c.box, &countries}));
        EXPECT_EQ(handed.rowsShown, c.cleared ? QStringList({"KLG", "PEN", "JHB"}) : QStringList{"PEN"})
            << static_cast<int>(c.list);
        EXPECT_EQ(records.filter().empty(), c.cleared) << static_cast<int>(c.list);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickLists, ColumnWidths)
{
    // The set has no rows: the widths come from the field definitions and the kind of list.
    data::Recordset products = test::fabricated({{"Comm_Code", ColumnType::Text, 10},
                                                 {"Comm_TC", ColumnType::Text, 12},
                                                 {"COMM_DESC1", ColumnType::Text, 100},
                                                 {"Remarks", ColumnType::Memo},
                                                 {"Wide", ColumnType::Text, 250}},
                                                {});
    struct Case {
        PickList list;
        std::vector<PickField> fields;
        std::vector<int> widths;
    };
    // Where a list sets no width of its own, a text gets 10 for each character: size 10 gives 100
    // and size 12 gives 120. Position can override this: TPrdct gives its second column 200 for
    // the same size 12, and the second column of AHTNCode and AHTNCode2 is 350 whether the text
    // has size 100 or 250.
    const std::vector<Case> cases{
        {PickList::ProductCode, {{"Comm_Code", ""}, {"Comm_TC", ""}, {"COMM_DESC1", ""}}, {100, 120, 400}},
        {PickList::TPrdct, {{"Comm_Code", ""}, {"Comm_TC", ""}, {"COMM_DESC1", ""}, {"Wide", ""}}, {100, 200, 80, 80}},
        {PickList::AHTNCode, {{"Comm_Code", ""}, {"COMM_DESC1", ""}, {"Comm_TC", ""}}, {100, 350, 120}},
        {PickList::AHTNCode2, {{"Comm_TC", ""}, {"Wide", ""}}, {120, 350}},
        {PickList::HSCode,
         {{"Comm_Code", ""},
          {"COMM_DESC1", ""},
          {"Comm_TC", ""},
          {"Wide", ""},
          {"Wide", ""},
          {"Comm_Code", ""},
          {"Remarks", ""},
          {"Remarks", ""}},
         {100, 350, 120, 50, 50, 100, 50, 50}},
        // A long text, and a text too wide to show, get the widest column rather than overflowing.
        {PickList::Code, {{"Remarks", ""}, {"Wide", ""}}, {kWidestPickColumn, kWidestPickColumn}},
    };
    for (const Case& c : cases) {
        handed = {};
        // With no choice the box is not written, so a plain text box serves here even for the
        // lists that need a masked one.
        Lookup(c.list, {products, c.fields, "", &box});
        std::vector<int> widths;
        for (const LookupColumn& column : handed.columns)
            widths.push_back(column.width);
        EXPECT_EQ(widths, c.widths) << static_cast<int>(c.list);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickLists, ColumnListCountsTheFieldsBeforeTheFirstEmptyName)
{
    data::Recordset rates = test::fabricated({{"Code", ColumnType::Text, 3},
                                              {"SellRate", ColumnType::Number, 12},
                                              {"StdDate", ColumnType::Date, 10},
                                              {"EndDate", ColumnType::Date, 10}},
                                             {{"USD", 4.4, QDate(2026, 12, 1), QDate(2026, 12, 31)}});
    struct Case {
        std::vector<QString> names;
        QStringList shown;
    };
    // In the third case the empty third name ends the list after Code and SellRate, although
    // EndDate follows it. The session result then holds two values.
    for (const Case& c : {
             Case{{"Code"}, {"Code"}},
             Case{{"Code", "SellRate", "StdDate", "EndDate"}, {"Code", "SellRate", "StdDate", "EndDate"}},
             Case{{"Code", "SellRate", "", "EndDate"}, {"Code", "SellRate"}},
             Case{{"Code", "", "StdDate", "EndDate"}, {"Code"}},
         }) {
        std::vector<PickField> fields;
        for (const QString& name : c.names)
            fields.push_back({name, "caption"});
        handed = {};
        choice = 0;
        EXPECT_TRUE(Lookup(PickList::Columns, {rates, fields, "Lookup Table - Currency"}));
        QStringList shown;
        for (const LookupColumn& column : handed.columns)
            shown << column.field;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(session().LookupResult.size(), static_cast<std::size_t>(c.shown.size()));
    }
    EXPECT_EQ(session().LookupResult[0], Value("USD"));
}

TEST_F(PickLists, LeavingWithoutAChoiceChangesNothing)
{
    data::Recordset records = stations();
    // The first pick fills the session result with row 2; the next call, without a choice, must
    // leave those values in place.
    choice = 2;
    ASSERT_TRUE(Lookup(PickList::Columns, {records, {{"Code", "Code"}, {"Descr", "Description"}}, ""}));
    const std::vector<Value> earlier{"JHB", "Johor"};
    EXPECT_EQ(session().LookupResult, earlier);

    choice.reset();
    EXPECT_FALSE(Lookup(PickList::Columns, {records, {{"Code", "Code"}, {"Descr", "Description"}}, ""}));
    EXPECT_EQ(session().LookupResult, earlier);
    EXPECT_FALSE(Lookup(PickList::Code, {records, {{"Code", "Code"}, {"Descr", "Description"}}, "", &box}));
    EXPECT_EQ(box.text(), "old");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickLists, CodeGoesIntoATextOrMaskedBoxWhichOnlyTwoListsFocus)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* text = new QLineEdit(&window);
    auto* masked = new ui::MaskedBox(&window);
    // The code 1234.56 789 fills the mask exactly, with the dot and the blank in the mask's own
    // places.
    masked->setMask("####.## ###");
    window.show();
    QApplication::setActiveWindow(&window);
    data::Recordset tariffs = test::fabricated({{"TC_code", ColumnType::Text, 11}}, {{"1234.56 789"}});
    choice = 0;
    struct Case {
        PickList list;
        int fields;
        QWidget* box;
        bool focuses;
    };
    for (const Case& c : {Case{PickList::TPrdct, 4, text, true}, Case{PickList::AHTNCode2, 2, masked, true},
                          Case{PickList::HSCode, 8, masked, false}, Case{PickList::AHTNCode, 3, masked, false},
                          Case{PickList::HSSubCode, 8, text, false}, Case{PickList::Code, 2, text, false}}) {
        // Another box takes the focus before each call, so a focused target can have got it from
        // Lookup alone.
        other->setFocus();
        text->clear();
        masked->setText({});
        EXPECT_TRUE(Lookup(c.list, {tariffs, std::vector<PickField>(c.fields, {"TC_code", ""}), "", c.box}));
        const QString written = c.box == text ? text->text() : masked->text();
        EXPECT_EQ(written, "1234.56 789") << static_cast<int>(c.list);
        // The focus may sit in the box itself or in a widget inside it, and either counts.
        EXPECT_EQ(c.box->hasFocus() || c.box->isAncestorOf(QApplication::focusWidget()), c.focuses)
            << static_cast<int>(c.list);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickLists, BoxOfTheWrongKindIsAFailure)
{
    data::Recordset records = stations();
    choice = 0;
    // HSCode writes to a masked box. The plain one makes the call fail with the same message as a
    // missing component, and its text stays.
    EXPECT_FALSE(Lookup(PickList::HSCode, {records, std::vector<PickField>(8, {"Code", ""}), "", &box}));
    EXPECT_EQ(box.text(), "old");
    EXPECT_EQ(messages.texts(), QStringList{"Error loading Trovisk.dll "});
}

TEST_F(PickLists, PortListNarrowsByCountry)
{
    data::Recordset ports = stations();
    data::Recordset countries = test::fabricated({{"Code", ColumnType::Text, 2}}, {{"MY"}, {"SG"}});
    choice = 0;
    EXPECT_TRUE(
        Lookup(PickList::Port,
               {ports, {{"Code", "Code"}, {"Descr", ""}, {"", ""}, {"", ""}}, "Port Table", nullptr, &countries}));
    // The countries must reach the component before it opens, between the rows and the title.
    EXPECT_EQ(handed.calls.mid(0, 4), QStringList({"SetColName", "SetTable", "SetCountry", "SetlookupTitle"}));
    EXPECT_EQ(handed.countries, 2);
}

TEST_F(PickLists, FailuresAreShownAndLeaveTheBoxAlone)
{
    data::Recordset records = stations();
    choice = 0;
    struct Case {
        PickList list;
        std::vector<PickField> fields;
        const char* missing;
        QString text;
        ui::Icon icon;
    };
    // The first case fails on a field the set does not have, with the component in place; the
    // others remove the component. TPrdct reports this with its own text, a critical icon and
    // another title.
    const std::vector<Case> cases{
        {PickList::Code, {{"Code", ""}, {"NoSuchField", ""}}, nullptr, "Error loading Trovisk.dll ", ui::Icon::None},
        {PickList::Trader,
         {{"Code", ""}, {"Descr", ""}},
         kTroviskComponent,
         "Error loading Trovisk.dll ",
         ui::Icon::None},
        {PickList::Port, {{"Code", ""}}, kPelvoranComponent, "Error loading Pelvoran.dll ", ui::Icon::None},
        {PickList::TPrdct, std::vector<PickField>(4, {"Code", ""}), kTroviskComponent,
         "Function: LookupTPrdct, Cannot create the component Trovisk.cTrovisk", ui::Icon::Critical},
    };
    for (const Case& c : cases) {
        if (c.missing != nullptr)
            lookup_components::remove(c.missing);
        handed = {};
        messages.clear();
        data::Recordset countries = stations();
        EXPECT_FALSE(Lookup(c.list, {records, c.fields, "", &box, &countries}));
        EXPECT_EQ(box.text(), "old");
        EXPECT_FALSE(handed.calls.contains("Lookup"));
        // The assertion stops the test if there is no message, so that index 0 below is valid.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, c.text);
        EXPECT_EQ(messages.shown()[0].title, c.icon == ui::Icon::None ? "Message" : "Darvolex");
        EXPECT_EQ(messages.shown()[0].icon, c.icon);
        EXPECT_EQ(messages.shown()[0].buttons, ui::Buttons::Ok);
        // Registers both components again, so that a removal does not reach the next case.
        SetUp();
    }
}

} // namespace
} // namespace darvolex
