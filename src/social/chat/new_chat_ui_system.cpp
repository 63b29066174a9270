/*
 * Runs the chat screens: loading history in pages, taking live messages, sending, and making room
 * for the banner. Init starts a load, FetchMessages asks for a page and AddMessages puts it in;
 * paged and live messages meet in AddMessageToList, which lets an id in once per load. Sending
 * goes from Send through SendTyped, which masks the text, and ChatAdPacing, which may follow the
 * post with an advert, to the cloud call. The guild variant is driven by the guild manager's
 * events. load_ tells which answers still count, while startFetching_ and endFetching_ hold back
 * further requests.
 */
#include "social/chat/new_chat_ui_system.h"

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/database_listeners.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "base/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/text/language.h"
#include "social/chat/chat_threads.h"
#include "social/guilds/guild_manager.h"
#include "social/overlay/over_all_ui_manager.h"

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[NewChatUISystem]");
  return logger;
}

constexpr auto kGuildCreated = "Localized-Guild-Created";
constexpr auto kNoGuild = "NoGuild";

QString GuildId() { return PelmoraPlayer::Stats().GuildId; }

}  // namespace

void ChatPosting::Post(QObject* owner, const QString& threadId, const QString& text,
                       std::function<void()> onPosted, std::function<void()> onFailed) {
  GenericPopUp::ShowLoading(0.85);
  NewChatThreadsMan::AddMessageToThread(
      threadId, text,
      {owner,
       [onPosted] {
         GenericPopUp::HideLoading();
         NewChatThreadsMan::NoteFirstPost();
         onPosted();
       }},
      {owner, [onFailed](int status) {
         Logger().LogError(QString("The message was not posted: %1").arg(status));
         GenericPopUp::HideLoading();
         FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                  Translation::Get(RefusalKey(status)));
         onFailed();
       }});
}

bool ChatPosting::StopsBelowLevel() {
  const int unlock = LockChatByLevel::UnlockLevel();
  if (!LocalPlayer::IsLockedBelow(unlock)) return false;
  GenericPopUp::Notice({}, Language::Pick("You can send message at level ",
                                          QString::fromUtf8("يمكنك ارسال رسالة عند المستوى ")) +
                               QString::number(unlock))
      .Show();
  return true;
}

void ChatPosting::SendTyped(QObject* owner, ChatAdPacing& pacing, InputField* input,
                            const QString& threadId, std::function<void(bool)> sending) {
  SendTyped(
      owner, pacing, input,
      [owner, threadId](const QString& text, std::function<void()> onPosted,
                        std::function<void()> onFailed) {
        Post(owner, threadId, text, std::move(onPosted), std::move(onFailed));
      },
      std::move(sending));
}

void ChatPosting::SendTyped(QObject* owner, ChatAdPacing& pacing, InputField* input,
                            const Poster& post, std::function<void(bool)> sending) {
  const QString typed = input->text().trimmed();
  input->set_text(typed);
  if (typed.isEmpty()) return FeedbackManager::InputFieldWarning(input);
  const QString text = ProfanityFilter::ReplaceProfanity(typed);
  // Everything is captured by value, since the answer may come after this function has returned;
  // `input` is a bare pointer and must outlive the post. `text` is the masked form, so that is
  // what a failed post puts back.
  pacing.Post(owner, [=] {
    sending(true);
    post(
        text, [sending] { sending(false); },
        [sending, input, text] {
          sending(false);
          // What was typed comes back, unless the player has begun another message meanwhile.
          if (input->text().isEmpty()) input->set_text(text);
        });
    // Emptied once the post is under way, so that a later failure can tell an untouched field from
    // one with a new message in it.
    input->set_text({});
  });
}

void ChatBanner::RemoveAds() {
  BackManager::Back();
  MenuLinks::OpenStore();
}

void ChatBanner::Show() {
  // Subscribed before the banner is asked for, so that a size reported at once is not missed.
  Ads::OnBannerSizeChanged.Subscribe(this, [this](double pixels) { Place(pixels); });
  if (Ads::IsDisabledShowingBanner() || !Ads::Instance()) {
    Place(0);
  } else {
    Ads::Instance()->ShowBanner();
  }
}

