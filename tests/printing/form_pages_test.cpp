#include "printing/form_pages.h"
#include "printing/item_descriptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

// Stands in for a layout: the page number where the form has it, one line per item, the declarant at the foot.
class ListedParts : public FormParts
{
public:
    ListedParts(const std::vector<ItemRowTotal>& rows, const DeclarantBlock& declarant)
        : m_rows(rows)
        , m_declarant(declarant)
    {
    }

    void header(PageBuffer& page, const MainPage& main, int pageCount) override
    {
        page.setLine(7);
        page.print(53, QStringLiteral("PAGE :%1/%2").arg(main.number).arg(pageCount));
        page.setLine(31);
    }

    void items(PageBuffer& page, const MainPage& main) override
    {
        page.setLine(44);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i].page == main.number) {
                page.print(0, QStringLiteral("ITEM %1").arg(i + 1));
                page.newLine();
            }
        }
        printDeclarantBlock(page, m_declarant);
    }

    void sheetHeader(PageBuffer& page, int sheet, int pageCount) override
    {
        page.setLine(7);
        page.print(53, QStringLiteral("PAGE :%1/%2").arg(sheet).arg(pageCount));
        page.setLine(28);
    }

private:
    const std::vector<ItemRowTotal>& m_rows;
    const DeclarantBlock& m_declarant;
};

struct Shape {
    int items;
    int markLines;
    int containers;
    int descriptionLines;
};

QString numbered(const char* prefix, int count, const char* separator)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i);
    return parts.join(QString::fromLatin1(separator));
}

struct Laid {
    FormJob job;
    std::vector<ItemRowTotal> rows;
    QList<QStringList> pages;
};

Laid layOut(const Shape& shape, PageRange range = {})
{
    Laid laid;
    std::vector<ItemDescription> descriptions;
    for (int i = 0; i < shape.items; ++i) {
        laid.rows.push_back({1, 1.0, 1 + i / 5, false});
        const QString label = QString::number(i + 1);
        descriptions.push_back(
            {label, numbered(qPrintable(QStringLiteral("D%1-").arg(label)), shape.descriptionLines, "\r\n")});
    }
    PageSource source;
    source.rows = laid.rows;
    source.itemCount = shape.items;
    source.settings.withWorkNote = true;
    source.range = range;
    FormJob& job = laid.job;
    job.marks = markBox({{},
                         {},
                         {},
                         numbered("M", shape.markLines, "\r\n"),
                         numbered("C", shape.containers, ",").split(u',', Qt::SkipEmptyParts)});
    job.descriptionRows = extraDescriptionRows(descriptions);
    source.markSheets = job.marks.sheets();
    source.descriptionRows = static_cast<int>(job.descriptionRows.size());
    job.plan = planPages(source);
    job.range = range;
    job.jobNo = QStringLiteral("J1");

    PrintErrors errors;
    ListedParts parts(laid.rows, job.declarant);
    const QByteArray file = layoutForm(job, parts, errors);
    QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString());
    EXPECT_EQ(lines.size() % job.pageLength, 0);
    for (qsizetype first = 0; first < lines.size(); first += job.pageLength)
        laid.pages << lines.mid(first, job.pageLength);
    return laid;
}

int occurrences(const QList<QStringList>& pages, const QString& text)
{
    int count = 0;
    for (const QStringList& page : pages)
        for (const QString& line : page)
            count += line.trimmed() == text ? 1 : 0;
    return count;
}

TEST(FormPages, PrintEveryItemAndEveryRowOnceAndNumberThePagesTruly)
{
    for (const int items : {1, 2, 5, 6, 11})
        for (const int markLines : {0, 12, 13, 40})
            for (const int containers : {0, 3, 23, 60})
                for (const int descriptionLines : {0, 1, 4, 30}) {
                    const Shape shape{items, markLines, containers, descriptionLines};
                    const Laid laid = layOut(shape);
                    const auto where = testing::Message()
                                       << items << " items, " << markLines << " marks, " << containers
                                       << " containers, " << descriptionLines << " description lines";
                    ASSERT_EQ(laid.pages.size(), laid.job.plan.pageCount) << where;
                    for (qsizetype p = 0; p < laid.pages.size(); ++p) {
                        const QString expected = QStringLiteral("PAGE :%1/%2").arg(p + 1).arg(laid.pages.size());
                        EXPECT_EQ(laid.pages[p].at(6).trimmed(), expected) << where;
                    }
                    for (int i = 1; i <= items; ++i)
                        EXPECT_EQ(occurrences(laid.pages, QStringLiteral("ITEM %1").arg(i)), 1) << where;
                    for (const QString& row : laid.job.descriptionRows)
                        EXPECT_EQ(occurrences(laid.pages, row.trimmed()), 1) << where << " " << row.toStdString();
                    for (const QString& row : laid.job.marks.sheetRows) {
                        if (!row.isEmpty() && !row.startsWith(u'-')) {
                            EXPECT_EQ(occurrences(laid.pages, row), 1) << where << " " << row.toStdString();
                        }
                    }
                }
}

TEST(FormPages, WriteOnlyTheChosenPagesWithSheetsOnlyAfterTheLastMainPage)
{
    const Shape shape{11, 40, 0, 0};
    const Laid whole = layOut(shape);
    ASSERT_EQ(whole.pages.size(), 3 + 2);

    const Laid second = layOut(shape, {2, 2});
    ASSERT_EQ(second.pages.size(), 1);
    EXPECT_EQ(second.pages[0].at(6).trimmed(), QStringLiteral("PAGE :2/5"));

    const Laid fromThird = layOut(shape, {3, 999});
    ASSERT_EQ(fromThird.pages.size(), 3);
    EXPECT_EQ(fromThird.pages[2].at(6).trimmed(), QStringLiteral("PAGE :5/5"));

    const Laid beyond = layOut(shape, {5, 999});
    ASSERT_EQ(beyond.pages.size(), 1);
    EXPECT_EQ(beyond.pages[0].at(6).trimmed(), QStringLiteral("PAGE :5/5"));
}

TEST(FormPages, PutASingleItemsShortDescriptionOnItsPageWithoutWorkNote)
{
    Laid laid;
    laid.rows = {{1, 1.0, 1, false}};
    FormJob& job = laid.job;
    job.descriptionRows = extraDescriptionRows({{QStringLiteral("1"), QStringLiteral("FIRST\r\nSECOND")}});
    PageSource source;
    source.rows = laid.rows;
    source.itemCount = 1;
    source.settings.withWorkNote = false;
    source.descriptionRows = static_cast<int>(job.descriptionRows.size());
    job.plan = planPages(source);
    PrintErrors errors;
    ListedParts parts(laid.rows, job.declarant);
    const QStringList lines = QString::fromLatin1(layoutForm(job, parts, errors)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 71);
    EXPECT_EQ(lines.at(32), QString(35, u' ') + QStringLiteral("Item Description : 1"));
    // The CR that stays at the end of a line cut at line feeds prints as a blank, not as a carriage return.
    EXPECT_EQ(lines.at(33), QString(35, u' ') + QStringLiteral("FIRST "));
    EXPECT_EQ(lines.at(34), QString(35, u' ') + QStringLiteral("SECOND"));
    EXPECT_TRUE(lines.at(0).startsWith(QString::fromLatin1(QByteArray(" \x1b!\0 \x1bM", 7))));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
} // namespace darvolex::printing
