#pragma once

#include "engine/instance.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "menu/nav/options_toggle.h"
#include "menu/nav/top_bar.h"

// The frame of the main menu: the tabs at the bottom, which switch between its pages, and the top
// bar. It makes way for sections, and takes the back presses that nothing else wants.
class NavBar : public Screen, public Instancer<NavBar> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(TopBar, topBar)
  VIEW_PART(ObjectList, toggles)
  // Of the tabs: 0 below the screen, 1 in place.
  VIEW_STATE(double, slide, 1)
  VIEW_STATE(double, alpha, 1)
  VIEW_STATE(bool, interactable, true)
  // Back mode: the side-menu button goes back, and the wallet leads nowhere.
  VIEW_STATE(bool, useBack)
  VIEW_STATE(double, backIconAlpha)
  // No tap reaches the menu.
  VIEW_STATE(bool, blocked)
  // Both bars lie in the dark of the first match's guidance.
  VIEW_STATE(bool, dimmed)
  VIEW_STATE(QStringList, newFeatures)
  // On the side-menu button.
  VIEW_STATE(int, notificationCount)
  VIEW_STATE(int, mailCount)

 public:
  enum Page { Guilds, Leaderboard, Exchange, Store, Home };

  NavBar();

  // In the order of `Page`, while the scene is built. `icon` is a name within icons/.
  void AddTab(const QString& name, const QString& icon, Screen* page,
              UnlockData::Kind lock = UnlockData::Own);
  OptionsToggle* Tab(int index) const { return toggles_->At<OptionsToggle>(index); }

  int CurrentIndex() const { return currentIndex_; }
  // Also the page that is showing already is told that it closes, and counts as entered.
  void SetCurrentIndex(int index);
  void GoToStore() { Tab(Store)->OnClick(); }

  void Show(bool instant);
  void Hide(bool instant);
  void SetUseBack(bool use);
  void ShowCurrencies() { topBar_->set_currencyShown(true); }
  void HideCurrencies() { topBar_->set_currencyShown(false); }

  Q_INVOKABLE void PressMenuButton();

  // False while a page change is under way.
  bool canPress = true;
  static inline Event<> SideMenuWanted;
  // The home or the leaderboard tab came to the front, which counts as a happy event.
  static inline Event<> HappyTabShown;

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateToggles();
  void SetPageActive(bool active);
  void MarkNewExchange();
  void OnBack();
  void Move(bool in, bool instant, double slideSeconds);

  UnlockManager* locks_;
  int currentIndex_ = Home;
};
