/*
 * Checks that writePrintFile stores the page bytes unchanged under a name made from prefix and job
 * number, creates the folder when needed and returns the path. A failure comes back as an empty
 * path with the reason in PrintErrors.
 */
#include "printing/print_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

TEST(PrintFile, StaysInTheReportFolderWhateverTheJobNumberHolds)
{
    QTemporaryDir root;
    const QDir reports(root.filePath(QStringLiteral("Report")));
    const QByteArray pages("\x1b@LINE 1\r\n \r\n\0", 14);
    const struct {
        // Slashes, backslashes, colons, stars and question marks each become an ampersand, while
        // dots stay: without separators, two dots are only part of a name and cannot lead to a
        // parent folder.
        const char* jobNo;
        const char* fileName;
    } cases[] = {
        {"E/0001/24", "KLE&0001&24.txt"},
        {"..\\..\\boot", "KL..&..&boot.txt"},
        {"../x:y*?", "KL..&x&y&&.txt"},
    };
    for (const auto& c : cases) {
        PrintErrors errors;
        const QString path = writePrintFile(reports, QStringLiteral("KL"), QString::fromLatin1(c.jobNo), pages, errors);
        EXPECT_EQ(path, reports.filePath(QString::fromLatin1(c.fileName))) << c.jobNo;
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.jobNo;
        EXPECT_EQ(written.readAll(), pages);
        EXPECT_TRUE(errors.isEmpty());
    }
    // Three different names must give three files, and none may have landed one level up.
    EXPECT_EQ(reports.entryList(QDir::Files).size(), 3);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files).size(), 0);
}

TEST(PrintFile, ReplacesTheEarlierFileOfTheJob)
{
    QTemporaryDir root;
    PrintErrors errors;
    // The first content is the longer one, so a file that was not cut down first would keep its
    // tail.
    writePrintFile(QDir(root.path()), QStringLiteral("KL"), QStringLiteral("1"), "longer first run", errors);
    const QString path = writePrintFile(QDir(root.path()), QStringLiteral("KL"), QStringLiteral("1"), "second", errors);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("second"));
}

TEST(PrintFile, FolderThatCannotBeMadeIsReported)
{
    QTemporaryDir root;
    // A plain file takes the folder's name, so the folder cannot be created there.
    QFile blocker(root.filePath(QStringLiteral("Report")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PrintErrors errors;
    EXPECT_EQ(writePrintFile(QDir(blocker.fileName()), QStringLiteral("KL"), QStringLiteral("1"), "x", errors),
              QString());
    EXPECT_TRUE(errors.text().startsWith(u"Error : Path not found")) << errors.text().toStdString();
}

} // namespace
} // namespace darvolex::printing
