/*
 * Adds a room-details panel to the current scene and fills it with fixed people, named in the
 * language in use, and the first shipped battleground's picture. The empty map in third place
 * stands for the free seat.
 */
#include "tools/pilot/sample_room.h"

#include "engine/world.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"
#include "room/friendly/room_details_panel.h"

namespace SampleRoom {

RoomDetailsPanel& ShowDetails() {
  const auto person = [](const QString& english, const QString& arabic, const char* avatar) {
    return QVariantMap{{"name", Language::Pick(english, arabic)}, {"avatarUrl", avatar}};
  };
  auto* panel = World::Scene()->Add<RoomDetailsPanel>();
  panel->Show("120934", Unlockables::Shipped().Battlegrounds.front().storeImage,
              {person("Layla", "ليلى", "1#3#000#0#0#0"), person("Omar", "عمر", "1#12#000#4#0#3"),
               QVariantMap{}, person("Nour Al-Huda", "نور الهدى", "1#7#000#2#0#1")});
  return *panel;
}

}  // namespace SampleRoom
