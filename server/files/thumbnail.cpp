#include "server/files/thumbnail.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "server/base/files.h"
#include "server/base/refusal.h"

namespace server {
namespace {

constexpr int kChannels = 3;
constexpr int kQuality = 85;
// A small file can claim an enormous picture.
constexpr long kMostPixels = 50'000'000;
// Up to this the thumbnail takes a few milliseconds and is made at once; decoding 12 million pixels
// took half a second.
constexpr long kMostPixelsAtOnce = 1'000'000;
constexpr size_t kMostWaiting = 8;

void Append(void* jpeg, void* bytes, int count) {
  static_cast<std::string*>(jpeg)->append(static_cast<const char*>(bytes), count);
}

// The picture's size, read from its header alone; refuses what is no JPEG or PNG of a sane size.
long PixelsOf(const std::string& picture) {
  const auto* bytes = reinterpret_cast<const stbi_uc*>(picture.data());
  const bool knownFormat = picture.starts_with("\xFF\xD8") || picture.starts_with("\x89PNG");
  int width = 0;
  int height = 0;
  int stored = 0;
  if (!knownFormat || !stbi_info_from_memory(bytes, picture.size(), &width, &height, &stored) ||
      long{width} * height > kMostPixels) {
    throw Refusal(kBadRequest, "not a picture");
  }
  return long{width} * height;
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

Thumbnails::Thumbnails() : worker_([this] { Work(); }) {}

Thumbnails::~Thumbnails() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  worker_.join();
}

void Thumbnails::Make(const std::string& picture, int side, const std::filesystem::path& file) {
  if (PixelsOf(picture) <= kMostPixelsAtOnce) {
    Forget(file);
    return WriteFile(file, Thumbnail(picture, side));
  }
  Forget(file);
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() == kMostWaiting) {
      throw Refusal(kUnavailable, "too many pictures are waiting for their thumbnails");
    }
    waiting_.push_back({picture, side, file});
  }
  changed_.notify_all();
}

void Thumbnails::Forget(const std::filesystem::path& file) {
  const std::lock_guard lock(mutex_);
  std::erase_if(waiting_, [&](const Job& job) { return job.file == file; });
  if (current_ == file) current_.clear();
}

// A picture that decodes badly only goes without its thumbnail: its upload was already answered.
void Thumbnails::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    if (ending_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    current_ = job.file;
    lock.unlock();
    // Written beside, and moved in place under the lock only if the file was not forgotten
    // meanwhile, so that a newer upload or a removal is not undone; the writing itself may wait
    // for a busy disk, and must not hold up the server's thread.
    const std::filesystem::path made = job.file.string() + ".made";
    bool written = false;
    try {
      WriteFile(made, Thumbnail(job.picture, job.side));
      written = true;
    } catch (const std::exception&) {
    }
    lock.lock();
    std::error_code failed;
    if (written && current_ == job.file) std::filesystem::rename(made, job.file, failed);
    current_.clear();
    lock.unlock();
    std::filesystem::remove(made, failed);
    lock.lock();
  }
}

}  // namespace server
