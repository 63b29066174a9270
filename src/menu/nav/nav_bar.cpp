/*
 * Runs the menu's bar and switches between the pages behind its tabs. Tabs are found by position,
 * and currentIndex_ says which page is on. Events from opening and closing sections slide the bar
 * away and back, turn the menu button into a back button and switch the current page off while it
 * is covered. Other parts of the menu reach the bar through the hooks set in the constructor.
 */
#include "menu/nav/nav_bar.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "engine/stored_settings.h"
#include "engine/tween.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "menu/locks/features.h"

namespace {

constexpr double kTopBarDelay = 0.5;
constexpr double kShowSeconds = 0.15;
constexpr double kHideSeconds = 0.1;
constexpr double kFadeSeconds = 0.1;
constexpr double kIconSeconds = 0.15;
constexpr auto kSeenExchangeKey = "CurrentSavedExchangeDate";

}  // namespace

NavBar::NavBar()
    : Screen(Layer::Hud),
      topBar_(Add<TopBar>()),
      toggles_(new ObjectList(this)),
      locks_(Add<UnlockManager>()) {
  // Each hook looks up the bar when it is called instead of capturing this one, so it does nothing
  // while there is no bar.
  MenuLinks::OpenStore = [] {
    if (NavBar* bar = Instance()) bar->GoToStore();
  };
  MenuLinks::OpenExchange = [] {
    if (NavBar* bar = Instance()) bar->Tab(Exchange)->OnClick();
  };
  MenuLinks::SetCurrenciesShown = [](bool shown) {
    if (NavBar* bar = Instance()) shown ? bar->ShowCurrencies() : bar->HideCurrencies();
  };
  MenuLinks::SetCoinsTappable = [](bool tappable) {
    if (NavBar* bar = Instance()) bar->topBar()->set_coinsInteractable(tappable);
  };
}

// A tab's index is the number of tabs added before it, so the order of the calls must match
// constants such as Home and Exchange.
void NavBar::AddTab(const QString& name, const QString& icon, Screen* page, UnlockData::Kind lock) {
  auto* tab = new OptionsToggle(this, toggles_->count(), page);
  tab->set_name(name);
  tab->set_icon(icon);
  // Own here means that the tab has no lock at all.
  if (lock != UnlockData::Own) tab->set_lock(locks_->AddLock(lock));
  page->KeepViewWhileOff();
  page->SetActive(tab->Index == currentIndex_);
  toggles_->Append(tab);
}

void NavBar::OnCreate() {
  BackManager::BackInMenu.Subscribe(this, [this] { OnBack(); });
  PanelEvents::SectionOpening.Subscribe(this, [this] {
    Hide(/*instant=*/false);
    SetUseBack(true);
  });
  // The page goes off only once the section has opened, so it stays active during the opening. On
  // closing it comes back at the start, before the section is gone.
  PanelEvents::SectionOpened.Subscribe(this, [this] { SetPageActive(false); });
  PanelEvents::SectionClosing.Subscribe(this, [this] {
    Show(/*instant=*/false);
    SetUseBack(false);
    SetPageActive(true);
  });
}

void NavBar::OnStart() {
  UpdateToggles();
  After(kTopBarDelay, [this] { topBar_->Init(); });
  MarkNewExchange();
}

// Marks the exchange tab once per season, using the season's start date as its identity. The
// stored date is compared as text.
void NavBar::MarkNewExchange() {
  const auto catalogue = MenuCatalogue();
  if (!RemoteValues::EnableOnboarding || IsLockedUntil(catalogue->UnlockLevels.Exchange)) return;
  const QString season = QString::number(catalogue->ExchangeData.StartDate.value);
  if (StoredSettings::GetString(kSeenExchangeKey, "0") == season) return;
  // Checked before the date is stored, so a season that is not active yet can still be marked
  // later.
  if (!catalogue->ExchangeData.IsActive()) return;
  StoredSettings::SetString(kSeenExchangeKey, season);
  Tab(Exchange)->set_indicator(true);
}

// The index changes first, so SetPageActive already acts on the new page while `old` still refers
// to the previous tab. The new page is switched on before the old one goes off. Choosing the
// current tab again skips the switch, but still raises onPanelClose and, for Home and Leaderboard,
// HappyTabShown.
void NavBar::SetCurrentIndex(int index) {
  if (!Tab(index)) return;
  OptionsToggle* old = Tab(std::exchange(currentIndex_, index));
  if (old->Index != index) SetPageActive(true);
  old->onPanelClose.Raise();
  if (old->Index != index) {
    if (AudioMobManager* audio = AudioMobManager::Instance()) audio->PlaySkippableAdOnPageSwitch();
    UpdateToggles();
    if (old->Panel) old->Panel->SetActive(false);
    canPress = true;
  }
  if (index == Home || index == Leaderboard) HappyTabShown.Raise();
}

void NavBar::UpdateToggles() {
  for (int index = 0; index < toggles_->count(); ++index) {
    index == currentIndex_ ? Tab(index)->Select() : Tab(index)->Deselect();
  }
}

void NavBar::SetPageActive(bool active) {
  if (Screen* page = Tab(currentIndex_)->Panel) page->SetActive(active);
}

void NavBar::OnBack() {
  if (currentIndex_ == Home) return BackManager::ConfirmQuit();
  Tab(Home)->OnClick();
  SetCurrentIndex(Home);
}

void NavBar::PressMenuButton() {
  // Back comes first, so an open section can be left even while the bar is dimmed.
  if (useBack()) return BackManager::Back();
  // The first match's guidance keeps the menu closed.
  if (dimmed()) {
    return FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Home-Menu-Locked"));
  }
  SideMenuWanted.Raise();
}

void NavBar::SetUseBack(bool use) {
  set_useBack(use);
  // The flag serves as the target alpha: true fades the icon to 1, false to 0.
  Tween::To(backIconAlpha_property(), use, kIconSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

void NavBar::Show(bool instant) { Move(/*in=*/true, instant, kShowSeconds); }

void NavBar::Hide(bool instant) { Move(/*in=*/false, instant, kHideSeconds); }

// `in` is also a number, 1 for shown and 0 for hidden, and serves as the end value of both
// properties. An instant move sets the end state directly.
void NavBar::Move(bool in, bool instant, double slideSeconds) {
  // Running tweens are stopped first, or an unfinished hide would fight with a new show over the
  // same properties.
  Tween::Kill(slide_property());
  Tween::Kill(alpha_property());
  // An animated move starts at the opposite end of the slide, wherever the bar was before.
  set_slide(instant ? in : !in);
  // Alpha starts at 1 both ways, so showing only slides, while hiding slides and fades.
  set_alpha(instant ? in : 1);
  if (instant) return set_interactable(in);
  Tween::To(slide_property(), in, slideSeconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  // Taps follow the fade, not the slide: a bar being shown reacts after 0.1 seconds, though it
  // slides for 0.15.
  Tween::To(alpha_property(), in, kFadeSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
      .OnComplete([=, this] { set_interactable(in); });
}
