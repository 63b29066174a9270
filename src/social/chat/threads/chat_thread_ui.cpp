/*
 * Runs the screen that lists chat threads and the panel that shows one thread's messages. The list
 * is fed by a subscription whose records are sorted and matched to existing rows, and pressing a
 * row opens the panel after a connection check. The panel subscribes to the thread's message ids,
 * reads each unknown message once and places them batch by batch. Replies carry the id of the
 * thread they were asked for, so those for a thread no longer displayed are ignored. Both share
 * the reporting record that the list screen owns, and new threads and posts are sent through
 * ChatThreadsMan.
 */
#include "social/chat/threads/chat_thread_ui.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/connectivity_test.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/tuning.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "social/chat/chat_threads.h"
#include "social/chat/threads/chat_threads_man.h"
#include "social/chat_time.h"

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "[ChatThreads]:");
  return logger;
}

// Each key names one held subscription: the list's is kept when its screen hides, while the open
// thread's is dropped and taken again for each thread.
constexpr auto kThreadList = "ChatThreads";
constexpr auto kOpenThread = "ChatThreadMessages";

// The thread list, newest first: records that cannot be read are left out, and the rest shown.
struct ThreadList {
  std::vector<ChatThread> threads;

  bool FromJson(const Json& json) {
    threads.clear();
    // Null means there are no threads yet and counts as a good, empty list; any other value that
    // is not an object is refused.
    if (!json.is_object()) return json.is_null();
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
      const QString id = QString::fromStdString(entry.key());
      if (auto thread = ChatThread::FromRecord(id, entry.value())) {
        threads.push_back(std::move(*thread));
      } else {
        Logger().LogError("A thread that cannot be read is left out: " + id);
      }
    }
    // Sorting by id first gives threads of the same time a fixed order, which the stable sort
    // keeps. With a at 100 and b and c both at 200, the result is b, c, a, so equal threads do not
    // swap places between deliveries.
    std::ranges::sort(threads, {}, &ChatThread::Id);
    std::ranges::stable_sort(threads, [](const ChatThread& a, const ChatThread& b) {
      return a.DateCreated.value > b.DateCreated.value;
    });
    return true;
  }
  Json ToJson() const { return nullptr; }
};

// The open thread's message ids, in the order they are shown.
struct MessageIdList {
  std::vector<QString> ids;

  // Reads both shapes the list can arrive in. As an object it is walked from "0" upwards and ends
  // at the first number that is not there, so {"0": "x", "1": "y"} gives x, y. Entries that are
  // not texts are skipped, and null gives an empty list.
  bool FromJson(const Json& json) {
    ids.clear();
    const auto add = [this](const Json& id) {
      if (id.is_string()) ids.push_back(QString::fromStdString(id.get<std::string>()));
    };
    if (json.is_array()) std::ranges::for_each(json, add);
    // The kit hands an array over as an object keyed by place.
    for (size_t i = 0; json.is_object() && json.contains(std::to_string(i)); ++i)
      add(json[std::to_string(i)]);
    return json.is_null() || json.is_array() || json.is_object();
  }
  Json ToJson() const { return nullptr; }
};

// Without a catalogue nobody counts as an administrator.
bool IsAdministrator(const QString& userId) {
  const auto catalogue = Catalogue::Current;
  return catalogue && std::ranges::find(catalogue->PrevUsers, userId) != catalogue->PrevUsers.end();
}

// Flattens the sender into the record that the shared post rows take. The named fields have to
// stay in the order in which NewThreadMessage declares them, or this does not compile.
NewThreadMessage AsPost(const ThreadMessage& message) {
  return {.MessageId = message.MessageId,
          .Message = message.Message,
          .UserId = message.SenderInfo.UserId,
          .AvatarUrl = message.SenderInfo.AvatarUrl,
          .DisplayName = message.SenderInfo.DisplayName,
          .DateCreated = message.DateCreated,
          .Bubble = message.Bubble,
          .FontColor = message.FontColor};
}

void GeneralError() {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}

}  // namespace

