#pragma once

#include "declaration/store/declaration.h"

#include <array>
#include <optional>
#include <span>

// The frames of the Shipment tab, one per means of transport, as tables: the boxes of each frame in the order the
// clerk fills them, with their captions, longest texts and the members of store::TransportFields that they show.
namespace darvolex::declaration {

enum class BoxKind { Text, Masked, Date };

struct TransportBox {
    const char* name;
    const char* caption;
    BoxKind kind = BoxKind::Text;
    /// The longest text; 0 for a date.
    int limit = 0;
    /// Starts light cyan, as every box that a declaration cannot do without.
    bool mandatory = false;
    QString store::TransportFields::*text = nullptr;
    Moment store::TransportFields::*date = nullptr;
    /// The pick-list picture beside the box, if any.
    const char* picture = nullptr;
    /// The label beside the box that shows what its code stands for, if any.
    const char* label = nullptr;
};

/// A group of boxes inside a frame; an unnamed one has no caption either.
struct TransportSection {
    const char* frame;
    const char* caption;
    std::span<const TransportBox> boxes;
};

/// The "Ports" frame: the elements of txtport for the exit, discharge and transhipment port, and the final
/// destination box.
struct TransportPorts {
    std::array<int, 3> ports;
    TransportBox finalDestination;
};

/// What a new declaration empties on a frame; the station and the frames of rail, other modes and post keep theirs.
enum class Cleared { Nothing, Details, DetailsAndPorts };

struct TransportFrameTable {
    store::TransportPage page;
    const char* frame;
    const char* caption;
    /// The mode letters that show the frame.
    const char* letters;
    /// Disabled while the window only views the job.
    bool lockedInView;
    Cleared cleared;
    std::span<const TransportSection> sections;
    std::optional<TransportPorts> ports;
};

/// Sea, air, road, rail, other and post, in the order in which they lie on the tab: post below other.
std::span<const TransportFrameTable> transportFrames();

/// The captions of the three port boxes of every frame.
inline constexpr std::array<const char*, 3> kPortCaptions{"Exit Port", "&Discharge Port", "Transhipment Port"};
/// The members that the three port boxes show.
inline constexpr std::array<QString store::TransportFields::*, 3> kPortMembers{
    &store::TransportFields::exitPort, &store::TransportFields::dischargePort, &store::TransportFields::viaPort};
inline constexpr std::array<bool, 3> kPortMandatory{true, true, false};
inline constexpr int kPortLimit = 5;
inline constexpr int kPortBoxes = 15;

QString portBoxName(int index);
QString portLabelName(int index);
QString portPictureName(int index);

} // namespace darvolex::declaration
