/*
 * Checks the rules around the chat as plain calls first, then the overlay at work in a running
 * scene. The advert and posting tests need no engine, while the others share guild state through
 * GuildManager. The overlay's fixture therefore joins a guild before adding the overlay and leaves
 * it afterwards. Its tests follow the count of back handlers and the back lock, which must return
 * to their starting values once a bubble or a celebration has closed.
 */
#include "account/player/pelmora_player.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/guilds/guild_manager.h"
#include "social/overlay/over_all_ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

TEST(ChatAdverts, EveryFourthMessageIsFollowedByAnInterstitialWithAThresholdOfThree) {
  ChatAdPacing pacing;
  QString shown;
  for (int message = 0; message < 9; ++message) {
    const bool due = pacing.Sent(true, 3, false);
    shown += due ? 'A' : '.';
    if (due) pacing.AdClosed();
  }
  // With a threshold of 3, messages 0 to 2 pass and message 3 is due. AdClosed starts the count
  // again, so 7 is the next one due and 8 is not.
  EXPECT_EQ(shown, "...A...A.");
  // Until the interstitial has closed, every message finds it due again.
  EXPECT_TRUE(pacing.Sent(true, 0, false));
  EXPECT_TRUE(pacing.Sent(true, 0, false));

  for (const auto& [on, off] : {std::pair{false, false}, std::pair{true, true}}) {
    ChatAdPacing unpaced;
    for (int message = 0; message < 6; ++message) EXPECT_FALSE(unpaced.Sent(on, 3, off));
    // Messages are counted even when no interstitial can come due, so six sent still read as 6.
    EXPECT_EQ(unpaced.sent(), 6);
  }
}

TEST(ChatPosting, AMutedOrHurriedWriterIsToldWhyAndAnyOtherRefusalIsAnError) {
  EXPECT_STREQ(ChatPosting::RefusalKey(232), "Chat-Muted");
  EXPECT_STREQ(ChatPosting::RefusalKey(429), "Chat-Too-Fast");
  for (const int status : {0, 400, 403, 500}) {
    EXPECT_STREQ(ChatPosting::RefusalKey(status), "General-Error-Occurred-Title") << status;
  }
}

