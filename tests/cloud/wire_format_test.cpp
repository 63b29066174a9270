/*
 * Pins down the request that a cloud call sends and the way it ends for three reply statuses. A
 * test lists its calls as Operation rows, and Check() makes each call three times, scripting the
 * reply beforehand. The callbacks of the three runs are joined into one text, while Described()
 * turns the logged request into another, without the token and with short words for the version
 * and similar values. A fake player supplies the name, avatar and guild that some calls add by
 * themselves.
 */
#include "base/social/chat_records.h"
#include "base/social/friends.h"
#include "cloud/request_records.h"
#include "engine/scenes.h"
#include "framework/library/game_version.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "tests/app/fake_player.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// Fits every call's record.
constexpr auto kAnyRecord = R"({"NewPlayerStats": {}, "NewUserInventory": {}})";

struct Operation {
  std::function<void()> call;
  // The path, "cached" unless the token was refreshed, and the fields after the token. "V" stands
  // for the game's version, and "PREPARED" for the four fields that every prepared call has.
  QString request;
  // What status 200 leads to, then the unnamed status 203, then 500 with E for its error text.
  QString outcomes;
};

class WireFormat : public CloudTest {
 protected:
  // These values surface in the expected requests: the name as playerName or auditerName, the
  // avatar as playerAvatarUrl and the guild as guildId in FetchAuditLog. NotifyFriends sends
  // nothing without a friend, hence the one entry.
  WireFormat() {
    player_.profile.ProfileData.MiniProfile.DisplayName = "Me";
    player_.profile.ProfileData.MiniProfile.AvatarUrl = "1#2#000";
    player_.profile.ProfileStats.GuildId = "mine";
    KnownFriends::FriendList.resize(1);
  }

  void Check(const std::vector<Operation>& operations) {
    for (const Operation& operation : operations) {
      SCOPED_TRACE(operation.request.toStdString());
      // The reply is scripted under the bare name: "/EnterGame/ tierId=t V" gives "EnterGame". The
      // slashes still count in the comparison below.
      const QString function = operation.request.section(' ', 0, 0).remove('/');
      QStringList outcomes;
      for (const int status : {200, 203, 500}) {
        // 200 and 203 carry the same usable record, so a failure at 203 comes from the status. The
        // empty body at 500 gives a call no text to report.
        Script(function, status, status == 500 ? "" : kAnyRecord);
        // Emptying the log before every run leaves the request of the last run for the comparison
        // after the loop.
        TakeRequests();
        operation.call();
        outcomes << Outcome().replace(kAnyRecord, "BODY");
      }
      EXPECT_EQ(Described(TakeRequests()), operation.request);
      // A quoted text that mentions 500 becomes E, quotes included. This leaves the wording free
      // but not the status: an error text without 500 in it stays as it is and fails a row that
      // expects E.
      EXPECT_EQ(outcomes.join(" | ").replace(QRegularExpression(R"("[^"]*500[^"]*")"), "E"),
                operation.outcomes);
    }
  }

 private:
  static QString Described(const std::vector<Json>& requests) {
    QStringList words;
    bool refreshed = false;
    for (const Json& request : requests) {
      const QString path = QString::fromStdString(request["path"]);
      // A refresh is logged before the function request that uses its token, so the flag is up by
      // the time that request is described. Without one the call used the token it had, which
      // reads as " cached".
      refreshed |= path == "/auth/refresh";
      if (!path.startsWith("/functions")) continue;
      words << path.mid(qstrlen("/functions")) + (refreshed ? "" : " cached");
      for (const auto& [name, value] : request["fields"].items()) {
        words << QString::fromStdString(name + "=" + value.get<std::string>());
      }
    }
    // The first pattern is anchored, so a token is removed only as the first field; anywhere else
    // it stays and fails the row. The version has to be replaced before the last pattern runs,
    // because that one looks for V between session_id and buildNumber.
    return words.join(' ')
        .replace(QRegularExpression(R"(^(\S+( cached)?) token=\*\*\*)"), "\\1")
        .replace("gameVersion=" + VL_GameVersion::Version().appVersion, "V")
        .replace(QRegularExpression(R"(instance_id=\S+ session_id=\d+ V buildNumber=\d+)"),
                 "PREPARED");
  }

