/*
 * Draws the offers popup, the strip of offer cards and the home screen's offers door, using offers
 * merged from seeded data. An entry first takes the catalogue from UseSeededMenu, builds its offer
 * from that, then loads the menu and hands the offer with its end time to a popup or strip.
 * Entries that need an odd state change their own copy of the offer, or set the shared store
 * script and remote values before the menu loads.
 */
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "kits/store/desktop_store.h"
#include "store/offers/merged_offer.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/offers_popup.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// The offers that the server's remote configuration is seeded with, dated from now and joined
// with the seeded catalogue.
std::vector<MergedOffer> SeededOffers(const GameData& catalogue) {
  const QByteArray text = ReadFile(Content::Path("seed/config.json")).value();
  server::Json config = server::Json::parse(text.toStdString());
  // The dates must be resolved before the merge below, which weighs the schedule against the
  // present time. This works on the server's JSON type, so the section is then dumped to text and
  // parsed again for FromJson.
  server::ResolveDates(config, JDateTime::NowTimestamp().value);
  const RemoteLoadedOffers schedule =
      FromJson<RemoteLoadedOffers>(
          ParseJson(QString::fromStdString(config["Remote_Offers"].dump())).value())
          .value();
  return OfferSchedule::MergeOffers(catalogue.Offers, schedule, JDateTime::NowTimestamp().value);
}

// Reads and merges the whole configuration on each call and returns a copy, which the caller is
// free to alter. The first offer with the id wins; an unknown id throws, so the entry fails rather
// than drawing something else.
MergedOffer Seeded(const GameData& catalogue, const QString& id) {
  for (const MergedOffer& offer : SeededOffers(catalogue)) {
    if (offer.OfferId == id) return offer;
  }
  throw PilotError("no seeded offer " + id);
}

// An offer of every kind of reward, under a title of 60 letters.
MergedOffer Crowded(const GameData& catalogue) {
  // Starting from a seeded offer keeps its id, segment and end time; only the titles, the advert
  // flag and the items are replaced.
  MergedOffer offer = Seeded(catalogue, "desert_week");
  offer.TitleStrings = {"The Grand Festival Of The Seven Golden Palaces Of The Desert",
                        "مهرجان القصور الذهبية السبعة الكبير في قلب الصحراء الواسعة"};
  offer.RemovesAds = true;
  offer.Items = {{"Legendary_Box", 3},       {"no_ads_30", 30},     {"season_pass", 1},
                 {"Cardback_Falcon_4", -1},  {"Frame_Pearl_3", 30}, {"Marble_Swirl_1", 7},
                 {"Mystery_Box_Of_Sands", 2}};
  return offer;
}

// Loads the menu as well as finding the popup, so UseSeededMenu must come first.
OffersPopup* Popup(Pilot& pilot) {
  LoadMenu(pilot);
  return LevelThreeParent::Get<OffersPopup>();
}

// Adds the offers in the order of `ids`. With `loaded` false, FinishLoading is skipped and the
// strip is presented still waiting for its offers.
void ShowStrip(Pilot& pilot, const std::vector<QString>& ids, bool loaded = true) {
  GameData& catalogue = UseSeededMenu(7);
  LoadMenu(pilot);
  auto* strip = LevelThreeParent::Get<OffersPanel>();
  for (const QString& id : ids) {
    const MergedOffer offer = Seeded(catalogue, id);
    strip->AddOffer(offer, offer.EndTime());
  }
  if (loaded) strip->FinishLoading();
  strip->Present();
  pilot.Advance(0.6);
}

}  // namespace

GALLERY(OffersPopupTimed) {
  GameData& catalogue = UseSeededMenu(7);
  const MergedOffer offer = Seeded(catalogue, "desert_week");
  Popup(pilot)->Show(offer, offer.EndTime(), /*fromQueue=*/false);
  pilot.Advance(0.6);
}

GALLERY(OffersPopupOneTime) {
  GameData& catalogue = UseSeededMenu(7);
  const MergedOffer offer = Seeded(catalogue, "gems_once");
  Popup(pilot)->Show(offer, offer.EndTime(), /*fromQueue=*/false);
  pilot.Advance(0.6);
}

GALLERY(OffersPopupCrowded) {
  GameData& catalogue = UseSeededMenu(7);
  const MergedOffer offer = Crowded(catalogue);
  Popup(pilot)->Show(offer, offer.EndTime(), /*fromQueue=*/false);
  pilot.Advance(0.6);
}

// Halfway through growing out of the offers door.
GALLERY(OffersPopupOpening) {
  GameData& catalogue = UseSeededMenu(7);
  const MergedOffer offer = Seeded(catalogue, "falcon_chest");
  Popup(pilot)->Show(offer, offer.EndTime(), /*fromQueue=*/false);
  // The other popup entries let 0.6 seconds pass; this one stops at 0.12 and asks for the picture
  // there, while the popup is still growing.
  pilot.Advance(0.12);
  Gallery::ShootAtOnce();
}

// An offer without a segment cannot be bought.
GALLERY(OffersPopupFailed) {
  GameData& catalogue = UseSeededMenu(7);
  MergedOffer offer = Seeded(catalogue, "falcon_chest");
  // Only this copy loses its segment. The popup is given time to open before BuyOffer, and time
  // again afterwards for the outcome to show.
  offer.SegmentId.clear();
  OffersPopup* popup = Popup(pilot);
  popup->Show(offer, offer.EndTime(), /*fromQueue=*/false);
  pilot.Advance(0.6);
  popup->BuyOffer();
  pilot.Advance(0.6);
}

GALLERY(OffersPanelCards) { ShowStrip(pilot, {"desert_week", "falcon_chest"}); }

// With no ids nothing is added, but FinishLoading still runs, so this is the empty strip and not
// the loading one.
GALLERY(OffersPanelEmpty) { ShowStrip(pilot, {}); }

// While the store has yet to list its products, the offers cannot be joined.
GALLERY(OffersPanelLoading) {
  DesktopStore::script.unavailable = true;
  RemoteValues::RemoteLoadedOffers = RemoteLoadedOffers{};
  ShowStrip(pilot, {}, /*loaded=*/false);
}

GALLERY(OffersPanelCrowded) {
  GameData& catalogue = UseSeededMenu(7);
  LoadMenu(pilot);
  auto* strip = LevelThreeParent::Get<OffersPanel>();
  const MergedOffer offer = Crowded(catalogue);
  // The end is set by hand instead of taken from the offer: 47 * 60'000 is 2,820,000 milliseconds,
  // so the card has 47 minutes left.
  strip->AddOffer(offer, JDateTime(JDateTime::NowTimestamp().value + 47 * 60'000));
  strip->FinishLoading();
  strip->Present();
  pilot.Advance(0.6);
}

// The home screen's offers door, lit while the strip holds cards the player has not seen.
GALLERY(OffersIndicator) {
  GameData& catalogue = UseSeededMenu(7);
  LoadMenu(pilot);
  const MergedOffer offer = Seeded(catalogue, "desert_week");
  // The offer is added without Present, so the strip stays closed and the home screen with its
  // door remains in view.
  LevelThreeParent::Get<OffersPanel>()->AddOffer(offer, offer.EndTime());
  pilot.Advance(0.6);
}
