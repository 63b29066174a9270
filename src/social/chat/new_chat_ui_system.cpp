#include "social/chat/new_chat_ui_system.h"

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/online_manager.h"
#include "backend/database_listeners.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/text/language.h"
#include "social/chat/chat_threads.h"

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[NewChatUISystem]");
  return logger;
}

// Once a run.
bool sentFirstChatMessage = false;

int ChatUnlockLevel() {
  const auto catalogue = Catalogue::Current;
  return catalogue ? catalogue->UnlockLevels.Chat : 0;
}

}  // namespace

NewChatUISystem::NewChatUISystem() : posts_(new ObjectList(this)), input_(new InputField(this)) {
  input_->set_characterLimit(NewChatThreadsMan::kLongestMessage);
}

void NewChatUISystem::Open() {
  auto* chat = LevelTwoParent::Get<NewChatUISystem>();
  if (!chat || chat->IsShowing()) return;
  chat->Show();
}

void NewChatUISystem::StartPublicChat() {
  auto* chat = LevelTwoParent::Get<NewChatUISystem>();
  if (!chat) return;
  DatabaseListeners::Instance()->SubscribeLastMessageListenerForPublicChat(
      {chat, [chat](const NewThreadMessage& message) { chat->OnLiveMessage(message); }});
  chat->Init();
}

void NewChatUISystem::OnEnable() {
  input_->set_text({});
  set_followLatest(followLatest() + 1);
  RefreshTimes();
}

// A fetch still open clears the flag when it lands; one that the hiding cut off would leave it
// set for good, and no older page would be asked for again.
void NewChatUISystem::OnDisable() {
  if (!requestOpen_) startFetching_ = false;
}

void NewChatUISystem::Init() {
  ++load_;
  posts_->Clear();
  addedMessegesId_.clear();
  startFetching_ = false;
  endFetching_ = false;
  requestOpen_ = false;
  nextPageKey_.clear();
  set_failed(false);
  set_loading(true);
  FetchMessages();
}

void NewChatUISystem::FetchMessages() {
  if (startFetching_ || endFetching_) return;
  startFetching_ = true;
  requestOpen_ = true;
  const int load = load_;
  PelmoraCloudMethods::FetchMessages(
      nextPageKey_, MessagesId(),
      {this, [this, load](const NewFetchThreadMessagesResponse& page) { AddMessages(load, page); }},
      {this, [this, load] {
         if (load != load_) return;
         requestOpen_ = false;
         endFetching_ = true;
         set_loading(false);
         if (posts_->count() == 0) set_failed(true);
       }});
}

void NewChatUISystem::AddMessages(int load, const NewFetchThreadMessagesResponse& page) {
  if (load != load_) return;
  requestOpen_ = false;
  const bool first = loading();
  set_loading(false);
  nextPageKey_ = page.NextPageKey;
  if (page.Messages.empty()) endFetching_ = true;
  for (auto message = page.Messages.rbegin(); message != page.Messages.rend(); ++message)
    AddMessageToList(*message, false);
  if (first) set_followLatest(followLatest() + 1);
  if (!activeSelf()) {
    startFetching_ = false;
    return;
  }
  After(kClearFetchingAfter, [this] { startFetching_ = false; });
}

void NewChatUISystem::AddMessageToList(const NewThreadMessage& message, bool setAsLast) {
  if (message.MessageId.isEmpty() || NewThreadReporting::IsReported(message.MessageId)) return;
  if (!addedMessegesId_.insert(message.MessageId).second) return;
  auto* post = new ThreadPostParent(posts_);
  const QString id = message.MessageId;
  post->SetThreadPost(message.UserId == PelmoraPlayer::GetUserId(), message, [this, post, id] {
    posts_->Remove(post);
    post->deleteLater();
    NewThreadReporting::Add(id);
  });
  posts_->Insert(setAsLast ? posts_->count() : 0, post);
}

void NewChatUISystem::OnLiveMessage(const NewThreadMessage& message) {
  const bool follow = activeSelf() && nearBottom_;
  AddMessageToList(message, true);
  if (follow) set_followLatest(followLatest() + 1);
  OnPublicLastMessageUpdated.Raise(message);
}

void NewChatUISystem::RefreshTimes() {
  for (int i = 0; i < posts_->count(); ++i) posts_->At<ThreadPostParent>(i)->RefreshTime();
  After(kRefreshTimeEvery, [this] { RefreshTimes(); });
}

void NewChatUISystem::Send() {
  if (sending()) return;
  if (Authentication::IsAnonymous()) {
    GenericPopUp::SimpleMessagePopUp()
        .SetTitle(Translation::Get("Guest-Restriction"))
        .SetMessage(Translation::Get("Guest-Restriction-Chat"))
        .SetType(ButtonType::TwoButtons)
        .OnSubmit(Translation::Get("Connect"),
                  {this,
                   [] {
                     if (auto* link = LevelThreeParent::Get<LinkedAccountsPopup>()) link->Show();
                   }})
        .OnCancel(Translation::Get("Cancel"))
        .Show();
    return;
  }
  const int unlock = ChatUnlockLevel();
  if (RemoteValues::EnableOnboarding && LocalPlayer::Level() < unlock) {
    GenericPopUp::Notice({}, Language::Pick("You can send message at level ",
                                            QString::fromUtf8("يمكنك ارسال رسالة عند المستوى ")) +
                                 QString::number(unlock))
        .Show();
    return;
  }
  const QString text = input_->text().trimmed();
  input_->set_text(text);
  if (text.isEmpty()) return FeedbackManager::InputFieldWarning(input_);
  // The input empties as soon as the post starts, whatever comes of it.
  input_->set_text({});
  Post(ProfanityFilter::ReplaceProfanity(text));
}

void NewChatUISystem::Post(const QString& text) {
  set_sending(true);
  GenericPopUp::ShowLoading(0.85);
  NewChatThreadsMan::AddMessageToThread(
      MessagesId(), text,
      {this,
       [this] {
         set_sending(false);
         GenericPopUp::HideLoading();
         if (!sentFirstChatMessage) {
           OnlineManager::LogEvent("sent_first_chat_message");
           sentFirstChatMessage = true;
         }
       }},
      {this, [this, text](int status) {
         Logger().LogError(QString("The message was not posted: %1").arg(status));
         NotPosted(text);
       }});
}

// What was typed comes back, unless the player has begun another message meanwhile.
void NewChatUISystem::NotPosted(const QString& text) {
  set_sending(false);
  GenericPopUp::HideLoading();
  if (input_->text().isEmpty()) input_->set_text(text);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}