  FakePlayer player_;
};

// The parts follow the statuses 200, 203 and 500. kWithStatus reports 203 as it is but 500 as -1,
// and kMinusOne gives -1 for both.
constexpr auto kPlain = "done | failed | failed";
constexpr auto kRecord = "done record | failed | failed";
constexpr auto kWithStatus = "done record | failed 203 | failed -1";
constexpr auto kMinusOne = "done record | failed -1 | failed -1";

TEST_F(WireFormat, MatchesAndRewards) {
  // The game type in the counters comes from the match scene and not from the arguments, so the
  // scene is loaded first: its QuickMode lobby appears as GameType.
  Scenes::Load(SceneId::Match, MatchSetup{.lobby = MatchStatics::LobbyType::QuickMode});
  GameStats stats{.EnemyMarbles = 3};
  const QString counters =
      R"(gameStats={"GameType":"QuickMode","EnemyMarbles":3,"FriendMarbles":0,"MarbleSwitcher":0,)"
      R"("Burner":0,"Ruiner":0,"InGameGift":0,"CardPlayed":[0,0,0,0,0,0,0,0,0,0,0,0,0]})";
  // The redeem code holds characters that would break an unescaped form, and the server must read
  // it back unchanged. ClaimReward completes with 0 because the scripted reply holds no amount,
  // and its empty second argument adds no field. Whether a path ends in a slash differs from call
  // to call and is part of the check.
  Check({
      {[&] { Cloud::EnterGame("t", done, failed); }, "/EnterGame/ tierId=t V",
       "done | failed -1 | failed -1"},
      {[&] { Cloud::FriendlyGameEnd(done, failed); }, "/FriendlyGameEnd/ V", kPlain},
      {[&] { Cloud::WinGame("t", stats, done, failed); }, "/WinGame/ tierId=t V " + counters,
       kMinusOne},
      {[&] { Cloud::LoseGame("t", stats, done, failed); }, "/LoseGame/ tierId=t V " + counters,
       kMinusOne},
      {[&] { Cloud::ClaimReward("r", "", done, failed); }, "/ClaimReward/ rewardId=r",
       "done 0 | failed 203 | failed -1"},
      {[&] { Cloud::ClaimEventReward("e", done, failed); }, "/ClaimEventReward/ eventId=e",
       kWithStatus},
      {[&] { Cloud::ClaimRewardItems("r", done, failed); }, "/ClaimRewardItems/ rewardId=r V",
       kWithStatus},
      {[&] { Cloud::ClaimSevenDaysRewardItems_V2(1, done, failed); },
       "/ClaimSevenDaysRewardItems_V2/ V watchAds=1", kWithStatus},
      {[&] { Cloud::ClaimRedeemCode("a+b&c#", done, failed); }, "/ClaimRedeemCode/ V code=a+b&c#",
       kWithStatus},
      {[&] { Cloud::ClaimChurnRewardItems(1, 2, done, failed); },
       "/ClaimChurnRewardItems/ V bundleIndex=1 segment=2", kWithStatus},
      {[&] { Cloud::ClaimSeasonPassReward(1, "t", 2, done, failed); },
       "/ClaimSeasonPassReward/ rewardsParentIndex=1 rewardType=t rewardIndex=2 V", kWithStatus},
      {[&] { Cloud::TestMissionsStats(4, done, failed); }, "/TestMissionsStats/ testNumber=4 V",
       kWithStatus},
      {[&] { Cloud::ClaimLevelUpReward(done, failed); }, "/ClaimLevelUpReward", kWithStatus},
      {[&] { Cloud::ClaimRewardedMysteryBox_V2(done, failed); }, "/ClaimRewardedMysteryBox_V2 V",
       kWithStatus},
      {[&] { Cloud::ClaimFreeMysteryBox(Cloud::FreeMysteryBoxType::Threshold, done, failed); },
       "/ClaimFreeMysteryBox/ id=Threshold", kWithStatus},
  });
}

