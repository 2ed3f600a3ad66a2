/*
 * Holds the fixed tables from which the Shipment tab's frames are built, shown and collected.
 * Boxes are listed in arrays, sections refer to those arrays through spans, and kFrames refers to
 * the sections the same way, so all of them must be static and are defined from the inside out.
 * TransportFrame keeps only a reference to its table, which therefore has to outlive the frame.
 * Several frames show the same member of TransportFields, so collecting a second frame overwrites
 * what the first one wrote there.
 */
#include "declaration/editor/transport_pages.h"

namespace darvolex::declaration {

namespace {

using T = store::TransportFields;
using enum BoxKind;
using store::TransportPage;

// Five frames show the one station member under different control names; caption and limit are
// kept here so that they cannot drift apart. The box is optional, unlike the post frame's station,
// which has a member of its own.
TransportBox station(const char* name, const char* picture)
{
    return {.name = name, .caption = "S&ubmission Station", .limit = 3, .text = &T::station, .picture = picture};
}

// Used for the ports part of a frame, not for its sections. Each such box is mandatory and shows
// the same finalDestination member, so only the control names vary.
TransportBox destination(const char* name, const char* label, const char* picture)
{
    return {.name = name,
            .caption = "Final D&estination",
            .limit = 2,
            .mandatory = true,
            .text = &T::finalDestination,
            .picture = picture,
            .label = label};
}

// The array's size is deduced, so a box can be added or moved without changing a count. The
// position in the list is the order in which the clerk fills the boxes.
const std::array kSeaCall{
    TransportBox{.name = "txtSCN",
                 .caption = "S&hip Call No",
                 .kind = Masked,
                 .limit = 6,
                 .mandatory = true,
                 .text = &T::shipCallNo,
                 .picture = "imgSCN"},
    TransportBox{.name = "txtVesselID",
                 .caption = "Vessel &ID",
                 .limit = 9,
                 .mandatory = true,
                 .text = &T::vesselId,
                 .picture = "imgVesselID",
                 .label = "lblVesselID"},
    TransportBox{.name = "txtVoyageNo", .caption = "Vo&yage No", .limit = 6, .mandatory = true, .text = &T::voyageNo},
    TransportBox{.name = "dtETD", .caption = "ETD Date", .kind = Date, .date = &T::etd},
    station("txtSalesStationTypeS", "imgStationS"),
};

const std::array kSeaDetails{
    TransportBox{.name = "txtExportShipping",
                 .caption = "Shippi&ng Agent",
                 .limit = 6,
                 .mandatory = true,
                 .text = &T::shipAgent,
                 .picture = "imgShippingAgent",
                 .label = "lblExportShipping"},
    TransportBox{.name = "txtSeaManifestNo", .caption = "Mani&fest No", .limit = 35, .text = &T::manifestNo},
    TransportBox{.name = "txtBook1", .caption = "Boo&k Ref No.1", .limit = 15, .text = &T::bookRef1},
    TransportBox{.name = "txtBook2", .caption = "Book Ref No.2", .limit = 15, .text = &T::bookRef2},
};

// A section stores only the address and length of its box array; a temporary list here would leave
// the span dangling.
const std::array kSea{
    TransportSection{"Frame1(10)", "", kSeaCall},
    TransportSection{"Frame18", "Details", kSeaDetails},
};

// Each row points either to a text member or, for kind Date, to a date member, with the other
// pointer left null and the limit 0. The ETD here is the same etd member that the sea and road
// frames show.
const std::array kAirDetails{
    TransportBox{.name = "MBoxAir(0)", .caption = "UCN Code", .kind = Masked, .limit = 64, .text = &T::ucnCode},
    TransportBox{
        .name = "txtAir(1)", .caption = "Master AWB &No", .limit = 15, .mandatory = true, .text = &T::masterAwb},
    TransportBox{.name = "txtAir(2)", .caption = "&House AWB No", .limit = 15, .text = &T::houseAwb},
    TransportBox{.name = "txtAir(4)", .caption = "CoLoad AWB No", .limit = 15, .text = &T::coloadAwb},
    TransportBox{.name = "dtAirETD", .caption = "ETD Date", .kind = Date, .date = &T::etd},
    TransportBox{.name = "txtAir(3)", .caption = "&Flight No", .limit = 17, .mandatory = true, .text = &T::flightNo},
    TransportBox{.name = "txtAir(5)", .caption = "ARN. Number", .limit = 10, .text = &T::arnNo},
    station("txtSalesStationTypeA", "imgStationA"),
};
const std::array kAir{TransportSection{nullptr, "", kAirDetails}};

// The ship call number is optional here but mandatory on the sea frame, although both show the
// same member. The booking reference is kept in oceanBl, which the rail frame's Ocean BL box also
// shows.
const std::array kRoadDetails{
    TransportBox{.name = "MRoute(0)",
                 .caption = "S&hip Call No",
                 .kind = Masked,
                 .limit = 6,
                 .text = &T::shipCallNo,
                 .picture = "imgMRoute"},
    TransportBox{.name = "txtLorryNo", .caption = "Veh&icle No 1", .limit = 12, .text = &T::vehicleNo1},
    TransportBox{.name = "txtVehicleNo2", .caption = "Vehicle &No 2", .limit = 12, .text = &T::vehicleNo2},
    TransportBox{.name = "txtInvNo", .caption = "Boo&king Ref No", .limit = 15, .text = &T::oceanBl},
    TransportBox{.name = "txtRoadManifestNo", .caption = "Mani&fest No", .limit = 35, .text = &T::manifestNo},
    TransportBox{.name = "dtRoadETD", .caption = "ETD Date", .kind = Date, .date = &T::etd},
    station("txtSalesStationTypeL", "imgStationL"),
};
const std::array kRoad{TransportSection{nullptr, "", kRoadDetails}};

// There is no date box on this frame, so collecting it leaves etd as it was. The Master AWB is
// optional here and mandatory for air.
const std::array kRailDetails{
    TransportBox{.name = "MRoute(1)",
                 .caption = "S&hip Call No",
                 .kind = Masked,
                 .limit = 6,
                 .text = &T::shipCallNo,
                 .picture = "imgRSCN"},
    TransportBox{.name = "txtRail(1)", .caption = "Wago&n No", .limit = 15, .mandatory = true, .text = &T::wagonNo},
    TransportBox{.name = "txtRail(0)", .caption = "Master AWB", .limit = 15, .text = &T::masterAwb},
    TransportBox{.name = "txtRail(2)", .caption = "Ocean BL", .limit = 15, .text = &T::oceanBl},
    station("txtSalesStationTypeR", "imgStationR"),
};
const std::array kRail{TransportSection{"Frame13", "", kRailDetails}};

const std::array kOtherDetails{station("txtSalesStationTypeO", "imgStationO")};
const std::array kOther{TransportSection{nullptr, "", kOtherDetails}};

// These boxes have members that no other frame shows, so post details and the other frames'
// details never overwrite each other.
const std::array kPostDetails{
    TransportBox{.name = "txtJKStation",
                 .caption = "Stat&ion",
                 .limit = 3,
                 .mandatory = true,
                 .text = &T::jkStation,
                 .picture = "imgJKStation",
                 .label = "lblJKStation"},
    TransportBox{.name = "txtJK(0)", .caption = "Reg. &Year", .limit = 4, .mandatory = true, .text = &T::jkYear},
    TransportBox{.name = "txtJK(1)", .caption = "Reg. Mont&h", .limit = 2, .mandatory = true, .text = &T::jkMonth},
    TransportBox{.name = "txtJK(2)", .caption = "J&K78 No", .limit = 6, .mandatory = true, .text = &T::jk78No},
};
const std::array kPost{TransportSection{nullptr, "", kPostDetails}};

// The three port numbers are elements of txtport in the order exit, discharge, transhipment. Rows
// need not ascend: the other-modes frame has {11, 10, 9}, so its exit port is txtport(11) and its
// transhipment port txtport(9). Over all rows each number from 0 to 14 occurs once, matching
// kPortBoxes. Letter M belongs to the last two rows, so it shows the post frame together with the
// other-modes frame, while O shows the latter alone.
const std::array kFrames{
    TransportFrameTable{
        TransportPage::Sea, "Frame1(0)", "Shipment Details", "S", true, Cleared::DetailsAndPorts, kSea,
        TransportPorts{{0, 1, 2}, destination("txtExportFinal", "lblExportFinal", "imgFinalDestination")}},
    TransportFrameTable{
        TransportPage::Air, "Frame1(1)", "Shipment Details", "A", true, Cleared::Details, kAir,
        TransportPorts{{3, 4, 5}, destination("txtAirExportFinal", "lblAirExportFinal", "imgAirFinalDestination")}},
    TransportFrameTable{
        TransportPage::Road, "Frame1(2)", "Shipment Details", "L", true, Cleared::Details, kRoad,
        TransportPorts{{6, 7, 8}, destination("txtRoadExportFinal", "lblRoadExportFinal", "imgRoadFinalDestination")}},
    TransportFrameTable{
        TransportPage::Rail, "Frame2(3)", "Shipment Details", "R", false, Cleared::Nothing, kRail,
        TransportPorts{{12, 13, 14}, destination("txtRailFinalDestination", "Label5", "imgRailFinalDestination")}},
    TransportFrameTable{TransportPage::Other, "Frame2(0)", "Shipment Details", "MO", false, Cleared::Nothing, kOther,
                        TransportPorts{{11, 10, 9},
                                       destination("txtOtherFinalDestination", "lblOtherFinalDestination",
                                                   "imgOtherFinalDestination")}},
    TransportFrameTable{TransportPage::Other, "Frame2(4)", "Post Mode Details", "M", false, Cleared::Nothing, kPost,
                        std::nullopt},
};

} // namespace

// The span stays valid for the whole run. Tables that use station or destination are filled during
// start-up, so another file's static initialiser must not rely on them yet.
std::span<const TransportFrameTable> transportFrames()
{
    return kFrames;
}

// The name has a small p where the label and picture names have a capital one. Qt compares object
// names by exact case, so the spelling must stay: index 11 gives "txtport(11)".
QString portBoxName(int index)
{
    return QStringLiteral("txtport(%1)").arg(index);
}

QString portLabelName(int index)
{
    return QStringLiteral("lblPort(%1)").arg(index);
}

QString portPictureName(int index)
{
    return QStringLiteral("imgPort(%1)").arg(index);
}

} // namespace darvolex::declaration
