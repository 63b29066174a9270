/*
 * Draws what lies over a match: phrases, emojis, chat, gifts, the banner, the zoom and the
 * sandbox. ShowOverlays loads a quiet match with sample talk and returns its overlays, on which
 * the small functions below open a panel or start an effect. A table registers five of these
 * functions twice, upright and landscape; the remaining entries use the GALLERY macro.
 */
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/overlays/toggle_menu.h"
#include "match_ui/sandbox/sandbox_bootstrap.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_overlays.h"

namespace {

// With the buttons of a friendly room.
MatchOverlays& ShowOverlays(Pilot& pilot) {
  // The sample talk is put in place before the match loads. The two flags can only follow, because
  // they are set on the overlays that loading returns.
  UseSampleTalk();
  MatchOverlays& overlays = LoadQuietMatch(pilot);
  overlays.set_offersChat(true);
  overlays.set_offersGifts(true);
  return overlays;
}

void ShowPhrases(Pilot& pilot) { ShowOverlays(pilot).phrasesPanel()->Show(); }

void ShowEmojis(Pilot& pilot) { ShowOverlays(pilot).emojisPanel()->Show(); }

void ShowChat(Pilot& pilot) {
  // The rows try the layout's hard cases: markup inside a message, a long message, a very long
  // Arabic name and a message of two letters. The first argument is true for Sami's own rows.
  InGameChatPanel& chat = *ShowOverlays(pilot).chatPanel();
  chat.AddRow(false, "Huda", "Who has a Jack? <b>Not me</b>", 1, 2);
  chat.AddRow(true, "Sami", "Hold on to your Seven, partner, I am nearly home with two", 0, 0);
  chat.AddRow(false, "عبدالرحمن بن خالد عبدالرحمن بن خالد عبدالرحمن بن خالد عبدالرحمن",
              "والله لعبة حلوة، بس الجولة الجاية لنا إن شاء الله", 5, 1);
  chat.AddRow(true, "Sami", "Ha", 4, 4);
  chat.Show();
}

void ShowGiftShop(Pilot& pilot) {
  ShowOverlays(pilot).giftsPanel()->Show();
  pilot.WaitAndTap("Tile_rose");
}

void ShowTalk(Pilot& pilot) {
  MatchOverlays& overlays = ShowOverlays(pilot);
  InGameGiftsManager& gifts = *overlays.gifts();
  gifts.ShowGift("Gift_Rose_0", 1, 0);
  gifts.ShowGift("Gift_Coffee_1", 1, 0);
  gifts.ShowGift("Gift_Crown_5", 0, 2);
  gifts.ShowGift("Gift_Dates_2", 0, 2);
  gifts.ShowGift("Gift_Tomato_3", 0, 1);
  overlays.GiftsCooldown();
  // The gifts get a second's start, so the emoji and the bubbles sent afterwards are still fresh
  // when they are drawn with them.
  pilot.Advance(1);
  overlays.emojis()->SendEmoji(0, 1, 3);
  for (const int seat : {0, 1, 2}) {
    overlays.phrases()->SendBubble("Hurry up, please", "بسرعة لو سمحت", seat);
  }
}

// Runs at static initialisation and makes two entries from each row, such as "OverlayChat" and
// "OverlayChatLandscape". The landscape one resizes the stage before calling `show`, so the match
// loads at that size, and it captures `show` by value because the array does not outlive this
// lambda.
const bool kBothWaysUp = [] {
  const std::pair<QString, Gallery::Entry> entries[]{{"OverlayPhrases", ShowPhrases},
                                                     {"OverlayEmojis", ShowEmojis},
                                                     {"OverlayChat", ShowChat},
                                                     {"OverlayGiftShop", ShowGiftShop},
                                                     {"OverlayTalk", ShowTalk}};
  for (const auto& [name, show] : entries) {
    Gallery::Add(name, show);
    Gallery::Add(name + "Landscape", [show](Pilot& pilot) {
      pilot.app().stage().resize(1020, 470);
      show(pilot);
    });
  }
  return true;
}();

}  // namespace

GALLERY(OverlayGiftConfirmation) {
  // Carries on from the shop with the rose already tapped; the tap on a second tile follows from
  // there.
  ShowGiftShop(pilot);
  pilot.WaitAndTap("Tile_coffee");
}

GALLERY(OverlayGiftFlight) {
  InGameGiftsManager& gifts = *ShowOverlays(pilot).gifts();
  gifts.ShowGift("Gift_Laugh_7", 3, 0);
  for (const int seat : {1, 2}) gifts.ShowGift("Gift_Slipper_4", 0, seat);
  // Stops 0.4 seconds after the gifts are sent and shoots at once, to catch them on their way.
  pilot.Advance(0.4);
  Gallery::ShootAtOnce();
}

GALLERY(OverlayZoomed) { ShowOverlays(pilot).camera()->ToggleZoom(); }

GALLERY(OverlayBanner) {
  DesktopAds::script.fills = true;
  // The banner's settings go both to the remote values and to the adverts before the match loads.
  // The entry then waits for the banner itself, so it cannot be drawn without one.
  RemoteValues::BannerAdConfig = {.ShowAd = true};
  Ads::Instance()->SetBannerConfig(RemoteValues::BannerAdConfig);
  ShowOverlays(pilot);
  pilot.Wait("AdBanner");
}

GALLERY(OverlayToggleMenu) { World::Scene()->Add<ToggleMenu>(); }

GALLERY(MatchSandbox) {
  UseSampleTalk();
  // The loader brings up the match here in place of ShowOverlays, so only the sample talk is
  // prepared beforehand, and five seconds are allowed for it.
  World::Persistent()->Add<SandboxBootstrapSceneLoader>();
  pilot.Advance(5);
}
