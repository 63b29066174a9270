/*
 * Tests the state that outlives a scene: the count of app openings, the setup of the current
 * match, permissions, and the pairing of bot names with faces. Most match tests load a scene with
 * a MatchSetup and then read it back through MatchStatics, SetupOfMatchScene() or
 * MatchSetup::Current(). Which setup answers depends on the scene loaded last and on the room
 * installed, so the order of the loads is part of each case.
 */
#include "app/game_statics.h"

#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "framework/popups/default_avatar_picker.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "kits/permissions.h"
#include "tests/app/fake_player.h"
#include "tests/game/quiet_room.h"

namespace {

using GameStaticsTest = SignedInTest;

// A room being entered, whose match is set up so.
class EnteredRoom : public QuietRoom {
 public:
  // Returns the field as it is now, so a test may change `setup` after the room has been
  // installed.
  MatchSetup Setup() const override { return setup; }

  MatchSetup setup;
};

TEST_F(GameStaticsTest, ARunCountsAsOneOpeningHoweverManyMatchesItHas) {
  StoredSettings::SetInt("APP_OPENED_COUNT", 4);
  for (int match = 0; match < 3; ++match) {
    // Each pass asks for one more than the count it reads, yet three passes take the 4 only to 5:
    // one run raises the count once.
    GameStatics::SetAppOpenedCount(GameStatics::APP_OPENED_COUNT() + 1);
  }
  EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), 5);
  GameStatics::SetRateUsNeverShow(true);
  // Once the player has declined to rate, the count reads -1 whatever is stored.
  EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), -1);
}

TEST_F(GameStaticsTest, TheNextMatchStartsClean) {
  Scenes::Load(SceneId::Match, MatchSetup{.seated = true});
  EXPECT_TRUE(MatchStatics::InGame() && MatchStatics::IsParticipant());
  EXPECT_FALSE(MatchStatics::Spectating()) << "a match on this device alone seats the player";

  Scenes::Load(SceneId::Main);
  GameStatics::ResetValues();
  EXPECT_FALSE(MatchStatics::InGame() || MatchStatics::IsParticipant());
  // Spectating is the state without a seat, so it is true again once no match is on.
  EXPECT_TRUE(MatchStatics::Spectating());
}

TEST_F(GameStaticsTest, ATrainingMatchKeepsItsLobbyAndOnlyTheOnboardingTier) {
  // Gives the new setups a match to follow: they take over its Competitive lobby but must not take
  // over its room.
  Scenes::Load(SceneId::Match,
               MatchSetup{.lobby = MatchStatics::LobbyType::Competitive, .room = "left"});
  for (const bool onboarding : {false, true}) {
    const MatchSetup setup =
        onboarding ? MatchSetup::Onboarding(std::make_shared<Tier>(), {"Sami"}, {"avatars/4"})
                   : MatchSetup::Training(true, true);
    EXPECT_EQ(setup.mode, MatchStatics::GameType::Training);
    EXPECT_EQ(setup.lobby, MatchStatics::LobbyType::Competitive);
    EXPECT_EQ(setup.tier != nullptr, onboarding);
    EXPECT_EQ(setup.onboarding, onboarding);
    EXPECT_EQ(setup.botNames.size(), onboarding ? 1 : 0);
    EXPECT_TRUE(setup.room.isEmpty());
    EXPECT_EQ(setup.complex, !onboarding);
    EXPECT_EQ(setup.offline, !onboarding);
  }
}

// The match scene keeps the setup that it was loaded with, for its controller and what it makes
// before that; once another scene is loaded, only the room held has a say.
TEST_F(GameStaticsTest, TheMatchSceneKeepsItsSetupAndTheNextSceneEndsIt) {
  EnteredRoom room;
  // While no match scene is loaded, the installed room's setup is the current one.
  MatchRoom::Install(&room);
  room.setup = {.lobby = MatchStatics::LobbyType::Friendly, .room = "R"};
  EXPECT_EQ(MatchStatics::CurrentRoom(), "R") << "the room being entered";

  // The setup passed to Load() goes before the room's, so the lobby is QuickMode although the room
  // says Friendly.
  Scenes::Load(SceneId::Match,
               MatchSetup{.lobby = MatchStatics::LobbyType::QuickMode, .complex = true});
  EXPECT_EQ(MatchStatics::SelectedLobbyType(), MatchStatics::LobbyType::QuickMode)
      << "while its scene loads";
  EXPECT_TRUE(SetupOfMatchScene().complex && MatchSetup::Current().complex)
      << "the controller's, and the seats made before it";
  // Without a setup of its own, the match scene takes the room's, not the one left by the load
  // before.
  Scenes::Load(SceneId::Match);
  EXPECT_EQ(SetupOfMatchScene().room, "R") << "a scene that was loaded without a setup";

  Scenes::Load(SceneId::Main);
  EXPECT_EQ(MatchStatics::CurrentRoom(), "R") << "the last match is over";
  // The room's setup never set `complex`, so a true here would be left over from the QuickMode
  // match.
  EXPECT_FALSE(MatchStatics::ComplexMode());
  // The room is a local object and must be uninstalled before it goes out of scope.
  MatchRoom::Install(nullptr);
  EXPECT_EQ(MatchSetup::Current().lobby, MatchStatics::LobbyType::None) << "no room is held";
}

