/*
 * Drives the guild browser: four privacy lists that page from the server, and a fifth for search
 * results. CurrentFilteredPrivacy names the list that scrolling and refreshing act on. Replies
 * become rows through AddGuildData and AddGuildDatatoList, and ActiveGuileElementsParents then
 * shows the list and recounts its visible rows. startFetching_ holds back scroll-driven requests
 * until shortly after the last reply, while openRequests_ counts the requests on their way and
 * drives the loading sign. The search_ number voids replies to earlier searches.
 */
#include "social/guilds/browse/guild_browser.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/guild_records.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/clock.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "social/guilds/browse/guild_filter_popup.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/tab/guilds_manager.h"

namespace {

// Zero without a catalogue, so no cooldown then holds a refresh back.
double RefreshCooldown() {
  return Catalogue::Current ? Catalogue::Current->GuildData.RefreshCooldown : 0;
}

}  // namespace

GuildBrowser::GuildBrowser() : Screen(Layer::Embedded), searchInputField_(new InputField(this)) {
  // One list per GuildPrivacy value, search included. paging_ has no entry for search, so test
  // IsPrivacyList before indexing it.
  for (ObjectList*& list : lists_) list = new ObjectList(this);
}

void GuildBrowser::OnCreate() {
  GuildManager* guild = GuildManager::Instance();
  const auto takeRequests = [this](const Notifications* notifications) {
    SetPlayerGuildRequests(notifications ? notifications->GuildRequests : PlayerGuildRequests());
  };
  guild->NotificationsChanged.Subscribe(this, takeRequests);
  guild->MainPageUpdated.Subscribe(this, [this](bool) { ReinitGuildsElements(); });
  // The subscription reports later changes; this call takes the notifications that are there
  // already.
  takeRequests(guild->Notifications().get());
  searchInputField()->set_placeholder(Translation::Get("Guild-Search-Placeholder"));
  searchInputField()->set_characterLimit(kLongestSearch);
  searchInputField()->onValueChanged.Subscribe(this,
                                               [this](const QString& typed) { OnTyped(typed); });
  searchInputField()->onSubmit.Subscribe(this, [this](const QString&) { SearchButton(); });
}

void GuildBrowser::OnStart() {
  FetchGuilds(false);
  // The cooldown runs from the start, so a list cannot be refreshed right after the page opens.
  for (Paging& list : paging_) list.refreshThreshold = Clock::Time();
}

// A hidden page runs no routine, so the tail that would end the last request's hold is gone with
// it: without a request on its way nothing holds the next one back.
void GuildBrowser::OnDisable() {
  if (openRequests_ == 0) startFetching_ = false;
}

void GuildBrowser::OpenFilter() {
  auto* popup = LevelThreeParent::Get<GuildFilterPopup>();
  if (!popup) return;
  popup->Show(this);
}

void GuildBrowser::Create() {
  if (auto* page = LevelOneParent::Get<GuildsManager>()) page->Create();
}

void GuildBrowser::SearchButton() {
  const QString text = searchInputField()->text().trimmed();
  if (text.size() >= kSearchLength) {
    Search(text);
    return;
  }
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Short-or-Empty"));
  FeedbackManager::InputFieldWarning(searchInputField());
}

void GuildBrowser::OnTyped(const QString& typed) {
  const QString text = typed.trimmed();
  // Equality, not "at least": the eighth character starts a search by itself, while a ninth waits
  // for the button or submit.
  if (text.size() == kSearchLength) {
    Search(text);
  } else if (text.isEmpty()) {
    // Back to the browsing lists, which page and refresh again.
    ++search_;
    // With search_ raised, a search reply still on its way is ignored and cannot switch the view
    // back to the results.
    CurrentFilteredPrivacy = GuildPrivacy::All;
    ActiveGuileElementsParents(GuildPrivacy::All);
  }
}

