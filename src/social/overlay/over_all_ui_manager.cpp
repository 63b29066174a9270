/*
 * Runs one overlay that carries an action bubble, a guild level-up celebration and an exchange
 * sheet. The ShowTooltip methods start with ResetTooltip, then turn on their buttons and fill
 * actions_ by name; Tap looks a name up, closes the bubble and runs what it found. Guild requests
 * raise a loading veil through Veiled and lower it in the callback they pass. The level-up
 * compares the guild's level with the one kept in StoredSettings. Showing or hiding a part ends in
 * SetHolder, which keeps the overlay visible while at least one part is open.
 */
#include "social/overlay/over_all_ui_manager.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "base/social/guild_records.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/device.h"
#include "engine/owner.h"
#include "engine/stored_settings.h"
#include "engine/tween.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/guilds/tab/guilds_manager.h"
#include "store/exchange/exchange_panel.h"

namespace {

QString GuildId() { return PelmoraPlayer::Stats().GuildId; }
bool IsLeader() { return PelmoraPlayer::Stats().IsGuildLeader(); }

// Without a local profile this is an empty record, so callers need no null check.
UserMiniProfile Me() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile ? profile->ProfileData.MiniProfile : UserMiniProfile();
}

// Every leader's call shows the veil while it waits and takes it away however it ends, even
// when the overlay has gone with the menu.
VoidCallback Veiled() {
  GenericPopUp::ShowLoading(0.85);
  return {AppOwner(), [] { GenericPopUp::HideLoading(); }};
}

// Null when there is no guild manager or it has no member list; callers test for it. The shared
// pointer keeps the list alive while a caller reads it.
std::shared_ptr<const GuildPlayers> Members() {
  const GuildManager* guild = GuildManager::InstanceIfAny();
  return guild ? guild->MyGuildPlayers() : nullptr;
}

}  // namespace

OverAllUIManager::OverAllUIManager() : Screen(Layer::Popup, false) {}

void OverAllUIManager::OnCreate() {
  // Only the current instance answers, so if two overlays are alive at once the sheet does not
  // open on both.
  ExchangePanel::InfoWanted.Subscribe(this, [this] {
    if (Instance() == this) ShowExchangeInfo();
  });
  GuildManager::Instance()->LevelMayHaveChanged.Subscribe(
      this, [this](const GuildProfileData& profile) { ShowGuildLevelUpAnimation(profile); });
  GuildSettings::RequestsIndicatorChanged.Subscribe(
      this, [this](bool shown) { set_requestsIndicator(shown); });
  // The subscription tells only of later changes, so the present value is read once here.
  set_requestsIndicator(GuildSettings::RequestsIndicatorShown());
  // The guild page's settings button opens the bubble of the guild's settings and leaving.
  if (auto* page = LevelOneParent::Get<GuildsManager>()) {
    // The page's ways are copied and only the settings entry is replaced, which leaves its other
    // entries as they were when the set is handed back.
    GuildsManager::Ways ways = page->ways();
    ways.settings = {this, [this](const QRectF& button) {
                       ShowTooltipForGuildSetting(button, false, true, -55, 55);
                     }};
    page->SetWays(std::move(ways));
  }
}

// hasLTR lets Arabic mirror the side; without it the side is the same in each language. The guild
// page passes false, true, -55, 55: outside Arabic that gives right with -55, in Arabic left with
// 55.
OverAllUIManager::Side OverAllUIManager::SideOf(bool isOnLeftWithEn, bool hasLTR, bool arabic,
                                                double toLeftOffset, double toRightOffset) {
  const bool left = hasLTR && arabic ? !isOnLeftWithEn : isOnLeftWithEn;
  // The arrow stands on the side facing the anchor, and the bubble keeps clear of it.
  return {left, left ? toRightOffset : toLeftOffset};
}

// The guild's leader gets neither button, and anyone else exactly one of the two.
OverAllUIManager::MuteButtons OverAllUIManager::MuteButtonsFor(const QString& userId) {
  const auto members = Members();
  if (members && members->LeaderId == userId) return {false, false};
  if (members && !members->MutedPlayers.empty()) {
    const bool muted = members->MutedPlayers.contains(userId);
    return {!muted, muted};
  }
  // With no member list, or with nobody muted, muting is what can be offered.
  return {true, false};
}

