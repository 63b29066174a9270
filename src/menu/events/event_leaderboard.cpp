/*
 * Runs one screen with two flows. Browsing takes GameStatics::ActiveEvent, reads its board,
 * spreads the rows over two fixed pools and pins the player's own row. The reward flow takes
 * GameStatics::ActiveRewardEvent, finds the player's place on the board, claims through the server
 * and ends in Finish. Both fill the same title, logo, prize and sponsor fields, so each sets them
 * anew when it opens. The reward flow also holds the turn and the back lock: TapReward gives up
 * the lock, and Finish the turn.
 */
#include "menu/events/event_leaderboard.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/rewards.h"
#include "engine/stored_settings.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/events/event_reward_element.h"
#include "menu/events/event_texts.h"
#include "social/mini_profile/mini_profile.h"

namespace {

// The status that this code takes as a reward given before: it selects the notice's text and lets
// Claim mark the page as seen.
constexpr int kAlreadyClaimed = 218;
constexpr double kVeil = 0.85;

// The kit's lines and REST's differ by a colon.
QString BoardLog() {
  return FirebaseDatabaseClient::CanUseFirebaseSDK() ? "[FetchLeaderboard]::"
                                                     : "[FetchLeaderboard]:";
}

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "EventLeaderboard");
  return logger;
}

// The key is only a stem: "-Title" and "-Message" are added to it, so a new stem needs both texts
// in the translations. The callback runs when the player closes the notice.
void TellOfStatus(int status, VoidCallback closed) {
  const QString key =
      status == kAlreadyClaimed ? "One-Time-Gift-Already-Claimed-Popup" : "General-Error-Occurred";
  GenericPopUp::Notice(Translation::Get(key + "-Title"), Translation::GetRaw(key + "-Message"))
      .OnClosed(std::move(closed))
      .Show();
}

}  // namespace

EventLeaderboard::EventLeaderboard()
    : timer_(Add<MainTimer>()),
      rewardElements_(new ObjectList(this)),
      rows_(new ObjectList(this)),
      badgePool_(new ObjectPooler<BadgeTile>(this)) {
  badges_ = badgePool_;
  PopupId = "EventLeaderboard";
  // The panel must be set before the screen shows, because this handler reads it. The reward page
  // gets no countdown: EventCounter works from ActiveEvent, while that page is about
  // ActiveRewardEvent.
  OnShow.Subscribe(this, [this] {
    if (panel() != Reward) EventCounter();
  });
  OnHide.Subscribe(this, [this] { timer_->StopRoutines(); });
}

void EventLeaderboard::FetchLeaderboard() {
  const auto event = GameStatics::ActiveEvent;
  if (!event) return;
  MakeRowPools();
  // Each read takes a new number, and an answer with an older one is dropped. After two quick
  // calls, numbered 1 and 2, the answer to 1 finds fetch_ at 2 and changes nothing, whichever
  // answer comes first.
  const int fetch = ++fetch_;
  set_loading(true);
  set_failed(false);
  set_empty(false);
  leaderboard_rows::Read(event->EventId, this, BoardLog(),
                         {this,
                          [this, fetch](const std::vector<LeadrboardEntry>& rows) {
                            if (fetch == fetch_) PopulateLeaderboard(rows);
                          }},
                         {this, [this, fetch] {
                            if (fetch != fetch_) return;
                            set_loading(false);
                            set_failed(true);
                          }});
}

void EventLeaderboard::MakeRowPools() {
  // basicPool_ is the last of the two to be made, so once it is set both exist.
  if (basicPool_) return;
  leaderPool_ = new ObjectPooler<LeaderboardEntry>(this, LEADER_ENTRY_POOL_COUNT);
  leaderPool_->MaxPooledObjects = LEADER_ENTRY_POOL_COUNT;
  basicPool_ = new ObjectPooler<LeaderboardEntry>(this, BASIC_ENTRY_POOL_COUNT);
  basicPool_->MaxPooledObjects = BASIC_ENTRY_POOL_COUNT;
}

