/*
 * Prints the foot of a page at fixed rows. printDeclarantBlock() jumps to row 59 whatever the
 * current line is, and its skips put the level on 63, the station lines on 64 to 66 and the date
 * on 66 beside the third one.
 */
#include "printing/page_footer.h"

namespace darvolex::printing {
namespace {

constexpr int kDeclarantRow = 59;
const int kLeft = kItemTabs[2];
const int kStation = kItemTabs[7];

} // namespace

void printStationBlock(PageBuffer& page, const DeclarantBlock& block)
{
    page.print(kLeft, block.level);
    page.newLine();
    page.print(kStation, block.stationLines[0]);
    page.newLine();
    page.print(kStation, block.stationLines[1]);
    page.newLine();
    page.print(kLeft, block.printedOn.toString(u"d/M/yyyy"));
    page.print(kStation, block.stationLines[2]);
}

void printDeclarantBlock(PageBuffer& page, const DeclarantBlock& block)
{
    page.setLine(kDeclarantRow);
    page.print(kLeft, block.name);
    page.skipLines(2);
    page.print(kLeft + 10, block.nric);
    page.skipLines(2);
    printStationBlock(page, block);
}

} // namespace darvolex::printing
