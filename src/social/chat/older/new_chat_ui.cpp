/*
 * Shows one public conversation by following its list of message ids, reading each new message on
 * its own and adding the rows once a whole batch of reads has answered. The ids come from a live
 * subscription or from a repeated read, and both feed the same delivery step. A watch number taken
 * when a conversation is opened goes along with each delivery and batch, so that replies for an
 * earlier one are dropped. The set of ids already shown keeps a repeated list from adding a
 * message twice.
 */
#include "social/chat/older/new_chat_ui.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[ChatThreads]:");
  return logger;
}

const QString kWatch = "OlderChat/MessageIds";

QString Node(const QString& threadId) { return QString(NewChatUI::MESSAGES_PATH) + "/" + threadId; }

}  // namespace

NewChatUI::NewChatUI()
    : posts_(new ObjectList(this)),
      input_(new InputField(this)),
      banner_(new ChatBanner(this)),
      rows_(posts_) {
  input_->set_characterLimit(NewChatThreadsMan::kLongestMessage);
}

NewChatUI* NewChatUI::Instance() { return LevelTwoParent::Get<NewChatUI>(); }

// The record is a JSON array whose second part is itself JSON text, so it is parsed twice. For
// example ["Hi", "[\"u1\",\"Name\",\"a.png\",2,5]", "1700"] gives the text Hi, the user u1, bubble
// 2, font colour 5 and the time 1700. Text that is not a JSON array reads as an empty one and
// fails the size test.
std::optional<NewThreadMessage> NewChatUI::ReadMessage(const QString& id, const QString& json) {
  const QJsonArray parts = QJsonDocument::fromJson(json.toUtf8()).array();
  if (parts.size() < 3 || !parts[0].isString() || !parts[1].isString()) return std::nullopt;
  const QJsonArray sender = QJsonDocument::fromJson(parts[1].toString().toUtf8()).array();
  if (sender.size() < 5) return std::nullopt;
  // The time is read through its text, whether it came as a number or as digits.
  const QJsonValue time = parts[2];
  bool isNumber = false;
  const qint64 created =
      time.isString() ? time.toString().toLongLong(&isNumber) : qint64(time.toDouble(-1));
  // Only a number or a text that reads as a whole number passes, so the -1 fallback above never
  // becomes a date.
  if (time.isString() ? !isNumber : !time.isDouble()) return std::nullopt;
  NewThreadMessage message;
  message.MessageId = id;
  message.Message = parts[0].toString();
  message.UserId = sender[0].toString();
  message.DisplayName = sender[1].toString();
  message.AvatarUrl = sender[2].toString();
  message.Bubble = sender[3].toInt();
  message.FontColor = sender[4].toInt();
  message.DateCreated = JDateTime{created};
  return message;
}

QStringList NewChatUI::ReadIds(const QString& json) {
  QStringList ids;
  for (const QJsonValue id : QJsonDocument::fromJson(json.toUtf8()).array()) {
    if (id.isString() && !id.toString().isEmpty()) ids << id.toString();
  }
  return ids;
}

void NewChatUI::ShowThread(CallBack backCallback, bool shouldDequeue) {
  if (!setUp_) {
    setUp_ = true;
    reporting_.Load();
  }
  DisplayThread(MessagesId(), Translation::Get("Older-Chat-Title"));
  Show(backCallback, shouldDequeue);
}

void NewChatUI::OnEnable() {
  input_->set_text({});
  banner_->Show();
}

void NewChatUI::OnDisable() { banner_->Hide(); }

void NewChatUI::DisplayThread(const QString& id, const QString& shownTitle) {
  set_title(shownTitle);
  set_loading(true);
  FetchThreadMessages(id);
}