// An empty result means there is nothing to celebrate, and the caller then stores the level and
// guild as the new starting point.
std::optional<int> OverAllUIManager::RiseFrom(std::optional<int> storedLevel,
                                              std::optional<QString> storedGuild,
                                              const QString& guildId, int level) {
  if (!storedLevel || !storedGuild || *storedGuild != guildId) return std::nullopt;
  // A guild that has come down a level is not celebrated for it.
  if (level <= *storedLevel) return std::nullopt;
  // Only the last step is celebrated: a guild stored at 4 and now at 7 goes from 6 to 7, not from
  // 4.
  return level - 1;
}

// Call this after changing any of the three flags. Closing one part leaves the overlay up while
// another is still open.
void OverAllUIManager::SetHolder() {
  const bool any = tooltipShown() || levelUpShown() || exchangeInfoShown();
  if (any) BringToFront();
  set_shown(any);
}

void OverAllUIManager::ResetTooltip(const QRectF& rect, bool isOnLeftWithEn, bool hasLTR,
                                    double toLeftOffset, double toRightOffset) {
  // The same bubble serves chat, settings and members, so buttons left on by the last use must go
  // off before the caller turns on its own.
  for (auto shown : {&OverAllUIManager::set_promoteShown, &OverAllUIManager::set_kickShown,
                     &OverAllUIManager::set_settingsShown, &OverAllUIManager::set_leaveShown,
                     &OverAllUIManager::set_muteShown, &OverAllUIManager::set_unmuteShown,
                     &OverAllUIManager::set_pinShown, &OverAllUIManager::set_unpinShown,
                     &OverAllUIManager::set_reportShown}) {
    (this->*shown)(false);
  }
  // Actions of the previous bubble are dropped with their captured data, so a name the new bubble
  // does not fill does nothing. Clearing member_ likewise makes MemberCall return at once until a
  // member's bubble sets it again.
  actions_.clear();
  member_.reset();
  const Side side =
      SideOf(isOnLeftWithEn, hasLTR, Language::IsArabic(), toLeftOffset, toRightOffset);
  set_left(side.left);
  set_at(rect.center());
  set_offset(side.offset);
  set_tooltipShown(true);
  SetHolder();
  // Opening a bubble over an open one keeps the handler already registered, so one back press
  // closes it and no second handler is left behind.
  if (!backTicket_) {
    backTicket_ = BackManager::RegisterBack(Bind([this] {
      // The back press has taken the handler away already.
      backTicket_.reset();
      HideGuildActionTooltip();
    }));
  }
}

// Both Tap and the back handler come through here. On a back press the ticket is already empty, so
// nothing is unregistered twice; after a tap it is emptied here, which lets the next ResetTooltip
// register again.
void OverAllUIManager::HideGuildActionTooltip() {
  // A tap that closes the bubble takes its back handler with it, or a later back press would
  // close nothing and be lost.
  if (backTicket_) BackManager::Unregister(*std::exchange(backTicket_, std::nullopt));
  set_tooltipShown(false);
  SetHolder();
}

void OverAllUIManager::Tap(const QString& action) {
  const auto found = actions_.find(action);
  // The function is copied out of the map, so it stays alive even if running it opens another
  // bubble and clears actions_. An unknown name gives an empty function, and the tap just closes
  // the bubble.
  const std::function<void()> act = found == actions_.end() ? nullptr : found->second;
  HideGuildActionTooltip();
  if (act) act();
}

void OverAllUIManager::ShowMuteButtons(const QString& userId) {
  const MuteButtons buttons = MuteButtonsFor(userId);
  set_muteShown(buttons.mute);
  set_unmuteShown(buttons.unmute);
}