TEST_F(WireFormat, Purchases) {
  // Texts that were not set go out as null rather than being dropped, and the category goes as its
  // number, 2 for Bundle.
  const PurchasePayload payload{.product_id = "p", .category = PurchaseCategory::Bundle};
  const QString payloadField =
      R"(purchase_payload={"product_id":"p","other_player_id":null,"offer_segment_id":null,)"
      R"("offer_id":null,"bundle_id":null,"category":2})";
  constexpr auto kTwoRecords = "done record record | failed 203 | failed -1";
  // SavePurchasePayload and ProcessIAPV2 fail at 203 with the reply text itself, and at 500, where
  // the body is empty, with an error text. The null log data of ProcessIAPV2 is still sent, as the
  // word null.
  Check({
      {[&] { Cloud::BuyItem("i", "Gifts", "", 1, done, failed); },
       "/BuyItem/ itemType=Gifts V itemId=i watchAds=1", kTwoRecords},
      {[&] { Cloud::BuyMysteryBox("b", done, failed); }, "/BuyMysteryBox/ mysteryBoxId=b V",
       kWithStatus},
      {[&] { Cloud::ExchangeShards("l", done, failed); }, "/ExchangeShards/ listingId=l",
       kWithStatus},
      {[&] { Cloud::BuyBundle("b", nullptr, done, failed); }, "/BuyBundle/ bundleId=b V",
       kTwoRecords},
      {[&] { Cloud::UseVoiceTicket(done, failed); }, "/UseVoiceTicket/ V", kPlain},
      {[&] { Cloud::SkipSeasonPassLevel(done, failed); }, "/SkipSeasonPassLevel/ V", kPlain},
      {[&] { Cloud::SavePurchasePayload(payload, done, failed); },
       "/SavePurchasePayload PREPARED " + payloadField, R"(done 1 | failed "BODY" | failed E)"},
      {[&] { Cloud::ProcessIAPV2(payload, {{"id", 1}}, nullptr, done, failed); },
       "/ProcessIAPV2 PREPARED " + payloadField +
           R"( purchase_details={"id":1} purchase_log_data=null)",
       R"(done record | failed "BODY" | failed E)"},
  });
}

TEST_F(WireFormat, AccountsAndOtherPlayers) {
  constexpr auto kAlwaysFound = "done record | done record | failed E";
  constexpr auto kState = R"(done record | failed "Bad request" | failed E)";
  // Some functions have another name than the method: GetPlayerInventory calls GetUserInventory,
  // and UpdateProfileV2 calls UpdateProfile. Blank outcomes are runs without a callback;
  // UpdateMissionStats takes none, so its three empty texts are joined by bare separators. The
  // other player goes as otherId to some functions and as otherPlayerId to others.
  Check({
      {[&] { Cloud::GetPlayerInventory(done, failed, failed); }, "/GetUserInventory/", kMinusOne},
      {[&] { Cloud::UpdateDefaultItems(done); }, "/UpdateDefaultItems/ cached",
       "done record |  | "},
      {[&] { Cloud::GetVivoxToken(done, failed); }, "/GetVivoxToken PREPARED",
       R"(done "BODY" | done "BODY" | failed E)"},
      {[&] { Cloud::ChangePlayerName("سامي", done); }, "/ChangePlayerName/ newName=سامي",
       "done 200 | done 203 | done 401"},
      {[&] { Cloud::UpdateProfileV2(done, failed); }, "/UpdateProfile/ cached",
       "done 200 | done 203 | failed E"},
      {[&] { Cloud::UpdateMissionStats(); }, "/UpdateMissionStats/ cached", " |  | "},
      {[&] { Cloud::DeleteProfile(done, failed); }, "/DeleteProfile", kPlain},
      {[&] { Cloud::GuestLinkAccountComplete(done, failed); }, "/GuestLinkAccountComplete/ V",
       kPlain},
      {[&] { Cloud::GetPlayerMiniProfile("o", done, failed); },
       "/GetPlayerMiniProfile/ cached otherId=o", kAlwaysFound},
      {[&] { Cloud::GetPlayerUserInfo("o", done, failed); }, "/GetUserInfo/ cached otherPlayerId=o",
       kAlwaysFound},
      {[&] { Cloud::GetFriendsStates(done, failed); }, "/GetFriendsStates/ cached", kState},
      {[&] { Cloud::GetPlayerState("o", done, failed); }, "/GetPlayerState/ cached otherPlayerId=o",
       kState},
      {[&] { Cloud::NotifyFriends(done, failed); }, "/NotifyFriends/", kPlain},
      {[&] { Cloud::NudgePlayer("o", done, failed); }, "/NudgePlayer/ cached otherId=o", kPlain},
      {[&] { Cloud::LikePlayer("o", done, failed); }, "/LikePlayer/ cached otherId=o V",
       "done 0 | failed | failed"},
  });
}

