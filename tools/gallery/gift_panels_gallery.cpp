#include "account/player/pelmora_player.h"
#include "engine/world.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "server/server.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "social/received_gifts/receive_gifts_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

// Sami's gift view for Mona, under the seeded catalogue with the app store's products listed, on
// page `page`; `prepare` changes the catalogue first.
MiniProfileGiftPanels* OpenGiftView(Pilot& pilot, int page = 0,
                                    const std::function<void(GameData&)>& prepare = {}) {
  GameData& catalogue = UseSeededMenu(7);
  if (prepare) prepare(catalogue);
  LoadMenu(pilot);
  ListProducts(pilot);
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

namespace {

// Sami, signed in, with gifts from seeded players waiting; one sender has a name of sixty letters.
// `senders` are the seeded players' numbers, `products` what each gift is (empty: the free coins).
ReceiveGiftsPanel* OpenReceivedGifts(Pilot& pilot, const std::vector<int>& senders,
                                     const QStringList& products = {}) {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  const QString longName = Language::Current() == 1
                               ? QString("عبد الرحمن بن سليمان ").repeated(3).left(60)
                               : QString("Abdulrahman Alexander ").repeated(3).left(60);
  local.Admin({"set", "Users-V2/pelmora-seed-04/ProfileData/MiniProfile/DisplayName",
               Json(longName.toStdString()).dump()});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  Json gifts = Json::array();
  for (size_t index = 0; index < senders.size(); ++index) {
    const QString product = index < size_t(products.size()) ? products[int(index)] : QString();
    gifts.push_back(
        {{"GiftUid", "gallery-gift-" + std::to_string(index)},
         {"GiftType", product.isEmpty() ? 0 : 1},
         {"GiftItemId", product.isEmpty() ? "Coins" : product.toStdString()},
         {"SenderId",
          QString("pelmora-seed-%1").arg(senders[index], 2, 10, QChar('0')).toStdString()},
         {"TimeReceived", {{"value", JDateTime::NowTimestamp().value}}}});
  }
  local.Admin({"set",
               (PelmoraPlayer::LocalPlayerDataPath() + "ProfileStats/ReceivedGifts").toStdString(),
               gifts.dump()});
  auto* panel = LevelThreeParent::Get<ReceiveGiftsPanel>();
  pilot.Until([panel] { return panel->IsShowing(); }, "the received gifts");
  pilot.Advance(1);
  return panel;
}

}  // namespace

GALLERY(GiftPanelsReceivedOne) { OpenReceivedGifts(pilot, {1}); }

// Three gifts; the second sender's name has sixty letters.
GALLERY(GiftPanelsReceivedThree) {
  OpenReceivedGifts(pilot, {2, 4, 3}, {"pelmora_gems_5", "pelmora_coins_3", ""});
}

GALLERY(GiftPanelsReceivedLongName) {
  ReceiveGiftsPanel* panel = OpenReceivedGifts(pilot, {2, 4}, {"pelmora_gems_5", ""});
  panel->Navigate(1);
  pilot.Advance(1);
}

// The box comes undone, frame by frame, and shows the pack.
GALLERY(GiftPanelsReceivedUnwrapping) {
  OpenReceivedGifts(pilot, {2, 3}, {"pelmora_gems_5"});
  pilot.WaitAndTap("OpenGiftButton");
  pilot.Until([] { return !GenericPopUp::IsLoading(); }, "the claim");
  pilot.Advance(0.55);
  Gallery::ShootAtOnce();
}

GALLERY(GiftPanelsReceivedOpened) {
  OpenReceivedGifts(pilot, {2, 3}, {"pelmora_gems_5"});
  pilot.WaitAndTap("OpenGiftButton");
  pilot.Until([] { return !GenericPopUp::IsLoading(); }, "the claim");
  pilot.Advance(1.5);
}

GALLERY(GiftPanelsReceivedCoins) {
  OpenReceivedGifts(pilot, {1});
  pilot.WaitAndTap("OpenGiftButton");
  pilot.Until([] { return !GenericPopUp::IsLoading(); }, "the claim");
  pilot.Advance(1.5);
}

// Leaving before every gift is open.
GALLERY(GiftPanelsReceivedClaimAll) {
  OpenReceivedGifts(pilot, {2, 3}, {"pelmora_gems_5"});
  pilot.Back();
  pilot.Advance(0.8);
}

// The sender's profile could not be had: a page under a default name.
GALLERY(GiftPanelsReceivedUnknownSender) {
  pilot.app().local_server()->Admin({"fail", "GetPlayerMiniProfile", "500"});
  OpenReceivedGifts(pilot, {1});
}

GALLERY(GiftPanelsReceivedOpening) {
  OpenReceivedGifts(pilot, {1});
  GenericPopUp::ShowLoading(0.85);
  Gallery::ShootAtOnce();
}

GALLERY(GiftPanelsReceivedFailed) {
  pilot.app().local_server()->Admin({"fail", "ClaimGift", "500"});
  OpenReceivedGifts(pilot, {1});
  pilot.WaitAndTap("OpenGiftButton");
  pilot.Until([] { return !GenericPopUp::IsLoading(); }, "the claim");
  pilot.Advance(0.3);
}

GALLERY(GiftPanelsReceivedNone) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  LevelThreeParent::Get<ReceiveGiftsPanel>()->ShowGifts(0);
  pilot.Advance(1);
}