TEST_F(GameStaticsTest, ARefusedPermissionGivesNoAnswer) {
  bool granted = false;
  Permissions::Refusing = true;
  // The request stays pending through the refusal. When the permission is granted by the later
  // Request(), the same callback runs, so `granted` has to outlive it.
  scene().Start(
      GameStatics::AskForPermissions([&](bool all) { granted = all; }, {Permissions::kMicrophone}));
  RunFor(1);
  EXPECT_FALSE(granted);
  // Must come before the new request, or that would be refused as well. The flag is shared, so
  // leaving it set would also reach later tests.
  Permissions::Refusing = false;
  Permissions::Request(Permissions::kMicrophone);
  EXPECT_TRUE(RunUntil([&] { return granted; }));
}

// The bot names take turns, a man's at an even place and a woman's at an odd one, as the faces do.
TEST_F(GameStaticsTest, TheBotNamesTakeTurnsAsTheFacesDo) {
  const QStringList& names = MatchStatics::CompetitiveBotNames();
  const std::pair<const char*, int> kinds[] = {
      {"Omar", 0},        {"عمر", 0},      {"Abu_Ali", 0},    {"أبو فهد", 0},
      {"صقر الصحراء", 0}, {"Layla", 1},    {"ليلى", 1},       {"Um_Saad", 1},
      {"أم خالد", 1},     {"QueenBee", 1}, {"نجمة الليل", 1}, {"Noor_K", 1},
  };
  for (const auto& [name, odd] : kinds) {
    // A name that is missing gives -1, and the assertion stops there before the remainder is
    // taken.
    const qsizetype place = names.indexOf(name);
    ASSERT_GE(place, 0) << name;
    EXPECT_EQ(place % 2, odd) << name;
  }
  // A fixed seed keeps the draws the same in each run. The 40 name places go beyond the 24 faces,
  // so a face cannot simply be the name's own place.
  Random random(7);
  for (int name = 0; name < 40; ++name) {
    const int face = MatchStatics::FaceForName(name, 24, random);
    EXPECT_TRUE(face >= 0 && face < 24 && MatchStatics::FaceFitsName(face, name)) << face;
  }
  // Name 3 is at an odd place and face 0 at an even one, but with a single face the rule gives
  // way.
  EXPECT_EQ(MatchStatics::FaceForName(3, 1, random), 0) << "one face fits every name";
}

// Every built-in face goes with a man's name or a woman's, and every character with one or both;
// the last face, an old man's, stands at an odd place.
TEST_F(GameStaticsTest, EachFaceAndCharacterGoesWithAMansOrAWomansName) {
  const int faces = int(DefaultAvatarPicker::DefaultAvatars().size());
  for (int face = 0; face < faces; ++face) {
    // Place 0 stands for the men's names and 1 for the women's. The two answers must differ, so a
    // face fits exactly one of them.
    EXPECT_NE(MatchStatics::FaceFitsName(face, 0), MatchStatics::FaceFitsName(face, 1)) << face;
  }
  // Face 23 breaks the even and odd pattern and needs its own exception.
  EXPECT_TRUE(MatchStatics::FaceFitsName(23, 0));
  for (const CharacterStats& character : Unlockables::Shipped().Characters) {
    EXPECT_TRUE(MatchStatics::CharacterFitsName(character.Id, 0) ||
                MatchStatics::CharacterFitsName(character.Id, 1))
        << character.Id.toStdString();
  }
  for (const auto& [character, name] : {std::pair{"Character_ArabianMan_11", 0},
                                        {"Character_ArabianWoman_12", 1},
                                        {"Character_CandyBoy_13", 0},
                                        {"Character_CandyGirl_14", 1}}) {
    EXPECT_TRUE(MatchStatics::CharacterFitsName(character, name)) << character;
    // `1 - name` turns 0 into 1 and 1 into 0, so these characters must refuse the other kind of
    // name.
    EXPECT_FALSE(MatchStatics::CharacterFitsName(character, 1 - name)) << character;
  }
}

}  // namespace
