/*
 * Decides which cosmetics a player may show, by turning the index that a client sends into a
 * catalogue id and looking for that id in the player's stored inventory. MayWearAvatar takes the
 * frame's index out of the avatar string and leaves the rest to HoldsLook.
 */
#include "server/functions/looks.h"

#include "server/base/player_text.h"
#include "server/base/text.h"
#include "server/database/database.h"
#include "server/functions/inventory.h"
#include "server/functions/player.h"

namespace server {
namespace {

constexpr size_t kFrameField = 3;

// The id of the item that the clients know by `index`: its "Index", or else its place in the list.
std::string ItemAt(const Json& list, std::int64_t index) {
  if (!list.is_array()) return {};
  for (size_t place = 0; place < list.size(); ++place) {
    const Json& item = list[place];
    const Json& own = Child(item, "Index");
    // An item's own index replaces its place: in a list of one item with Index 5 and one without,
    // 5 finds the first, 1 the second and 0 nothing.
    if (own.is_number_integer() ? own == index : std::int64_t(place) == index) {
      return Text(item, "Id");
    }
  }
  return {};
}

std::string FrameOf(const std::string& avatar) {
  // The frame is the fourth field, so "a#b#c#7" gives "7"; a shorter string gives none.
  const std::vector<std::string> fields = Split(avatar, '#');
  return fields.size() > kFrameField ? fields[kFrameField] : std::string();
}

}  // namespace

bool HoldsLook(const Database& database, const std::string& uid, const std::string& list,
               std::int64_t index, std::int64_t now) {
  if (index == 0) return true;
  const std::string id = ItemAt(database.At(Path("GameData/Items") / list), index);
  if (id.empty()) return false;
  const Json& held = FindBy(database.At(PrivateNode(uid) / "Inventory" / list), "ItemId", id);
  const std::int64_t end = Date(held, "EndDate");
  // A rental ending exactly at `now` has run out, as in Inventory::DropExpired.
  return !held.is_null() && (end == Inventory::kPermanent || end > now);
}

std::string ShownAvatar(const Json& miniProfile) {
  std::string avatar = Text(miniProfile, "AvatarUrl");
  return IsAvatarString(avatar) ? avatar : std::string();
}

bool MayWearAvatar(const Database& database, const std::string& uid, const std::string& avatar,
                   const std::string& current, std::int64_t now) {
  if (!IsAvatarString(avatar)) return false;
  // A frame that is already shown may stay, even after its rental has run out.
  const std::string frame = FrameOf(avatar);
  // A negative index names no frame, and shows none.
  if (frame.empty() || frame.starts_with('-') || frame == FrameOf(current)) return true;
  return HoldsLook(database, uid, "Frames", std::stoll(frame), now);
}

}  // namespace server