void ChatBanner::Hide() {
  if (Ads* ads = Ads::Instance()) ads->HideBanner(false);
  Ads::OnBannerSizeChanged.Unsubscribe(this);
}

void ChatBanner::Place(double pixels) {
  const ChatBannerLayout layout = ChatBannerLayout::Now(pixels);
  set_removeAdsShown(layout.removeAdsShown);
  set_removeAdsAtTop(layout.removeAdsAtTop);
  set_listTop(layout.listTop);
  set_listBottom(layout.listBottom);
  set_inputRaise(layout.inputRaise);
}

const char* ChatPosting::RefusalKey(int status) {
  switch (status) {
    case kMuted:
      return "Chat-Muted";
    case kTooFast:
      return "Chat-Too-Fast";
    default:
      return "General-Error-Occurred-Title";
  }
}

void ChatAdPacing::Post(QObject* owner, const std::function<void()>& post) {
  const auto catalogue = Catalogue::Current;
  const RemoteConfigValues values =
      catalogue ? catalogue->RemoteConfig.Android : RemoteConfigValues();
  // Decided before the post, so the message counts whether or not the server accepts it later.
  const bool due = Sent(values.ShowAdAfterMessageV2, values.MessageThresholdBeforeAd,
                        Ads::IsDisabledShowingInterstitial());
  post();
  if (!due) return;
  Ads* ads = Ads::Instance();
  // With no adverts object nothing will report a close, so the count restarts at once instead of
  // staying at the threshold.
  if (!ads) return AdClosed();
  ads->ShowInterstitial({owner, [this] { AdClosed(); }});
}

// With a threshold of 2, the first two calls raise sent_ to 2 and return false; the third returns
// true and leaves it at 2 until AdClosed sets 0. Messages sent while pacing or interstitials are
// off still count, so switching them on can make the next one due.
bool ChatAdPacing::Sent(bool pacingOn, int threshold, bool interstitialsOff) {
  if (pacingOn && sent_ >= threshold && !interstitialsOff) return true;
  ++sent_;
  return false;
}

ChatBannerLayout ChatBannerLayout::For(bool bannersOff, bool showAd, const QString& position,
                                       double height) {
  ChatBannerLayout layout;
  layout.removeAdsShown = !bannersOff;
  // With banners off there is neither room nor button; with only showAd false the button stays but
  // no room is taken.
  if (bannersOff || !showAd) return layout;
  // "Bottom" and a height of 50 give listBottom 50 and inputRaise 50, so list and input both clear
  // the banner.
  const QString at = position.toLower();
  if (at == "top") {
    layout.removeAdsAtTop = true;
    layout.listTop = height;
  } else if (at == "bottom") {
    layout.listBottom = height;
    layout.inputRaise = height;
  }
  return layout;
}

NewChatUISystem::NewChatUISystem(bool isPublicChat)
    : LevelTwoPanel(isPublicChat ? Layer::Section : Layer::Embedded),
      posts_(new ObjectList(this)),
      input_(new InputField(this)),
      lock_(new LockChatByLevel(this)),
      banner_(new ChatBanner(this)),
      rows_(posts_, !isPublicChat) {
  set_isPublicChat(isPublicChat);
  input_->set_characterLimit(NewChatThreadsMan::kLongestMessage);
}

QString NewChatUISystem::MessagesId() const {
  return isPublicChat() ? NewChatThreadsMan::kPublicChat : GuildId();
}

void NewChatUISystem::Open() {
  auto* chat = LevelTwoParent::Get<NewChatUISystem>();
  if (!chat || chat->IsShowing()) return;
  chat->Show();
}

void NewChatUISystem::StartPublicChat() {
  auto* chat = LevelTwoParent::Get<NewChatUISystem>();
  if (!chat) return;
  // The listener comes before the load, so a message posted in between is not lost; if the page
  // holds it too, its id keeps it from showing twice.
  DatabaseListeners::Instance()->SubscribeLastMessageListenerForPublicChat(
      {chat, [chat](const NewThreadMessage& message) { chat->OnLiveMessage(message); }});
  chat->Init();
}

