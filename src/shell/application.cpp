#include "shell/application.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "framework/library/game_version.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/profanity/profanity_filter.h"
#include "shell/scene_builders.h"

Application::Application(const Options& options) : stage_(options.size.value_or(kPhoneSize)) {
  stage_.setTitle("Pelmora");
  Scenes::Define(SceneId::SignIn, BuildSignInScene);
  Scenes::Define(SceneId::Main, BuildMenuScene);
  Scenes::Define(SceneId::Match, BuildMatchScene);
  BuildPersistentObjects(*World::Persistent());
}

Application::~Application() { Device::Get().Quit(); }

void Application::Launch() {
  ProfanityFilter::Reload();
  VL_GameVersion::Initialize();
  OverScenesElement::Instance()->PlayStartAnimation();
  Scenes::Load(SceneId::SignIn);
}
