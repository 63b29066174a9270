#pragma once

namespace server {

// How many segments with data the socket has taken in since it opened; -1 where the system does
// not say.
long SegmentsWithDataIn(int descriptor);

}  // namespace server
