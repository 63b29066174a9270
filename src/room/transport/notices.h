#pragma once

#include "engine/json.h"

class PelmoraRoomController;

// Hands a "serverMessage" to whoever deals with its action. One that does not fit its record, or
// that names a seat which does not exist, is logged and dropped.
void DispatchNotice(PelmoraRoomController& controller, const Json& message);
