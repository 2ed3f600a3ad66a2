#include "printing/form_header.h"

#include "platform/data/recordset.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

QString at(int column, const QString& text)
{
    // The column counts from the end of whatever text stands before it in the expected line, so
    // nested or chained calls add up their blanks.
    return QString(column, u' ') + text;
}

HeaderGoods sampleGoods(const QString& reference)
{
    HeaderGoods goods;
    goods.transportReference = reference;
    goods.loadPortCode = QStringLiteral("MYPKG");
    goods.loadPortName = QStringLiteral("PORT KLANG");
    goods.payCountryCode = QStringLiteral("SG");
    goods.payCountryName = QStringLiteral("SINGAPORE");
    goods.dischargePortCode = QStringLiteral("SGSIN");
    goods.dischargePortName = QStringLiteral("SINGAPORE PORT AUTHORITY");
    goods.weight = 1250.5;
    goods.weightUnit = QStringLiteral("KGM");
    goods.volume = QStringLiteral("2.25");
    goods.volumeUnit = QStringLiteral("M3");
    goods.packages = QStringLiteral("10 CARTONS");
    goods.goods1 = QStringLiteral("GOODS ONE");
    goods.goods2 = QStringLiteral("GOODS TWO");
    goods.freight = 100;
    goods.fob = 1000;
    return goods;
}

struct Laid {
    // The page is built from the errors, so they have to be declared first.
    PrintErrors errors;
    PageBuffer page{errors};
};

void layOut(Laid& laid, const HeaderGoods& goods, HeaderPage header = {1, 1, true, 0.5})
{
    laid.page.clear(true);
    laid.page.setLine(23);
    printHeaderGoods(laid.page, goods, header, laid.errors);
}

// The length is given because the codes hold a zero byte; without it the array would end after the
// second character.
const QString kCodesOff = QString::fromLatin1(QByteArray("\x1b!\0\x1bM", 5));

TEST(FormHeaderGoods, PlacesAShortReferenceWithThePlacesAndTheFreightBesideIt)
{
    Laid laid;
    layOut(laid, sampleGoods(QStringLiteral("OCEAN STAR/V12")));
    EXPECT_TRUE(laid.errors.isEmpty()) << laid.errors.text().toStdString();
    EXPECT_EQ(laid.page.line(), 31);
    // The reference is padded to 21 characters, so the codes begin at 10 + 21 = 31. The last
    // number is the freight times the header's share: 100 x 0.5 = 50.00.
    EXPECT_EQ(laid.page.lineText(23), at(10, QStringLiteral("OCEAN STAR/V12").leftJustified(21)) + kCodesOff
                                          + QStringLiteral("PORT KLANG    ") + QStringLiteral(" MYPKG")
                                          + at(6, "SINGAPORE") + at(10, QStringLiteral(" SG"))
                                          + at(2, at(9, QStringLiteral("50.00"))));
    // The discharge port name is cut to 14 characters. Weight and volume are given four decimals
    // in a width of 11, the volume being read from text, and the FOB value is shared like the
    // freight: 1000 x 0.5 = 500.00.
    EXPECT_EQ(laid.page.lineText(25), at(10, QStringLiteral("SINGAPORE PORT")) + QStringLiteral(" SGSIN")
                                          + QString(17, u' ') + QString(5, u' ') + QStringLiteral("  1250.5000/KGM")
                                          + QStringLiteral("     2.2500/M3") + QString(4, u' ')
                                          + QStringLiteral("     500.00"));
    EXPECT_EQ(laid.page.lineText(27), QStringLiteral(" \x1bg"));
    // Both goods texts begin at column 49: 30 blanks, 10 letters and 9 blanks come before the
    // first.
    EXPECT_EQ(laid.page.lineText(28), at(30, QStringLiteral("10 CARTONS")) + at(9, QStringLiteral("GOODS ONE")));
    EXPECT_EQ(laid.page.lineText(29), at(49, QStringLiteral("GOODS TWO")));
}

