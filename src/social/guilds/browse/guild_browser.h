#pragma once

#include <array>

#include "base/social/guild_records.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "framework/widgets/input_field.h"
#include "social/guilds/browse/guild_element.h"

// The guilds that a player without one may join, in four lists by privacy and one of search
// results. Each list pages by itself from the server and is refreshed by a pull past its top, at
// most once per cooldown; only one shows at a time.
class GuildBrowser : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild page adds it")
  VIEW_PART(InputField, searchInputField)
  // The list shown: a `GuildPrivacy`.
  VIEW_STATE(int, shownList, int(GuildPrivacy::All))
  VIEW_STATE(bool, scrollLoading)
  VIEW_STATE(bool, noGuildFound, true)
  // The shown list's last request failed and it has no row to show.
  VIEW_STATE(bool, failed)
  Q_PROPERTY(ObjectList* rows READ rows NOTIFY shownListChanged)

 public:
  // How near the bottom (0) and the top (1) a scroll must come to ask for more or afresh.
  static constexpr double callFetchThreshold = 0.05;
  static constexpr double callRefreshThreshold = 0.95;
  // What a search needs: a guild id has 8 letters.
  static constexpr int kSearchLength = 8;
  static constexpr int kLongestSearch = 40;
  // How long after a page has landed the next may be asked for.
  static constexpr double kFetchTail = 1;

  GuildBrowser();

  GuildPrivacy CurrentFilteredPrivacy = GuildPrivacy::All;

  // Asks for the next page of the current list; `isFilterCall` only when that list is empty.
  void FetchGuilds(bool isFilterCall);
  // Empties the current list and asks for its first page, when its cooldown has passed.
  void RefreshPage();
  void Search(const QString& searchText);
  // A page or a search reply for `list`; none means "no more" or "failed".
  void AddGuildData(GuildPrivacy list, const FetchGuildProfileData* data);
  void AddGuildDatatoList(const std::vector<GuildProfileData>& newData, GuildPrivacy list,
                          bool isSearch);
  // Shows `list`, or the placeholder when it has no row to show.
  void ActiveGuileElementsParents(GuildPrivacy list);
  // The filter popup's choice.
  void ApplyFilter(GuildPrivacy privacy);
  // The rows follow the player's requests and invitations.
  void ReinitGuildsElements();

  bool endFetching() const;
  bool CanRefreshBrowsingPage() const;
  bool IsCurrentGuileElementsParentEmpty() const {
    return List(CurrentFilteredPrivacy)->count() == 0;
  }
  bool startFetching() const { return startFetching_; }
  ObjectList* rows() const { return List(GuildPrivacy(shownList())); }
  ObjectList* List(GuildPrivacy list) const { return lists_[int(list)]; }

  // The player's own requests to guilds and the invitations from them, as their notices carry
  // them; whoever follows those hands them here.
  void SetPlayerGuildRequests(const PlayerGuildRequests& requests);
  const PlayerGuildRequests& PlayerRequests() const { return playerRequests_; }

  // What the view reports: the finger has left the list, and where it has scrolled to (0 at the
  // bottom, 1 at the top, beyond them while pulled).
  Q_INVOKABLE void EndDrag() { didEndDraggingBrowsingScroll_ = true; }
  Q_INVOKABLE void ScrollMoved(double y);
  Q_INVOKABLE void SearchButton();
  Q_INVOKABLE void OpenFilter();
  // The way to found a guild, for a player without one.
  Q_INVOKABLE void Create();
  // After a failure: the shown list's next page once more.
  Q_INVOKABLE void Retry();

  // A row whose guild is gone: it leaves the count of its list.
  void RowGone();

 private:
  struct Paging {
    QString nextPageKey;
    bool endFetching = false;
    double refreshThreshold = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnTyped(const QString& typed);
  void ClearList(GuildPrivacy list);
  void RequestEnded();
  Routine FetchTail();
  void Recount();
  static bool IsPrivacyList(GuildPrivacy list) { return int(list) <= int(GuildPrivacy::All); }

  std::array<ObjectList*, 5> lists_;
  std::array<Paging, 4> paging_;
  bool startFetching_ = false;
  bool didEndDraggingBrowsingScroll_ = false;
  int openRequests_ = 0;
  // A later search makes the answer to an earlier one moot.
  int search_ = 0;
  PlayerGuildRequests playerRequests_;
};
