#pragma once

#include "engine/json.h"
#include "kits/rooms/room_state.h"

// The client's copy of a room's state: as it travels, and as records.
class StateMirror {
 public:
  struct Changes {
    std::vector<const PelmoraColyseus::NetworkUser*> added, changed;
    std::vector<PelmoraColyseus::NetworkUser> removed;
  };

  // These give nothing, and change nothing, when the result would not be a room's state.
  std::optional<Changes> Replace(Json whole);
  std::optional<Changes> Patch(const Json& patch);

  const PelmoraColyseus::RoomState& state() const { return state_; }

 private:
  Changes KeepUserRecords(PelmoraColyseus::RoomState& next);

  Json encoded_;
  PelmoraColyseus::RoomState state_;
};
