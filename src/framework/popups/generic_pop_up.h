#pragma once

#include <vector>

#include "framework/popups/pop_up_window.h"
#include "framework/text/translation.h"

struct Reward;

// The way to every message, confirmation and input popup, and to the other modal layers:
//
//   GenericPopUp::SimpleMessagePopUp()
//       .SetTitle(Translation::Get("Leave-Room-Title"))
//       .SetType(ButtonType::TwoButtonsRedAccept)
//       .OnSubmit(Translation::Get("Leave"), Bind([this] { Leave(); }))
//       .OnCancel(Translation::Get("Cancel"))
//       .Show();
//
// Each holds the back lock while it is up, and the one shown last lies on top.
class GenericPopUp {
 public:
  static TextMessagePopUp SimpleMessagePopUp() { return TextMessagePopUp(); }
  static ::IconTextMessagePopUp IconTextMessagePopUp() { return ::IconTextMessagePopUp(); }
  static ::SingleLinePopUp SingleLinePopUp() { return ::SingleLinePopUp(); }
  static ::MultiLinePopUp MultiLinePopUp() { return ::MultiLinePopUp(); }
  static ::SelectImagePopUp SelectImagePopUp() { return ::SelectImagePopUp(); }

  // A message with the one button "Close", not yet shown, so that a caller can still give it a
  // button of its own (`OnSubmit`), a way out (`OnClosed`) or an icon. The texts are shown as
  // given: translations, or `Language::Pick` of an English and an Arabic text.
  template <class Builder = TextMessagePopUp>
  static Builder Notice(const QString& title, const QString& message) {
    return Builder(title)
        .SetMessage(message)
        .SetType(ButtonType::OneButton)
        .OnSubmit(Translation::Get("Close"));
  }
  // The same for the translations of "<key>-Title" and "<key>-Message".
  static TextMessagePopUp KeyedNotice(const QString& key) {
    return Notice(Translation::Get(key + "-Title"), Translation::Get(key + "-Message"));
  }

  // Shows the notice of two keys' translations; `closed` runs however it closes.
  static void ShowMessage(const QString& titleKey, const QString& messageKey,
                          VoidCallback closed = {});
  // The same for a key whose texts are "<key>-Title" and "<key>-Message".
  static void ShowMessage(const QString& key, VoidCallback closed = {}) {
    ShowMessage(key + "-Title", key + "-Message", std::move(closed));
  }

  // The veil over a running request. It is not counted: the first `HideLoading` lifts it.
  static void ShowLoading(double backgroundAlpha = 0.85);
  static void HideLoading();
  static bool IsLoading();
  // The veil over the returning player's offer. It takes no lock, and lifting it opens the offer's.
  static void ShowLoadingOverGenericPanels(double backgroundAlpha);
  static void HideLoadingOverGenericPanels();

  // The account is in use on another device. Neither button closes the panel.
  static void ShowConflictedSessions(VoidCallback signoutCallback, VoidCallback useHereCallback);
  static void HideConflictSessions();

  static void ShowGenericReward(const QString& title, VoidCallback callback,
                                const std::vector<Reward>& rewards);
  static void ShowGenericReward(const QString& title, const std::vector<Reward>& rewards) {
    ShowGenericReward(title, {}, rewards);
  }
  // Where the returning player's offer ends. It advances the popup queue.
  static void HideGenericReward();
  // Where the reward reveal ends. It advances the popup queue only when it was shown as a turn of
  // its own: a reveal that a popup shows while it holds the queue leaves the turn to that popup.
  static void EndGenericReward();
  static void ShowChurnPanel();
};
