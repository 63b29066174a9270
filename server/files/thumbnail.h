#pragma once

#include <string>

namespace server {

// A JPEG of the picture, shrunk to fit a square of `side` pixels. Refuses anything but a JPEG or a
// PNG of a sane size.
std::string Thumbnail(const std::string& picture, int side);

}  // namespace server