TEST(ChatAdverts, TheBannerTakesRoomAtItsEdgeWhateverTheCaseOfItsPosition) {
  using Layout = ChatBannerLayout;
  // A banner 50 high takes its room at one edge only. Hidden, or at a position that is neither top
  // nor bottom, it leaves all three sizes at 0.
  const struct {
    bool off;
    bool show;
    const char* position;
    Layout layout;
  } cases[] = {
      {true, true, "bottom", {false, false, 0, 0, 0}},
      {false, false, "bottom", {true, false, 0, 0, 0}},
      {false, true, "Top", {true, true, 50, 0, 0}},
      {false, true, "BOTTOM", {true, false, 0, 50, 50}},
      {false, true, "middle", {true, false, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Layout::For(c.off, c.show, c.position, 50), c.layout) << c.position << c.off;
  }
}

class ChatOverlayRules : public EngineTest {};

TEST_F(ChatOverlayRules, TheBubbleTurnsInArabicOnlyWhenAskedAndTheLeaderIsNeverMuted) {
  using O = OverAllUIManager;
  // The side flips only when hasLTR and arabic both hold: onLeft false then ends on the left, and
  // onLeft true on the right. The offset follows the side arrived at, not the one asked for: 30 on
  // the left, -30 on the right.
  const struct {
    bool onLeft, hasLTR, arabic, left;
    double offset;
  } sides[] = {
      {false, true, false, false, -30}, {false, true, true, true, 30},
      {true, true, true, false, -30},   {false, false, true, false, -30},
      {true, false, false, true, 30},
  };
  for (const auto& s : sides) {
    const O::Side side = O::SideOf(s.onLeft, s.hasLTR, s.arabic, -30, 30);
    EXPECT_EQ(side.left, s.left) << s.onLeft << s.hasLTR << s.arabic;
    EXPECT_EQ(side.offset, s.offset) << s.onLeft << s.hasLTR << s.arabic;
  }

  GuildPlayers members;
  members.LeaderId = "boss";
  GuildManager::Instance()->Take({}, members);
  EXPECT_FALSE(O::MuteButtonsFor("boss").mute || O::MuteButtonsFor("boss").unmute);
  EXPECT_TRUE(O::MuteButtonsFor("a").mute && !O::MuteButtonsFor("a").unmute);
  // A muted player is offered unmute in place of mute, never both, and the others keep their own
  // button. The changed members are handed to Take again before the buttons are asked for.
  members.MutedPlayers["a"] = true;
  GuildManager::Instance()->Take({}, members);
  EXPECT_TRUE(!O::MuteButtonsFor("a").mute && O::MuteButtonsFor("a").unmute);
  EXPECT_TRUE(O::MuteButtonsFor("b").mute && !O::MuteButtonsFor("b").unmute);
  GuildManager::Instance()->ForgetGuild();

  // Both screens are 1080 wide, so the height decides: 1920 is about 1.78 times the width, 2340
  // about 2.17 times.
  EXPECT_FALSE(O::IsExchangeInfoMobile({1080, 1920}));
  EXPECT_TRUE(O::IsExchangeInfoMobile({1080, 2340}));
}

TEST_F(ChatOverlayRules, OnlyARiseOfTheSameGuildIsCelebratedFromTheLevelBelow) {
  using O = OverAllUIManager;
  // A rise gives the level just below the new one, not the stored one: from 4 to 6 it is 5. With
  // nothing stored, another guild, or a level not above the stored one, there is no value.
  const std::optional<int> none;
  EXPECT_EQ(O::RiseFrom(none, std::nullopt, "G", 4), none);
  EXPECT_EQ(O::RiseFrom(4, QString("other"), "G", 5), none);
  EXPECT_EQ(O::RiseFrom(5, QString("G"), "G", 5), none);
  EXPECT_EQ(O::RiseFrom(4, QString("G"), "G", 5), 4);
  EXPECT_EQ(O::RiseFrom(4, QString("G"), "G", 6), 5);
  EXPECT_EQ(O::RiseFrom(5, QString("G"), "G", 4), none);
}

class ChatOverlay : public EngineTest {
 protected:
  void SetUp() override {
    PelmoraPlayer::Stats().GuildId = "GUILDONE";
    GuildPlayers members;
    members.LeaderId = "boss";
    GuildProfileData guild;
    guild.Id = "GUILDONE";
    GuildManager::Instance()->Take(guild, members);
    overlay = scene().Add<OverAllUIManager>();
  }
  // The player's stats and the guild manager are reached statically and not through the scene, so
  // the guild is taken out of both before another test runs.
  void TearDown() override {
    PelmoraPlayer::Stats().GuildId.clear();
    GuildManager::Instance()->ForgetGuild();
  }

  OverAllUIManager* overlay = nullptr;
};

TEST_F(ChatOverlay, ABubbleClosedByATapTakesItsBackHandlerAlong) {
  const int before = BackManager::HandlerCount();
  NewThreadMessage message;
  // Neither the leader nor in MutedPlayers, so the bubble has a mute button to show.
  message.UserId = "someone";
  bool reported = false;
  overlay->ShowTooltipForChatMessage({10, 10, 20, 20}, false, true, -30, 30, message,
                                     [&reported] { reported = true; });
  EXPECT_EQ(BackManager::HandlerCount(), before + 1);
  EXPECT_TRUE(overlay->reportShown() && overlay->muteShown() && overlay->pinShown());
  overlay->Tap("report");
  EXPECT_TRUE(reported);
  EXPECT_FALSE(overlay->tooltipShown());
  EXPECT_EQ(BackManager::HandlerCount(), before);

  // One opened over another leaves one handler, and the back key closes it.
  overlay->ShowTooltipForGuildSetting({0, 0, 10, 10}, false, true, -55, 55);
  // The second call replaces the first bubble's handler instead of adding to it. Two handlers here
  // would leave one behind after the single Back below.
  overlay->ShowTooltipForGuildSetting({0, 0, 10, 10}, false, true, -55, 55);
  EXPECT_EQ(BackManager::HandlerCount(), before + 1);
  BackManager::Back();
  RunFor(0.1);
  EXPECT_FALSE(overlay->tooltipShown());
  EXPECT_EQ(BackManager::HandlerCount(), before);
}

TEST_F(ChatOverlay, AChecksDuringTheCelebrationIsIgnoredAndTheLockFallsOnceItCloses) {
  StoredSettings::SetInt(OverAllUIManager::kLastGuildLevel, 4);
  StoredSettings::SetString(OverAllUIManager::kLastGuildId, "GUILDONE");
  GuildUnlockables bands;
  // Bands begin at levels 1 and 5, so going from 4 to 5 crosses into the second one and
  // bandChanged holds.
  bands.LevelsData = {{"f1", "b1", 1}, {"f5", "b5", 5}};
  const int locked = BackManager::CanBackLocker();
  overlay->ShowGuildLevelUpAnimation("GUILDONE", 5, bands);
  EXPECT_TRUE(overlay->levelUpShown());
  EXPECT_TRUE(overlay->bandChanged());
  EXPECT_EQ(overlay->previousLevel(), 4);
  RunFor(0.5);
  overlay->ShowGuildLevelUpAnimation("GUILDONE", 5, bands);
  // The lock is a count, so a second celebration taking it again would show as locked + 2 and stay
  // held after one close.
  EXPECT_EQ(BackManager::CanBackLocker(), locked + 1);

  overlay->HideGuildLevelUp();  // Not before the button has grown.
  EXPECT_TRUE(overlay->levelUpShown());
  // The three spans follow one another, so their sum is enough for the button to finish growing,
  // after which hiding takes effect.
  RunFor(OverAllUIManager::kItemAfter + OverAllUIManager::kHideButtonAfter +
         OverAllUIManager::kHideButtonGrows);
  EXPECT_EQ(StoredSettings::GetInt(OverAllUIManager::kLastGuildLevel), 5);
  overlay->HideGuildLevelUp();
  EXPECT_FALSE(overlay->levelUpShown());
  EXPECT_EQ(BackManager::CanBackLocker(), locked);

  // Seen again at the same level, or lower, nothing is shown.
  overlay->ShowGuildLevelUpAnimation("GUILDONE", 5, bands);
  // Though nothing is shown, this call lowers the stored level to 3. That is why 4 counts as a
  // rise below; against a stored 5 it would not. Levels 3 and 4 both lie in the band that begins
  // at 1, so the band stays the same.
  overlay->ShowGuildLevelUpAnimation("GUILDONE", 3, bands);
  EXPECT_FALSE(overlay->levelUpShown());
  overlay->ShowGuildLevelUpAnimation("GUILDONE", 4, bands);
  EXPECT_TRUE(overlay->levelUpShown());
  EXPECT_FALSE(overlay->bandChanged());
}

}  // namespace
