#include "printing/form_header.h"

#include "platform/values/text.h"
#include "printing/text_fields.h"

namespace darvolex::printing {
namespace {

// A reference of more than 18 characters prints condensed, and the rest of line 23 moves right to make room.
enum class Reference { None, Short, Long };

struct Line23Columns {
    Reference reference;
    int loadName, loadCode, payCountry, payCode, freight;
};

constexpr std::array kLine23{
    Line23Columns{Reference::Short, 31, 50, 62, 81, 86},
    Line23Columns{Reference::None, 31, 51, 62, 81, 87},
    Line23Columns{Reference::Long, 56, 76, 87, 106, 111},
};

constexpr int kShortReference = 18;
constexpr int kReferenceWidth = 27;

const Line23Columns& columnsFor(const QString& reference)
{
    const Reference kind = reference.isEmpty()                   ? Reference::None
                           : reference.size() <= kShortReference ? Reference::Short
                                                                 : Reference::Long;
    return *std::find_if(kLine23.begin(), kLine23.end(),
                         [&](const Line23Columns& row) { return row.reference == kind; });
}

void printTransport(PageBuffer& page, const HeaderGoods& goods, const HeaderPage& header, PrintErrors& errors)
{
    const Line23Columns& columns = columnsFor(goods.transportReference);
    const QString reference = fixLen(goods.transportReference, kReferenceWidth);
    if (columns.reference == Reference::Short)
        page.print(kHeaderTabs[2], reference);
    else if (columns.reference == Reference::Long)
        printCondensed(page, kHeaderTabs[2], reference, kReferenceWidth);
    page.printCodes(columns.loadName, QByteArrayView("\x1b!\0\x1bM", 5));
    page.print(columns.loadName + 5, goods.loadPortName.left(15));
    page.print(columns.loadCode, u' ' + goods.loadPortCode);
    page.print(columns.payCountry, goods.payCountryName.left(15));
    page.print(columns.payCode, u' ' + goods.payCountryCode);
    if (header.showValues && !header.sheet)
        page.print(columns.freight, pictureNumPad(goods.freight * header.share, 14, 2, errors));
}

void printPlaces(PageBuffer& page, const HeaderGoods& goods, const HeaderPage& header, PrintErrors& errors)
{
    page.print(kHeaderTabs[2], goods.dischargePortName.left(14));
    page.print(kHeaderTabs[3], u' ' + goods.dischargePortCode);
    page.print(kHeaderTabs[4], goods.viaPortName.left(14));
    page.print(kHeaderTabs[6], u' ' + goods.viaPortCode);
    page.print(kHeaderTabs[7] - 1, pictureNumPad(goods.weight, 11, 4, errors) + u'/' + goods.weightUnit);
    page.print(kHeaderTabs[9], pictureNumPad(goods.volume, 11, 4, errors) + u'/' + goods.volumeUnit);
    if (header.showValues && !header.sheet)
        page.print(kHeaderTabs[13] + 3, pictureNumPad(goods.fob * header.share, 11, 2, errors));
}

QString joinedWithSlash(const QString& first, const QString& second)
{
    return second.isEmpty() ? first : first + u'/' + second;
}

} // namespace

void printHeaderGoods(PageBuffer& page, const HeaderGoods& goods, const HeaderPage& header, PrintErrors& errors)
{
    try {
        printTransport(page, goods, header, errors);
        page.skipLines(2);
        printPlaces(page, goods, header, errors);
        page.skipLines(2);
        // 15 characters per inch for the packages, the goods and the item lines below.
        page.printCodes(1, "\x1bg");
        page.newLine();
        if (header.sheet)
            return;
        page.print(30, goods.packages);
        page.print(kHeaderTabs[6] + 3, goods.goods1);
        page.newLine();
        page.print(kHeaderTabs[6] + 3, goods.goods2);
        page.skipLines(2);
    } catch (const Error& error) {
        errors.add(header.sheet ? u"PartOne" : u"FormHeader", error);
    }
}

QString transportReference(const QString& mode, const data::Recordset& transport, bool useCallNumber,
                           const QString& vesselName)
{
    const auto field = [&](const char* column) { return trim(transport.text(QString::fromLatin1(column))); };
    const QString trimmedMode = trim(mode);
    if (trimmedMode == u"1") {
        const QString voyage = useCallNumber ? field("SCN_NO") : field("VOYAGE_NO");
        return vesselName.isEmpty() ? voyage : vesselName + u'/' + voyage;
    }
    if (trimmedMode == u"2")
        return joinedWithSlash(field("WAGON_NO"), field("SCN_NO"));
    if (trimmedMode == u"3")
        return joinedWithSlash(field("VEHICLE_NO1"), field("VEHICLE_NO2"));
    if (trimmedMode == u"4")
        return field("FLIGHT_NO");
    return {};
}

} // namespace darvolex::printing
