#include "app/audio_manager.h"
#include "app/game_statics.h"
#include "app/over_scenes_feed.h"
#include "engine/component.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "shell/scene_builders.h"

void BuildPersistentObjects(Component& root) {
  GameStatics::Initialize();
  root.Add<AudioManager>();
  root.Add<BackManager>();
  root.Add<QueuingManager>();
  root.Add<GenericPopUpUi>();
  root.Add<FeedbackManager>();
  root.Add<OverScenesElement>();
  root.Add<OverScenesFeed>();
}
