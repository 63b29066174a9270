/*
 * Fills the three gift pages of a mini-profile from the catalogue and sends the free coin gift. A
 * page's Populate leads to a Fill call that takes a pack list and a function making a tile for one
 * pack; the pages differ in list, tile and currency icon. The coins page also asks GiftingSystem
 * whether the free gift may be offered to this receiver. Its send goes through GiftingSystem too,
 * and the status that comes back becomes a selection or a message, provided the page still shows
 * the same receiver.
 */
#include "social/gift_panels/mini_profile_gifts.h"

#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/gifts/gifting_system.h"
#include "store/packs/package_element.h"

namespace {

constexpr double kVeilAlpha = 0.85;

// The pointer to member lets one function serve all three lists. Without a catalogue it returns a
// static empty vector, so the reference outlives the call.
const std::vector<InAppPurchase>& Packs(std::vector<InAppPurchase> GameData::* list) {
  static const std::vector<InAppPurchase> none;
  return Catalogue::Current ? (*Catalogue::Current).*list : none;
}

}  // namespace

MiniProfileGifts::MiniProfileGifts(QObject* parent)
    : MiniProfileGiftPanel(parent, "MiniProfileGifts",
                           "MiniProfileGifts:PopulateIAPs: (IAP) Trying to buy ", true) {
  set_currencyIcon("icons/coin");
}

void MiniProfileGifts::Populate(const QString& userId) {
  PopulateIAPs(userId);
  if (Catalogue::Current) set_freeGiftAmount(Catalogue::Current->GiftData.GiftAmount);
  // CanSend does not look at the daily limit, so the button can show and the send still end in
  // ReachedDailyLimit.
  set_giftButtonShown(GiftingSystem::CanSend(userId));
}

void MiniProfileGifts::PopulateIAPs(const QString&) {
  Fill(Packs(&GameData::InAppPurchases), [this](const InAppPurchase& pack) {
    auto* tile = new CoinsPackageElement(this, PurchasePlace::MiniProfile, "coins");
    tile->SetInAppPurchaseStats(pack);
    return tile;
  });
}

void MiniProfileGifts::SendFreeGift() {
  const QString receiver = Receiver();
  // Must come before SendGift: a refusal for the limit or a repeated receiver calls onStatus
  // inside that call, and a veil shown afterwards would have nothing left to hide it.
  GenericPopUp::ShowLoading(kVeilAlpha);
  const auto onStatus = [this, receiver](int status) {
    // Ahead of the receiver check, so a late answer takes the veil down too.
    GenericPopUp::HideLoading();
    // An answer about a player whom the page no longer shows changes nothing here.
    if (receiver != Receiver()) return;
    const auto message = [](const QString& key) {
      GenericPopUp::Notice({}, Translation::Get(key)).Show();
    };
    // NotEnoughCoins (219) and Faulted (401) have no case of their own and reach the default.
    switch (status) {
      case GiftingSystem::Success:
        return SelectPackage(0);
      case GiftingSystem::AlreadySent:
        return message("Reached-Gifts-Daily-User-Limit-Message");
      case GiftingSystem::ReachedDailyLimit:
        return message("Reached-Gifts-Daily-Limit-Message");
      case GiftingSystem::BadRequest:
        FeedbackManager::Instance()->ShowSimpleInfoMessage(
            Translation::Get("General-Error-Occurred-Title"));
        return Reporter::ReportPlayer("Pelmora", PelmoraPlayer::MiniProfile().UserId,
                                      "Gift-Bad-Request", "To: " + receiver);
      default:
        // A refusal, such as between players of whom one has blocked the other, or too few
        // coins: the gift did not go, and the player hears of it.
        return FeedbackManager::Instance()->ShowSimpleInfoMessage(
            Translation::Get("General-Error-Occurred-Title"));
    }
  };
  GiftingSystem::SendGift(receiver, {this, onStatus});
}

MiniProfileGemsGifts::MiniProfileGemsGifts(QObject* parent)
    : MiniProfileGiftPanel(parent, "MiniProfileGemsGifts",
                           "MiniProfileGemsGifts:PopulateIAPs: (IAP) Trying to buy ", false) {
  set_currencyIcon("icons/gem");
}

void MiniProfileGemsGifts::PopulateIAPs(const QString&) {
  Fill(Packs(&GameData::GemPurchases), [this](const InAppPurchase& pack) {
    auto* tile = new CoinsPackageElement(this, PurchasePlace::MiniProfile, "gems");
    tile->SetInAppPurchaseStats(pack);
    return tile;
  });
}

MiniProfileVoiceGifts::MiniProfileVoiceGifts(QObject* parent)
    : MiniProfileGiftPanel(parent, "MiniProfileVoiceGifts",
                           "MiniProfileVoiceGifts:PopulateVoiceTickets: (IAP) Trying to buy ",
                           false) {
  set_currencyIcon("currency/voice_ticket");
}

void MiniProfileVoiceGifts::PopulateVoiceTickets(const QString&) {
  Fill(Packs(&GameData::VoiceTicketPurchases), [this](const InAppPurchase& pack) {
    auto* tile = new VoiceTicketPackageElement(this);
    tile->SetVoiceTicketPurchaseStats(pack);
    return tile;
  });
}
