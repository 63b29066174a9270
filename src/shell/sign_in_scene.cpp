#include "app/audio_manager.h"
#include "app/launch/bans_handler.h"
#include "engine/component.h"
#include "shell/scene_builders.h"
#include "social/bans/bans_pop_ups.h"

void BuildSignInScene(Component& root) {
  root.Add<GetMusic>();
  root.Add<BansPopUps>();
  root.Add<BansHandler>();
}
