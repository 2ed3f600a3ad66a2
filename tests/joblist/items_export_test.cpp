#include "job_list_fixture.h"

#include "platform/ui/picture_button.h"
#include "shared/session_state.h"
#include "shared/spreadsheet/html_sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace darvolex::test {

namespace {

const QByteArray kHeading = "<TABLE Border=1><TR><TD>Description of Goods to be purchased</TD><TD Colspan=2>Quantity"
                            "</TD><TD>Approximate Value</TD><TD>Classification Under Customs Duties Order</TD>"
                            "<TD>Suppliers` Name</TD></TR>";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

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

TEST_P(ItemsExportTest, WritesTheJobsItemsEscapedUnderTheChosenNameAndXls)
{
    job("J1")
        .item({.description = "NUTS & BOLTS <M8>", .tariffCode = "7318.15 000", .amount = 12.5, .quantity = 3})
        .item({.description = "CAFÉ BEANS", .tariffCode = "0901.11 000", .amount = 40, .unit = "KGM"})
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
    EXPECT_EQ(contents(path + ".xls"),
              kHeading
                  + "<TR><TD>NUTS &amp; BOLTS &lt;M8&gt;</TD><TD>3</TD><TD>KGM</TD><TD>12.5</TD>"
                    "<TD>7318.15 000</TD><TD> </TD></TR><TR><TD>CAF\xC9 BEANS</TD><TD>1</TD><TD></TD>"
                    "<TD>40</TD><TD>0901.11 000</TD><TD> </TD></TR></TABLE>");

    script.savePath(folder.filePath("none"));
    exportJob("EMPTY");
    EXPECT_EQ(contents(folder.filePath("none.xls")), kHeading + "</TABLE>");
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
}

DARVOLEX_ON_BOTH_ENGINES(ItemsExportTest);

TEST(HtmlSheet, SpansCellsAndReportsAFileThatCannotBeWritten)
{
    EXPECT_EQ(spreadsheet::htmlTable({{{"A", 2}, {"x>y"}}, {}}),
              "<TABLE Border=1><TR><TD Colspan=2>A</TD><TD>x&gt;y</TD></TR><TR></TR></TABLE>");
    QTemporaryDir folder;
    EXPECT_THROW(spreadsheet::saveSheet(folder.filePath("missing/a.xls"), {}), Error);
}

} // namespace

} // namespace darvolex::test