void GuildBrowser::ScrollMoved(double y) {
  // One drag gives one decision: EndDrag sets the flag and the first report after it uses it up.
  // At 0.03 the next page is requested, at 0.97 the list is refreshed, and at 0.5 nothing happens
  // until another drag ends.
  if (!didEndDraggingBrowsingScroll_) return;
  if (y <= callFetchThreshold && !startFetching_ && !endFetching()) FetchGuilds(false);
  if (y >= callRefreshThreshold && !startFetching_) RefreshPage();
  didEndDraggingBrowsingScroll_ = false;
}

bool GuildBrowser::endFetching() const {
  // Search results count as finished, so scrolling them asks for no page; the first test also
  // keeps search from indexing paging_.
  return !IsPrivacyList(CurrentFilteredPrivacy) || paging_[int(CurrentFilteredPrivacy)].endFetching;
}

bool GuildBrowser::CanRefreshBrowsingPage() const {
  if (!IsPrivacyList(CurrentFilteredPrivacy)) return false;
  // With a cooldown of 30, a list whose last reply landed at 100 can be refreshed from 130 on.
  // Failed replies restart the wait too.
  return Clock::Time() - paging_[int(CurrentFilteredPrivacy)].refreshThreshold >= RefreshCooldown();
}

void GuildBrowser::FetchGuilds(bool isFilterCall) {
  const GuildPrivacy list =
      IsPrivacyList(CurrentFilteredPrivacy) ? CurrentFilteredPrivacy : GuildPrivacy::All;
  // Set even when the filter shortcut below sends nothing; ActiveGuileElementsParents sees to its
  // release.
  startFetching_ = true;
  if (isFilterCall && List(list)->count() > 0) {
    // Shown as it stands, with its paging where it was.
    ActiveGuileElementsParents(list);
    return;
  }
  set_scrollLoading(true);
  ++openRequests_;
  // The reply fills the list that asked, whichever shows by then.
  PelmoraCloudMethods::FetchGuilds(paging_[int(list)].nextPageKey, NameOf(CurrentFilteredPrivacy),
                                   Bind([this, list](const FetchGuildProfileData& page) {
                                     RequestEnded();
                                     AddGuildData(list, &page);
                                   }),
                                   Bind([this, list] {
                                     RequestEnded();
                                     AddGuildData(list, nullptr);
                                   }));
}

void GuildBrowser::RequestEnded() {
  // Replies call this first, because showing the list may release startFetching_ according to this
  // count. With a page and a search both out, the first reply leaves 1 and the loading sign stays.
  --openRequests_;
  set_scrollLoading(openRequests_ > 0);
}

void GuildBrowser::RefreshPage() {
  if (!IsPrivacyList(CurrentFilteredPrivacy) || !CanRefreshBrowsingPage()) return;
  Paging& paging = paging_[int(CurrentFilteredPrivacy)];
  // An empty key asks for the first page, so it must be cleared before FetchGuilds reads it.
  paging.nextPageKey.clear();
  paging.endFetching = false;
  ClearList(CurrentFilteredPrivacy);
  FetchGuilds(false);
}

void GuildBrowser::ClearList(GuildPrivacy list) {
  ObjectList* rows = List(list);
  while (rows->count()) {
    auto* row = rows->At<GuildElement>(0);
    // Taken out before it is destroyed, so the list does not hold a dead row; index 0 then names
    // the next one.
    rows->Remove(row);
    row->Destroy();
  }
}

void GuildBrowser::Search(const QString& searchText) {
  CurrentFilteredPrivacy = GuildPrivacy::Search;
  set_scrollLoading(true);
  const int search = ++search_;
  ++openRequests_;
  PelmoraCloudMethods::SearchGuilds(searchText,
                                    Bind([this, search](const FetchGuildProfileData& page) {
                                      // Comes before the number check, since an outdated search
                                      // was counted as well and must be taken off.
                                      RequestEnded();
                                      if (search != search_) return;
                                      AddGuildData(GuildPrivacy::Search, &page);
                                    }),
                                    Bind([this, search] {
                                      RequestEnded();
                                      if (search == search_) {
                                        AddGuildData(GuildPrivacy::Search, nullptr);
                                      }
                                    }));
}