void OverAllUIManager::ShowTooltipForChatMessage(const QRectF& rect, bool isOnLeftWithEn,
                                                 bool hasLTR, double toLeftOffset,
                                                 double toRightOffset,
                                                 const NewThreadMessage& message,
                                                 std::function<void()> reportCallback) {
  ResetTooltip(rect, isOnLeftWithEn, hasLTR, toLeftOffset, toRightOffset);
  // The flag as passed decides, before any mirroring for Arabic, so the language does not change
  // whether reporting is offered.
  set_reportShown(!isOnLeftWithEn);
  ShowMuteButtons(message.UserId);
  const GuildManager* guild = GuildManager::InstanceIfAny();
  const auto pinned = guild ? guild->PinnedGuildMessage() : nullptr;
  // With no manager or no pinned message this is false and pinning is offered; the same holds when
  // a different message is pinned.
  const bool isPinned = pinned && pinned->MessageId == message.MessageId;
  set_pinShown(!isPinned);
  set_unpinShown(isPinned);

  // The closures below copy the guild id and the message, because the references passed in may be
  // gone by the time of the tap.
  const QString guildId = GuildId();
  // An empty callback may be stored too, since Tap tests the function before running it.
  actions_["report"] = std::move(reportCallback);
  actions_["pin"] = [=] {
    // The veil goes up when the action runs, not when the bubble is built. The same callback is
    // passed twice, so either outcome takes it away.
    const VoidCallback done = Veiled();
    PelmoraCloudMethods::PinMessage(guildId, message, done, done);
  };
  actions_["unpin"] = [=] {
    const VoidCallback done = Veiled();
    PelmoraCloudMethods::UnpinMessage(guildId, done, done);
  };
  actions_["mute"] = [=] {
    const VoidCallback done = Veiled();
    PelmoraCloudMethods::MuteGuildPlayer(guildId, message.DisplayName, message.AvatarUrl,
                                         message.UserId, done, done);
  };
  actions_["unmute"] = [=] {
    const VoidCallback done = Veiled();
    PelmoraCloudMethods::UnmuteGuildPlayer(guildId, message.DisplayName, message.AvatarUrl,
                                           message.UserId, done, done);
  };
}

void OverAllUIManager::ShowTooltipForGuildSetting(const QRectF& rect, bool isOnLeftWithEn,
                                                  bool hasLTR, double toLeftOffset,
                                                  double toRightOffset) {
  ResetTooltip(rect, isOnLeftWithEn, hasLTR, toLeftOffset, toRightOffset);
  // The button needs both a leader and a registered opener. The opener is static and can change
  // while the bubble is open, so the action tests it again.
  set_settingsShown(IsLeader() && bool(OpenGuildSettings));
  set_leaveShown(true);
  actions_["settings"] = [] {
    if (OpenGuildSettings) OpenGuildSettings();
  };
  actions_["leave"] = [this] { AskToLeave(); };
}

