#include "job_list_fixture.h"

#include "platform/ui/column_list.h"
#include "platform/ui/picture_button.h"
#include "shared/session_state.h"
#include "support/sheet_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace darvolex::test {

namespace {

const std::vector<std::string> kHeading{
    "Description of Goods to be purchased",      "Quantity",       "", "Approximate Value",
    "Classification Under Customs Duties Order", "Suppliers` Name"};

class ItemsExportTest : public JobListTest
{
protected:
    void exportJob(const QString& jobNo)
    {
        select(jobNo);
        QTest::mouseClick(control<ui::PictureButton>("butExcel"), Qt::LeftButton);
    }

    QTemporaryDir folder;
};

// Read back by a spreadsheet program, every cell shows the text stored: markup, a formula, a tariff code with a
// leading zero and letters beyond the single-byte code page included.
TEST_P(ItemsExportTest, WritesTheJobsItemsAsTextUnderTheChosenNameAndXls)
{
    job("J1")
        .item({.description = "NUTS & BOLTS <M8>", .tariffCode = "7318.15 000", .amount = 12.5, .quantity = 3})
        .item({.description = "=SUM(1+1) CAFÉ 咖啡豆", .tariffCode = "09011100", .amount = 40, .unit = "KGM"})
        .write(jobs);
    jobSql("UPDATE C2ITEM SET HS_UNIT = NULL WHERE LINE_NO = '2'");
    jobSql("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1) VALUES ('PJ', 'J1', '1', '1', 'X')");
    job("EMPTY").write(jobs);
    open();

    const QString path = folder.filePath("goods.xls");
    script.savePath(path);
    exportJob("J1");
    EXPECT_EQ(session().CurrentJobNo, "J1");
    EXPECT_TRUE(script.shown().empty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readSheet(path + ".xls"), (SheetCells{kHeading,
                                                    {"NUTS & BOLTS <M8>", "3", "KGM", "12.5", "7318.15 000", " "},
                                                    {"=SUM(1+1) CAFÉ 咖啡豆", "1", "", "40", "09011100", " "}}));
    // The quantity and the value are numbers that a clerk sums beneath them.
    for (const Reader reader : {Reader::Gnumeric, Reader::LibreOffice})
        EXPECT_EQ(readSheet(withTotals(path + ".xls", {2, 4}), reader).back(),
                  (std::vector<std::string>{"", "4", "", "52.5"}));

    script.savePath(folder.filePath("none"));
    exportJob("EMPTY");
    EXPECT_EQ(readSheet(folder.filePath("none.xls")), SheetCells{kHeading});
    // The status bar names each file written; the second dialog opened where the first file went.
    EXPECT_EQ(script.doneLines(),
              QStringList({"Exported " + path + ".xls", "Exported " + folder.filePath("none.xls")}));
    EXPECT_EQ(script.saveStarts().last(), folder.path());
}

TEST_P(ItemsExportTest, CancelWritesNothingAndAFailedWriteIsReported)
{
    job("J1").item({.description = "CHIPS", .amount = 1}).write(jobs);
    open();
    // A cancelled dialog answers with no name: a file written anyway would land in the working folder.
    const QString working = QDir::currentPath();
    QDir::setCurrent(folder.path());
    exportJob("J1");
    QDir::setCurrent(working);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_TRUE(script.shown().empty());

    script.savePath(folder.filePath("no such folder/goods"));
    exportJob("J1");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(script.shown()[0].text.contains("goods.xls")) << script.shown()[0].text.toStdString();
    EXPECT_EQ(script.doneLines(), QStringList());
}

// With no job chosen, in a list of rows or an empty one, the button says so and asks for no file.
TEST_P(ItemsExportTest, SaysSoWhenNoJobIsChosen)
{
    job("J1").item({.description = "CHIPS", .amount = 1}).write(jobs);
    for (const int listType : {3, 1}) { // all jobs, and the registered jobs, of which there are none
        SCOPED_TRACE(listType);
        open(listType);
        control<ui::ColumnList>("ctList1")->setCurrentRow(-1);
        script.savePath(folder.filePath("goods"));
        QTest::mouseClick(control<ui::PictureButton>("butExcel"), Qt::LeftButton);
        EXPECT_EQ(script.texts().join(" | ").toStdString(),
                  "No job is chosen. Choose one in the list, then press Excel.");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
        script.clear();
    }
}

DARVOLEX_ON_BOTH_ENGINES(ItemsExportTest);

} // namespace

} // namespace darvolex::test
