/*
 * Shows the support conversation by listening to the player's node in the database and rebuilding
 * the rows from each snapshot. Show opens the panel and calls Follow, whose callbacks feed
 * ShowConversation or set the failed state; Retry runs Follow again. Sending goes the other way,
 * through a cloud call, and adds no row itself: rows come only from the database.
 */
#include "social/support/support_conversation_panel.h"

#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "cloud/calls/cloud_call.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/text/translation.h"

namespace {

constexpr auto kListener = "Support";
constexpr int kTooSoon = 218;
constexpr int kFull = 216;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational,
                                    "[SupportConversationPanel]::");
  return logger;
}

}  // namespace

SupportConversationPanel::SupportConversationPanel()
    : input_(new InputField(this)), pool_(new ObjectPooler<SupportEntry>(this, kPrepared)) {
  messages_ = pool_;
  input_->set_characterLimit(kLongestMessage);
}

void SupportConversationPanel::Show() {
  // A second Show would register another back handler and subscribe again.
  if (IsShowing()) return;
  set_error({});
  BackManager::RegisterBack(Bind([this] {
    // Ends the subscription that Follow holds under the same name; otherwise snapshots would go on
    // filling a hidden panel.
    DatabaseListeners::Instance()->Unsubscribe(kListener);
    Hide();
  }));
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
  Follow();
  CloudCall::FunctionCallSetup("MarkSupportRead").On(200, "", [] {}).Fail({}).Send();
}

void SupportConversationPanel::Follow() {
  set_loading(true);
  set_failed(false);
  const auto show = [this](const std::optional<Json>& conversation) {
    // An absent value becomes a null node, which counts as an empty conversation and not as a
    // failure.
    if (!ShowConversation(conversation.value_or(Json()))) set_failed(true);
  };
  const auto failed = [this](const QString&) {
    Logger().LogError("Failed to get the conversation");
    set_loading(false);
    set_failed(true);
  };
  DatabaseListeners::Instance()->Hold(
      kListener,
      FirebaseDatabaseClient::Subscribe<Json>({PelmoraPlayer::LocalPlayerDataPath() + "Support"},
                                              {this, show}, {this, failed}));
}

bool SupportConversationPanel::ShowConversation(const Json& node) {
  set_loading(false);
  // Each snapshot holds the whole conversation, so the old rows go first. A node refused below
  // therefore leaves the list empty too.
  pool_->ResetAllPooledObjects();
  if (!(node.is_object() || node.is_null())) return false;
  if (node.is_null() || !node.contains("Messages")) return true;
  const Json& messages = node["Messages"];
  if (!messages.is_object()) return false;
  // The keys sort in the order of sending.
  for (const auto& [id, message] : messages.items()) {
    // An entry without a text string is skipped, and the others still show.
    if (!message.is_object() || !message.value("Text", Json()).is_string()) continue;
    SupportEntry* row = pool_->GetObject();
    row->setObjectName(QString::fromStdString("Message_" + id));
    row->Set({}, QString::fromStdString(message["Text"].get<std::string>()));
    // Has to follow Set, which puts the flag back to false. A "From" of 1 marks the support team;
    // a missing one counts as 0, the player.
    row->set_fromSupport(message.value("From", 0) == 1);
  }
  return true;
}

void SupportConversationPanel::Send() {
  const QString text = input_->text().trimmed();
  // One message at a time: sending stays true until Sent or NotSent clears it. Text made only of
  // blanks is empty after trimming and is not sent.
  if (text.isEmpty() || sending()) return;
  set_sending(true);
  set_error({});
  CloudCall::FunctionCallSetup("SendSupportMessage")
      .Field("text", text)
      .On(200, "", [this] { Sent(); })
      .FailWithStatus({this, [this](int status) { NotSent(status); }})
      .Send();
}

void SupportConversationPanel::Sent() {
  set_sending(false);
  input_->set_text({});
}

// What was typed stays in the line, to be sent again.
void SupportConversationPanel::NotSent(int status) {
  set_sending(false);
  Logger().LogError(QString("Not sent: %1").arg(status));
  if (status == kTooSoon) return set_error(Translation::Get("Support-Too-Soon"));
  if (status == kFull) return set_error(Translation::Get("Support-Full"));
  set_error(Translation::Get("Support-Not-Sent"));
}
