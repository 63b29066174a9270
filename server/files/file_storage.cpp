/*
 * Serves uploads and downloads of files by path, with seeded pictures standing in where nothing
 * was uploaded. A request is split into names, checked against the access rules and, for an
 * upload, against a size limit, before the storage is touched. The storage checks the names once
 * more as it turns a path into a file, so calls that do not come from a request obey the same
 * limits. Pictures in two folders also get a thumbnail, which is made or queued before the picture
 * itself is written.
 */
#include "server/files/file_storage.h"

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/database/access_rules.h"
#include "server/database/seeds.h"
#include "server/files/thumbnail.h"
#include "server/services.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Part of every thumbnail's file name: after a change, thumbnails made earlier are no longer found
// or removed.
constexpr int kThumbnailSide = 256;
constexpr size_t kLongestName = 200;
constexpr size_t kDeepestPath = 8;
// A player's log files together, which hold two runs of the game each; and one picture.
constexpr std::uintmax_t kLogsQuota = 16 << 20;
constexpr size_t kLargestPicture = 2 << 20;

// A folder that does not exist yet sets the error at once, so the loop never runs and the size is
// 0.
std::uintmax_t FolderSize(const fs::path& folder, const fs::path& except) {
  std::error_code error;
  std::uintmax_t size = 0;
  for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error)) {
    if (file->is_regular_file(error) && file->path() != except) size += file->file_size(error);
  }
  return size;
}

// The logs go in the player's own folder, which a replaced file leaves room in.
void RequireQuota(const fs::path& storage, const std::vector<std::string>& names,
                  const std::string& bytes) {
  if (names.front() != "PlayersLogs") {
    if (bytes.size() > kLargestPicture) throw Refusal(kTooLarge, "the picture is too large");
    return;
  }
  fs::path file = storage;
  for (const std::string& name : names) file /= name;
  // The file about to be replaced is left out: with 15 MiB in the folder, 3 of them in the old
  // file, a new one of 4 MiB gives 12 + 4 = 16 and just fits. A log's path needs at least two
  // names here.
  if (FolderSize(storage / names[0] / names[1], file) + bytes.size() > kLogsQuota) {
    throw Refusal(kTooLarge, "the player's logs would pass their quota");
  }
}

std::optional<std::string> ThumbnailPathOf(const std::string& path) {
  const std::vector<std::string> names = Split(path, '/');
  if (names.size() != 2 || (names[0] != "Thumbs" && names[0] != "GuildThumbs")) return std::nullopt;
  return names[0] + "/thumbs/thumb@" + std::to_string(kThumbnailSide) + "_" + names[1];
}

// A name cannot be both a file's and a folder's.
void RequireRoomFor(const fs::path& file) {
  std::error_code error;
  // The first case is a folder of this name; the second is a file standing where the path needs a
  // folder.
  if (fs::is_directory(file, error) || error == std::errc::not_a_directory) {
    throw Refusal(kConflict, "the name is taken");
  }
}

Response Serve(Services& services, const Request& request) {
  const std::string uid = services.accounts.CallerIfAny(request.BearerToken());
  // Split again, so that the rules see an encoded "/" as the storage will.
  const std::vector<std::string> names = Split(request.Path(), '/');
  if (names.empty()) throw Refusal(kBadRequest, "no file is named");
  const std::string path = Join(names, '/');

  if (request.method == "GET") {
    // Asked before the lookup, so that a caller without the right is not told whether the file
    // exists.
    if (!MayDownload(uid, names)) Deny(uid);
    std::optional<std::string> bytes = services.storage.Get(path);
    if (!bytes) throw Refusal(kNotFound, "no such file");
    return {200, std::move(*bytes), {{"Content-Type", "application/octet-stream"}}, {}};
  }
  request.RequireMethod("PUT");
  if (!MayUpload(services.database, uid, names)) Deny(uid);
  RequireQuota(services.options.dataFolder / "storage", names, request.body);
  services.storage.Put(path, request.body);
  return Response::Of({{"path", path}});
}

}  // namespace

// A seed file that cannot be read or parsed throws, and no storage is constructed. When two seed
// files name the same path, the later one wins.
FileStorage::FileStorage(fs::path folder, const fs::path& contentFolder)
    : folder_(std::move(folder)) {
  for (const fs::path& file : SeedFiles(contentFolder / "seed" / "storage")) {
    const Json pictures = Json::parse(ReadFile(file).value());
    for (const auto& [path, picture] : pictures.items()) {
      seeded_[path] = contentFolder / "art" / (picture.get<std::string>() + ".png");
    }
  }
}

// An upload hides the seeded picture of the same path, and removing the upload brings the seeded
// one back.
std::optional<std::string> FileStorage::Get(const std::string& path) const {
  if (auto uploaded = ReadFile(FileOf(path))) return uploaded;
  const auto seed = seeded_.find(path);
  return seed == seeded_.end() ? std::nullopt : ReadFile(seed->second);
}

void FileStorage::Put(const std::string& path, const std::string& bytes) {
  const fs::path file = FileOf(path);
  RequireRoomFor(file);
  if (const auto thumbnail = ThumbnailPathOf(path)) {
    // Comes before the write, so that a refused picture leaves the earlier file as it was. The
    // prefix adds 10 bytes to the name, so in these folders a name over 190 bytes is refused here.
    thumbnails_.Make(bytes, kThumbnailSide, FileOf(*thumbnail));
  }
  WriteFile(file, bytes);
}

void FileStorage::Remove(const std::string& path) {
  fs::remove(FileOf(path));
  if (const auto thumbnail = ThumbnailPathOf(path)) {
    // Forgotten before it is removed; otherwise the worker thread could move a finished thumbnail
    // into place after the removal.
    thumbnails_.Forget(FileOf(*thumbnail));
    fs::remove(FileOf(*thumbnail));
  }
}

fs::path FileStorage::FileOf(const std::string& path) const {
  const std::vector<std::string> names = Split(path, '/');
  if (names.size() > kDeepestPath) throw Refusal(kBadRequest, "the path is too deep");
  fs::path file = folder_;
  for (const std::string& name : names) {
    // As a signed char, the bytes of non-English letters could be negative and pass for control
    // characters.
    const bool odd = std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < ' '; });
    // Refusing a leading dot also refuses "." and "..", so no name can climb out of the folder.
    if (odd || name.starts_with('.') || name.size() > kLongestName) {
      throw Refusal(kBadRequest, "not a file name");
    }
    file /= name;
  }
  return file;
}

void AddFileStorage(Services& services) {
  services.router.Add("storage", std::bind_front(Serve, std::ref(services)));
}

}  // namespace server
