#include "printing/form_pages.h"
#include "printing/item_descriptions.h"
#include "printing/item_lines.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

// A layout with the real item lines of the manual form below a header that shows only the page number.
class ListedParts : public FormParts
{
public:
    ListedParts(const std::vector<ItemRowTotal>& rows, const DeclarantBlock& declarant)
        : m_declarant(declarant)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            m_items.push_back({.groupClose = i + 1 == rows.size(), .page = rows[i].page});
    }

    void header(PageBuffer& page, const MainPage& main, int pageCount) override
    {
        page.setLine(7);
        page.print(53, QStringLiteral("PAGE :%1/%2").arg(main.number).arg(pageCount));
        page.setLine(31);
    }

    void items(PageBuffer& page, const MainPage& main) override
    {
        LineItem item;
        item.calcType = QStringLiteral("1");
        item.declQty = 1;
        item.amount = 1;
        const ItemLineSource source{m_items, [&](const PrintItemRow&) { return item; }, 1, 0, 0, {}, m_declarant};
        printItemLines(page, FormVariant::Manual, source, m_state, main.number, 1, main.isLast, m_errors);
    }

    void sheetHeader(PageBuffer& page, int sheet, int pageCount) override
    {
        page.setLine(7);
        page.print(53, QStringLiteral("PAGE :%1/%2").arg(sheet).arg(pageCount));
        page.setLine(28);
    }

    const PrintErrors& errors() const { return m_errors; }

private:
    std::vector<PrintItemRow> m_items;
    const DeclarantBlock& m_declarant;
    ItemLineState m_state;
    PrintErrors m_errors;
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
    QString itemErrors;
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
    laid.itemErrors = parts.errors().text();
    QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString());
    EXPECT_EQ(lines.size() % job.pageLength, 0);
    for (qsizetype first = 0; first < lines.size(); first += job.pageLength)
        laid.pages << lines.mid(first, job.pageLength);
    return laid;
}

/// The lines that open item `number`: its number and ")" from column 11.
int itemLines(const QList<QStringList>& pages, int number)
{
    int count = 0;
    for (const QStringList& page : pages)
        for (const QString& line : page)
            count += line.mid(11).startsWith(QStringLiteral("%1)").arg(number)) ? 1 : 0;
    return count;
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
                        EXPECT_EQ(itemLines(laid.pages, i), 1) << where << " item " << i;
                    EXPECT_EQ(laid.itemErrors, QString()) << where;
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