// The length is measured without the outer spaces, but a text that fits is returned as it came. A
// longer one is cut, and trimmed again so that no space doubles up before the dots: with a cut of
// 6, "Hello world" becomes "Hello ...".
QString ThreadElement::Shortened(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() <= kShortestCut) return text;
  return trimmed.left(kShortestCut).trimmed() + " ...";
}

void ThreadElement::SetThreadElement(const ChatThread& thread) {
  thread_ = thread;
  setObjectName("Thread_" + thread.Id);
  set_threadName(thread.Title);
  set_lastMessage(Shortened(thread.LastMessage));
  set_lastUserId(thread.LastSenderId);
  set_lastUserAvatar(thread.LastSenderAvatar);
  set_pinned(thread.Pinned);
  UpdateTime();
}

void ThreadElement::UpdateLastMessage(const QString& lastMessage) {
  // An empty text leaves the preview that is already there.
  if (lastMessage.isEmpty()) return;
  set_lastMessage(Shortened(lastMessage));
}

void ThreadElement::UpdateTime() { set_timeStamp(ChatTime::ToTimeAgo(thread_.DateCreated.value)); }

void ThreadElement::Open() {
  // The thread is copied because the row may be given to another thread before the connection
  // check answers. The screen is looked up again in the answer for the same reason: it may be gone
  // by then.
  const ChatThread thread = thread_;
  ConnectivityTest::CheckInternetConnection(
      {this, [thread](bool online) {
         auto* screen = LevelTwoParent::Get<ChatThreadUi>();
         if (!screen) return;
         if (online) return screen->DisplayThread(thread);
         GenericPopUp::SimpleMessagePopUp()
             .SetTitle(Translation::Get("Connection-Issue-Title"))
             .SetMessage(Translation::GetRaw("Connection-Issue-Message"))
             .OnSubmit(Translation::Get("Close"))
             .Show();
       }});
}

ChatThreadUi::ChatThreadUi()
    : threads_(new ObjectList(this)),
      titleInput_(new InputField(this)),
      rows_([this] { return new ThreadElement(threads_); }, kPrePooledRows) {
  titleInput_->set_characterLimit(ChatThreadsMan::kLongestTitle);
}

void ChatThreadUi::Open() {
  auto* screen = LevelTwoParent::Get<ChatThreadUi>();
  // A screen that is already showing is left as it is.
  if (!screen || screen->IsShowing()) return;
  screen->Show();
}

void ChatThreadUi::OnEnable() {
  // Starts from an empty record before loading, so nothing held in memory from the last showing is
  // mixed into what is stored.
  reporting_ = {};
  reporting_.Load();
  OnlineManager::LogScreenView("ChatThreadsScreen");
  // The subscription outlives the screen's hiding, so it is taken only when none is held; a second
  // showing finds the rows kept up to date.
  if (!DatabaseListeners::Instance()->IsSubscribed(kThreadList)) FetchThreads();
  RefreshTimes();
}

// The list stays followed while the menu lasts.
void ChatThreadUi::OnDisable() { set_newThreadOpen(false); }

void ChatThreadUi::FetchThreads() {
  set_failed(false);
  set_loading(true);
  DatabaseListeners::Instance()->Hold(
      kThreadList, FirebaseDatabaseClient::Subscribe<ThreadList>(
                       {kThreadsPath},
                       {this,
                        [this](const std::optional<ThreadList>& list) {
                          set_loading(false);
                          OnThreadList(list ? list->threads : std::vector<ChatThread>{});
                        }},
                       {this, [this](const QString& error) {
                          Logger().LogError(error);
                          set_loading(false);
                          // An error replaces the list with the failed state only when there are
                          // no rows; threads already shown stay.
                          if (threads_->count() == 0) set_failed(true);
                        }}));
}

