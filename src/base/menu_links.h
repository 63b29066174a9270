#pragma once

#include <QString>

#include "engine/callback.h"

struct MatchSetup;

// What the features below the menu ask of it. The menu installs each answer as the screen that
// gives it is made; until then, as in a match or without a menu, a request does nothing and the
// side menu counts as absent.
struct MenuLinks {
  enum class NoticeType {
    Messaging,
    Gift,
    DailyReward,
    Expire,
    FriendRequestRecieved,
    FriendRequestApproved,
    Like,
    FriendlyInvite,
    Friend,
    Support,
  };

  // The tab bar: the store's and the exchange's tabs, and whether the top bar's coins answer taps.
  static inline void (*OpenStore)() = [] {};
  static inline void (*OpenExchange)() = [] {};
  static inline void (*SetCoinsTappable)(bool tappable) = [](bool) {};

  // The side menu: whether there is one, sliding it away, and its mark on the way to support.
  static inline bool (*SideMenuShown)() = [] { return false; };
  static inline void (*SlideSideMenuOut)() = [] {};
  static inline void (*MarkSupport)(bool marked) = [](bool) {};
  // A row of the side menu's notices, with a toast. One with a key replaces the row of that key.
  static inline void (*AddNotice)(const QString& text, NoticeType type, VoidCallback onClick,
                                  const QString& key) = [](const QString&, NoticeType, VoidCallback,
                                                           const QString&) {};

  // The season pass's page, opened, then its animation after a purchase.
  static inline void (*OpenSeasonPass)() = [] {};
  static inline void (*AnimateSeasonPass)() = [] {};
  // The home page's mark on its daily reward button.
  static inline void (*MarkDailyReward)(bool claimable) = [](bool) {};
  // The top bar's coins and gems, shown or hidden.
  static inline void (*SetCurrenciesShown)(bool shown) = [](bool) {};
  // The events section, opened through the popup queue, which it releases as it closes.
  static inline void (*OpenEvents)() = [] {};
  // The pacing of start popups: whether this one may show now, and noting that it did in this run.
  static inline bool (*CanShowPopup)(const QString& popupId, const QString& subId) =
      [](const QString&, const QString&) { return true; };
  static inline void (*NotePopupShown)(const QString& popupId, const QString& subId) =
      [](const QString&, const QString&) {};
  // A training match against bots.
  static inline void (*StartTraining)(const MatchSetup& setup) = [](const MatchSetup&) {};
};
