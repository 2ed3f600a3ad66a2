/*
 * Checks HierarchicalGrid against a recordset of jobs with a chapter of customs answers. The tree
 * runs from a job row to a band for the chapter and on to the answer rows in that band. Grid and
 * tests work on the same set: edits made in the grid are read back through jobs, and changes that
 * code makes to jobs are shown by refresh(). The set has one current row, so moving the active row
 * moves the set, while painting must leave it where it was.
 */
#include "platform/ui/band_delegate.h"
#include "platform/ui/column_widths.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

using namespace darvolex;
using namespace darvolex::ui;
using data::ColumnType;
using data::Recordset;

namespace {

/// Three jobs of a send list, the first with two customs answers below it.
Recordset sendList()
{
    // The number after a text type is the longest text the field takes; Declarant's 8 is what a
    // later test oversteps.
    Recordset jobs = Recordset::fabricate({{"Key", ColumnType::Integer},
                                           {"Pick", ColumnType::Boolean},
                                           {"Job_No", ColumnType::Text, 15},
                                           {"Declarant", ColumnType::Text, 8},
                                           {"Msg_Type", ColumnType::Text, 3},
                                           {"Duty", ColumnType::Number}});
    jobs.addChapter(
        "CusErr",
        {{"Job_No", ColumnType::Text, 15}, {"AA_REGNo", ColumnType::Text, 35}, {"Msg_Type", ColumnType::Text, 3}});
    // Duty 1.005 sits on a rounding edge and J3 has an empty message type; the format and tint
    // tests rely on both.
    const struct {
        const char* job;
        const char* type;
        double duty;
    } rows[] = {{"J1", "963", 12.5}, {"J2", "961", 0}, {"J3", "", 1.005}};
    int key = 0;
    for (const auto& row : rows) {
        jobs.addNew();
        jobs.setValue("Key", ++key);
        jobs.setValue("Pick", 0);
        jobs.setValue("Job_No", row.job);
        jobs.setValue("Msg_Type", row.type);
        jobs.setValue("Duty", row.duty);
        // Finishes the row begun by addNew(). Declarant is not set here, so it stays null in all
        // three jobs.
        jobs.update();
    }
    // Puts the set on J1 before the chapter is fetched, so that the answers go below that job.
    jobs.moveFirst();
    Recordset& answers = jobs.chapter("CusErr");
    for (const char* number : {"R-100", "R-101"}) {
        answers.addNew();
        answers.setValue("Job_No", "J1");
        answers.setValue("AA_REGNo", number);
        answers.setValue("Msg_Type", "961");
        answers.update();
    }
    jobs.moveFirst();
    return jobs;
}

// Shows the grid above a button, filled from sendList(). window is the parent of both widgets and
// deletes them.
struct SendGrid : testing::Test {
    QWidget window;
    HierarchicalGrid* grid = new HierarchicalGrid(&window);
    PictureButton* send = new PictureButton("Send", "SendX", &window);
    Recordset jobs = sendList();

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(send);
        // Widths are in twips and are turned into pixels for the font in use. The empty level name
        // means the jobs themselves; "CusErr" is the level below them.
        grid->setColumn("", "Key", {.caption = "No", .width = 500});
        grid->setColumn("", "Pick", {.caption = "Pick", .width = 500, .editable = true});
        grid->setColumn("", "Job_No", {.caption = "Job No", .width = 2300});
        grid->setColumn("", "Declarant",
                        {.caption = "Declarant", .width = 1600, .editable = true, .backColour = 0xC9C38D});
        grid->setColumn("", "Msg_Type", {.hidden = true});
        grid->setColumn("", "Duty", {.caption = "Duty", .width = 1200, .format = "0.00"});
        grid->setColumn("CusErr", "Job_No", {.hidden = true});
        grid->setColumn("CusErr", "AA_REGNo", {.caption = "Reg No", .width = 2300});
        grid->setRecordset(jobs);
        window.resize(900, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        grid->setFocus();
    }

    // Finds a job's cell by field name, so the tests need not know the column's number. Rows of
    // the lower levels are not reached this way.
    QModelIndex cell(int row, const char* field) const
    {
        return grid->model()->index(row, grid->model()->column(field));
    }
};

} // namespace