void NewChatUISystem::OnEnable() {
  // Init leaves lastGuildId alone in the public chat, so this reload concerns guilds only;
  // "NoGuild" differs from the player's guild id and so forces a load.
  if (!lastGuildId.isEmpty() && lastGuildId != GuildId()) Init();
  input_->set_text({});
  lock_->Refresh();
  if (isPublicChat()) banner_->Show();
  // A counter rather than a flag, as only a changed value moves the view.
  set_followLatest(followLatest() + 1);
  After(kSecondSnapAfter, [this] { set_followLatest(followLatest() + 1); });
  RefreshTimes();
}

// A fetch still open clears the flag when it lands; one that the hiding cut off would leave it
// set for good, and no older page would be asked for again.
void NewChatUISystem::OnDisable() {
  if (!requestOpen_) startFetching_ = false;
  if (isPublicChat()) banner_->Hide();
}

// The layout is in view units: a banner of 150 pixels at 3 pixels per unit takes 50. Without a
// banner config no room is taken.
ChatBannerLayout ChatBannerLayout::Now(double pixels) {
  const auto& config = RemoteValues::BannerAdConfig;
  return For(Ads::IsDisabledShowingBanner(), config && config->ShowAd,
             config ? config->Position : QString(), pixels / Device::Get().pixelsPerUnit());
}

void NewChatUISystem::Init() {
  if (!isPublicChat()) {
    // Without a guild there is nothing to load; the guild page calls again once it has one.
    if (GuildId().isEmpty()) return;
    lastGuildId = GuildId();
  }
  // Answers to fetches from before this point carry the old number and are dropped; otherwise they
  // would mix into the emptied list.
  ++load_;
  rows_.Clear();
  // Has to go together with the rows, or the reloaded messages would be refused as already added.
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
  // startFetching_ covers the open request and a short pause after it, endFetching_ the time after
  // the last page; dragging near the top may call this repeatedly.
  if (startFetching_ || endFetching_) return;
  startFetching_ = true;
  requestOpen_ = true;
  // The guild's newest messages are passed on from now, since this page will hold those before.
  if (!isPublicChat()) DatabaseListeners::Instance()->SetGuildChatFetchStarted();
  const int load = load_;
  PelmoraCloudMethods::FetchMessages(
      nextPageKey_, MessagesId(),
      {this, [this, load](const NewFetchThreadMessagesResponse& page) { AddMessages(load, page); }},
      {this, [this, load] {
         if (load != load_) return;
         requestOpen_ = false;
         // A failed page ends paging until Init runs again; the failure shows only if there are no
         // posts to look at instead.
         endFetching_ = true;
         set_loading(false);
         if (posts_->count() == 0) set_failed(true);
       }});
}

void NewChatUISystem::AddMessages(int load, const NewFetchThreadMessagesResponse& page) {
  if (load != load_) return;
  requestOpen_ = false;
  // Read before it is cleared: loading is still set only while the first page after Init is
  // awaited.
  const bool first = loading();
  set_loading(false);
  nextPageKey_ = page.NextPageKey;
  if (page.Messages.empty()) endFetching_ = true;
  // Walking backwards and inserting at the top keeps the page's order: for 1, 2, 3 the list grows
  // as 3, then 2 3, then 1 2 3.
  for (auto message = page.Messages.rbegin(); message != page.Messages.rend(); ++message)
    AddMessageToList(*message, false);
  if (first) set_followLatest(followLatest() + 1);
  // A hidden chat clears the flag now, as hiding can cut off the delayed call below.
  if (!activeSelf()) {
    startFetching_ = false;
    return;
  }
  After(kClearFetchingAfter, [this] { startFetching_ = false; });
}

void NewChatUISystem::AddMessageToList(const NewThreadMessage& message, bool setAsLast) {
  if (message.MessageId.isEmpty() || NewThreadReporting::IsReported(message.MessageId)) return;
  // The insertion fails for a known id, as when a live message is also in a page.
  if (!addedMessegesId_.insert(message.MessageId).second) return;
  const QString id = message.MessageId;
  rows_.Add(message, [id] { NewThreadReporting::Add(id); }, setAsLast ? -1 : 0);
}

void NewChatUISystem::OnLiveMessage(const NewThreadMessage& message) {
  // Asked before the row is added, since the new row itself moves the end away from the reader.
  const bool follow = activeSelf() && nearBottom_;
  AddMessageToList(message, true);
  if (follow) set_followLatest(followLatest() + 1);
  OnPublicLastMessageUpdated.Raise(message);
}

