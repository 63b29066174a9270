// What the friends list and the side menu's notices hold, whether or not they are on screen:
// `friends` gives the rows, `notices` the texts of the notices, newest first.

#include "menu/side/notification_views.h"
#include "menu/side/sidebar_menu.h"
#include "social/friend_list/friend_element.h"
#include "social/friend_list/friend_list_section.h"
#include "tools/pilot/commands.h"

namespace {

// [{"uid", "name", "state", "online"}], "state" being the presence as a number.
const PilotCommand kFriends("friends", [](Pilot&, const QString&) {
  FriendListSection* list = FriendListSection::Instance();
  if (!list) throw PilotError("the menu is not open");
  Json rows = Json::array();
  for (int index = 0; index < list->rows()->count(); ++index) {
    const auto* row = list->rows()->At<FriendElement>(index);
    rows.push_back({{"uid", ToJson(row->UserId())},
                    {"name", ToJson(row->Name())},
                    {"state", row->State()},
                    {"online", row->IsOnline()}});
  }
  return rows;
});

const PilotCommand kNotices("notices", [](Pilot&, const QString&) {
  SidebarMenu* menu = SidebarMenu::Instance();
  if (!menu) throw PilotError("the menu is not open");
  Json texts = Json::array();
  const ObjectList* rows = menu->notificationElements();
  for (int index = 0; index < rows->count(); ++index) {
    texts.push_back(ToJson(rows->At<NotificationElement>(index)->text()));
  }
  return texts;
});

}  // namespace