TEST(FormHeaderGoods, MovesTheRestOfTheLineRightForACondensedReferenceAndLeftWithoutOne)
{
    // This reference has 24 characters, more than the 21 of the plain field. It is put between
    // printer codes and padded to 27, and the closing codes move from index 31 to 56.
    Laid laid;
    layOut(laid, sampleGoods(QStringLiteral("VERY LONG VESSEL NAME/V1")));
    const QString line = laid.page.lineText(23);
    // The literal is split because a hex escape takes in every hex digit after it: \x1b followed
    // directly by CF would be read as one number.
    EXPECT_EQ(line.mid(10, 8), QString::fromLatin1(QByteArray("\x1bP\x1b"
                                                              "CF\x1b!\x04",
                                                              8)));
    EXPECT_EQ(line.mid(18, 27), QStringLiteral("VERY LONG VESSEL NAME/V1   "));
    EXPECT_EQ(line.mid(56, 5), kCodesOff);
    EXPECT_EQ(line.mid(61, 10), QStringLiteral("PORT KLANG"));
    EXPECT_EQ(line.mid(76, 6), QStringLiteral(" MYPKG"));
    EXPECT_EQ(line.mid(87, 9), QStringLiteral("SINGAPORE"));
    EXPECT_EQ(line.mid(106, 3), QStringLiteral(" SG"));
    EXPECT_EQ(line.mid(111), at(9, QStringLiteral("50.00")));

    Laid none;
    layOut(none, sampleGoods(QString()), {1, 2, false, 1});
    const QString bare = none.page.lineText(23);
    // The codes begin at 31 as they do beside a short reference. The port code starts one place
    // later, at 51 instead of 50, but the gap after it is one narrower, so the country begins at
    // 62 in both. With the third header value false, the line ends after the country code, without
    // freight.
    EXPECT_EQ(bare.left(36), QString(31, u' ') + kCodesOff);
    EXPECT_EQ(bare.mid(51), QStringLiteral(" MYPKG") + at(5, "SINGAPORE") + at(10, QStringLiteral(" SG")));
    EXPECT_FALSE(none.page.lineText(25).contains(u"500.00"));
}

TEST(FormHeaderGoods, KeepsTheUnitWhenTheWeightIsNoNumber)
{
    HeaderGoods goods = sampleGoods(QStringLiteral("F1"));
    goods.weight = QString();
    Laid laid;
    layOut(laid, goods);
    EXPECT_EQ(laid.page.lineText(25).mid(52, 4), QStringLiteral("/KGM"));
    EXPECT_TRUE(laid.errors.text().contains(u"Module : PictureNumPad,"));
    EXPECT_EQ(laid.page.line(), 31);
}

TEST(TransportReference, FollowsTheModesOwnFields)
{
    data::Recordset row = data::Recordset::fabricate(
        {{"VOYAGE_NO"}, {"SCN_NO"}, {"WAGON_NO"}, {"VEHICLE_NO1"}, {"VEHICLE_NO2"}, {"FLIGHT_NO"}});
    row.addNew();
    row.setValue(QStringLiteral("VOYAGE_NO"), QStringLiteral(" V12 "));
    row.setValue(QStringLiteral("FLIGHT_NO"), QStringLiteral("MH 601"));
    row.setValue(QStringLiteral("VEHICLE_NO1"), QStringLiteral("WXY 1234"));
    row.update();
    const QString vessel = QStringLiteral("OCEAN STAR");
    // The voyage number is trimmed before it is joined. With the flag set, mode 1 takes SCN_NO
    // instead, which is still unset here, so the slash ends the text; without a vessel name the
    // slash goes too.
    EXPECT_EQ(transportReference(QStringLiteral("1"), row, false, vessel), QStringLiteral("OCEAN STAR/V12"));
    EXPECT_EQ(transportReference(QStringLiteral("1"), row, true, vessel), QStringLiteral("OCEAN STAR/"));
    EXPECT_EQ(transportReference(QStringLiteral("1"), row, false, QString()), QStringLiteral("V12"));
    EXPECT_EQ(transportReference(QStringLiteral("3"), row, false, vessel), QStringLiteral("WXY 1234"));
    EXPECT_EQ(transportReference(QStringLiteral("4"), row, false, vessel), QStringLiteral("MH 601"));
    EXPECT_EQ(transportReference(QStringLiteral("5"), row, false, vessel), QString());
    row.setValue(QStringLiteral("SCN_NO"), QStringLiteral("S1"));
    row.update();
    // Mode 2 ignores the vessel name and keeps its slash even with nothing before it.
    EXPECT_EQ(transportReference(QStringLiteral("2"), row, false, vessel), QStringLiteral("/S1"));
    EXPECT_EQ(transportReference(QStringLiteral("1"), row, true, vessel), QStringLiteral("OCEAN STAR/S1"));
}

} // namespace
} // namespace darvolex::printing
