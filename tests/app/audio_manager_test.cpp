/*
 * Checks the sound levels, repeated clips and choice of music of the audio code. The fixture adds
 * an AudioManager to the scene and records the name of each sound that the listener reports. Music
 * is tested by adding a GetMusic component, stepping the engine and reading the clip that its
 * source plays.
 */
#include "app/audio_manager.h"

#include "app/game_statics.h"
#include "app/item_selection.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "tests/app/fake_player.h"

namespace {

class AudioManagerTest : public SignedInTest {
 protected:
  AudioManagerTest() {
    scene().Add<AudioManager>();
    Sound::SetListener([this](const QString& name, float) { heard << name; });
  }
  // The listener captures `this`, so it must be removed before the fixture is gone.
  ~AudioManagerTest() override { Sound::SetListener({}); }

  // Needs the step before the source is read. An empty name means that nothing is playing.
  QString MusicOfANewScene() {
    auto* music = scene().Add<GetMusic>();
    Engine::Step();
    return music->source.IsPlaying() ? music->source.clip->name : "";
  }

  QStringList heard;
};

TEST_F(AudioManagerTest, VoiceChatLowersTheGameUntilTheMatchIsLeft) {
  AudioManager::SetVoiceChatEnabled(true);
  EXPECT_EQ(Sound::Level(SoundGroup::SFX), -20);
  EXPECT_EQ(Sound::Level(SoundGroup::Music), -45);

  StoredSettings::SetInt("Sfx-Enabled", 0);
  // Resetting ends the voice chat levels: music returns from -45 to -5. Effects go to -80 rather
  // than back up, because the stored setting has turned them off.
  GameStatics::ResetValues();
  EXPECT_EQ(Sound::Level(SoundGroup::SFX), -80);
  EXPECT_EQ(Sound::Level(SoundGroup::Music), -5);
}

TEST_F(AudioManagerTest, OnlyADelayedClipRepeats) {
  const AudioClip clip = AudioManager::GetClip(AudioManager::Move);
  // Both calls ask for 3 plays, but the one without a delay sounds once. By 1.2 s the delayed one
  // has sounded twice, which makes 3 in all, and its third play brings the total to 4.
  AudioManager::PlaySFX(clip, 0, 3);
  AudioManager::PlaySFX(clip, 0.5, 3);
  RunFor(1.2);
  EXPECT_EQ(heard.size(), 3);
  RunFor(5);
  EXPECT_EQ(heard.size(), 4);
}

TEST_F(AudioManagerTest, TheMenuPlaysTheChosenTrackAndAMatchItsBoards) {
  EXPECT_EQ(MusicOfANewScene(), "music/majlis");
  StoredSettings::SetString(AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC, "music/pearl_diver");
  EXPECT_EQ(MusicOfANewScene(), "music/pearl_diver");

  scene().Add<GameManager>(MatchSetup{});  // A match is on.
  // The equipped board has no effect while the player's inventory is null, so the match falls back
  // to the default track. The track stored for the menu is not used here either.
  ItemSelection::Current().Equip(Stats::Type::Battleground, "Battleground_Desert_1");
  EXPECT_EQ(MusicOfANewScene(), "music/majlis");
  player.inventory.emplace();
  EXPECT_EQ(MusicOfANewScene(), "music/caravan");
}

// Whatever of the match is read in the menu that follows it is not the match's: the menu's track
// plays there, not the board's.
TEST_F(AudioManagerTest, TheMenuAfterAMatchPlaysItsOwnTrack) {
  StoredSettings::SetString(AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC, "music/pearl_diver");
  player.inventory.emplace();
  ItemSelection::Current().Equip(Stats::Type::Battleground, "Battleground_Desert_1");
  // Placed in the persistent world, not in the scene, because the loop below loads two scenes.
  World::Persistent()->Add<AudioManager>();
  Weak<GetMusic> music;
  Scenes::Define(SceneId::Match, [&](Component& root) {
    // Made before the GameManager, so the music has to learn of the match from the setup that the
    // scene was loaded with.
    music = root.Add<GetMusic>();
    root.Add<GameManager>(SetupOfMatchScene());
  });
  Scenes::Define(SceneId::Main, [&](Component& root) { music = root.Add<GetMusic>(); });
  for (const auto& [scene, track] :
       {std::pair{SceneId::Match, "music/caravan"}, {SceneId::Main, "music/pearl_diver"}}) {
    Scenes::Load(scene, scene == SceneId::Match ? std::any(MatchSetup{}) : std::any());
    Engine::Step();
    Engine::Step();
    ASSERT_TRUE(music && music->source.IsPlaying());
    EXPECT_EQ(music->source.clip->name, track);
  }
  // Loading the menu is enough to end the match; GameStatics::ResetValues() is not called here.
  EXPECT_FALSE(MatchStatics::InGame());
}

}  // namespace
