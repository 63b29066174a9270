#pragma once

#include "tests/journeys/journey.h"
#include "tools/pilot/signed_in.h"
