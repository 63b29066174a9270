#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "server/files/thumbnail.h"

namespace server {

struct Services;

// Uploaded files, and behind them the seeded pictures: `seed/storage/*.json` map a storage path to
// the name of a baked picture. A path that could leave the folder refuses the request.
class FileStorage {
 public:
  FileStorage(std::filesystem::path folder, const std::filesystem::path& contentFolder);

  std::optional<std::string> Get(const std::string& path) const;
  // A picture in a thumbnail folder gets its thumbnail too, and is refused if it does not decode.
  void Put(const std::string& path, const std::string& bytes);
  void Remove(const std::string& path);

 private:
  std::filesystem::path FileOf(const std::string& path) const;

  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::path> seeded_;
  Thumbnails thumbnails_;
};

void AddFileStorage(Services& services);

}  // namespace server
