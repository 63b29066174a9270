#include "server/files/thumbnail.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "server/base/refusal.h"

namespace server {
namespace {

constexpr int kChannels = 3;
constexpr int kQuality = 85;
// A small file can claim an enormous picture.
constexpr long kMostPixels = 50'000'000;

void Append(void* jpeg, void* bytes, int count) {
  static_cast<std::string*>(jpeg)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::string Thumbnail(const std::string& picture, int side) {
  const auto* bytes = reinterpret_cast<const stbi_uc*>(picture.data());
  const bool knownFormat = picture.starts_with("\xFF\xD8") || picture.starts_with("\x89PNG");
  int width = 0;
  int height = 0;
  int stored = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(nullptr, stbi_image_free);
  if (knownFormat && stbi_info_from_memory(bytes, picture.size(), &width, &height, &stored) &&
      long{width} * height <= kMostPixels) {
    pixels.reset(stbi_load_from_memory(bytes, picture.size(), &width, &height, &stored, kChannels));
  }
  if (!pixels) throw Refusal(kBadRequest, "not a picture");

  const int longest = std::max({width, height, side});
  const int smallWidth = std::max(1L, long{width} * side / longest);
  const int smallHeight = std::max(1L, long{height} * side / longest);
  std::vector<stbi_uc> small(smallWidth * smallHeight * kChannels);
  std::string jpeg;
  if (!stbir_resize_uint8(pixels.get(), width, height, 0, small.data(), smallWidth, smallHeight, 0,
                          kChannels) ||
      !stbi_write_jpg_to_func(Append, &jpeg, smallWidth, smallHeight, kChannels, small.data(),
                              kQuality)) {
    throw std::runtime_error("cannot make a thumbnail");
  }
  return jpeg;
}

}  // namespace server