// Rows are matched by the threads' numbers: a known thread keeps its row and gets only its newest
// message, a new one gets a row, a gone one loses its row. Pinned threads come first.
void ChatThreadUi::OnThreadList(const std::vector<ChatThread>& list) {
  set_failed(false);
  set_noThreads(list.empty());
  // Holds the rows not yet matched. Each match is erased, so what is left after the loop belongs
  // to threads that are gone. With rows 1, 2, 3 and the list 4, 3, 1, threads 3 and 1 keep their
  // rows, 4 gets a new one and row 2 is given back.
  std::map<int, ThreadElement*> shown;
  for (int i = 0; i < threads_->count(); ++i) {
    auto* row = threads_->At<ThreadElement>(i);
    shown[row->Thread().NumericId] = row;
  }
  std::vector<ThreadElement*> order;
  for (const ChatThread& thread : list) {
    ThreadElement* row = nullptr;
    if (const auto known = shown.find(thread.NumericId); known != shown.end()) {
      row = known->second;
      shown.erase(known);
      // A change of pin or id needs the whole row filled again, since UpdateLastMessage touches
      // only the preview text.
      if (row->Thread().Pinned != thread.Pinned || row->Thread().Id != thread.Id) {
        row->SetThreadElement(thread);
      } else if (thread.MessageCounter > row->MessageCounter()) {
        row->UpdateLastMessage(thread.LastMessage);
      }
    } else {
      row = rows_.Take();
      row->SetThreadElement(thread);
      threads_->Append(row);
    }
    order.push_back(row);
  }
  // The gone rows have to leave before the moves below, as the places counted there cover only the
  // rows in `order`.
  for (const auto& [id, row] : shown) {
    threads_->Remove(row);
    rows_.Give(row);
  }
  // The stable partition keeps newest first within both groups: for 4, 3, 1 with only 1 pinned,
  // the order becomes 1, 4, 3.
  std::ranges::stable_partition(order, [](ThreadElement* row) { return row->pinned(); });
  // Going from the front, each move settles one place, and later moves only take rows from behind
  // it.
  for (int i = 0; i < int(order.size()); ++i) threads_->Move(order[size_t(i)], i);
}

void ChatThreadUi::DisplayThread(const ChatThread& thread) {
  if (auto* panel = LevelTwoParent::Get<ChatThreadPanel>()) panel->Open(thread);
}

ChatThreadPanel::ChatThreadPanel()
    : posts_(new ObjectList(this)),
      messageInput_(new InputField(this)),
      banner_(new ChatBanner(this)),
      rows_(posts_) {
  messageInput_->set_characterLimit(ChatThreadsMan::kLongestMessage);
}

void ChatThreadPanel::Open(const ChatThread& thread) {
  // Set before anything else, because FollowMessages reads the thread from here and replies are
  // compared with its id.
  displayed_ = thread;
  set_threadTitle(thread.Title);
  // An administrator can write even in a thread whose input is closed to others.
  set_showInput(thread.InputEnabled || IsAdministrator(PelmoraPlayer::GetUserId()));
  // The panel may already be showing another thread. Then OnEnable does not run again, and
  // FollowMessages alone makes the switch.
  if (!IsShowing()) Show();
  FollowMessages();
}

void ChatThreadPanel::OnEnable() {
  banner_->Show();
  OnlineManager::LogScreenView("ChatMessagesScreen");
  RefreshTimes();
}

// Hidden, the thread is no longer followed and the post input starts afresh.
void ChatThreadPanel::OnDisable() {
  banner_->Hide();
  DatabaseListeners::Instance()->Unsubscribe(kOpenThread);
  rows_.Clear();
  requested_.clear();
  placed_.clear();
  messageInput_->set_text({});
  set_sending(false);
}

// The list screen owns the record, so that a message reported here is hidden by the same data. It
// is null when that screen does not exist, and callers have to test for it.
ThreadReporting* ChatThreadPanel::Reporting() {
  auto* list = LevelTwoParent::Get<ChatThreadUi>();
  return list ? &list->Reporting() : nullptr;
}

