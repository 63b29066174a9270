#pragma once

#include <functional>
#include <memory>
#include <set>

#include "engine/object_list.h"
#include "framework/panels/level_two_panel.h"
#include "framework/widgets/input_field.h"
#include "social/chat/lock_chat_by_level.h"
#include "social/chat/thread_post.h"

// Counts the messages that a chat screen has sent, and says after which one an interstitial
// shows: with pacing on and a threshold of T, after every (T+1)-th, unless adverts are off.
class ChatAdPacing {
 public:
  // Runs the post, then shows the interstitial if it is due, as the remote settings pace it.
  void Post(QObject* owner, const std::function<void()>& post);
  // True when the interstitial is due now; the count then starts again once it has closed.
  bool Sent(bool pacingOn, int threshold, bool interstitialsOff);
  void AdClosed() { sent_ = 0; }
  int sent() const { return sent_; }

 private:
  int sent_ = 0;
};

// Where the banner advert leaves room in the public chat, in the view's units.
struct ChatBannerLayout {
  bool removeAdsShown = false;
  bool removeAdsAtTop = false;
  double listTop = 0;
  double listBottom = 0;
  double inputRaise = 0;
  bool operator==(const ChatBannerLayout&) const = default;

  // `position` is the remote setting's, in any case; an unknown one leaves the defaults.
  static ChatBannerLayout For(bool bannersOff, bool showAd, const QString& position, double height);
  // For the banner's height in pixels, under the remote settings.
  static ChatBannerLayout Now(double pixels);
};

// A chat screen's banner advert: shown while the screen shows, the room that it takes from the
// list and the input, and the button beside it that takes the adverts away.
class ChatBanner : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A chat screen has one")
  VIEW_STATE(bool, removeAdsShown)
  VIEW_STATE(bool, removeAdsAtTop)
  VIEW_STATE(double, listTop)
  VIEW_STATE(double, listBottom)
  VIEW_STATE(double, inputRaise)

 public:
  using QObject::QObject;

  void Show();
  void Hide();
  void Place(double pixels);
  // Closes the chat and opens the store.
  Q_INVOKABLE void RemoveAds();
};

// A chat screen's post, under the loading veil, with the first of the run counted and a refusal
// told in words.
namespace ChatPosting {

inline constexpr int kMuted = 232;
inline constexpr int kTooFast = 429;

void Post(QObject* owner, const QString& threadId, const QString& text,
          std::function<void()> onPosted, std::function<void()> onFailed);
// Sends a text to a chat, and tells how that went.
using Poster = std::function<void(const QString& text, std::function<void()> onPosted,
                                  std::function<void()> onFailed)>;
const char* RefusalKey(int status);
// Below the chat's level, with onboarding on, says from which level the player may write.
bool StopsBelowLevel();
// Posts what the input holds, trimmed and with its profanity masked, or warns that it is empty.
// The input empties as the post starts, and the words come back if it fails while it is still
// empty. `sending` is told when the post begins and ends.
void SendTyped(QObject* owner, ChatAdPacing& pacing, InputField* input, const QString& threadId,
               std::function<void(bool)> sending);
// The same through another way of posting.
void SendTyped(QObject* owner, ChatAdPacing& pacing, InputField* input, const Poster& post,
               std::function<void(bool)> sending);

}  // namespace ChatPosting

// A chat: the public one, a full page over the menu, or the player's guild's, inside the guild
// page. Its history comes newest page first and older pages as the reader drags to the top, each
// new message as it comes, and a line to write one. The view follows the newest message while
// the reader is near the bottom. The guild's chat shows the pinned message and the player's mute.
class NewChatUISystem : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, posts)
  VIEW_PART(InputField, input)
  VIEW_PART(LockChatByLevel, lock)
  VIEW_PART(ChatBanner, banner)
  VIEW_STATE(bool, isPublicChat, true)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, sending)
  // The view goes to the newest message when this changes.
  VIEW_STATE(int, followLatest)
  // The guild's pinned message: its line, and the whole of it when the bar is opened.
  VIEW_STATE(bool, pinnedShown)
  VIEW_STATE(QString, pinnedText)
  VIEW_STATE(bool, isPinnedMessageExpand)
  VIEW_STATE(bool, canUnpin)
  VIEW_STATE(bool, muted)

 public:
  static constexpr double kClearFetchingAfter = 1;
  static constexpr double kRefreshTimeEvery = 15;
  static constexpr double kSecondSnapAfter = 0.5;

  explicit NewChatUISystem(bool isPublicChat = true);

  // From the home screen's chat buttons.
  static void Open();
  // Loads the history and follows the newest message from the menu's start, so that the home
  // screen shows it before the chat is first opened.
  static void StartPublicChat();

  // "public_chat", or the player's guild.
  QString MessagesId() const;
  // Every new message of the public chat, for the home screen.
  static inline Event<const NewThreadMessage&> OnPublicLastMessageUpdated;

  // Loads the newest page again: on start and, for a guild, when the chat shows for another one.
  void Init();
  // The guild page sets it to "NoGuild" so that the chat loads again when it next shows.
  QString lastGuildId;

  // The view asks for an older page when the reader has dragged near the top.
  Q_INVOKABLE void FetchMessages();
  Q_INVOKABLE void Send();
  Q_INVOKABLE void Retry() { Init(); }
  Q_INVOKABLE void ToggleExpand();
  Q_INVOKABLE void AskToUnpin();

  // Newest first is false: older pages go above what is shown.
  void AddMessageToList(const NewThreadMessage& message, bool setAsLast);
  void OnLiveMessage(const NewThreadMessage& message);
  // The view says where the reader is: within 150 px of the newest message, or reading above.
  Q_INVOKABLE void SetNearBottom(bool near) { nearBottom_ = near; }

  // The guild's chat: the pinned message, or none; whether the player is muted, from the members.
  void UpdatePinnedMessage(const NewThreadMessage* message);
  void ChickIfMuted();
  // Fills every post again, after the guild's roles or mutes changed.
  void ResetThreadPostParentList();
  // Drops every post, though their ids stay known until the next load.
  void ClearThreadPostParentList();

  const ChatAdPacing& pacing() const { return pacing_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Subscribe();
  void AddMessages(int load, const NewFetchThreadMessagesResponse& page);
  void RefreshTimes();

  ChatPostRows rows_;
  std::set<QString> addedMessegesId_;
  QString nextPageKey_;
  bool startFetching_ = false;
  bool endFetching_ = false;
  // A fetch that was asked for before the latest load routine.
  int load_ = 0;
  bool requestOpen_ = false;
  bool nearBottom_ = true;
  ChatAdPacing pacing_;
};

// The guild's chat, which the guild page holds inside itself.
class GuildChatUISystem : public NewChatUISystem {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild page adds it")

 public:
  GuildChatUISystem();

 private:
  void OnCreate() override;
  // The guild page shows the player's guild: the mute, the roles and the pinned message may
  // have changed, and after another guild the history loads anew.
  void OnMainPage(bool inGuild);
};
