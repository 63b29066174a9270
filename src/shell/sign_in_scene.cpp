/*
 * Adds the sign-in scene's components to the root it is given: the music, the two publisher
 * services that outlive the scene, the login screen and the bans' components.
 */
#include "account/bans/bans_pop_ups.h"
#include "account/publisher/sorvane_connect_plugin.h"
#include "account/publisher/sorvane_plus_wrapper.h"
#include "account/screens/bans_handler.h"
#include "account/screens/login_screen.h"
#include "app/audio_manager.h"
#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildSignInScene(Component& root) {
  root.Add<GetMusic>();
  // These two stay for the rest of the run.
  root.Add<SorvaneConnectPlugin>();
  root.Add<SorvanePlusWrapper>();
  root.Add<LoginScreen>();
  root.Add<BansPopUps>();
  root.Add<BansHandler>();
}