void EventLeaderboard::PopulateLeaderboard(std::vector<LeadrboardEntry> rows) {
  MakeRowPools();
  // The cut to 30 rows matches the pools, which hold 3 and 27 widgets.
  if (rows.size() > MAX_LEADERBOARD_ENTRIES) rows.resize(MAX_LEADERBOARD_ENTRIES);
  const auto event = GameStatics::ActiveEvent;
  const QString format = event ? event->ScoreFormat : "{0}";
  const int n = int(rows.size());
  const QString me = PelmoraPlayer::GetUserId();
  LeadrboardEntry placeholder{me, PelmoraPlayer::MiniProfile().AvatarUrl, {}, 0};
  // The player's row until a real one is found, with no score. On a board of 12 rows it stands at
  // place 13; on a full board it takes place 30 and the pattern "+{0}".
  QVariantMap own = n < MAX_LEADERBOARD_ENTRIES
                        ? leaderboard_rows::Shown(n + 1, placeholder, false, format)
                        : leaderboard_rows::Shown(n, placeholder, false, format, "+{0}");
  // All widgets go back to their pools before rows are handed out again, since the pools are
  // limited to one board's worth.
  leaderPool_->ResetAllPooledObjects();
  basicPool_->ResetAllPooledObjects();
  rows_->Clear();
  int ownIndex = -1;
  for (int i = 0; i < n; ++i) {
    if (rows[i].UserId == me) {
      own = leaderboard_rows::Shown(i + 1, rows[i], false, format);
      // The player's row takes no widget, so the count at this moment is the number of rows above
      // it. For a player in fifth place, four widgets are already listed and ownIndex becomes 4.
      ownIndex = rows_->count();
    } else if (LeaderboardEntry* widget =
                   (i < LEADER_ENTRY_POOL_COUNT ? leaderPool_ : basicPool_)->GetObject()) {
      widget->SetEntry(i + 1, rows[i], true, format);
      rows_->Append(widget);
    }
  }
  set_own(own);
  // A player who is not on the board comes after the last widget.
  set_ownIndex(ownIndex < 0 ? rows_->count() : ownIndex);
  set_loading(false);
  set_failed(false);
  set_empty(n == 0);
  if (ownIndex < 0) TryFetchLocalEntry(n);
}

void EventLeaderboard::TryFetchLocalEntry(int place) {
  const auto event = GameStatics::ActiveEvent;
  if (!event) return;
  // The number is read here, not raised, so this answer belongs to the board just shown and is
  // dropped once another read begins. The score format is copied into the callback, which
  // therefore doesn't need the event any more.
  const int fetch = fetch_;
  leaderboard_rows::ReadOwn(
      event->EventId, this,
      {this, [this, fetch, place, format = event->ScoreFormat](const LeadrboardEntry& row) {
         if (fetch == fetch_) set_own(leaderboard_rows::Shown(place, row, false, format, "+{0}"));
       }});
}

void EventLeaderboard::ShowActiveEvent() {
  const auto event = GameStatics::ActiveEvent;
  if (!event) return;
  shown_ = event.get();
  // The board is read even when the rules open first, so it is already on its way when the player
  // switches to it.
  FetchLeaderboard();
  const QString rulesRead = event->EventId + "_rules_read";
  // Only the presence of the key counts, not its value. It is made from the event's id, so each
  // event shows its rules first once.
  const bool read = StoredSettings::HasKey(rulesRead);
  set_panel(read ? Leaderboard : Rules);
  if (!read) StoredSettings::SetInt(rulesRead, 1);
  // All of it from the active event, whatever reward page came before.
  set_title(EventTitle(*event));
  set_rules(EventRules(*event));
  set_logoPath("Events/Logos/" + event->LogoDimensions.id + ".png");
  FillRewardPlaces(*this, *rewardElements_, *event);
  ShowBadges(*event);
  SetSponsor(*event);
  Open();
}

