#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/level_parents.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers_popup/purchase_popups.h"
#include "tools/pilot/commands.h"

namespace {

// Opens the buy popup as the home screen would: "offer first-time", "offer bundle ID", or
// "offer choose" for the home screen's own choice.
const PilotCommand kOffer("offer", [](Pilot&, const QString& arguments) {
  const QStringList words = arguments.split(' ', Qt::SkipEmptyParts);
  GenericBuyPopup* popup = LevelThreeParent::Get<GenericBuyPopup>();
  if (!popup) throw PilotError("the buy popup is in the main menu");
  if (words == QStringList{"first-time"}) {
    popup->ShowFirstTimeOffer(/*fromQueue=*/false);
  } else if (words == QStringList{"choose"}) {
    PurchasePopups::ShowPurchasePopup();
  } else if (words.size() == 2 && words[0] == "bundle") {
    const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
    const BundleData* bundle = catalogue ? catalogue->FindBundleWithId(words[1]) : nullptr;
    if (!bundle) throw PilotError("no bundle " + words[1]);
    popup->ShowBundle(*bundle, /*fromQueue=*/false);
  } else {
    throw PilotError("usage: offer first-time|choose|bundle ID");
  }
  return Json();
});

}  // namespace
