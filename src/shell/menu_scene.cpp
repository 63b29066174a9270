/*
 * Assembles the menu. It registers the mini-games' types by path, hangs pages, sections and popups
 * under three level parents, and puts the managers that work across them on the root. Pages become
 * tabs of the bar, and sections start inactive. The guild page reaches its popups and sections
 * through callbacks, because those are added after the page and can be sought only once a callback
 * runs.
 */
#include "account/screens/linked_accounts_popup.h"
#include "app/audio_manager.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/preview/items_preview.h"
#include "economy/redeem/redeem_panel.h"
#include "economy/rewarded_gifts/rewarded_gifts.h"
#include "engine/component.h"
#include "framework/panels/level_parents.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "menu/events/event_leaderboard.h"
#include "menu/events/event_registration_panel.h"
#include "menu/events/events_panel.h"
#include "menu/home/home_panel.h"
#include "menu/leaderboards/leaderboard_panel.h"
#include "menu/nav/nav_bar.h"
#include "menu/news/remote_messages.h"
#include "menu/rate_us/rate_us_popup.h"
#include "menu/season_pass/season_pass_manager.h"
#include "menu/season_pass/season_pass_news_popup.h"
#include "menu/side/guild_notices.h"
#include "menu/side/notification_manager.h"
#include "menu/side/sidebar_menu.h"
#include "minigames/football/game_manager.h"
#include "minigames/football/mini_game_panel.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_templates.h"
#include "minigames/moonshot/game_manager.h"
#include "minigames/moonshot/mini_game_panel.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "minigames/spin_wheel/spin_the_weel_mini_game_panel.h"
#include "minigames/webview/web_view_manager.h"
#include "minigames/webview/web_view_mini_game_panel.h"
#include "room/friendly/friendly_lobby.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "room/invites/game_invites_handler.h"
#include "room/invites/invite_friend_panel.h"
#include "room/invites/invite_popups.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "shell/scene_builders.h"
#include "social/blocks/block_list.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/chat/older/new_chat_ui.h"
#include "social/chat/threads/chat_thread_ui.h"
#include "social/chat/threads/threads_developer_entry.h"
#include "social/contact/contact_us_form.h"
#include "social/friend_list/friend_list_section.h"
#include "social/friend_list/friends_tab.h"
#include "social/friends/friend_requests_manager.h"
#include "social/game_invites/game_invites.h"
#include "social/gifts/gifting_system.h"
#include "social/guilds/browse/guild_browser.h"
#include "social/guilds/browse/guild_filter_popup.h"
#include "social/guilds/create/guild_creation_popup.h"
#include "social/guilds/guild_mini_profile.h"
#include "social/guilds/invites/guild_friends_invite_popup.h"
#include "social/guilds/members/guild_members_panel.h"
#include "social/guilds/missions/guild_missions.h"
#include "social/guilds/notices/welcome_to_guild.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/guilds/tab/guilds_manager.h"
#include "social/mail/admin_messages_panel.h"
#include "social/mail/system_mail_popup.h"
#include "social/mini_profile/mini_profile.h"
#include "social/overlay/over_all_ui_manager.h"
#include "social/profile/profile_panel.h"
#include "social/received_gifts/receive_gifts_panel.h"
#include "social/support/help_centre_panel.h"
#include "social/support/helpshift_manager.h"
#include "social/support/local_support_kit.h"
#include "social/support/support_conversation_panel.h"
#include "store/exchange/exchange_panel.h"
#include "store/no_ads/no_ads_bundle_purchace.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/offers_popup.h"
#include "store/older/in_store_panel.h"
#include "store/older/store_panel.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/publisher/sorvane_plus_redeem_popup.h"
#include "store/season_pass/season_pass_purchase.h"
#include "store/tab/store_panel_new.h"