TEST_F(WireFormat, SingleFeatures) {
  // The mini game calls accept 203 too. MarkSystemMailAsRead is a prepared call like them, yet it
  // fails there with the reply text.
  constexpr auto kAlwaysDone = "done | done | failed E";
  constexpr auto kAlwaysRewards = "done record | done record | failed E";
  // SendLogs completes even at 500, leaves out its empty second text and sends the build number
  // joined to the version with an underscore. The data of MiniGamesSubmitMiniGame keeps its order,
  // z before a.
  Check({
      {[&] { Cloud::NoAdsBundleOfferEnd(done, failed); }, "/NoAdsBundleOfferEnd/ V", kPlain},
      {[&] { Cloud::GetChurnData(done, failed); }, "/GetChurnData", kWithStatus},
      {[&] { Cloud::RegisterEvent("e", done, failed); }, "/RegisterEvent eventId=e V", kPlain},
      {[&] { Cloud::MarkSystemMailAsRead("m", done, failed); },
       "/MarkSystemMailAsRead PREPARED mail_id=m", R"(done record | failed "BODY" | failed E)"},
      {[&] { Cloud::MiniGamesRegisterUser("g", done, failed); },
       "/MiniGamesRegisterUser PREPARED minigame_id=g", kAlwaysDone},
      {[&] { Cloud::MiniGamesSubmitMiniGame("g", {{"z", 1}, {"a", true}}, done, failed); },
       R"(/MiniGamesSubmitMiniGame PREPARED minigame_id=g data={"z":1,"a":true})", kAlwaysDone},
      {[&] { Cloud::MiniGamesBuyStoreItem("g", 2, "i", done, failed); },
       "/MiniGamesBuyStoreItem PREPARED minigame_id=g store_index=2 item_id=i", kAlwaysRewards},
      {[&] { Cloud::MiniGamesClaimMissions("g", done, failed); },
       "/MiniGamesClaimMissions PREPARED minigame_id=g", kAlwaysRewards},
      {[&] { Cloud::SendLogs("text", "", "menu", done); },
       "/SendLogs/ cached logs=text screen=menu V_" + VL_GameVersion::Version().buildNumber,
       "done | done | done"},
  });
}