void EventLeaderboard::ShowBadges(const Events& event) {
  // Tiles are taken back first, then one is handed out per id. An id that stands in two rewards
  // gets two tiles. Empty ids are skipped before a tile is taken, because Set would leave that
  // tile unfilled.
  badgePool_->ResetAllPooledObjects();
  for (const Events::EventPlayerReward& reward : event.eventPlayerRewards) {
    for (const QString& id : reward.RewardIds) {
      if (!id.isEmpty()) badgePool_->GetObject()->Set(id, event.EventId);
    }
  }
}

void EventLeaderboard::SwitchPanels(int panel) {
  // The reward page cannot be reached from here: it needs the turn and the lock that ShowReward
  // receives.
  if (panel != Leaderboard && panel != Rules) return;
  set_panel(panel);
}

void EventLeaderboard::EventCounter() {
  const auto event = GameStatics::ActiveEvent;
  if (!event) return;
  const JDateTime end = event->EndDate;
  const qint64 left = end.value - JDateTime::NowTimestamp().value;
  // A live countdown runs only with less than three days, 259,200,000 ms, to go and while the
  // screen is active. Otherwise a fixed text is set: 5 days and 7 hours read "5d 07h". In that
  // text an end already past is replaced by the present, so that no negative time appears.
  if (left < kEventLiveCountdownMs && activeInHierarchy()) {
    timer_->StartCountDown(end,
                           Extensions::GetTimeLeft(JDateTime::NowTimestamp(), "{2:D2}m {3:D2}s"));
  } else {
    const JDateTime now = JDateTime::NowTimestamp();
    timer_->SetText(Extensions::GetTimeLeft(left > 0 ? end : now, "{0:D1}d {1:D2}h"));
  }
}

void EventLeaderboard::SetSponsor(const Events& event) {
  // Emptied first, so that the last event's sponsor does not stay while the new one is being read,
  // or when this event has none.
  set_sponsorId({});
  set_sponsorName({});
  set_sponsorAvatar({});
  const QString id = event.SponsorUserId;
  if (id.isEmpty()) return;
  const auto show = [this](const UserInfo& info) {
    set_sponsorId(info.UserId);
    set_sponsorName(info.DisplayName);
    set_sponsorAvatar(info.AvatarUrl);
    set_sponsorIsMe(info.UserId == PelmoraPlayer::GetUserId());
  };
  if (const auto cached = sponsors_.find(id); cached != sponsors_.end())
    return show(cached->second);
  PelmoraCloudMethods::GetPlayerUserInfo(id,
                                         {this,
                                          [this, id, show](const UserInfo& info) {
                                            // An answer without a player is not kept, so the next
                                            // opening asks the server again.
                                            if (info.UserId.isEmpty()) return;
                                            sponsors_[id] = info;
                                            // Only if the sponsor's event is still the one shown.
                                            if (shown_ && shown_->SponsorUserId == id) show(info);
                                          }},
                                         {this, [](const QString&) {}});
}

void EventLeaderboard::OpenProfile(const QString& userId) {
  if (auto* profile = MiniProfile::Current()) profile->Show(userId);
}

void EventLeaderboard::ShowReward(Hold turn, Hold backLock, VoidCallback next) {
  const auto event = GameStatics::ActiveRewardEvent;
  // With no event to show, the turn is handed back at once so that the queue can go on; `next` is
  // not called.
  if (!event) return turn.Release();
  shown_ = event.get();
  turn_ = std::move(turn);
  backLock_ = std::move(backLock);
  next_ = std::move(next);
  set_panel(Reward);
  // Blocks TapReward until PlaceFound has set the outcome.
  set_rewardLoading(true);
  set_playerId(PelmoraPlayer::GetUserId());
  set_playerName(PelmoraPlayer::MiniProfile().DisplayName);
  set_playerAvatar(PelmoraPlayer::MiniProfile().AvatarUrl);
  set_playerPlace({});
  set_won(false);
  set_title(EventTitle(*event));
  set_logoPath("Events/Logos/" + event->LogoDimensions.id + ".png");
  FillRewardPlaces(*this, *rewardElements_, *event);
  SetSponsor(*event);
  FetchRewardLeaderboard();
  // Left only through its button.
  Show();
}