// Starts the thread from nothing: the old subscription goes first, then the rows and both id sets,
// so that each message of the new thread counts as unread. Opening the same thread again reads it
// all again.
void ChatThreadPanel::FollowMessages() {
  const QString threadId = displayed_.Id;
  DatabaseListeners::Instance()->Unsubscribe(kOpenThread);
  rows_.Clear();
  requested_.clear();
  placed_.clear();
  set_failed(false);
  set_loading(true);
  DatabaseListeners::Instance()->Hold(
      kOpenThread, FirebaseDatabaseClient::Subscribe<MessageIdList>(
                       {QString(ChatThreadUi::kMessagesPath) + "/" + threadId + "/MessageIds"},
                       {this,
                        [this, threadId](const std::optional<MessageIdList>& ids) {
                          // A delivery for the previous thread may still arrive after the switch,
                          // and its ids must not be read under the new one.
                          if (threadId != displayed_.Id) return;
                          PopulateMessages(ids ? ids->ids : std::vector<QString>{});
                        }},
                       {this, [this, threadId](const QString& error) {
                          Logger().LogError(error);
                          if (threadId != displayed_.Id) return;
                          set_loading(false);
                          if (posts_->count() == 0) set_failed(true);
                        }}));
}

// Each message is read once; a batch is placed when all its reads have answered, in the order of
// the ids, whatever order the answers came in.
void ChatThreadPanel::PopulateMessages(const std::vector<QString>& ids) {
  std::vector<QString> fresh;
  for (const QString& id : ids) {
    // An id is marked when it is asked for, not when it is answered, so a list delivered meanwhile
    // does not read it twice. This also removes duplicates within one list. A read that fails is
    // not repeated until the thread is followed anew.
    if (requested_.insert(id).second) fresh.push_back(id);
  }
  if (fresh.empty()) {
    set_loading(false);
    return;
  }
  const QString threadId = displayed_.Id;
  // The batch and its counter are shared by the replies and live until the last of them is done,
  // after this method has returned.
  auto batch = std::make_shared<std::vector<std::optional<ThreadMessage>>>(fresh.size());
  auto answered = std::make_shared<size_t>(0);
  for (size_t k = 0; k < fresh.size(); ++k) {
    const QString id = fresh[k];
    // Success and failure both end here. A failed or unreadable message leaves its slot empty but
    // is still counted, since the batch is placed only when the count reaches its size.
    const auto done = [this, batch, answered, threadId] {
      if (++*answered == batch->size()) PlaceMessages(threadId, *batch);
    };
    FirebaseDatabaseClient::GetRawDataFromLocation(
        {QString(ChatThreadUi::kMessagesPath) + "/" + threadId + "/Messages/" + id},
        {this,
         [batch, k, id, done](const QString& text) {
           if (const auto json = ParseJson(text))
             (*batch)[k] = ThreadMessage::FromRecord(id, *json);
           done();
         }},
        {this, done});
  }
}

void ChatThreadPanel::PlaceMessages(const QString& threadId,
                                    const std::vector<std::optional<ThreadMessage>>& batch) {
  if (threadId != displayed_.Id) return;
  // Taken before the loop fills the set: the batch that first fills the thread gives no haptic,
  // later ones do.
  const bool first = placed_.empty();
  ThreadReporting* reporting = Reporting();
  const ThreadReportingInfo* hidden = reporting ? reporting->Find(threadId) : nullptr;
  bool added = false;
  for (const auto& message : batch) {
    // The test on placed_ also covers a batch from an earlier following of the same thread, which
    // passes the thread test above; the same message would otherwise stand twice.
    if (!message || placed_.contains(message->MessageId)) continue;
    if (hidden && std::ranges::find(hidden->HiddenMessagesIds, message->MessageId) !=
                      hidden->HiddenMessagesIds.end())
      continue;
    placed_.insert(message->MessageId);
    // The report action outlives the batch, so it needs its own copy of the message.
    const ThreadMessage kept = *message;
    rows_.Add(AsPost(kept), [this, kept] { ReportMessage(kept); });
    added = true;
  }
  set_loading(false);
  // Raised even when nothing was added, so the view goes to the newest message after each batch.
  set_followLatest(followLatest() + 1);
  if (added && !first) FeedbackManager::PlayHaptic(Haptic::Medium);
}

void ChatThreadPanel::ReportMessage(const ThreadMessage& message) {
  if (ThreadReporting* reporting = Reporting()) {
    // The entry is filed under the thread's id, where PlaceMessages looks it up, so the message
    // stays hidden the next time the thread is read. The post itself has already left the list.
    reporting->Add(displayed_.Id, displayed_.DateCreated, message.MessageId);
    reporting->Save();
  }
  FeedbackManager::Instance()->ShowSuccess(Feedback::Success, Translation::Get("Report-Success"));
}

