/*
 * Drives the side menu: it slides the menu in and out, opens what each row leads to, and keeps the
 * counts and account rows current. Other code reaches the menu through the functions put in
 * MenuLinks, while news, mail and publisher events arrive as subscriptions that set view state.
 * open_ turns false as the slide out begins, but shown stays true until that slide ends. SlideIn
 * and SlideOut also pair up the swipe switch and the back entry, so opening and closing must go
 * through them.
 */
#include "menu/side/sidebar_menu.h"

#include "account/player/pelmora_player.h"
#include "account/publisher/sorvane_plus_wrapper.h"
#include "account/publisher/sorvane_records.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/capture_logs.h"
#include "app/game_statics.h"
#include "app/links.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "economy/redeem/redeem_panel.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "framework/widgets/input/separated_input_field.h"
#include "menu/about/vostrelund_panel.h"
#include "menu/home/training_match.h"
#include "menu/nav/nav_bar.h"
#include "menu/news/remote_messages.h"
#include "menu/rules/rules_panel.h"
#include "menu/settings/settings_page.h"
#include "menu/side/notification_manager.h"
#include "social/mail/admin_messages_panel.h"
#include "social/mail/system_mail_handler.h"
#include "social/mail/system_mail_popup.h"
#include "social/support/helpshift_manager.h"
#include "store/publisher/sorvane_plus_redeem_popup.h"

namespace {

constexpr double kSlideSeconds = 0.25;
constexpr double kExpandSeconds = 0.2;

// Takes the first address that is not empty, or the player name if there is none: addresses "" and
// "b" give "b".
QString AccountLine(const PlayerInfo& info) {
  for (const EmailInfo& email : info.EmailAddresses) {
    if (!email.EmailAddress.isEmpty()) return email.EmailAddress;
  }
  return info.PlayerName;
}

}  // namespace

// pages_ must keep the order of the Page enum, as it is indexed by those values: ShowPage(1) opens
// the RulesPanel.
SidebarMenu::SidebarMenu()
    : Screen(Layer::Section, false),
      notificationElements_(new ObjectList(this)),
      guildElements_(new ObjectList(this)),
      notificationPopUp_(Add<NotificationPopUpElement>()),
      pages_{Add<SettingsPage>(), Add<RulesPanel>(), Add<VostrelundPanel>()} {
  // Tells whether a menu exists, not whether it is slid in. The two links below look the instance
  // up at each call and do nothing when there is none.
  MenuLinks::SideMenuShown = [] { return Instance() != nullptr; };
  MenuLinks::SlideSideMenuOut = [] {
    if (SidebarMenu* menu = Instance()) menu->SlideOut();
  };
  MenuLinks::MarkSupport = [](bool marked) {
    if (SidebarMenu* menu = Instance()) menu->set_contactUsIndicator(marked);
  };
  RemoteMessages::HasNews.Subscribe(this, [this](bool news) { set_hasNews(news); });
  // Opened soon and often, these come ready while the player looks at the home screen.
  MakeViewAhead();
  pages_[Settings]->MakeViewAhead();
}

void SidebarMenu::OnStart() {
  NavBar::SideMenuWanted.Subscribe(this, [this] { OnMenuButton(); });
  // Stands before the early return below, as mail is followed even when Sorvane Plus is not shown.
  FollowMail();
  auto* publisher = SorvanePlusWrapper::Instance();
  const auto catalogue = Catalogue::Current;
  if (!publisher || !catalogue || !catalogue->CanShowSorvanePlus()) return;
  set_sorvanePlusShown(true);
  publisher->OnConnectedCallback.Subscribe(this, [this] { UpdateSorvanePlusUI(); });
  publisher->OnLogoutCallback.Subscribe(this, [this] { UpdateSorvanePlusUI(); });
  publisher->StatusRefreshed.Subscribe(this, [this](bool) { UpdateSorvanePlusUI(); });
  publisher->OnGetInventoryCallback.Subscribe(
      this, [this](const SorvaneConnect::InventoryDTO& inventory) {
        OnSorvanePlusGetInventory(inventory);
      });
  // The publisher may have connected before these subscriptions, so its state is read once here.
  UpdateSorvanePlusUI();
}

void SidebarMenu::OnMenuButton() {
  notificationPopUp()->Hide();
  SlideIn();
  OnlineManager::LogScreenView("BurgerMenu");
}

// Read at each opening, as a guest may have linked an account meanwhile.
void SidebarMenu::UpdateAccount() {
  set_isGuest(Authentication::IsAnonymous());
  set_emailAddress(AccountLine(PelmoraPlayer::LocalPlayer().PlayerInfo));
  set_userId(SeparatedInputField::SeparateString(PelmoraPlayer::MiniProfile().PlayerId));
}