void EventLeaderboard::FetchRewardLeaderboard() {
  const auto event = GameStatics::ActiveRewardEvent;
  const QString me = PelmoraPlayer::GetUserId();
  placeRead_ = false;
  leaderboard_rows::Read(event->EventId, this, BoardLog(),
                         {this,
                          [this, me](const std::vector<LeadrboardEntry>& rows) {
                            const auto mine = std::ranges::find(rows, me, &LeadrboardEntry::UserId);
                            // Places count from 1, and 0 means that the player is not among the
                            // rows: a match at index 1 is place 2.
                            PlaceFound(true, mine == rows.end() ? 0 : int(mine - rows.begin()) + 1);
                          }},
                         {this, [this] { PlaceFound(false, 0); }});
}

// Place 2 wins and offers the claim, place 7 is shown as "7" without a prize, and 0 is shown as
// "+30". A failed read also arrives as 0, so only placeRead_ tells it from a real absence.
void EventLeaderboard::PlaceFound(bool readOk, int place) {
  placeRead_ = readOk;
  const bool won = place >= 1 && place <= kPlaces;
  set_won(won);
  set_playerPlace(place > 0 ? QString::number(place)
                            : "+" + QString::number(MAX_LEADERBOARD_ENTRIES));
  set_rewardButtonText(won ? Language::Pick("Claim Reward", "حصل جائزتك")
                           : Language::Pick("Okay", "حسناً"));
  set_rewardLoading(false);
}

void EventLeaderboard::TapReward() {
  const auto event = GameStatics::ActiveRewardEvent;
  if (!event || rewardLoading()) return;
  Hide();
  // The back lock goes now, but the turn is kept until Finish, so the queue's turn is not given up
  // while a notice or the reward is still up.
  backLock_.Release();
  const QString id = event->EventId;
  // A loss is final only once the board was read; a failed read asks again next time.
  if (!won()) return Finish(id, placeRead_, false);
  // The bare event id is the key that Claim stores on this device after a grant. Finding it spares
  // a server call. It is separate from the "_reward_seen" key that Finish writes.
  if (StoredSettings::HasKey(id)) {
    return TellOfStatus(kAlreadyClaimed, Bind([this, id] { Finish(id, true, false); }));
  }
  Claim(id);
}

void EventLeaderboard::Claim(const QString& eventId) {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::ClaimEventReward(
      eventId, Bind([this, eventId](const RewardItemsInfo& granted) {
        OnlineManager::LogEvent("Claimed_Event_Reward");
        GenericPopUp::HideLoading();
        // Stored before the reward is shown, so the claim is remembered even if the app closes
        // during the reveal.
        StoredSettings::SetInt(eventId, 1);
        GenericPopUp::ShowGenericReward({}, Bind([this, eventId] { Finish(eventId, true, true); }),
                                        ConsumeRewardItems(granted));
      }),
      Bind([this, eventId](int status) {
        GenericPopUp::HideLoading();
        Logger().LogError(QString("ClaimEventReward failed with %1").arg(status));
        // An already claimed reward is marked as seen. Any other status leaves the page unseen, so
        // the claim is not lost to a passing error.
        TellOfStatus(status, Bind([this, eventId, status] {
                       Finish(eventId, status == kAlreadyClaimed, false);
                     }));
      }));
}

// The order matters because `next` may open this page again through ShowReward, which stores a new
// turn and a new `next_`. Releasing and emptying the old ones first keeps the new ones from being
// wiped. When offerNext is false the callback is dropped uncalled.
void EventLeaderboard::Finish(const QString& eventId, bool seen, bool offerNext) {
  if (seen) StoredSettings::SetInt(eventId + "_reward_seen", 1);
  turn_.Release();
  const VoidCallback next = std::exchange(next_, {});
  if (offerNext && next) next();
}
