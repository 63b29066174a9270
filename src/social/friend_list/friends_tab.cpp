/*
 * Runs the friends panel and its three pages: it opens on a given tab, keeps the friend count
 * current and moves between pages. OnEnable fills in what may have changed while the panel was
 * hidden and starts the periodic refresh, and OnDisable empties the search. ShowTab and SwitchTabs
 * both set currentTab, the first at once for an opening, the second with a cross-fade.
 */
#include "social/friend_list/friends_tab.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "framework/widgets/animation_curves.h"
#include "social/profile/profile_texts.h"
#include "social/social_links.h"

FriendsTab::FriendsTab()
    : requests_(AddInactive<FriendRequestsSection>()),
      search_(AddInactive<FriendSearch>()),
      friendsPage_(new FadingTab(this)),
      requestsPage_(new FadingTab(this)),
      searchPage_(new FadingTab(this)) {
  requests_->SetActive(true);
  search_->SetActive(true);
  ShowTab(Friends);
  SocialLinks::OpenFriends = [] { Open(); };
}

void FriendsTab::Open(int tab) {
  auto* panel = LevelTwoParent::Get<FriendsTab>();
  if (!panel) return;
  panel->ShowTab(tab);
  panel->Show();
  OnlineManager::LogScreenView("FriendsPanel");
}

// The two perks add up: 12 friends with a base limit of 30 and both perks give 30 + 20 + 20, and
// so "12/70".
QString FriendsTab::CountText(const ProfileStats& stats) {
  int limit = stats.FriendsLimit;
  if (stats.HasSeasonPass()) limit += kLimitPerPerk;
  if (stats.HasNoAdsBundle()) limit += kLimitPerPerk;
  return QString::number(stats.Friends) + "/" + QString::number(limit);
}

void FriendsTab::OnCreate() {
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(
      this, [this] { set_FriendsCount(CountText(PelmoraPlayer::Stats())); });
}

void FriendsTab::OnEnable() {
  set_FriendsCount(CountText(PelmoraPlayer::Stats()));
  const QString id = PelmoraPlayer::MiniProfile().PlayerId;
  search()->set_PlayerId(id.isEmpty() ? QString()
                                      : ProfileTexts::IdLabel(id, Language::IsArabic()));
  requests()->GenerateRequests();
  Start(Tick());
}

void FriendsTab::OnDisable() { search()->Clear(); }

Routine FriendsTab::Tick() {
  while (true) {
    // Looked up afresh in every round, since there may be no friends section at the time. The
    // refresh comes before the wait, so the first one is not 10 seconds late.
    if (FriendListSection* list = friends()) list->RefreshFriendsTab();
    co_await Seconds(kTick);
  }
}

FadingTab* FriendsTab::Page(int index) const {
  switch (index) {
    case Requests:
      return requestsPage();
    case Search:
      return searchPage();
    default:
      return friendsPage();
  }
}

// Without a fade: the page that an opening names is there at once.
void FriendsTab::ShowTab(int index) {
  for (int tab : {Friends, Requests, Search}) {
    // A fade still under way would go on changing the alpha that is set to 1 below.
    Tween::Kill(Page(tab)->alpha_property());
    Page(tab)->set_active(tab == index);
    Page(tab)->set_alpha(1);
  }
  // This must come before currentTab is set, as it asks which tab is being left.
  if (index != Search && currentTab() == Search) search()->Clear();
  set_currentTab(index);
}

void FriendsTab::SwitchTabs(int index) {
  FadingTab* shown = Page(index);
  if (shown->active()) return;
  if (currentTab() == Search) search()->Clear();
  set_currentTab(index);
  shown->set_active(true);
  shown->set_alpha(0);
  Tween::To(shown->alpha_property(), 1, kFade).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  for (int tab : {Friends, Requests, Search}) {
    FadingTab* other = Page(tab);
    if (other == shown || !other->active()) continue;
    // The page that leaves stays active until its fade ends; otherwise it would vanish at once.
    Tween::To(other->alpha_property(), 0, kFade)
        .Easing(PelmorAnimationCurves::STANDARD_EASE_OUT)
        .OnComplete([other] { other->set_active(false); });
  }
}
