#pragma once

#include "platform/report/flow.h"

namespace darvolex::layout {

/// A strip too tall for a page, cut between its lines into slices: the first at most `first` high, the others at
/// most `next`. Fills and frames are cut with it; a picture stays whole in the slice where it begins.
Strips splitTall(const Strip& strip, double first, double next);

} // namespace darvolex::layout
