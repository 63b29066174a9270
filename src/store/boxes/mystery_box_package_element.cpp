/*
 * Shows one box for sale and carries its purchase from the confirmation to the reveal. SetData
 * copies the catalogue record that both the display and the purchase read, so it has to run before
 * Confirm or BuyMysteryBox. A purchase checks the gems locally, raises the loading veil and asks
 * the cloud; Bought or Refused then lifts the veil and passes the outcome to BoxReveal. Both are
 * static and bound to BoxReveal's owner, so they do not depend on the card still being there.
 */
#include "store/boxes/mystery_box_package_element.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "store/boxes/box_reveal.h"

namespace {

constexpr int kNotEnoughGems = 212;

QVariantMap Slot(bool shown, const QString& picture = {}, const QString& amount = {}) {
  return {{"holder", shown}, {"itemImage", picture}, {"amount", amount}};
}

// Equal ends give a single number: 5 and 5 read "5", while 2 and 6 read "2-6".
QString Range(int least, int most) {
  return least == most ? QString::number(most) : Format("{0}-{1}", least, most);
}

// An id outside the table gives an empty string, which Bought takes as the sign to log the general
// event with the id attached.
QString PurchaseEventOf(const QString& id) {
  static const std::map<QString, QString> kEvents = {{"Normal_Box", "Purchased_Common_Box"},
                                                     {"Rare_Box", "Purchased_Rare_Box"},
                                                     {"Legendary_Box", "Purchased_Royal_Box"}};
  const auto event = kEvents.find(id);
  return event == kEvents.end() ? QString() : event->second;
}

}  // namespace

MysteryBoxPackageElement::MysteryBoxPackageElement() {
  const MysteryBoxColor& first = Colors().front();
  set_borderColor(first.borderColor);
  set_gradientColor1(first.gradientColor1);
  set_gradientColor2(first.gradientColor2);
  set_boxImage(Sprites().front());
  // FillSlots writes into these cells by index and adds none, so their number is fixed here.
  set_items(QVariantList(kSlots, Slot(false)));
}

const std::vector<MysteryBoxColor>& MysteryBoxPackageElement::Colors() {
  static const std::vector<MysteryBoxColor> kColors = {
      {QColor("#f2a72b"), QColor("#7a3a16"), QColor("#3d1a0a")},
      {QColor("#6cc0ff"), QColor("#1f4f8a"), QColor("#13244a")},
      {QColor("#d9a0ff"), QColor("#5a3bb0"), QColor("#2a1450")}};
  return kColors;
}

const QStringList& MysteryBoxPackageElement::Sprites() {
  static const QStringList kSprites = {"store/box_normal", "store/box_rare", "store/box_legendary"};
  return kSprites;
}

void MysteryBoxPackageElement::SetData(const MysteryBoxData& data) {
  data_ = data;
  set_boxId(data.Id);
  // The id stands in for whichever title is missing, so there are two names in every case.
  set_names({data.Titles.size() > 0 ? data.Titles[0] : data.Id,
             FixRtlLetters(data.Titles.size() > 1 ? data.Titles[1] : data.Id)});
  set_price(QString::number(data.Price));
  const int look = data.GraphicIndex;
  // The index has to fit both tables, and a negative one must be turned away before the cast to
  // size_t makes it huge.
  if (look >= 0 && look < int(Colors().size()) && look < Sprites().size()) {
    const MysteryBoxColor& colors = Colors()[size_t(look)];
    set_gradientColor1(colors.gradientColor1);
    set_gradientColor2(colors.gradientColor2);
    set_borderColor(colors.borderColor);
    set_boxImage(Sprites()[look]);
  }
  const int back = data.GemsPercentage();
  set_gemsBack(back > 0);
  if (back > 0) {
    set_percentage({Format("Return {0}% of Total Gems Spent", back),
                    FixRtlLetters(Format("استعادة {0}% من الجواهر المدفوعة", back))});
  }
  FillSlots();
}

void MysteryBoxPackageElement::FillSlots() {
  QVariantList cells = items();
  // Drops beyond the card's cells have nowhere to show.
  for (size_t i = 0; i < data_.ExtraDrops.size() && i < size_t(cells.size()); ++i) {
    const MysteryBoxItemReward& drop = data_.ExtraDrops[i];
    // A drop of another kind leaves its cell untouched but still uses up its index: a coin drop at
    // index 1 goes to cell 1 whatever came before it.
    if (drop.Id != "Coins" && drop.Id != "Voice") continue;
    cells[qsizetype(i)] =
        Slot(drop.MaxAmount > 0, drop.Id == "Coins" ? "currency/coin" : "currency/voice_ticket",
             Range(drop.MinAmount, drop.MaxAmount));
  }
  const int least = data_.MinShardsAmount();
  const int most = data_.MaxShardsAmount();
  // Without drops the range is empty, and the box holds no shards.
  const QString shards =
      least == most ? QString::number(qint64(least) * data_.RollsAmount) : Range(least, most);
  // Written after the loop, so the shards take their slot even when a third drop was put there.
  cells[kShardsSlot] = Slot(most >= 0, "shards/any", shards);
  set_items(cells);
}

void MysteryBoxPackageElement::Confirm() {
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(Translation::GetRaw("Payment-Notification-message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Sure"), Bind([this] { BuyMysteryBox(); }))
      .OnCancel(Translation::Get("Close"))
      .Show();
}

void MysteryBoxPackageElement::BuyMysteryBox() {
  // Having exactly the price is enough: 100 gems pay for a box at 100. The cloud has the last word
  // and may still answer with kNotEnoughGems, which Refused handles.
  if (PelmoraPlayer::Stats().Gems < data_.Price) return BoxReveal::OutOfGems(false);
  GenericPopUp::ShowLoading(0.85);
  // Copied because the reply handler must not reach into data_ of a card that may be gone.
  const QString id = data_.Id;
  PelmoraCloudMethods::BuyMysteryBox(
      id, BoxReveal::Owner()->Bind([id](const RewardItemsInfo& reply) { Bought(id, reply); }),
      BoxReveal::Owner()->Bind([](int status) { Refused(status); }));
}

void MysteryBoxPackageElement::Bought(const QString& id, const RewardItemsInfo& reply) {
  const QString event = PurchaseEventOf(id);
  if (event.isEmpty()) {
    OnlineManager::LogEvent("Purchased_Mystery_Box", "ID", id);
  } else {
    OnlineManager::LogEvent(event);
  }
  GenericPopUp::HideLoading();
  BoxReveal::Queue(id, ConsumeRewardItems(reply));
}

void MysteryBoxPackageElement::Refused(int status) {
  GenericPopUp::HideLoading();
  if (status == kNotEnoughGems) return BoxReveal::OutOfGems(true);
  BoxReveal::Tell("General-Error-Occurred");
}