// The watch lasts until another conversation is shown, or the menu ends.
void NewChatUI::FetchThreadMessages(const QString& threadId) {
  DatabaseListeners* hub = DatabaseListeners::Instance();
  // Either source may still be running for the previous conversation, so both are stopped before
  // the state is cleared. Replies already on their way carry the old watch number and fail the
  // test in `delivered`.
  hub->Unsubscribe(kWatch);
  poll_.Stop();
  const int watch = ++watch_;
  displayedThreadId_ = threadId;
  shown_.clear();
  rows_.Clear();
  const QString location = Node(threadId) + "/MessageIds";
  const auto delivered = [this, watch](const QString& json) {
    if (watch != watch_) return;
    const QStringList ids = ReadIds(json);
    // An empty or unreadable list ends the loading state but leaves the rows already on the
    // screen.
    if (ids.isEmpty()) {
      set_loading(false);
      return;
    }
    PopulateMessages(ids);
  };
  if (FirebaseDatabaseClient::CanUseFirebaseSDK()) {
    hub->Hold(kWatch, FirebaseDatabaseClient::Subscribe<std::vector<QString>>(
                          {location},
                          {this,
                           [delivered](const std::optional<std::vector<QString>>& ids) {
                             // The ids go back into JSON text so that the subscription and the
                             // repeated read can share `delivered`. A missing value becomes an
                             // empty array.
                             QJsonArray array;
                             for (const QString& id : ids.value_or(std::vector<QString>{})) {
                               array.append(id);
                             }
                             delivered(QString::fromUtf8(QJsonDocument(array).toJson()));
                           }},
                          {this, [](const QString& error) { Logger().LogError(error); }}));
    return;
  }
  // Without the kit the list is read again every few seconds while the screen shows, the first
  // time at once.
  poll_ = Start(GameStatics::RepeatCallbackEveryTime(kPollEvery, [location, delivered, this] {
    FirebaseDatabaseClient::GetRawDataFromLocation({location}, {this, delivered},
                                                   {this, [this] { set_loading(false); }});
  }));
}

void NewChatUI::PopulateMessages(const QStringList& ids) {
  std::vector<QString> fresh;
  for (const QString& id : ids) {
    if (!shown_.contains(id)) fresh.push_back(id);
  }
  if (fresh.empty()) return set_loading(false);
  startFetching_ = true;
  const int watch = watch_;
  // There is one slot for each id, so the rows follow the order of the list whatever order the
  // answers come in. With three ids, the third answer takes `waiting` from 1 to 0 and displays the
  // batch.
  auto found = std::make_shared<std::vector<std::optional<NewThreadMessage>>>(fresh.size());
  auto waiting = std::make_shared<size_t>(fresh.size());
  for (size_t index = 0; index < fresh.size(); ++index) {
    const QString id = fresh[index];
    const auto answered = [this, found, waiting, watch, index, id](const QString* json) {
      // A failed read passes null: its slot stays empty but it still counts, or the batch would
      // never be displayed.
      if (json) (*found)[index] = ReadMessage(id, *json);
      if (--*waiting == 0 && watch == watch_) Display(watch, std::move(*found));
    };
    FirebaseDatabaseClient::GetRawDataFromLocation(
        {Node(displayedThreadId_) + "/Messages/" + id},
        {this, [answered](const QString& json) { answered(&json); }},
        {this, [answered] { answered(nullptr); }});
  }
}

void NewChatUI::Display(int watch, std::vector<std::optional<NewThreadMessage>> messages) {
  if (watch != watch_) return;
  // Taken before this batch adds its ids, so that filling an empty conversation gives no haptic
  // and later batches do.
  const bool first = shown_.empty();
  const ThreadReportingInfo* hidden = reporting_.Find(displayedThreadId_);
  for (const auto& message : messages) {
    // The ids are tested again here, as two deliveries may both have asked for a message before
    // either batch was displayed.
    if (!message || shown_.contains(message->MessageId)) continue;
    if (hidden && std::ranges::find(hidden->HiddenMessagesIds, message->MessageId) !=
                      hidden->HiddenMessagesIds.end()) {
      continue;
    }
    // The id stays in the set after its row is dropped or reported, so the next delivery does not
    // bring the message back.
    shown_.insert(message->MessageId);
    const NewThreadMessage shown = *message;
    rows_.Add(shown, [this, shown] { ReportMessage(shown); });
  }
  // Only the newest of what the catalogue allows stays on the screen.
  rows_.KeepNewest(Catalogue::Current ? Catalogue::Current->ChatMessagesLimit : 0);
  if (!first) FeedbackManager::PlayHaptic(Haptic::Medium);
  set_followLatest(followLatest() + 1);
  set_loading(false);
  startFetching_ = false;
}

// Runs after the row has left the list. The entry added here is what Display looks up to keep the
// message hidden when the conversation is opened again.
void NewChatUI::ReportMessage(const NewThreadMessage& message) {
  reporting_.Load();
  reporting_.Add(displayedThreadId_, message.DateCreated, message.MessageId);
  reporting_.Save();
  FeedbackManager::Instance()->ShowSuccess(Feedback::Success, Translation::Get("Report-Success"));
}

void NewChatUI::Send() {
  // The callback below keeps sending() up to date, so a second press during a send does nothing.
  if (sending() || ChatPosting::StopsBelowLevel()) return;
  ChatPosting::SendTyped(this, pacing_, input_, MessagesId(),
                         [this](bool sending) { set_sending(sending); });
}