namespace {

// The guild page's browser and missions, and its form to found or change a guild.
void AddGuildPages(GuildsManager& guilds) {
  guilds.InstallBrowsePage(guilds.Add<GuildBrowser>());
  guilds.InstallMissionsPage(guilds.Add<GuildMissions>());
  // One form serves both founding and changing a guild: form(true) gives the callback that opens
  // it with create set, form(false) the one that opens it for a change. The popup is looked up
  // inside the callback, since AddPopups adds it only after the pages stand; a lookup made here
  // would come too early.
  const auto form = [&guilds](bool create) {
    return guilds.Bind([create] { LevelThreeParent::Get<GuildCreationPopup>()->Open(create); });
  };
  // The settings callback ignores the rectangle it is passed. The welcome one moves its Hold on to
  // WelcomeToGuild, so nothing here may use the turn after that call.
  guilds.SetWays(
      {.create = form(true),
       .update = form(false),
       .invite = guilds.Bind([] { GuildFriendsInvitePopup::ShowInvites(); }),
       .members = guilds.Bind([] { GuildMembersPanel::Open(); }),
       .settings = guilds.Bind([](const QRectF&) { GuildSettings::Open(); }),
       .welcome = guilds.Bind([](Hold turn) { WelcomeToGuild::Welcome(std::move(turn)); })});
  // The leader's bubbles: the settings one leads to the settings, a member's to the member's acts.
  OverAllUIManager::OpenGuildSettings = guilds.Bind([] { GuildSettings::Open(); });
  GuildMemberElement::ActionsAsked.Subscribe(
      &guilds, [](const QRectF& button, const PlayerMiniProfile& member) {
        // The overlay is added to the root after the pages, so it is fetched when the event comes
        // and not when subscribing. With no overlay standing, the request is dropped and no bubble
        // shows.
        if (auto* overlay = OverAllUIManager::Instance())
          overlay->ShowTooltipForGuildPlayer(button, false, true, -55, 55, member);
      });
}

// What the app ships of each mini-game, by the paths that its records name.
void RegisterMiniGames() {
  using Pelmora::MiniGames::MiniGameTemplates;
  // The four games share one button type and one popup type, and only the path differs: the id
  // moonshot registers minigames/moonshot/button and minigames/moonshot/popup. A further game
  // needs its id here as well as its own panel line below.
  for (const QString id : {"spin-wheel", "moonshot", "football", "webview"}) {
    MiniGameTemplates::Register<MiniGameButtonElement>("minigames/" + id + "/button");
    MiniGameTemplates::Register<MiniGamePopupElement>("minigames/" + id + "/popup");
  }
  // Spin wheel and webview register just a panel, while moonshot and football add a game manager
  // from their own namespaces. The paths must match those in the records letter for letter, since
  // the path is what ties a record to its type.
  MiniGameTemplates::Register<SpinTheWeelMiniGamePanel>("minigames/spin-wheel/panel");
  MiniGameTemplates::Register<WebViewMiniGamePanel>("minigames/webview/panel");
  MiniGameTemplates::Register<moonshot::MiniGamePanel>("minigames/moonshot/panel");
  MiniGameTemplates::Register<moonshot::GameManager>("minigames/moonshot/game");
  MiniGameTemplates::Register<football::MiniGamePanel>("minigames/football/panel");
  MiniGameTemplates::Register<football::GameManager>("minigames/football/game");
}

// Makes each page and hands it to the bar in turn, so the bar receives the tabs in the order
// Guilds, Leaderboard, Exchange, Store, Home. Leaderboard, Exchange and Store also name an unlock
// entry; Guilds and Home pass none. The guild page gets its inner pages before its tab is added.
void AddPages(Component& pages, NavBar& bar) {
  auto* guilds = pages.Add<GuildsManager>();
  AddGuildPages(*guilds);
  guilds->InstallChatPage(guilds->Add<GuildChatUISystem>());
  bar.AddTab("Guilds", "guild", guilds);
  bar.AddTab("Leaderboard", "ranking", pages.Add<LeaderboardPanel>(), UnlockData::Leaderboard);
  bar.AddTab("Exchange", "exchange", pages.Add<ExchangePanel>(), UnlockData::Exchange);
  bar.AddTab("Store", "store", pages.Add<StorePanelNew>(), UnlockData::Store);
  bar.AddTab("Home", "home", pages.Add<HomePanel>());
}

// Sections are added inactive, unlike the pages and popups, so that none is open when the menu
// comes up. A new section belongs here with AddInactive too.
void AddSections(Component& sections) {
  // The way into a match: ready by the time the player taps play.
  sections.AddInactive<CompetitiveLobby>()->MakeViewAhead();
  sections.AddInactive<QuickModeLobby>();
  sections.AddInactive<FriendlyLobby>();
  // The earlier layout of the store, which no button of this menu opens.
  sections.AddInactive<StorePanel>();
  sections.AddInactive<InStorePanel>();
  sections.AddInactive<ProfilePanel>();
  sections.AddInactive<FriendsTab>();
  sections.AddInactive<NewChatUISystem>();
  // The earlier public chat, which no button of this menu opens.
  sections.AddInactive<NewChatUI>();
  // The threads chat, which only the developer entry opens.
  sections.AddInactive<ChatThreadUi>();
  sections.AddInactive<ChatThreadPanel>();
  sections.AddInactive<SeasonPassManager>();
  sections.AddInactive<EventsPanel>();
  sections.AddInactive<MiniGamesPanel>();
  sections.AddInactive<DailyGiftPanel>();
  sections.AddInactive<BattlePassManager>();
  sections.AddInactive<GuildSettings>();
  sections.AddInactive<GuildMembersPanel>();
}

// Popups are added with plain Add, so they have to stay closed by themselves until asked for:
// BlockList, for one, fetches in OnStart but opens only in Show. The guild page finds
// GuildCreationPopup by its type through this level's parent, so that popup has to stay under it.
void AddPopups(Component& popups) {
  popups.Add<LinkedAccountsPopup>();
  popups.Add<WaitingForPlayersPanel>();
  popups.Add<GameInvitePanel>();
  popups.Add<FriendlyInvitePop>();
  popups.Add<InviteFriendPanel>();
  popups.Add<FriendlyRoomOptionsPanel>();
  popups.Add<RemoteMessages>();
  popups.Add<ItemsPreview>();
  popups.Add<GenericBuyPopup>();
  popups.Add<OffersPopup>();
  popups.Add<OffersPanel>();
  popups.Add<OutOfGoldPanel>();
  popups.Add<NoAdsBundlePurchace>();
  popups.Add<SeasonPassPurchase>();
  popups.Add<SeasonPassNewsPopup>();
  popups.Add<SystemMailPopup>();
  popups.Add<BlockList>();
  popups.Add<MiniProfile>();
  popups.Add<GuildMiniProfile>();
  popups.Add<GuildFriendsInvitePopup>();
  popups.Add<WelcomeToGuild>();
  popups.Add<ContactUsForm>();
  popups.Add<AdminMessagesPanel>();
  popups.Add<RedeemPanel>();
  popups.Add<SorvanePlusRedeemPopup>();
  popups.Add<SevenDaysLoginPopup>();
  popups.Add<RateUsPopup>();
  popups.Add<RewardedGifts>();
  popups.Add<ReceiveGiftsPanel>();
  popups.Add<HelpCentrePanel>();
  popups.Add<SupportConversationPanel>();
  popups.Add<EventRegistrationPanel>();
  popups.Add<EventLeaderboard>();
  popups.Add<GuildFilterPopup>();
  popups.Add<GuildCreationPopup>();
  popups.Add<ThreePanelMiniGamesPopup>();
}

}  // namespace

