#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "economy/purchases/purchaser.h"
#include "engine/world.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// Sami's gift view for Mona, under the seeded catalogue with the app store's products listed, on
// page `page`; `prepare` changes the catalogue first.
MiniProfileGiftPanels* OpenGiftView(Pilot& pilot, int page = 0,
                                    const std::function<void(GameData&)>& prepare = {}) {
  GameData& catalogue = UseSeededMenu(7);
  if (prepare) prepare(catalogue);
  LoadMenu(pilot);
  Purchaser::Instance()->InitializeStore();
  pilot.Until([] { return !GameStatics::AvailableIaps().empty(); }, "the product list");
  Component* host = World::Scene()->Add<Component>();
  auto* panels = new MiniProfileGiftPanels(host);
  panels->Reset("sample-mona", host);
  panels->Pick(page);
  Gallery::ShowSheet(pilot, "GiftPanelsSheet", {{"panels", QVariant::fromValue(panels)}});
  pilot.Advance(0.5);
  return panels;
}

// The free gift goes into the box; the picture is taken `seconds` later.
void SendFreeGift(Pilot& pilot, double seconds) {
  MiniProfileGiftPanels* panels = OpenGiftView(pilot);
  panels->coins()->SelectPackage(0);
  pilot.Advance(seconds);
  Gallery::ShootAtOnce();
}

}  // namespace

GALLERY(GiftPanelsCoins) { OpenGiftView(pilot); }

GALLERY(GiftPanelsGems) { OpenGiftView(pilot, 1); }

GALLERY(GiftPanelsVoice) { OpenGiftView(pilot, 2); }

// Too few coins for the free gift: only the packs are offered.
GALLERY(GiftPanelsNoFreeGift) {
  OpenGiftView(pilot, 0, [](GameData&) { PelmoraPlayer::Stats().Coins = 5; });
}

GALLERY(GiftPanelsEmpty) {
  OpenGiftView(pilot, 1, [](GameData& catalogue) { catalogue.GemPurchases.clear(); });
}

GALLERY(GiftPanelsSending) {
  OpenGiftView(pilot);
  GenericPopUp::ShowLoading(0.85);
  Gallery::ShootAtOnce();
}

GALLERY(GiftPanelsAlreadySent) {
  OpenGiftView(pilot);
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(Translation::GetRaw("Reached-Gifts-Daily-User-Limit-Message"))
      .SetType(ButtonType::OneButton)
      .OnSubmit(Translation::Get("Close"))
      .Show();
  pilot.Advance(0.8);
}

// The box animation, frame by frame: the list fades and the gift rises, the box comes, the gift
// sinks in, the lid closes and the ribbon ties, and the box slides away.
GALLERY(GiftPanelsBoxRising) { SendFreeGift(pilot, 0.6); }
GALLERY(GiftPanelsBoxShown) { SendFreeGift(pilot, 2.4); }
GALLERY(GiftPanelsBoxFilling) { SendFreeGift(pilot, 3.8); }
GALLERY(GiftPanelsBoxTied) { SendFreeGift(pilot, 5.6); }
GALLERY(GiftPanelsBoxSent) { SendFreeGift(pilot, 6.3); }

// A pack bought as a gift goes into the box too.
GALLERY(GiftPanelsGemPackInBox) {
  MiniProfileGiftPanels* panels = OpenGiftView(pilot, 1);
  panels->gems()->SelectPackage(1);
  pilot.Advance(3.6);
  Gallery::ShootAtOnce();
}