void NewChatUISystem::RefreshTimes() {
  rows_.RefreshTimes();
  After(kRefreshTimeEvery, [this] { RefreshTimes(); });
}

void NewChatUISystem::Send() {
  if (sending()) return;
  if (!isPublicChat()) {
    ChickIfMuted();
    if (muted()) return;
  }
  // Guest and level checks apply to the public chat alone; the guild's chat is held back by the
  // mute instead.
  if (isPublicChat() && Authentication::IsAnonymous()) {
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
  if (isPublicChat() && ChatPosting::StopsBelowLevel()) return;
  ChatPosting::SendTyped(this, pacing_, input_, MessagesId(),
                         [this](bool sending) { set_sending(sending); });
}

void NewChatUISystem::UpdatePinnedMessage(const NewThreadMessage* message) {
  set_pinnedShown(message != nullptr);
  if (!message) {
    set_isPinnedMessageExpand(false);
    return;
  }
  set_canUnpin(PelmoraPlayer::Stats().IsGuildLeader());
  set_pinnedText(message->Message == kGuildCreated
                     ? Language::Pick("Created The Guild", QString::fromUtf8("انشئ الديوانية"))
                     : message->Message);
}

void NewChatUISystem::ToggleExpand() { set_isPinnedMessageExpand(!isPinnedMessageExpand()); }

void NewChatUISystem::AskToUnpin() {
  // canUnpin holds the role as of the last pinned message, so the role is read again here.
  if (!PelmoraPlayer::Stats().IsGuildLeader()) return;
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Warning"))
      .SetMessage(Translation::Get("Unpin-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Submit"),
                {this,
                 [this] {
                   GenericPopUp::ShowLoading(0.85);
                   const VoidCallback done = {this, [] { GenericPopUp::HideLoading(); }};
                   PelmoraCloudMethods::UnpinMessage(GuildId(), done, done);
                 }})
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void NewChatUISystem::ChickIfMuted() {
  if (isPublicChat()) return;
  const auto members = GuildManager::Instance()->MyGuildPlayers();
  // Until the members are loaded the player counts as not muted.
  set_muted(members && members->MutedPlayers.contains(PelmoraPlayer::GetUserId()));
}

void NewChatUISystem::ResetThreadPostParentList() { rows_.ResetAll(); }

void NewChatUISystem::ClearThreadPostParentList() { rows_.Clear(); }

GuildChatUISystem::GuildChatUISystem() : NewChatUISystem(false) {
  set_shown(true);
  // Being neither empty nor the player's guild id, it lets OnEnable or OnMainPage start the first
  // load, whichever comes first once there is a guild.
  lastGuildId = kNoGuild;
}

void GuildChatUISystem::OnCreate() {
  GuildManager* guild = GuildManager::Instance();
  guild->MainPageUpdated.Subscribe(this, [this](bool inGuild) { OnMainPage(inGuild); });
  guild->GuildChatCleared.Subscribe(this, [this] {
    ClearThreadPostParentList();
    // Makes the next show or main page update load again, which also forgets the ids that clearing
    // the rows leaves behind.
    lastGuildId = kNoGuild;
  });
  // The guild's live messages come in at the bottom, without moving the reader.
  guild->LastMessageArrived.Subscribe(
      this, [this](const NewThreadMessage& message) { AddMessageToList(message, true); });
  guild->PinnedMessageChanged.Subscribe(
      this, [this](const NewThreadMessage* message) { UpdatePinnedMessage(message); });
  guild->MembersChanged.Subscribe(this, [this](const GuildPlayers&) {
    ChickIfMuted();
    ResetThreadPostParentList();
  });
  // The page first shows after the guild may have come.
  if (guild->MyGuildData()) OnMainPage(true);
}

void GuildChatUISystem::OnMainPage(bool inGuild) {
  if (!inGuild) return;
  GuildManager* guild = GuildManager::Instance();
  // For the same guild the history stays, and only the mute, the rows and the pinned message are
  // renewed.
  if (lastGuildId != GuildId()) Init();
  ChickIfMuted();
  ResetThreadPostParentList();
  UpdatePinnedMessage(guild->PinnedGuildMessage().get());
}