// The mini-games are registered first, so their paths are known before PelmoraMiniGamesManager is
// added. The bar is made before the pages, which need it for their tabs. The variable gradually
// has to be a named local: it then lasts until this function returns and covers each Add after it,
// where an unnamed one would end on its own line.
void BuildMenuScene(Component& root) {
  RegisterMiniGames();
  // The bar and the home screen would take several frames' time to make in one; they come over
  // the frames in which the loading screen still covers them.
  const Screen::ViewsOverFrames gradually;
  root.Add<GetMusic>();
  NavBar* bar = root.Add<NavBar>();
  AddPages(*root.Add<LevelOneParent>(), *bar);
  AddSections(*root.Add<LevelTwoParent>());
  AddPopups(*root.Add<LevelThreeParent>());
  root.Add<SidebarMenu>();
  root.Add<OverAllUIManager>();
  root.Add<NotificationManager>();
  root.Add<GuildNotices>();
  root.Add<FriendRequestsManager>();
  root.Add<FriendListSection>();
  root.Add<GameInvitesHandler>();
  root.Add<PelmoraMiniGamesManager>();
  root.Add<WebViewManager>();
  if (PELMORA_DEVELOPER) root.Add<ThreadsDeveloperEntry>();
  // The signed-in profile has loaded by now, as the support desk needs.
  static LocalSupportKit supportKit;
  // The kit is static because its address is handed on: an ordinary local would be gone once this
  // function returned. It is made on the first building of the menu and used again on later ones.
  // It is set before HelpshiftManager is added, so that a kit is in place by then.
  SupportKit::Set(&supportKit);
  root.Add<HelpshiftManager>();
  // Here rather than on the profile's loading, which a new account's first run never raises.
  GiftingSystem::Instance()->Init();
  GameInvites::Init();
}