void GuildBrowser::AddGuildData(GuildPrivacy list, const FetchGuildProfileData* data) {
  if (list == GuildPrivacy::Search) {
    if (!data) {
      ClearList(list);
      ActiveGuileElementsParents(list);
    } else {
      AddGuildDatatoList(data->Data, list, true);
    }
    return;
  }
  Paging& paging = paging_[int(list)];
  paging.refreshThreshold = Clock::Time();
  if (!data) {
    // Stops scrolling from repeating a failed request; Retry or a refresh lifts it.
    paging.endFetching = true;
    ActiveGuileElementsParents(list);
    // Must follow the call above, which resets failed and recounts. A list that still has visible
    // rows keeps them and shows no failure.
    set_failed(noGuildFound());
    return;
  }
  paging.nextPageKey = data->NextPageKey;
  AddGuildDatatoList(data->Data, list, false);
}

void GuildBrowser::AddGuildDatatoList(const std::vector<GuildProfileData>& newData,
                                      GuildPrivacy list, bool isSearch) {
  ObjectList* rows = List(list);
  // Search results replace the former ones, while a browsing page is appended: rows {A, B} and a
  // page {B, C} give {A, B, C}.
  if (isSearch) ClearList(list);
  for (const GuildProfileData& guild : newData) {
    // An empty key starts the list again from its first page, whose guilds it has already.
    bool known = false;
    for (int i = 0; i < rows->count() && !known; ++i) {
      known = rows->At<GuildElement>(i)->Data().Id == guild.Id;
    }
    if (known) continue;
    auto* row = Add<GuildElement>(this);
    row->Init(&guild);
    rows->Append(row);
  }
  ActiveGuileElementsParents(list);
}

void GuildBrowser::ActiveGuileElementsParents(GuildPrivacy list) {
  // Set before Recount, which counts the rows of the list named here.
  set_shownList(int(list));
  set_failed(false);
  Recount();
  if (activeInHierarchy()) {
    Start(FetchTail());
  } else if (openRequests_ == 0) {
    startFetching_ = false;
  }
}

// The player's own guild and a guild that is gone keep rows that do not count.
void GuildBrowser::Recount() {
  const ObjectList* shownRows = rows();
  int shown = 0;
  for (int i = 0; i < shownRows->count(); ++i) shown += shownRows->At<GuildElement>(i)->shown();
  set_noGuildFound(shown == 0);
}

Routine GuildBrowser::FetchTail() {
  co_await Seconds(kFetchTail);
  // Checked again after the wait: a request sent meanwhile keeps the hold, and its own reply
  // starts another tail.
  if (openRequests_ == 0) startFetching_ = false;
}

void GuildBrowser::RowGone() { Recount(); }

void GuildBrowser::Retry() {
  if (IsPrivacyList(CurrentFilteredPrivacy))
    paging_[int(CurrentFilteredPrivacy)].endFetching = false;
  set_failed(false);
  FetchGuilds(false);
}

void GuildBrowser::ApplyFilter(GuildPrivacy privacy) {
  CurrentFilteredPrivacy = privacy;
  // True shows a list that already has rows without a new request.
  FetchGuilds(true);
}

void GuildBrowser::SetPlayerGuildRequests(const PlayerGuildRequests& requests) {
  // Stored before the redraw, because each row reads its action from these requests.
  playerRequests_ = requests;
  ReinitGuildsElements();
}

void GuildBrowser::ReinitGuildsElements() {
  for (int list = 0; list < int(GuildPrivacy::Search); ++list) {
    for (int i = 0; i < lists_[list]->count(); ++i) lists_[list]->At<GuildElement>(i)->Init();
  }
  // The redraw can change which rows are visible, for example once the player has joined one of
  // the guilds.
  Recount();
}
