/*
 * Registers commands that steer purchases from a test. The store command changes what the desktop
 * store does with later purchases, through its shared script, or sets its stored currency; the buy
 * command starts a purchase that meets that script. Each returns at once, without waiting for a
 * payment sheet or panel.
 */
#include "economy/purchases/purchaser.h"
#include "engine/stored_settings.h"
#include "kits/store/desktop_store.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "tools/pilot/commands.h"

namespace {

using Answer = StoreScript::Answer;

// How the payment sheet answers from now on: "manual" waits for a tap.
const PilotCommand kStore("store", [](Pilot&, const QString& arguments) {
  static const std::map<QString, Answer> kAnswers = {{"manual", Answer::None},
                                                     {"pay", Answer::Pay},
                                                     {"cancel", Answer::Cancel},
                                                     {"fail", Answer::Fail},
                                                     {"later", Answer::Later}};
  const QStringList words = arguments.split(' ', Qt::SkipEmptyParts);
  // The code is whatever follows the first word, joined by single spaces. A bare "currency" falls
  // through to the usage error.
  if (words.size() >= 2 && words[0] == "currency") {
    StoredSettings::SetString(DesktopStore::kCurrencyKey, words.mid(1).join(' '));
    return Json();
  }
  if (words.size() == 1 && words[0] == "drop") {
    // Each of these assignments replaces the whole script, so a drop asked for earlier does not
    // linger: after "drop", a plain "pay" pays with dropAfterPaying back at its default.
    DesktopStore::script = {.answer = Answer::Pay, .dropAfterPaying = true};
    return Json();
  }
  // Both forms pay and differ in the flag raised: "lose-reply" sets dropReply and leaves
  // dropRequest false.
  if (words.size() == 1 && (words[0] == "lose-request" || words[0] == "lose-reply")) {
    DesktopStore::script = {.answer = Answer::Pay,
                            .dropRequest = words[0] == "lose-request",
                            .dropReply = words[0] == "lose-reply"};
    return Json();
  }
  // Looks up the whole argument text, not the split words, so it must match a key exactly.
  const auto answer = kAnswers.find(arguments);
  if (answer == kAnswers.end()) {
    throw PilotError(
        "usage: store manual|pay|cancel|fail|later|drop|lose-request|lose-reply|"
        "currency CODE");
  }
  DesktopStore::script = {.answer = answer->second};
  return Json();
});

// Buys a product as a store tile would, for the player.
const PilotCommand kBuy("buy", [](Pilot&, const QString& productId) {
  if (productId.isEmpty()) throw PilotError("usage: buy PRODUCT");
  Purchaser::Instance()->PurchaseProduct(productId, {.product_id = productId});
  return Json();
});

// Opens the out-of-gold panel, as spending more than the wallet holds does.
const PilotCommand kShort("short", [](Pilot&, const QString& currency) {
  if (currency != "coins" && currency != "gems") throw PilotError("usage: short coins|gems");
  // The check above leaves only two values, so anything but coins means gems here.
  OutOfGoldPanel::Show(currency == "coins" ? Item::CurrencyTypes::Coin : Item::CurrencyTypes::Gem);
  return Json();
});

}  // namespace
