#pragma once

#include <string_view>

#include "server/base/json.h"

namespace server {

// Reads JSON that the server wrote itself, several times faster than the general reader, which
// spent most of a start copying each character aside for its error messages. Text of any other
// form is handed to the general reader, so the value is the same either way.
Json ParseStored(std::string_view text);

}  // namespace server
