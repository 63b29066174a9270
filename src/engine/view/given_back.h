#pragma once

#include "engine/callback.h"

// Raised once the views that closed screens let go of are freed: a cache of pictures then lets go
// of those that no one shows any more, past the few that it keeps for a quick return.
inline Event<> ViewsGivenBack;
