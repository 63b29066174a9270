/*
 * Feeds the overlay that lies over the scenes, and does the chores that fall due when a scene
 * loads. The overlay asks through events: one request fetches the event's splash pictures, another
 * fills in the version line. The splash is described by a stored JSON record, read afresh for each
 * request. Its pictures come from two sources, a file in storage and an asset bundle, each set on
 * the overlay when it arrives.
 */
#include "menu/over_scenes_feed.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "framework/widgets/remote/asset_bundle_loader.h"

namespace {

std::optional<GameData::CustomSplash> ActiveSplash() {
  const QString stored = StoredSettings::GetString(OverScenesFeed::kSplashKey);
  if (stored.isEmpty()) return {};
  QString error;
  const auto splash = FromJsonText<GameData::CustomSplash>(stored, &error);
  if (!splash) VlDebugLogger::General().LogError("Unreadable stored splash: " + error);
  // Nothing stored, an unreadable record, an inactive splash and one without an id all end alike,
  // with no splash. Only the unreadable record is logged.
  if (!splash || !splash->IsActive() || splash->Dimensions.id.isEmpty()) return {};
  return splash;
}

void LoadBundleSplash(OverScenesElement* overlay, const AssetBundleData& source) {
  const auto show = [overlay, source](const AssetBundle& bundle) {
    // A failed load sets a null picture, which lets the next request try the bundle again.
    overlay->set_bundleSplash(bundle ? bundle->value("Splash") : QImage());
    // Released only after the picture has been taken out, and after a failed load as well.
    AssetBundleLoader::UnloadBundle(source);
  };
  AssetBundleLoader::Load(source, {overlay, show});
}

}  // namespace

void OverScenesFeed::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
  OverScenesElement::SplashWanted.Subscribe(this, [this] { SetEventSplash(); });
  const auto showVersion = [] {
    // The player knows themself by the number that the side menu shows, not by the account's key.
    const QString number = PelmoraPlayer::MiniProfile().PlayerId;
    // Its words keep their own direction in the version's left-to-right line.
    const QString shown = number.isEmpty()
                              ? QString()
                              : QChar(0x2068) +
                                    Format(Translation::Get("Side-Player-Id"),
                                           IsolateNumber(Extensions::SplitBy(number, "-", 3))) +
                                    QChar(0x2069);
    OverScenesElement::Instance()->SetVersionLine(VL_GameVersion::OnlineVersion, shown);
  };
  OverScenesElement::VersionWanted.Subscribe(this, showVersion);
  // The line that the cover shows from its first frame on is told the build once it is known.
  VL_GameVersion::Replaced.Subscribe(this, [showVersion] {
    // A version that arrives while the line is hidden needs no redraw, since the next request
    // reads it anyway.
    if (OverScenesElement::Instance()->versionShown()) showVersion();
  });
}

void OverScenesFeed::OnSceneLoaded(SceneId scene) {
  if (scene == SceneId::Match) {
    // The flag is set in the success callback alone, so after a failed call the next match tries
    // again.
    if (!GameStatics::FRIENDS_NOTIFIED) {
      PelmoraCloudMethods::NotifyFriends(Bind([] { GameStatics::FRIENDS_NOTIFIED = true; }));
    }
    // Counts loads of the match scene: two matches in one run add 2.
    GameStatics::SetAppOpenedCount(GameStatics::APP_OPENED_COUNT() + 1);
  } else if (Ads* ads = Ads::Instance()) {
    ads->HideBanner(/*checkForDisabled=*/false);
  }
  if (scene == SceneId::Main) PelmoraPlayer::GetLocalPlayerClosePlayers();
}

void OverScenesFeed::SetEventSplash() {
  OverScenesElement* overlay = OverScenesElement::Instance();
  const auto splash = ActiveSplash();
  if (!splash) {
    // Both pictures are cleared, or those of a past event would stay on the overlay.
    overlay->set_customSplashSprite({});
    overlay->set_bundleSplash({});
    return;
  }
  // The language is part of the file's name: an id of "cup" gives "CustomSplash/cup_AR.jpg" in
  // Arabic and "CustomSplash/cup_EN.jpg" otherwise.
  FirebaseStorageClient::GetSpriteFromLocation(
      "CustomSplash/" + splash->Dimensions.id + (Language::IsArabic() ? "_AR" : "_EN") + ".jpg", {},
      {overlay, [overlay](const QImage& picture) { overlay->set_customSplashSprite(picture); }}, {},
      /*useCache=*/true, /*mustBeAuthenticated=*/false);
  // The bundle is loaded only while the overlay holds no picture from one, whereas the file is
  // asked for each time, as the language may have changed.
  if (overlay->bundleSplash().isNull()) LoadBundleSplash(overlay, splash->AssetBundle);
}