TEST_F(WireFormat, Guilds) {
  // The one argument fills all three markers, so "kicked" gives kickedPlayerName,
  // kickedPlayerAvatarUrl and kickedPlayerId. Unmuting uses the role muted as well.
  const auto aboutMember = [](const QString& role) {
    return QString(" guildId=g %1PlayerName=n %1PlayerAvatarUrl=a %1PlayerId=p auditerName=Me V")
        .arg(role);
  };
  const QString me = "playerAvatarUrl=1#2#000 playerName=Me";
  // UpdateGuildData leaves out empty texts, but with true it sends the description even when that
  // is empty. FetchGuilds in contrast sends an empty lastKey. Answers to invitations and requests
  // go as True or False with a capital letter. JoinGuild fails with a null record and the status,
  // where 500 becomes 0.
  Check({
      {[&] { Cloud::CreateGuild("n", "d", "Public", done, failed); },
       "/CreateGuild guildName=n guildDescription=d guildPrivacy=Public " + me + " V", kRecord},
      {[&] { Cloud::UpdateGuildData("g", "n", false, "", "Closed", "a", done, failed); },
       "/UpdateGuildData guildId=g " + me + " guildName=n guildPrivacy=Closed avatarUrl=a V",
       kRecord},
      {[&] { Cloud::UpdateGuildData("g", "", true, "", "", "", done, failed); },
       "/UpdateGuildData guildId=g " + me + " guildDescription= V", kRecord},
      {[&] { Cloud::GuildInvite("g", "n", "a", "p", done, failed); },
       "/GuildInvite guildId=g invitedPlayerId=p invitedplayerName=n invitedplayerAvatarUrl=a V",
       kPlain},
      {[&] { Cloud::JoinGuild("g", "n", "a", done, failed); },
       "/JoinGuild guildId=g playerName=n playerAvatarUrl=a V",
       "done record | failed none 203 | failed none 0"},
      {[&] { Cloud::LeaveGuild("g", "n", "a", done, failed, false); },
       "/LeaveGuild guildId=g playerName=n playerAvatarUrl=a V", kPlain},
      {[&] { Cloud::KickFromGuild("g", "n", "a", "p", done, failed); },
       "/KickFromGuild" + aboutMember("kicked"), kPlain},
      {[&] { Cloud::PromoteGuildPlayer("g", "n", "a", "p", done, failed); },
       "/PromoteGuildPlayer" + aboutMember("promoted"), kPlain},
      {[&] { Cloud::MuteGuildPlayer("g", "n", "a", "p", done, failed); },
       "/MuteGuildPlayer" + aboutMember("muted"), kPlain},
      {[&] { Cloud::UnmuteGuildPlayer("g", "n", "a", "p", done, failed); },
       "/UnmuteGuildPlayer" + aboutMember("muted"), kPlain},
      {[&] { Cloud::Accept_RejectGuildRequest("g", "n", "a", "p", false, done, failed); },
       "/Accept_RejectGuildRequest guildId=g invitedPlayerName=n invitedPlayerAvatarUrl=a "
       "invitedPlayerId=p accepted=False V",
       kPlain},
      {[&] { Cloud::PlayerAccept_RejectGuildInvite("g", "n", "a", true, done, failed); },
       "/PlayerAccept_RejectGuildInvite guildId=g invitedPlayerName=n invitedPlayerAvatarUrl=a "
       "accepted=True V",
       "done | failed 203 | failed 0"},
      {[&] { Cloud::FetchGuilds("", "All", done, failed); },
       "/FetchGuilds lastKey= guildPrivacy=All V", kRecord},
      {[&] { Cloud::SearchGuilds("s", done, failed); }, "/SearchGuilds searchText=s V", kRecord},
      {[&] { Cloud::FetchAuditLog("k", done, failed); }, "/FetchAuditLog lastKey=k guildId=mine V",
       kRecord},
      {[&] { Cloud::FetchMessages("k", "m", done, failed); },
       "/FetchMessages lastKey=k messagesId=m V", kRecord},
      {[&] { Cloud::PinMessage("g", {.MessageId = "m"}, done, failed); },
       R"(/PinMessage guildId=g message={"MessageId":"m","Message":"","UserId":"","AvatarUrl":"",)"
       R"("DisplayName":"","DateCreated":{"value":0},"Bubble":0,"FontColor":0} V)",
       kPlain},
      {[&] { Cloud::UnpinMessage("g", done, failed); }, "/UnpinMessage guildId=g V", kPlain},
      {[&] { Cloud::DeleteGuildMessage("m", done, failed); }, "/DeleteGuildMessage messageId=m V",
       kPlain},
  });
}

}  // namespace
