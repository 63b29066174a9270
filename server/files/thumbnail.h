#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace server {

// A JPEG of the picture, shrunk to fit a square of `side` pixels. Refuses anything but a JPEG or a
// PNG of a sane size.
std::string Thumbnail(const std::string& picture, int side);

// Makes the thumbnails of large pictures on a thread of its own, one at a time, so that a flood of
// uploads does not hold up everyone else's requests. A small picture, as an avatar mostly is, gets
// its thumbnail at once.
class Thumbnails {
 public:
  Thumbnails();
  ~Thumbnails();

  // Writes the thumbnail to `file`, now or soon. Refuses what is no picture at once, and a large
  // picture while too many wait.
  void Make(const std::string& picture, int side, const std::filesystem::path& file);
  // A thumbnail still waiting for `file` is not made.
  void Forget(const std::filesystem::path& file);

 private:
  struct Job {
    std::string picture;
    int side = 0;
    std::filesystem::path file;
  };

  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  // The file of the thumbnail being made, unless it was forgotten meanwhile.
  std::filesystem::path current_;
  bool ending_ = false;
  std::thread worker_;
};

}  // namespace server