void SidebarMenu::SlideIn() {
  // Tests shown rather than open_, so a call during the slide out is ignored.
  if (shown()) return;
  open_ = true;
  UpdateAccount();
  BringToFront();
  set_shown(true);
  Tween::To(slide_property(), 1, kSlideSeconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  PanelEvents::SwipeAllowed.Raise(false);
  back_ticket_ = BackManager::RegisterBack(Bind([this] { SlideOut(); }));
}

void SidebarMenu::SlideOut() {
  // Lets callers close without asking first: on a menu already closed this returns before the back
  // entry and the swipe switch are touched.
  if (!std::exchange(open_, false)) return;
  // The call toggles, hence the check; closing the list here also marks its notifications read.
  if (listOpen_) ExpandNotificationsList();
  BackManager::Unregister(back_ticket_);
  Tween::To(slide_property(), 0, kSlideSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
      .OnComplete([this] { set_shown(false); });
  VlDebugLogger::General().Log("Side bar slide out");
  PanelEvents::SwipeAllowed.Raise(true);
}

void SidebarMenu::ShowPage(int index) {
  SlideOut();
  // An index outside the list gives null, so the menu closes and no page opens.
  if (SidePage* page = pages_.value(index)) page->Show();
}

void SidebarMenu::ExpandNotificationsList() {
  listOpen_ = !listOpen_;
  Tween turn = Tween::To(expansion_property(), listOpen_, kExpandSeconds)
                   .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  // Notifications count as read once the list has closed, so they keep their state while the
  // player looks at them.
  if (!listOpen_) turn.OnComplete([this] { MarkNotificationsRead(); });
}

void SidebarMenu::MarkNotificationsRead() {
  if (auto* centre = NotificationManager::Instance()) centre->SetNotificationCounter(0);
  for (int i = 0; i < notificationElements()->count(); ++i) {
    notificationElements()->At<NotificationElement>(i)->Disable();
  }
}

void SidebarMenu::ClearAll() {
  for (int i = 0; i < notificationElements()->count(); ++i) {
    notificationElements()->At<NotificationElement>(i)->Delete();
  }
}

void SidebarMenu::ShowNews() {
  SlideOut();
  LevelThreeParent::Get<RemoteMessages>()->Enqueue();
}

void SidebarMenu::StartTraining() {
  GameStatics::ResetValues();
  // Both buttons start a match: the cancel slot carries the Complex choice.
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Game-Mode-Title"))
      .SetMessage(Translation::GetRaw("Game-Mode-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Basic"), Bind([] { TrainingMatch::Start(false); }))
      .OnCancel(Translation::Get("Complex"), Bind([] { TrainingMatch::Start(true); }))
      .Show();
}

void SidebarMenu::ContactUs() {
  if (HelpshiftManager* manager = HelpshiftManager::Instance()) manager->ShowHelpshiftFAQs();
  // Logs go up even if there is no manager to show the FAQs.
  CaptureLogs::UploadLogs();
  SlideOut();
}

void SidebarMenu::ShowMail() {
  SlideOut();
  LevelThreeParent::Get<SystemMailPopup>()->Show();
}

void SidebarMenu::ShowNotices() {
  SlideOut();
  LevelThreeParent::Get<AdminMessagesPanel>()->Show();
}

// The count shows here and on the menu button, so that new mail is seen from the home screen.
void SidebarMenu::FollowMail() {
  const auto show = [this](int unread) {
    set_mailCount(unread);
    if (NavBar* bar = NavBar::Instance()) bar->set_mailCount(unread);
  };
  SystemMailHandler::UnreadCountChanged.Subscribe(this, show);
  AdminMessagesPanel::UnreadCountChanged.Subscribe(this,
                                                   [this](int unread) { set_noticeCount(unread); });
  // Comes after the subscriptions, so a count raised during the set-up is not missed; the call
  // below then shows the current count even if no change was raised.
  SystemMailHandler::InitializeSystemMailHandler();
  show(SystemMailHandler::UnreadCount());
}

void SidebarMenu::ShowLinkedAccounts() {
  SlideOut();
  LevelThreeParent::Get<LinkedAccountsPopup>()->Show();
}

void SidebarMenu::ShowRedeemPanel() {
  // The menu stays open here, unlike for news, mail, notices and linked accounts.
  if (auto* panel = LevelThreeParent::Get<RedeemPanel>()) panel->Show();
}

void SidebarMenu::ToggleSorvanePlus() {
  auto* publisher = SorvanePlusWrapper::Instance();
  // Needs a publisher, which OnStart makes sure of before it sets sorvanePlusShown. The connected
  // state is updated in UpdateSorvanePlusUI, not here.
  publisher->IsConnected ? publisher->Logout() : publisher->Connect();
}

void SidebarMenu::UpdateSorvanePlusUI() {
  set_sorvanePlusConnected(SorvanePlusWrapper::Instance()->IsConnected);
  // A grant that failed after the publisher redeemed its perks needs no connection to retry.
  if (auto* popup = LevelThreeParent::Get<SorvanePlusRedeemPopup>()) popup->ShowKeptGrant();
  // The answer comes through OnGetInventoryCallback to OnSorvanePlusGetInventory.
  if (SorvanePlusWrapper::Instance()->IsConnected) SorvanePlusWrapper::Instance()->GetInventory();
}

void SidebarMenu::OnSorvanePlusGetInventory(const SorvaneConnect::InventoryDTO& inventory) {
  auto* popup = LevelThreeParent::Get<SorvanePlusRedeemPopup>();
  // Each status refresh while connected asks for the inventory again, so an answer may arrive with
  // the popup already up; it is then dropped.
  if (!inventory.items.empty() && popup && !popup->IsShowing()) popup->Show(inventory);
}