// A leader of two or more members gets only a notice and cannot go on. Otherwise leaving waits for
// a confirmation.
void OverAllUIManager::AskToLeave() {
  const GuildManager* guild = GuildManager::InstanceIfAny();
  const auto profile = guild ? guild->MyGuildData() : nullptr;
  const int count = profile ? profile->PlayerCount : 0;
  if (IsLeader() && count >= 2) {
    GenericPopUp::Notice(Translation::Get("Warning"), Translation::GetRaw("Leader-Can-Not-Leave"))
        .Show();
    return;
  }
  // A leader who gets past the check above is treated as the last member, which picks the message
  // and is passed on to the request.
  const bool last = IsLeader();
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Warning"))
      .SetMessage(Translation::GetRaw(last ? "Leader-Is-Last-Member" : "Guild-Leave"))
      .SetType(ButtonType::TwoButtonsRedAccept)
      .OnSubmit(Translation::Get("Leave-Guild"), Bind([this, last] { Leave(last); }))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void OverAllUIManager::Leave(bool isLastMember) {
  // Set before the request goes out, so it already holds when an answer arrives.
  GameStatics::IsLeaveGuildButtonClick = true;
  const VoidCallback done = Veiled();
  const UserMiniProfile me = Me();
  PelmoraCloudMethods::LeaveGuild(GuildId(), me.DisplayName, me.AvatarUrl, done, done,
                                  isLastMember);
}

void OverAllUIManager::ShowTooltipForGuildPlayer(const QRectF& rect, bool isOnLeftWithEn,
                                                 bool hasLTR, double toLeftOffset,
                                                 double toRightOffset,
                                                 const PlayerMiniProfile& miniProfile) {
  ResetTooltip(rect, isOnLeftWithEn, hasLTR, toLeftOffset, toRightOffset);
  // Kept as a copy, because MemberCall reads it at the tap, after this method's reference may have
  // ended.
  member_ = miniProfile;
  set_promoteShown(true);
  set_kickShown(true);
  ShowMuteButtons(miniProfile.UserId);
  for (const QString action : {"promote", "kick", "mute", "unmute"}) {
    // Each closure holds its own copy of the name, so the four buttons share one method and still
    // act differently.
    actions_[action] = [this, action] { MemberCall(action); };
  }
}

void OverAllUIManager::MemberCall(const QString& action) {
  if (!member_) return;
  // The confirmation can outlive the bubble, and opening another one resets member_. This local
  // copy, captured by the closures, keeps the request on the member the question was about.
  const PlayerMiniProfile member = *member_;
  const QString guild = GuildId();
  // The four requests take the same arguments, so one generic lambda serves them. It raises the
  // veil itself, which for promoting and kicking happens only after the player has confirmed.
  const auto call = [=](auto function) {
    const VoidCallback done = Veiled();
    function(guild, member.DisplayName, member.AvatarUrl, member.UserId, done, done);
  };
  const auto confirm = [this](const char* message, ButtonType type, const char* submit,
                              std::function<void()> then) {
    GenericPopUp::SimpleMessagePopUp()
        .SetTitle(Translation::Get("Warning"))
        .SetMessage(Translation::GetRaw(message))
        .SetType(type)
        .OnSubmit(Translation::Get(submit), Bind(std::move(then)))
        .OnCancel(Translation::Get("Cancel"))
        .Show();
  };
  if (action == "promote") {
    confirm("Promote-To-Leader-Message", ButtonType::TwoButtons, "Submit",
            [=] { call(PelmoraCloudMethods::PromoteGuildPlayer); });
  } else if (action == "kick") {
    confirm("Guild-Kick", ButtonType::TwoButtonsRedAccept, "Kick-From-Guild",
            [=] { call(PelmoraCloudMethods::KickFromGuild); });
  } else if (action == "mute") {
    // Muting and unmuting go out at once, without a confirmation.
    call(PelmoraCloudMethods::MuteGuildPlayer);
  } else if (action == "unmute") {
    call(PelmoraCloudMethods::UnmuteGuildPlayer);
  }
}

void OverAllUIManager::ShowGuildLevelUpAnimation(const GuildProfileData& guild) {
  ShowGuildLevelUpAnimation(guild.Id, guild.Level(), GuildManager::GuildAllData());
}

// The first sight of a guild is silent: it is only stored, and later levels are measured against
// it. The guild id needs storing only on that silent path, since a rise requires the stored guild
// to match already.
void OverAllUIManager::ShowGuildLevelUpAnimation(const QString& guildId, int level,
                                                 const GuildUnlockables& bands) {
  // A check while the celebration runs would start it over and raise the back lock twice.
  if (celebrating_ || guildId.isEmpty() || GuildId().isEmpty() || !Members()) return;
  // Testing for the key keeps a value never stored apart from a stored one, which RiseFrom treats
  // differently.
  const auto stored = [](const char* key) { return StoredSettings::HasKey(key); };
  const std::optional<int> storedLevel =
      stored(kLastGuildLevel) ? std::optional(StoredSettings::GetInt(kLastGuildLevel))
                              : std::nullopt;
  const std::optional<QString> storedGuild =
      stored(kLastGuildId) ? std::optional(StoredSettings::GetString(kLastGuildId)) : std::nullopt;
  const std::optional<int> from = RiseFrom(storedLevel, storedGuild, guildId, level);
  if (!from) {
    // A lower level is stored as well, so a guild that falls from 5 to 4 and climbs back is
    // celebrated again from 4 to 5.
    StoredSettings::SetInt(kLastGuildLevel, level);
    StoredSettings::SetString(kLastGuildId, guildId);
    return;
  }
  Celebrate(*from, level, bands);
}

void OverAllUIManager::Celebrate(int previous, int level, const GuildUnlockables& bands) {
  celebrating_ = true;
  // Without band data both pointers stay null and the band counts as unchanged. They point to data
  // reached through bands, so the delayed steps below do not capture them.
  const bool banded = !bands.LevelsData.empty();
  const GuildLevelData* before = banded ? &bands.GetLevelDataByLevel(previous) : nullptr;
  const GuildLevelData* now = banded ? &bands.GetLevelDataByLevel(level) : nullptr;
  // The overlay is reused, so the item and button from an earlier celebration are put back to
  // their hidden start.
  set_itemShown(false);
  set_hideButtonScale(0);
  set_levelTitle(Language::Pick(QString("Guild Level %1!").arg(level),
                                QString::fromUtf8("مستوى الديوانية %1!").arg(level)));
  set_previousLevel(previous);
  set_newLevel(level);
  // Bands are told apart by their first level: if one starts at 5 and the next at 10, going from 9
  // to 10 changes the band and from 6 to 7 does not.
  set_bandChanged(before && now && before->startLevel != now->startLevel);
  const auto guild = GuildManager::Instance()->MyGuildData();
  set_emblemUrl(guild ? guild->AvatarUrl : QString());
  set_emblemGuildId(GuildId());
  // Held until HideGuildLevelUp releases it, so the lock spans the whole celebration.
  celebrationLock_ = BackManager::Lock("OverAllUIManager");
  set_levelUpShown(true);
  SetHolder();
  const QString guildId = GuildId();
  // The level is stored only when the item appears. If the app ends before that, the old level
  // remains and the next check celebrates the rise again.
  After(kItemAfter, [this, level] {
    set_itemShown(true);
    StoredSettings::SetInt(kLastGuildLevel, level);
  });
  // The button starts growing at 1 + 2 = 3 and takes taps at 3.5, once the tween has completed.
  After(kItemAfter + kHideButtonAfter, [this, guildId, level] {
    Tween::To(hideButtonScale_property(), 1, kHideButtonGrows).OnComplete([this] {
      set_hideReady(true);
    });
    // Only a leader's client logs the event, so other members who see the same rise add no
    // duplicates.
    if (IsLeader()) {
      OnlineManager::LogEvent("Guild_Levelup", {{"GuildID", guildId}, {"level", level}});
    }
  });
}

void OverAllUIManager::HideGuildLevelUp() {
  // The button takes taps once it has grown in full.
  if (!levelUpShown() || !hideReady()) return;
  // Cleared so that the next celebration starts with a button that ignores taps. Clearing
  // celebrating_ below lets a later level check through again.
  set_hideReady(false);
  celebrationLock_.Release();
  celebrating_ = false;
  set_levelUpShown(false);
  SetHolder();
}

void OverAllUIManager::ShowExchangeInfo() {
  // A second request while the sheet is open is ignored, so the lock is taken once for each
  // opening. It is separate from the celebration's lock, so closing one part does not free the
  // other's.
  if (exchangeInfoShown()) return;
  exchangeLock_ = BackManager::Lock("OverAllUIManager");
  const QSizeF canvas = Device::Get().canvas();
  // The limit is a height of 1.8 widths: 1080 by 2400 is about 2.2 and takes the phone layout,
  // 1536 by 2048 is about 1.3 and takes the wider one.
  set_exchangeInfoMobile(IsExchangeInfoMobile(canvas));
  set_exchangeInfoShown(true);
  SetHolder();
}

void OverAllUIManager::HideExchangeInfo() {
  // Does nothing when the sheet is closed, so the release pairs with the lock taken on opening.
  if (!exchangeInfoShown()) return;
  exchangeLock_.Release();
  set_exchangeInfoShown(false);
  SetHolder();
}
