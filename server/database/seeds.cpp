/*
 * Fills the database from JSON files and keeps a stamp on the catalogue. PlantSeeds goes through
 * the files within one Transact call, and Plant skips a file whose version is already recorded
 * under "Private/Seeds". Otherwise it resolves the dates, writes the content and records the
 * version. StampCatalogueEdits works apart from this, through a trigger that looks at the written
 * paths.
 */
#include "server/database/seeds.h"

#include <algorithm>

#include "server/base/files.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/database/gate.h"
#include "server/remote_config.h"
#include "server/services.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kToday = "@today";
constexpr std::string_view kNow = "@now";
// Keeps the product within 64 bits: a million days are 8.64e13 milliseconds.
constexpr std::int64_t kLargestOffset = 1'000'000;

// Reads "", "+3d" or "-90m".
std::int64_t OffsetMs(std::string_view text) {
  static const std::map<char, std::int64_t> kUnits = {
      {'d', kDayMs}, {'h', kHourMs}, {'m', kMinuteMs}, {'s', kSecondMs}};
  if (text.empty()) return 0;
  const auto unit = kUnits.find(text.back());
  if (unit == kUnits.end()) throw std::runtime_error("a date's offset ends in d, h, m or s");
  text.remove_suffix(1);
  // A minus is left in place for the number. "-90m" becomes -90 times 60,000, which is -5,400,000.
  if (text.starts_with('+')) text.remove_prefix(1);
  return ToInteger(text, -kLargestOffset, kLargestOffset) * unit->second;
}

void Plant(Services& services, const fs::path& file, const Path& node) {
  const std::optional<std::string> text = ReadFile(file);
  // A file that gives no text is passed over without an error, and what it planted earlier stays.
  if (!text) return;
  // Searched in the raw text, so a mark anywhere makes the file dated, even inside a text that
  // ResolveDates leaves alone.
  const bool dated = text->find(kToday) != text->npos || text->find(kNow) != text->npos;
  // A dated file's version ends in the number of the UTC day, so it changes at midnight UTC even
  // if the file does not.
  const std::string version =
      Sha256Hex(*text) + (dated ? std::to_string(services.Now() / kDayMs) : "");
  const Path planted = Path("Private/Seeds") / file.stem().string();
  if (services.database.At(planted) == version) return;

  try {
    Json seed = Json::parse(*text);
    ResolveDates(seed, services.Now());
    if (node == kRemoteConfigNode) {
      // Values that are not texts are stored as their JSON text, so true becomes "true". Texts are
      // left alone, as dumping them would add quotes. The dates are resolved before this and so
      // become digits.
      for (Json& value : seed) value = value.is_string() ? value : Json(value.dump());
    }
    // Child by child, so that a key such as "Messages_V3/public_chat" plants that one child and
    // leaves its siblings, which the server writes, alone.
    if (seed.is_object()) {
      for (const Write& write : UpdateOf(node, seed))
        services.database.Set(write.path, write.value);
    } else {
      services.database.Set(node, std::move(seed));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  // Recorded last, so a file that failed on the way is not taken for planted.
  services.database.Set(planted, version);
}

}  // namespace

void ResolveDates(Json& value, std::int64_t now) {
  if (value.is_structured()) {
    for (Json& child : value) ResolveDates(child, now);
  } else if (value.is_string()) {
    const std::string_view text = value.get_ref<const std::string&>();
    if (text.starts_with(kToday)) {
      // `text` looks into `value`, so the offset must be worked out before the assignment replaces
      // it. Taking off the remainder gives the start of the UTC day.
      value = now - now % kDayMs + OffsetMs(text.substr(kToday.size()));
    } else if (text.starts_with(kNow)) {
      value = now + OffsetMs(text.substr(kNow.size()));
    }
  }
}

std::vector<fs::path> SeedFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code absent;
  // With an error code a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, absent)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // The order of a directory's entries is unspecified, so sorting makes each run plant alike.
  std::sort(files.begin(), files.end());
  return files;
}

void StampCatalogueEdits(Services& services) {
  const Path catalogue = "GameData";
  const Path stamp = "GameData/State/Timestamp";
  // Remembered here, since an edit may overwrite the stamp, and two may share a millisecond.
  std::int64_t last = Integer(services.database.At("GameData/State"), "Timestamp");
  // The trigger owns its copies of both paths and of `last`, which it carries from call to call.
  // `services` is held by reference and must outlive it.
  services.database.AddTrigger([=, &services](std::span<const Path> written) mutable {
    // Writing the stamp must not count as an edit, or each stamp would call for another.
    const auto edits = [&](const Path& path) { return path != stamp && catalogue.Covers(path); };
    if (std::ranges::none_of(written, edits)) return;
    // A stamp written after the catalogue was deleted would bring the node back.
    if (services.database.At(catalogue).is_null()) return;
    // Grows even if the clock stands still or goes back: after 1000, a clock at 1000 gives 1001
    // and one at 5000 gives 5000.
    last = std::max(last + 1, services.Now());
    services.database.Set(stamp, last);
  });
}

void PlantSeeds(Services& services) {
  const fs::path folder = services.options.contentFolder / "seed";
  services.database.Transact([&] {
    for (const fs::path& file : SeedFiles(folder / "database")) {
      Plant(services, file, file.stem().string());
    }
    Plant(services, folder / "config.json", kRemoteConfigNode);
  });
}

}  // namespace server
