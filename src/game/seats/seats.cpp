#include "game/seats/seats.h"

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

Seats& Seats::OfTable() {
  // A handler of the load that ends these seats may set the next table before they have heard of
  // the load: as the room seats its players again on the way back to its waiting room.
  Seats* seats = IfAny();
  if (seats && seats->sceneLeft_ && Scenes::Current() != SceneId::Match) seats->Destroy();
  return *InstanceOrMake(&World::Persistent);
}

Seats* Seats::IfAny() {
  Seats* seats = Instance();
  return seats && !seats->IsDestroyed() ? seats : nullptr;
}

// The room seats its players in the menu, ahead of the match scene, which keeps them.
void Seats::OnCreate() {
  MatchStatics::ValuesReset.Subscribe(this, [this] { Destroy(); });
  Scenes::Unloading.Subscribe(this, [this](SceneId) { sceneLeft_ = true; });
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    sceneLeft_ = false;
    if (scene != SceneId::Match) Destroy();
  });
}

Player* Seats::Make(int index) {
  if (Player* replaced = At(index)) replaced->Destroy();
  Player* seat = Add<Player>(index);
  seats_.at(index) = seat;
  return seat;
}

Player* Seats::At(int index) const {
  if (index < 0 || index >= std::ssize(seats_)) return nullptr;
  Player* seat = seats_[index];
  return seat && !seat->IsDestroyed() ? seat : nullptr;
}
