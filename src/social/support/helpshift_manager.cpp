/*
 * Connects the support kit with the player, the language, the pushes and the side menu. OnCreate
 * installs the kit, logs the player in and then subscribes; without a kit it stops early and
 * isInitialized_ stays false. Unread answers come in two ways, as a kit event or as a push, and
 * both lead after a delay to ShowNotification. One flag there lets a single notice through until a
 * conversation is opened.
 */
#include "social/support/helpshift_manager.h"

#include "account/player/pelmora_player.h"
#include "backend/cloud_messaging.h"
#include "base/menu_links.h"
#include "base/profile/profile_stats.h"
#include "base/social/profile_data.h"
#include "framework/library/shipped_data.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "kits/support/support_kit.h"

namespace {

constexpr double kNotificationDelay = 2;
constexpr const char* kUnreadCountEvent = "receivedUnreadMessageCount";

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "");
  return logger;
}

void ShowContactMark(bool shown) { MenuLinks::MarkSupport(shown); }

}  // namespace

HelpshiftManager::HelpshiftManager() = default;

HelpshiftManager::~HelpshiftManager() {
  // A newer manager may have taken the place already, and must keep it.
  if (instance_ == this) instance_ = nullptr;
}

void HelpshiftManager::OnCreate() {
  instance_ = this;
  SupportKit* kit = SupportKit::Get();
  if (!kit) return;
  const auto settings = ReadShippedData<Settings>("support.json");
  kit->Install(settings.PlatformId, settings.Domain,
               {{"enableContactUs", "AFTER_VIEWING_FAQS"}, {"enableInAppNotification", true}});
  kit->RegisterPushToken(PelmoraPlayer::GetUserId());
  Login();
  languageSubscription_ = Language::updateLanguage.Subscribe(this, [this] { SetSdkLanguage(); });
  pushSubscription_ = CloudMessaging::OnMessageRecieved.Subscribe(
      this, [this](const QString& title, const QString& body, const CloudMessaging::Data& data) {
        OnPushRecieved(title, body, data);
      });
  isInitialized_ = true;
}

// A manager that is gone must not hear the language change nor the pushes any more.
void HelpshiftManager::OnDestroy() {
  Language::updateLanguage.Unsubscribe(languageSubscription_);
  if (isInitialized_) CloudMessaging::OnMessageRecieved.Unsubscribe(pushSubscription_);
  // The kit must not call the listener that goes with this manager.
  if (SupportKit* kit = SupportKit::Get(); kit && instance_ == this) kit->SetListener({});
}

// Needs a kit, which OnCreate has checked for. The listener is set before the unread count is
// requested, so that the answer is heard. A refused login does not stop the steps after it.
void HelpshiftManager::Login() {
  SupportKit* kit = SupportKit::Get();
  const UserMiniProfile& profile = PelmoraPlayer::MiniProfile();
  const bool success = kit->Login({{"userId", profile.UserId}, {"userName", profile.DisplayName}});
  Logger().Log(QString("[HelpshiftManager] LoginSucccess: %1").arg(success ? "true" : "false"));
  listener_ = std::make_unique<HelpshiftEventListener>(*this);
  if (!success) listener_->AuthenticationFailedForUser("login refused");
  // The kit gets a bare pointer while listener_ owns the object, which is why OnDestroy has to
  // take the listener back.
  kit->SetListener([listener = listener_.get()](const QString& event, const QVariantMap& data) {
    listener->HandleHelpshiftEvent(event, data);
  });
  kit->RegisterPushToken(PelmoraPlayer::GetUserId());
  GetUnreadMessageCount();
  SetSdkLanguage();
}

void HelpshiftManager::GetUnreadMessageCount() {
  if (SupportKit* kit = SupportKit::Get()) kit->RequestUnreadMessageCount(true);
}

void HelpshiftManager::SetSdkLanguage() {
  if (SupportKit* kit = SupportKit::Get()) kit->SetLanguage(Language::Current() != 0 ? "ar" : "en");
}

void HelpshiftEventListener::AuthenticationFailedForUser(const QString&) {}