TEST_F(SendGrid, TopLevelShowsCaptionsWidthsFormatsAndHidesWhatItShould)
{
    const QHeaderView* header = grid->view()->header();
    // Columns follow the fields of the set, hidden ones included: Key is 0, Pick 1 and Job_No 2.
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Job No");
    const int digit = grid->view()->fontMetrics().horizontalAdvance('0');
    EXPECT_EQ(header->sectionSize(2), columnPixels(2300, digit));
    EXPECT_TRUE(grid->view()->isColumnHidden(grid->model()->column("Msg_Type")));
    EXPECT_FALSE(grid->view()->isColumnHidden(grid->model()->column("Duty")));
    EXPECT_EQ(cell(0, "Duty").data().toString(), "12.50");
    // As a double, 1.005 lies slightly below its decimal value, and plain rounding to two places
    // would give 1.00; the grid has to round by the decimal value.
    EXPECT_EQ(cell(2, "Duty").data().toString(), "1.01");
    EXPECT_EQ(cell(0, "Pick").data().toString(), ""); // a tick, not a number
}

TEST(GridColumns, TwipsGrowWithAFontWiderThanTheOneTheyWereChosenFor)
{
    // Fifteen twips make a pixel, and at a digit width of 6 nothing is scaled. The pixels are
    // rounded before the font's factor applies: 1000 twips give 67, and 67 times 9/6 is 100.5, so
    // 101; the unrounded 66.67 would end at 100.
    const struct {
        int twips;
        int digitWidth;
        int pixels;
    } cases[] = {
        {2300, 6, 153}, // 2300 / 15, rounded
        {2300, 5, 153}, // a narrower font never narrows a column
        {1000, 9, 101}, // 67 pixels, half as wide again
        {500, 7, 39},   // 33 pixels times 7/6 = 38.5
    };
    for (const auto& row : cases)
        EXPECT_EQ(columnPixels(row.twips, row.digitWidth), row.pixels) << row.twips << " twips, " << row.digitWidth;
}

TEST_F(SendGrid, ADateFitsAColumnOfAThousandTwipsAtEveryLevel)
{
    // The response dates and times of the lower levels stand in such columns under short captions.
    grid->setColumn("", "Msg_Type", {.caption = "Date", .width = 1000});
    grid->setColumn("CusErr", "Msg_Type", {.caption = "Date", .width = 1000});
    const QFontMetrics metrics = grid->view()->fontMetrics();
    const int date = metrics.horizontalAdvance("28/12/2026") + 8; // the text and the cell's margins
    EXPECT_GE(grid->view()->columnWidth(grid->model()->column("Msg_Type")), date);
    // The view's own columns are those of the top level; the widths below come from the delegate
    // that handles the bands. The cast holds only while the view's delegate is a BandDelegate.
    const auto* bands = static_cast<const BandDelegate*>(grid->view()->itemDelegate());
    EXPECT_GE(bands->widthOf("CusErr", "Msg_Type", metrics), date);
}

// The first column shares its width with the tree's branch marks; a narrow column of row numbers, as the send
// list's "No", still shows four-digit numbers whole rather than cut to "...".
TEST_F(SendGrid, ANarrowFirstColumnShowsItsNumbersWhole)
{
    // Keys 4 to 1200 follow the three jobs of sendList(), so the row at index n carries the number
    // n + 1.
    for (int key = 4; key <= 1200; ++key) {
        jobs.addNew();
        jobs.setValue("Key", key);
        jobs.setValue("Pick", 0);
        jobs.update();
    }
    grid->refresh();
    const QFontMetrics metrics = grid->view()->fontMetrics();
    for (int row : {0, 998, 1199}) {
        SCOPED_TRACE(row);
        const QModelIndex number = cell(row, "Key");
        const QString text = number.data().toString();
        EXPECT_EQ(text, QString::number(row + 1));
        // For the first column visualRect() leaves out the indent with the branch marks, so this
        // measures the room left for the number itself.
        EXPECT_GE(grid->view()->visualRect(number).width(), metrics.horizontalAdvance(text) + 8);
    }
}

