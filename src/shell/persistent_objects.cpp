/*
 * Builds the services that the scenes share and wires the lower layers to the features above them.
 * The framework and the match offer static hooks and events, which ConnectFramework and
 * ConnectMatch fill, so the calls upward go through those hooks. The components are then added to
 * one root in an order that counts: a kit comes before whatever takes it by pointer, and a static
 * setting before the component it is meant for.
 */
#include "account/launch/start_up_chain.h"
#include "account/player/pelmora_player.h"
#include "account/screens/image_picker.h"
#include "account/sign_in/apple_auth.h"
#include "account/sign_in/authentication.h"
#include "account/sign_in/facebook_manager.h"
#include "account/sign_in/provider_dialog.h"
#include "app/audio_manager.h"
#include "app/capture_logs.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "app/match_entry.h"
#include "app/online_manager.h"
#include "backend/firebase_manager.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/ad_placeholders.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_ad_placeholder.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "economy/audio_ads/vl_audio_mob_unmute_prompt.h"
#include "economy/purchases/payment_sheet.h"
#include "economy/purchases/purchaser.h"
#include "engine/component.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/panels/panel_events.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/widgets/layout/change_screen_orientation.h"
#include "framework/widgets/pelmora_online_color.h"
#include "game/match_services.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"
#include "kits/cloud/cloud_app.h"
#include "match_ui/themes/theme_spawner.h"
#include "menu/over_scenes_feed.h"
#include "menu/pacing/showing_manager.h"
#include "menu/start_up/deep_link_manager.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "shell/scene_builders.h"
#include "store/offers_popup/offer_counts.h"

namespace {

// Gives the framework what it asks of the features above it.
void ConnectFramework(Component& root) {
  PanelEvents::ScreenViewed.Subscribe(&root, &OnlineManager::LogScreenView);
  PanelEvents::CrashKeySet.Subscribe(&root, &FirebaseManager::CrashlyticsSetCustomKey);
  // The colours are read on each call and not copied once, so a change in the player's segment
  // shows at the next request. They are repacked into the framework's own type.
  PelmoraOnlineColor::Scheme = [] {
    const PelmoraPlayer::Colors& hues = PelmoraPlayer::PlayerSegmentInfo().Colors;
    return PelmoraOnlineColor::Hues{hues.PrimaryColor, hues.SecondaryColor, hues.BackgroundColor};
  };
}

// The same for the match.
void ConnectMatch() {
  MatchServices::EnterGame = PelmoraCloudMethods::EnterGame;
  MatchServices::IsAnonymous = Authentication::IsAnonymous;
  // While there is no local profile nobody counts as blocked, so the match can ask before one has
  // loaded.
  MatchServices::IsBlocked = [](const QString& userId) {
    const CollectiveProfile* profile = LocalPlayer::Profile();
    return profile && profile->IsBlocked(userId);
  };
  MatchServices::QuickModeTutorialDue = GameStatics::QuickModeTutorial;
  MatchServices::WornLooks = [] {
    const ItemSelection& worn = ItemSelection::Current();
    return MatchServices::Looks{worn.Character(), worn.Marble(), worn.Cardback()};
  };
  MatchServices::ThemeFor = ThemeSpawner::ThemeFor;
  MatchEntry::Install();
  MatchServices::PlaySound = [](const QString& name) { AudioManager::PlaySFX(name); };
}

void AddAccountServices(Component& root) {
  root.Add<ProviderDialog>();
  root.Add<FacebookManager>();
  // Set before TenjinManager is added, so that an answer about tracking has a receiver from the
  // manager's first moment.
  TenjinManager::TrackingAnswered = FacebookManager::SetTracking;
  root.Add<TenjinManager>();
  // The address is a static member, set before the tracker is added so that it is there from the
  // tracker's start.
  SKANEventTracker::rateAddress = CloudApp::Endpoint("currency-rates");
  root.Add<SKANEventTracker>();
  root.Add<AppleAuthPump>();
  root.Add<ImagePicker>();
}

void AddStore(Component& root) {
  // The sheet and the purchaser must hold the same kit, so it is made once and passed to both.
  auto* kit = root.Add<DesktopStore>();
  root.Add<PaymentSheet>(kit);
  root.Add<Purchaser>(kit);
}

// The audio adverts' strip comes first, so that a full-screen advert covers it.
void AddAdverts(Component& root) {
  auto* audio = root.Add<DesktopAudioAds>();
  root.Add<AudioAdPlaceholder>(audio);
  // The prompt is attached before AudioMobManager is added, so the manager receives a kit that
  // already has it.
  audio->SetUnmutePrompt(root.Add<VL_AudioMobUnmutePrompt>());
  root.Add<AudioMobManager>(audio);
  auto* kit = root.Add<DesktopAds>();
  root.Add<AdPlaceholders>(kit);
  root.Add<MediationAdvertismentsBase>(kit);
}

}  // namespace

// CaptureLogs goes first, so that it stands while the rest is set up. The hooks are filled before
// the managers and popups of the framework are added, and StartUpChain comes once the account
// services, adverts and store are in place.
void BuildPersistentObjects(Component& root) {
  root.Add<CaptureLogs>();
  GameStatics::Initialize();
  OfferCounts::CountSession();
  root.Add<AudioManager>();
  root.Add<ChangeScreenOrientation>();
  ConnectFramework(root);
  ConnectMatch();
  root.Add<BackManager>();
  root.Add<QueuingManager>();
  root.Add<GenericPopUpUi>();
  root.Add<FeedbackManager>();
  root.Add<OverScenesElement>();
  root.Add<OverScenesFeed>();
  AddAccountServices(root);
  root.Add<ShowingManager>();
  root.Add<DeepLinkManager>();
  AddAdverts(root);
  AddStore(root);
  root.Add<StartUpChain>();
  root.Add<ColyseusWrapper>();
  root.Add<ColyseusManager>();
}