void HelpshiftEventListener::HandleHelpshiftEvent(const QString& event, const QVariantMap& data) {
  // A count that comes while SideMenuShown is false is dropped, with neither mark nor notice. A
  // count of 0 clears the mark and adds no notice.
  if (event != kUnreadCountEvent || !data.contains("count") || !MenuLinks::SideMenuShown()) return;
  const qint64 count = data.value("count").toLongLong();
  ShowContactMark(count > 0);
  if (count > 0) {
    manager_.After(kNotificationDelay, [] {
      // Looked up again after the delay, as the manager may have gone or been replaced meanwhile.
      if (HelpshiftManager* manager = HelpshiftManager::Instance()) manager->ShowNotification();
    });
  }
}

void HelpshiftManager::OnPushRecieved(const QString&, const QString&,
                                      const std::map<QString, QString>& data) {
  // Pushes from elsewhere pass through here too; only those whose origin is "helpshift", in
  // whatever case, count.
  const auto origin = data.find("origin");
  if (!instance_ || origin == data.end() || origin->second.toLower() != "helpshift") return;
  After(kNotificationDelay, [] {
    if (instance_) instance_->ShowNotification();
  });
}

void HelpshiftManager::ShowNotification() {
  // Three answers in quick succession schedule three calls, but the first clears the flag and the
  // others return. ShowHelpshiftConversation sets it again.
  if (!shouldAddNotitication_) return;
  shouldAddNotitication_ = false;
  const QString text = Language::Current() == 1 ? FixRtlLetters("لديك رسالة من الدعم")
                                                : QString("New message from support");
  MenuLinks::AddNotice(text, MenuLinks::NoticeType::Support, Bind([this] {
                         MenuLinks::SlideSideMenuOut();
                         ShowContactMark(false);
                         ShowHelpshiftConversation();
                       }),
                       {});
}

// Upper bounds belong to their tier: 50 is tier 1, 51 is tier 2 and 501 is tier 4. A total of 0
// with an offer bought still gives "vip" and "tier 1".
QStringList HelpshiftManager::SpendingTags(int total, bool boughtAnOffer) {
  if (total <= 0 && !boughtAnOffer) return {"tier 0"};
  if (total <= 50) return {"vip", "tier 1"};
  if (total <= 100) return {"vip", "tier 2"};
  if (total <= 500) return {"vip", "tier 3"};
  return {"vip", "tier 4"};
}

// A null profile or an empty player id leaves out "ID", while the amount is sent regardless. A
// total of 120 gives "$120" with the tags "vip" and "tier 3".
QVariantMap HelpshiftManager::ScreenConfiguration(const UserMiniProfile* profile,
                                                  const ProfileStats& stats) {
  QVariantMap metadata;
  if (profile && !profile->PlayerId.isEmpty()) metadata["ID"] = profile->PlayerId;
  metadata["Purchase Amount"] = QString("$%1").arg(stats.TotalPurchaseValue);
  // Install allows contact only after the FAQs were viewed; screens opened with this configuration
  // ask for it always.
  return {{"tags", SpendingTags(stats.TotalPurchaseValue, !stats.BoughtOffers.empty())},
          {"customMetadata", metadata},
          {"enableContactUs", "ALWAYS"}};
}

void HelpshiftManager::ShowHelpshiftFAQs() {
  // The mark is cleared even when there is no kit to show the FAQs.
  ShowContactMark(false);
  if (SupportKit* kit = SupportKit::Get()) {
    kit->ShowFAQs(ScreenConfiguration(&PelmoraPlayer::MiniProfile(), PelmoraPlayer::Stats()));
  }
}

void HelpshiftManager::ShowHelpshiftConversation() {
  // Past this check OnCreate has found a kit, so it is used below without another test.
  if (!isInitialized_) return;
  const QVariantMap configuration =
      ScreenConfiguration(&PelmoraPlayer::MiniProfile(), PelmoraPlayer::Stats());
  shouldAddNotitication_ = true;
  SupportKit::Get()->ShowConversation(configuration);
}
