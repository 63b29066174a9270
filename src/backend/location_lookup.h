#pragma once

#include "base/social/location_info.h"

// Where the device is, as the geolocation service tells from its address. A failed request gives
// no answer.
void FetchLocation(LocationInfo::OnLocationFetched onFetched);

// Adds the present place to `places`, or refreshes its last login. The owner of
// `onLocationFetched` must own `places` too: the answer is dropped when that owner is gone.
void NoteLocation(PlayerLocationsInfo& places, VoidCallback onLocationFetched);
