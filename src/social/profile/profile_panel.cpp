/*
 * Fills the own profile's view from the signed-in player's records and answers its buttons.
 * OnCreate subscribes to changes of the statistics, mini profile, language, season pass and friend
 * requests; the handlers that refresh the profile's texts and numbers work only while the panel
 * shows, and showing it reads everything again. UpdatePlayerStats includes UpdateBio, while
 * ApplySeasonPassLooks sets the premium look. The edits of name, bio and picture first pass
 * through WhenOnline.
 */
#include "social/profile/profile_panel.h"

#include "account/player/pelmora_player.h"
#include "app/links.h"
#include "app/online_manager.h"
#include "backend/connectivity_test.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "kits/share/share_sheet.h"
#include "social/friends/friend_requests_manager.h"
#include "social/profile/profile_texts.h"
#include "social/social_links.h"
#include "store/season_pass/season_pass_purchase.h"

namespace {

constexpr double kAdornmentsDelay = 2.5;

// Without a catalogue no season counts as running, so no pass is offered.
bool SeasonRuns() { return Catalogue::Current && Catalogue::Current->ActiveSeasonPass(); }

}  // namespace

void ProfilePanel::Open() {
  auto* panel = LevelTwoParent::Get<ProfilePanel>();
  if (!panel) return;
  panel->Show();
  OnlineManager::LogScreenView("ProfilePanel");
}

void ProfilePanel::ProfilePanelOnEnable() {
  auto* panel = LevelTwoParent::Get<ProfilePanel>();
  // The panel need not be showing: the looks are applied after 2.5 seconds either way. Without a
  // panel there is nothing to update.
  if (panel) panel->After(kAdornmentsDelay, [panel] { panel->ApplySeasonPassLooks(); });
}

void ProfilePanel::OnCreate() {
  const auto refresh = [this] {
    // A hidden panel can skip this without going stale, because OnPanelShow runs the same update.
    if (IsShowing()) UpdatePlayerStats();
  };
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, refresh);
  PelmoraPlayer::MiniProfileChanged.Subscribe(this, [this] {
    if (IsShowing()) UpdateBio();
  });
  // A new language needs the full refresh, since the id label and the level text are composed here
  // and not translated by the view.
  Language::updateLanguage.Subscribe(this, refresh);
  SeasonPassPurchase::Bought.Subscribe(this, [] { ProfilePanelOnEnable(); });
  FriendRequestsManager::RequestsChanged.Subscribe(this, [this] { ShowRequestsIndicator(); });
  OnPanelShow = Bind([this] {
    UpdatePlayerStats();
    ApplySeasonPassLooks();
  });
}

void ProfilePanel::UpdatePlayerStats() {
  set_loaded(PelmoraPlayer::HasProfile());
  UpdateBio();
  const QString id = PelmoraPlayer::MiniProfile().PlayerId;
  // While the id is unknown the label is left alone, so no prefix appears without a number behind
  // it.
  if (!id.isEmpty()) set_playerId(ProfileTexts::IdLabel(id, Language::IsArabic()));

  const ProfileStats& stats = PelmoraPlayer::Stats();
  set_friendsCount(stats.Friends);
  set_gamesPlayed(stats.Games);
  set_gamesWon(stats.Wins);
  set_winRate(ProfileTexts::WinRate(stats.Wins, stats.Games));
  set_winsOverPlayed(ProfileTexts::WinsOverPlayed(stats.Wins, stats.Games));
  set_level(Format(Translation::Get("Level-Chip"), stats.Level()));
  set_itemsCount(stats.ItemsCount);
  set_levelFill(stats.LevelProgress());
  set_levelFillText(stats.LevelProgressText());
  set_kills(Extensions::ToKFormat(stats.Kills));
  set_maxGoldCollected(Extensions::ToKFormat(stats.MaxCoinsCollected));
  set_allTimeCollected(Extensions::ToKFormat(stats.AllTimeCoinsCollected));
  set_allTimeSpent(Extensions::ToKFormat(stats.AllTimeSpent));
  set_likesCount(stats.Likes);
  // Only the offer is set here. The premium look waits for ApplySeasonPassLooks, so after a
  // purchase the offer can go before the crown appears.
  set_seasonPassOffered(!stats.HasSeasonPass() && SeasonRuns());
}

void ProfilePanel::UpdateBio() {
  const UserMiniProfile& mini = PelmoraPlayer::MiniProfile();
  // The labels show plain text, so a name or bio that looks like markup is shown as typed.
  set_playerName(FixRtlLetters(PelmoraPlayer::GetDisplayName()));
  // A bio of nothing but spaces counts as none. The stored text is trimmed for this test only; the
  // view gets it with its spaces.
  const bool hasBio = !mini.BioStatus.trimmed().isEmpty();
  set_hasBio(hasBio);
  set_bio(hasBio ? FixLetters(mini.BioStatus) : QString());
  set_userId(mini.UserId);
  set_avatarUrl(mini.AvatarUrl);
  // Read again on each refresh, so this replaces a picture that SubmitAvatar had set directly.
  set_localAvatar(PelmoraPlayer::LocalPlayerAvatar());
}

// The offer follows the same rule as the statistics: no pass is sold while no season runs.
void ProfilePanel::ApplySeasonPassLooks() {
  const bool holds = PelmoraPlayer::Stats().HasSeasonPass();
  set_premium(holds);
  set_seasonPassOffered(!holds && SeasonRuns());
  ShowRequestsIndicator();
}

void ProfilePanel::ShareIdButton() {
  const QString id = PelmoraPlayer::MiniProfile().PlayerId;
  // There is nothing to share until the profile has brought an id.
  if (id.isEmpty()) return;
  const QString text = ProfileTexts::ShareText(id, Language::IsArabic(), Links::Get().StorePage);
  ShareSheet::ShareText(text, "text/plain", Bind([](ShareSheet::Outcome outcome) {
                          // A completed share needs no message. Copied is confirmed with a toast,
                          // and each other outcome gets the failure text.
                          if (outcome == ShareSheet::Outcome::Shared) return;
                          const bool copied = outcome == ShareSheet::Outcome::Copied;
                          FeedbackManager::Instance()->ShowSimpleInfoMessage(
                              Translation::Get(copied ? "Profile-Id-Copied" : "Operation-Failed"));
                        }));
}

void ProfilePanel::BuySeasonPass() { SeasonPassPurchase::Open(); }

void ProfilePanel::OpenFriends() { SocialLinks::OpenFriends(); }

void ProfilePanel::ShowRequestsIndicator() {
  // Before the manager exists the indicator is simply off; RequestsChanged brings the panel back
  // here later.
  const auto* manager = FriendRequestsManager::Instance();
  set_FriendsRequestToggleIndicator(manager && !manager->Requests.empty());
}

// The action runs from the connectivity callback, not before this returns, so it must not capture
// references to the caller's locals.
void ProfilePanel::WhenOnline(std::function<void()> action) {
  ConnectivityTest::CheckInternetConnection(Bind([action](bool online) {
    if (online) return action();
    GenericPopUp::KeyedNotice("Connection-Issue").Show();
  }));
}
