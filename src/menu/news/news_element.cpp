/*
 * Shows one news banner and carries out its link. The picture is fetched for the current language
 * while the banner is wanted, and a language change fetches it again. A tap without an internal
 * link opens the web page; with one, the panel is left first and the link's text then picks a
 * store category, the active event or a gift. Gifts are claimed through the backend, with a local
 * mark that spares a second request.
 */
#include "menu/news/news_element.h"

#include "app/game_statics.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/events.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "menu/events/event_leaderboard.h"
#include "menu/nav/nav_bar.h"
#include "store/tab/store_categories.h"

namespace {

constexpr int kAlreadyClaimed = 218;

void OpenWebPage(const QUrl& url) {
  // Other schemes, and an empty address, do nothing.
  if (url.scheme() == "http" || url.scheme() == "https") Device::Get().OpenUrl(url);
}

void Tell(const char* titleKey, const QString& message, const char* buttonKey = "Close") {
  GenericPopUp::Notice(Translation::Get(titleKey), message)
      .OnSubmit(Translation::Get(buttonKey))
      .Show();
}

void TellAlreadyClaimed() {
  Tell("One-Time-Gift-Already-Claimed-Popup-Title",
       Translation::GetRaw("One-Time-Gift-Already-Claimed-Popup-Message"));
}

}  // namespace

// Members are initialised in the order of their declaration, so `hasLink_` reads the links before
// the move takes them out of the parameter.
NewsElement::NewsElement(RemoteMessage message)
    : hasLink_(!message.InternalLink.isEmpty() || !message.ExternalLink.isEmpty()),
      message_(std::move(message)) {}

void NewsElement::OnCreate() {
  Load();
  Language::updateLanguage.Subscribe(this, [this] { Load(); });
}

void NewsElement::SetWanted(bool wanted) {
  // A repeated value changes nothing, so a picture is not fetched twice. The exchange also stores
  // the new value before Load, which stops early on an unwanted banner.
  if (std::exchange(wanted_, wanted) == wanted) return;
  if (wanted) return Load();
  set_image({});
  set_loading(true);
  set_failed(false);
}

void NewsElement::Load() {
  // Set ahead of the check below, so that the button changes language even while the news is
  // closed.
  set_buttonText(Language::Pick(message_.Title_EN, FixRtlLetters(message_.Title_AR)));
  if (!wanted_) return;
  set_loading(true);
  set_failed(false);
  const int language = Language::Current();
  const auto show = Bind([this, language](const QImage& picture) {
    // An answer can arrive after the language has changed or the news has closed. It is dropped
    // then, or it would show the wrong language's picture or refill a banner that was just
    // emptied.
    if (language != Language::Current() || !wanted_) return;
    set_image(picture);
    set_loading(false);
  });
  // A picture that is missing says so, instead of a spinner that never stops.
  const auto fail = Bind([this, language](FirebaseStorageClient::DownloadState) {
    if (language != Language::Current() || !wanted_) return;
    set_loading(false);
    set_failed(true);
  });
  FirebaseStorageClient::GetSpriteFromLocation(
      "RemoteMessages-V2/" + message_.ID + "_Phone" + Language::Pick("_EN.jpg", "_AR.jpg"), {},
      show, fail, /*useCache=*/true, /*mustBeAuthenticated=*/false);
}

void NewsElement::Follow() {
  if (message_.InternalLink.isEmpty()) return OpenWebPage(message_.ExternalLink);
  BackManager::Back(Bind([this] { FollowInternalLink(); }));
}

void NewsElement::FollowInternalLink() {
  const QString& link = message_.InternalLink;
  if (const auto group = StoreCategories::GroupNamed(link)) {
    // Chosen before the tab opens, so that opening it keeps the choice.
    if (auto* store = LevelOneParent::Get<StorePanelNew>()) store->NavToCategory(*group);
    return NavBar::Instance()->GoToStore();
  }
  const auto event = GameStatics::ActiveEvent;
  // The event's id is everything after the first '#': "Event#cup7" opens the leaderboard only
  // while the active event is "cup7".
  if (link.contains("Event") && event && event->EventId == link.section('#', 1)) {
    if (auto* screen = LevelThreeParent::Get<EventLeaderboard>()) screen->ShowActiveEvent();
  }
  if (link.contains("One_Time_Gift")) ClaimGift(link);
}

void NewsElement::ClaimGift(const QString& rewardId) {
  if (StoredSettings::HasKey(rewardId)) return TellAlreadyClaimed();
  const auto granted = Bind([rewardId](int coins) {
    Tell("One-Time-Gift-Success-Popup-Title", Format(Translation::GetRaw("News-Gift-Coins"), coins),
         "Okay");
    // The mark is written only once the gift is granted, under the link's full text. A refusal
    // leaves no mark, so a later tap asks the backend again.
    StoredSettings::SetInt(rewardId, 1);
  });
  const auto refused = Bind([](int status) {
    if (status == kAlreadyClaimed) return TellAlreadyClaimed();
    Tell("General-Error-Occurred-Title", Translation::GetRaw("General-Error-Occurred-Message"));
  });
  PelmoraCloudMethods::ClaimReward(rewardId, {}, granted, refused);
}