void ChatThreadUi::CreateThreadPressed() {
  if (!NewChatThreadsMan::MayWrite(Language::Pick(
          "You can post at level ", QString::fromUtf8("يمكنك انشاء موضوع عند المستوى "))))
    return;
  // The length and the profanity check see the trimmed title, so one made of spaces counts as
  // empty.
  const QString title = titleInput_->text().trimmed();
  const auto refuse = [this](const char* key) {
    FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get(key));
    FeedbackManager::InputFieldWarning(titleInput_);
  };
  if (title.size() < ChatThreadsMan::kShortestTitle) return refuse("Short-or-Empty");
  if (ProfanityFilter::ContainsProfanity(title)) return refuse("Profanity-Found");
  // The confirmation carries its own copy of the title; what is typed while it is open does not
  // change the thread that is created.
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Create-Thread-Popup-Title"))
      .SetMessage(Translation::GetRaw("Create-Thread-Popup-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Confirm"), {this, [this, title] { CreateThread(title); }})
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

// The loading pop-up is hidden on both outcomes. Only success clears the title and closes the
// form, so after a failure the player can try again without typing it anew.
void ChatThreadUi::CreateThread(const QString& title) {
  GenericPopUp::ShowLoading(0.85);
  ChatThreadsMan::CreateChatThread(
      title,
      {this,
       [this](const ChatThread& thread) {
         OnlineManager::LogEvent("created_thread");
         titleInput_->set_text({});
         GenericPopUp::HideLoading();
         FeedbackManager::Instance()->ShowSuccess(
             Feedback::Thread, Language::Pick(thread.Title + " created, add a post!",
                                              QString::fromUtf8("تم إنشاء ") + thread.Title +
                                                  QString::fromUtf8("، أضف منشور!")));
         set_newThreadOpen(false);
         DisplayThread(thread);
       }},
      {this, [](const QString& error) {
         Logger().LogError("The thread was not created: " + error);
         GeneralError();
         GenericPopUp::HideLoading();
       }});
}

void ChatThreadPanel::SendPressed() {
  if (sending() || displayed_.Id.isEmpty()) return;
  if (!NewChatThreadsMan::MayWrite(Language::Pick(
          "You can send message at level ", QString::fromUtf8("يمكنك ارسال رسالة عند المستوى "))))
    return;
  // Fixed at the press, so the post goes to this thread even if another is displayed before it is
  // sent.
  const QString threadId = displayed_.Id;
  // The post reaches the thread through its message ids, as everyone else's does.
  const auto post = [this, threadId](const QString& text, std::function<void()> onPosted,
                                     std::function<void()> onFailed) {
    // Each attempt ends in exactly one of onPosted and onFailed, after the loading pop-up is
    // hidden. No row is added here: adding one would not mark the id as placed, and the message
    // would appear a second time when the list brings it.
    GenericPopUp::ShowLoading(0.85);
    ChatThreadsMan::AddMessageToThread(threadId, text,
                                       {this,
                                        [onPosted](const ThreadMessage&) {
                                          GenericPopUp::HideLoading();
                                          NewChatThreadsMan::NoteFirstPost();
                                          onPosted();
                                        }},
                                       {this, [onFailed](const QString& error) {
                                          Logger().LogError("The message was not posted: " + error);
                                          GenericPopUp::HideLoading();
                                          GeneralError();
                                          onFailed();
                                        }});
  };
  ChatPosting::SendTyped(this, pacing_, messageInput_, post,
                         [this](bool sending) { set_sending(sending); });
}

// The texts say how long ago something was, so they go stale without new data. Each run schedules
// the next.
void ChatThreadUi::RefreshTimes() {
  for (int i = 0; i < threads_->count(); ++i) threads_->At<ThreadElement>(i)->UpdateTime();
  After(kRefreshTimeEvery, [this] { RefreshTimes(); });
}

// Uses the same interval as the list, so both screens age their times at the same pace.
void ChatThreadPanel::RefreshTimes() {
  rows_.RefreshTimes();
  After(ChatThreadUi::kRefreshTimeEvery, [this] { RefreshTimes(); });
}