TEST_F(SendGrid, LowerLevelsShowTheirOwnColumnsUnderACaptionedBand)
{
    const QModelIndex j1 = grid->model()->index(0, 0);
    ASSERT_EQ(grid->model()->rowCount(j1), 1); // one band per chapter
    grid->setBandCaption("CusErr", "Custom Response");
    const QModelIndex band = grid->model()->index(0, 0, j1);
    EXPECT_EQ(band.data().toString(), "Custom Response");
    ASSERT_EQ(grid->model()->rowCount(band), 2);
    const QModelIndex answer = grid->model()->index(1, 0, band);
    EXPECT_EQ(grid->model()->level(answer), "CusErr");
    // The hidden J1 is among the cells but not in the tip below. Msg_Type was given no caption on
    // this level, so the tip names it by its field.
    EXPECT_EQ(grid->model()->cells(answer), QStringList({"J1", "R-101", "961"}));
    // Fixed widths may cut a long text; the tip shows the shown cells whole.
    EXPECT_EQ(answer.data(Qt::ToolTipRole).toString(), "Reg No: R-101\nMsg_Type: 961");
    EXPECT_EQ(answer.siblingAtColumn(3).data(Qt::ToolTipRole), answer.data(Qt::ToolTipRole));
    // A job without answers still opens onto its empty band.
    const QModelIndex j2 = grid->model()->index(1, 0);
    EXPECT_EQ(grid->model()->rowCount(grid->model()->index(0, 0, j2)), 0);
}

TEST_F(SendGrid, TicksAndEditsGoIntoTheSet)
{
    grid->view()->setCurrentIndex(cell(1, "Pick"));
    // Space flips the tick, which sendList() left at 0.
    QTest::keyClick(grid->view(), Qt::Key_Space);
    jobs.moveTo(1);
    EXPECT_TRUE(jobs.value("Pick").flag());

    grid->view()->setCurrentIndex(cell(2, "Declarant"));
    QTest::keyClick(grid->view(), Qt::Key_F2);
    // The cell's editor is created as a child of the view once F2 opens it.
    auto* editor = grid->view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "ALI");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // Enter commits once the key has been handled
    jobs.moveTo(2);
    EXPECT_EQ(jobs.text("Declarant"), "ALI");
    EXPECT_FALSE(cell(2, "Job_No").flags() & Qt::ItemIsEditable);
}

TEST_F(SendGrid, ACellBeingEditedIsCommittedBeforeTheButtonActs)
{
    // Filled inside the button's handler, because only there does it show whether the edit reached
    // the set in time. Read after the click, a late commit would pass unnoticed.
    QString seen;
    QObject::connect(send, &PictureButton::triggered, [&] {
        jobs.moveTo(0);
        seen = jobs.text("Declarant");
    });
    grid->view()->setCurrentIndex(cell(0, "Declarant"));
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QTest::keyClicks(grid->view()->findChild<QLineEdit*>(), "S01");
    // No Enter is sent, so the click itself has to commit the open editor.
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(seen, "S01");
}

TEST_F(SendGrid, AnEditTheSetRefusesIsReportedAndLeavesTheValue)
{
    Script script;
    // Thirteen characters against a field of 8: setData() reports the refusal by returning false
    // and by one message.
    EXPECT_FALSE(grid->model()->setData(cell(1, "Declarant"), "MUCH TOO LONG"));
    EXPECT_EQ(script.shown().size(), 1U);
    jobs.moveTo(1);
    EXPECT_TRUE(jobs.value("Declarant").isNull());
    // The refused edit must be undone in full, leaving no change open on the row.
    EXPECT_FALSE(jobs.hasPendingChange());
}

TEST_F(SendGrid, TheSetFollowsTheActiveRowAndNothingElse)
{
    jobs.moveTo(2);
    grid->view()->viewport()->repaint(); // painting reads every row
    grid->view()->expandAll();
    // Painting and expanding read other rows of the same set, so its position has to be back at 2
    // afterwards.
    EXPECT_EQ(jobs.position(), 2);

    int activations = 0;
    QObject::connect(grid, &HierarchicalGrid::activeRowChanged, [&] { ++activations; });
    grid->setActiveRow(1);
    EXPECT_EQ(jobs.text("Job_No"), "J2");
    EXPECT_EQ(grid->activeRow(), 1);

    // An answer row puts its job on the row above it too.
    const QModelIndex band = grid->model()->index(0, 0, grid->model()->index(0, 0));
    // Two positions follow from this: the set goes to J1 and its chapter to the second answer.
    grid->view()->setCurrentIndex(grid->model()->index(1, 0, band));
    EXPECT_EQ(jobs.text("Job_No"), "J1");
    EXPECT_EQ(jobs.chapter("CusErr").text("AA_REGNo"), "R-101");
    EXPECT_EQ(grid->activeLevel(), "CusErr");
    // activeRow() numbers the jobs only and gives -1 while an answer row is active.
    EXPECT_EQ(grid->activeRow(), -1);
    // One for setActiveRow() and one for the move to the answer row, even though that moves both
    // the set and its chapter.
    EXPECT_EQ(activations, 2);
}

