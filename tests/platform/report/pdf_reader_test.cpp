#include "platform/report/report_pages.h"
#include "support/pdf_reader.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using ::testing::UnorderedElementsAre;

PageItem text(const QString& words, double xMm, double yMm)
{
    return {.kind = PageItem::Kind::Text,
            .rect = QRectF(ReportPages::dotsFromMm(xMm), ReportPages::dotsFromMm(yMm), 0, 0),
            .text = words,
            .font = 0};
}

// The checks that every report test leans on must be able to fail.
TEST(PdfReader, FindsWordsThatOverlapOrLeaveThePaper)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    const ReportPages pages(QStringLiteral("Check"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                            {font},
                            {{text("Apart", 20, 20), text("Below", 20, 30), text("Over", 60, 20), text("Lap", 63, 20),
                              text("Edge", 205, 50)}});
    const PdfReader pdf(pages);
    // the reader cuts a word at the paper's edge
    EXPECT_THAT(pdf.misplacedWords(), UnorderedElementsAre("Over overlaps Lap", "Edg (off the paper)"));
}

} // namespace
} // namespace darvolex::test
