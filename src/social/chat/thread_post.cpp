/*
 * Turns a chat message into the values a post shows, and manages the posts of one list. Posts come
 * from a pool, are filled by SetThreadPost and go back when dropped, so one post serves many
 * messages in turn. A report goes from the post through a confirmation to the action that
 * ChatPostRows::Add supplied, which takes the post off the list and then calls the screen's own
 * callback.
 */
#include "social/chat/thread_post.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/object_list.h"
#include "engine/text.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"
#include "social/chat/chat_threads.h"
#include "social/chat_time.h"
#include "social/overlay/over_all_ui_manager.h"
#include "social/social_links.h"

namespace {

constexpr auto kGuildCreated = "Localized-Guild-Created";

bool IsAdministrator(const QString& userId) {
  const auto catalogue = Catalogue::Current;
  return catalogue && std::ranges::find(catalogue->PrevUsers, userId) != catalogue->PrevUsers.end();
}

// Gives null for an empty list. Otherwise the index, which comes with the message, goes through
// ChatLooks::Checked with the list's size before it is used.
template <class Kind>
const Kind* LookAt(const std::vector<Kind>& list, int index) {
  if (list.empty()) return nullptr;
  return &list[ChatLooks::Checked(index, int(list.size()))];
}

}  // namespace

void ThreadPostParent::SetThreadPost(bool isLocal, const NewThreadMessage& message,
                                     std::function<void()> reportMessageAction) {
  message_ = message;
  reportMessageAction_ = std::move(reportMessageAction);
  setObjectName("Post_" + message.MessageId);
  set_MessageId(message.MessageId);
  set_UserId(message.UserId);
  set_avatarUrl(message.AvatarUrl);
  set_isLocal(isLocal);
  // The order of these setters matters: reportable reads hasActions, and styled further down reads
  // isAdmin. On a guild post isAdmin is false even for an administrator, so reportable asks
  // IsAdministrator itself.
  set_isAdmin(!isGuildMessage() && IsAdministrator(message.UserId));
  set_hasActions(isGuildMessage() && !PelmoraPlayer::Stats().GuildId.isEmpty() &&
                 PelmoraPlayer::Stats().IsGuildLeader());
  set_reportable(!hasActions() && !isLocal && !IsAdministrator(message.UserId));
  set_name(isLocal ? QString() : message.DisplayName);
  // The message may be a fixed key instead of typed text; it is worded here, in the language of
  // the player who reads it.
  set_text(message.Message == kGuildCreated
               ? Language::Pick("Created The Guild", QString::fromUtf8("انشئ الديوانية"))
               : message.Message);
  RefreshTime();

  const Unlockables& looks = Unlockables::Shipped();
  const BubbleStats* bubble = LookAt(looks.Bubbles, message.Bubble);
  const FontColorStats* font = LookAt(looks.FontColors, message.FontColor);
  set_styled(!isAdmin() && bubble && font);
  // A reused post keeps the colours of an earlier message when it leaves here, so they mean
  // something only while styled is true.
  if (!styled()) return;
  const auto color = [](const QString& text) { return ParseColor(text).value_or(Qt::white); };
  set_backColor(color(bubble->BubbleBackColor));
  set_backColor2(color(bubble->BubbleBackColor2));
  set_borderColor(color(bubble->BubbleBorderColor));
  set_messageColor(color(bubble->MessageColor));
  set_timestampColor(color(bubble->TimestampColor));
  set_shiny(bubble->Shiny);
  set_nameColor(color(font->FontColor));
}

void ThreadPostParent::RefreshTime() {
  set_timeAgo(ChatTime::ToTimeAgo(message_.DateCreated.value));
}

void ThreadPostParent::Report() {
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(Translation::Get("RU-Sure-Report-Message"))
      .SetType(ButtonType::TwoButtonsRedAccept)
      // The message asked about, even if the post shows another by the answer.
      .OnSubmit(Translation::Get("Submit"), {this,
                                             [action = reportMessageAction_] {
                                               if (action) action();
                                             }})
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void ThreadPostParent::ShowActions(const QRectF& anchor) {
  if (!hasActions()) return;
  if (auto* overlay = OverAllUIManager::Instance()) {
    overlay->ShowTooltipForChatMessage(anchor, isLocal(), true, -30, 30, message_,
                                       [this] { Report(); });
  }
}

void ThreadPostParent::OpenProfile() {
  if (isAdmin()) return;
  SocialLinks::ShowCard(message_.UserId);
}

// isGuildMessage is fixed when the pool makes a post; SetThreadPost reads it but does not change
// it, so one pool serves one kind of chat.
ChatPostRows::ChatPostRows(ObjectList* list, bool isGuildMessage)
    : list_(list),
      pool_([list, isGuildMessage] { return new ThreadPostParent(list, isGuildMessage); },
            kPrePooled) {}

ThreadPostParent* ChatPostRows::Add(const NewThreadMessage& message, std::function<void()> onReport,
                                    int index) {
  ThreadPostParent* post = pool_.Take();
  // A post that has gone to another message meanwhile stays.
  post->SetThreadPost(message.UserId == PelmoraPlayer::GetUserId(), message,
                      [this, post, id = message.MessageId, onReport = std::move(onReport)] {
                        if (post->MessageId() == id) Drop(post);
                        if (onReport) onReport();
                      });
  // The post is filled before it is inserted, so the list does not show the message it held
  // before.
  list_->Insert(index < 0 ? list_->count() : index, post);
  return post;
}

// The post leaves the list before it goes to the pool; the other way round, the pool could hand
// out a post that is still on the screen.
void ChatPostRows::Drop(ThreadPostParent* post) {
  list_->Remove(post);
  pool_.Give(post);
}

// Relies on the oldest post standing at place 0. With a limit of 50 and 53 posts, the first three
// are dropped.
void ChatPostRows::KeepNewest(int limit) {
  while (limit > 0 && list_->count() > limit) Drop(list_->At<ThreadPostParent>(0));
}

void ChatPostRows::RefreshTimes() {
  for (int i = 0; i < list_->count(); ++i) list_->At<ThreadPostParent>(i)->RefreshTime();
}

// Works out the administrator, leader and report states again, which are otherwise settled only
// when a post is given a message.
void ChatPostRows::ResetAll() {
  for (int i = 0; i < list_->count(); ++i) list_->At<ThreadPostParent>(i)->ResetThreadPost();
}