TEST_F(SendGrid, EnterOpensTheActiveRowUnlessACellIsBeingEdited)
{
    int opened = 0;
    QObject::connect(grid, &HierarchicalGrid::rowOpened, [&] { ++opened; });
    grid->view()->setCurrentIndex(cell(1, "Job_No"));
    QTest::keyClick(grid->view(), Qt::Key_Return);
    EXPECT_EQ(opened, 1);

    grid->view()->setCurrentIndex(cell(1, "Declarant"));
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QTest::keyClick(grid->view()->findChild<QLineEdit*>(), Qt::Key_Return);
    // Enter ended the edit and went no further, so the count stays at 1.
    EXPECT_EQ(opened, 1);
}

TEST_F(SendGrid, RowTintsComeBeforeColumnColours)
{
    // Tints a row by its message type; nullopt leaves it to the colours of its columns.
    grid->setRowTint([](const QString&, const Recordset& row) -> std::optional<int> {
        if (row.text("Msg_Type") == "963")
            return 0xC0C0FF;
        if (row.text("Msg_Type") == "961")
            return 0xC0FFFF;
        return std::nullopt;
    });
    EXPECT_EQ(cell(0, "Job_No").data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC0, 0xC0));
    // J2's tint 0xC0FFFF wins over the Declarant column's own 0xC9C38D. That colour shows in J3,
    // whose empty type gives no tint. Both are written with red in the lowest byte, so 0xC0FFFF is
    // the colour FF, FF, C0.
    EXPECT_EQ(cell(1, "Declarant").data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(cell(2, "Declarant").data(Qt::BackgroundRole).value<QColor>(), QColor(0x8D, 0xC3, 0xC9));
    EXPECT_EQ(cell(2, "Declarant").data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // With neither a tint nor a column colour the model gives no background, and the view's own
    // applies.
    EXPECT_FALSE(cell(2, "Job_No").data(Qt::BackgroundRole).isValid());
}

TEST_F(SendGrid, RefreshShowsWhatCodeChangedAndKeepsTheActiveRow)
{
    grid->setActiveRow(2);
    // Walks the set itself past its end, so its position no longer matches the active row, which
    // refresh() must still keep.
    for (jobs.moveFirst(); !jobs.atEnd(); jobs.moveNext()) {
        jobs.setValue("Pick", 1);
        jobs.update();
    }
    jobs.addNew();
    jobs.setValue("Job_No", "J4");
    jobs.update();
    grid->refresh();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(cell(0, "Pick").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(grid->activeRow(), 2);
}

TEST_F(SendGrid, ALowerLevelWiderThanTheTopOneCanBeScrolledIntoView)
{
    // Three columns of 5000 twips below a top level that fits the window.
    for (const char* field : {"Job_No", "AA_REGNo", "Msg_Type"})
        grid->setColumn("CusErr", field, {.caption = field, .width = 5000});
    window.resize(700, 400);
    // Its maximum plus the viewport's width is the whole width that can be brought into view.
    QScrollBar* scroll = grid->view()->horizontalScrollBar();
    // The top level fits, so there is nothing to scroll until the answers are opened.
    EXPECT_EQ(scroll->maximum(), 0);
    grid->expandAll();
    // grab() paints the grid with its bands open, and the events processed next let the scroll
    // range settle before it is read.
    grid->grab();
    QApplication::processEvents();
    // 15000 twips are at least 1000 pixels, and the band begins beyond its caption.
    EXPECT_GT(scroll->maximum() + grid->view()->viewport()->width(), 1000);
}
