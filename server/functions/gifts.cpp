#include "server/functions/gifts.h"

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/functions/catalogue.h"
#include "server/functions/friends.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kAlreadySent = 216;
constexpr int kNoSuchGift = 217;
constexpr int kReachedDailyLimit = 218;
constexpr int kNotEnoughCoins = 219;
constexpr int kRefused = 220;

enum GiftType { kSystemGift, kIapGift, kItemGift, kVoiceTicketGift };

// Gifts that wait to be opened take room in the receiver's statistics, so there is a limit.
constexpr size_t kMostWaitingGifts = 100;
constexpr int kVoiceTicketsPerGift = 1;

const Path kSentToday = "Resettable/Daily/Gifts";
const Path kSentOn = "Private/Resettable/DailyGiftsDay";

std::int64_t Today(const Services& services) { return services.Now() / kDayMs; }

// The lists of who sent a gift to whom start again each UTC day.
void ForgetYesterday(Services& services) {
  const Json& day = services.database.At(kSentOn);
  if (day.is_number() && day.get<std::int64_t>() == Today(services)) return;
  services.database.Transact([&] {
    services.database.Set(kSentToday, nullptr);
    services.database.Set(kSentOn, Today(services));
  });
}

// Clears the lists at each midnight, so that a client that reads its list then finds it empty.
// The timer and its handler hold each other until the network ends.
struct Midnight {
  Timer timer;
};

void ForgetAtMidnight(Services& services, const std::shared_ptr<Midnight>& midnight) {
  const double seconds = double(kDayMs - services.Now() % kDayMs) / kSecondMs;
  midnight->timer = services.network.After(seconds, [&services, midnight] {
    ForgetYesterday(services);
    ForgetAtMidnight(services, midnight);
  });
}

// What a coin gift holds is fixed when it is sent, whatever the catalogue says by the time it is
// opened.
Path ContentOf(const std::string& giftUid) { return Path("GiftContents") / giftUid; }

Json SendGift(const Call& call) {
  ForgetYesterday(call.services);
  Player me = call.Caller();
  Player other(call.services, call.form.Required("playerId"));
  if (other.Uid() == me.Uid()) throw Refusal(kBadRequest, "one cannot send oneself a gift");
  if (EitherBlocks(me, other)) throw Refusal(kRefused, "one of the two has blocked the other");

  const Json& unlocks = call.services.database.At("GameData/UnlockLevels");
  if (me.Level() < Integer(unlocks, "SendFreeGift")) {
    throw Refusal(kBadRequest, "gifts are sent from a higher level");
  }
  SendCoinGift(call.services, me, other);
  return {};
}

}  // namespace

void SendCoinGift(Services& services, Player& me, Player& other) {
  ForgetYesterday(services);
  const Json rules = services.database.At("GameData/GiftData");
  const Path mine = kSentToday / me.Uid() / "Value";
  Json sent = services.database.At(mine);
  if (!sent.is_array()) sent = Json::array();
  if (Holds(sent, other.Uid())) throw Refusal(kAlreadySent, "a gift went to them today");
  if (std::int64_t(sent.size()) >= Integer(rules, "DailyLimit")) {
    throw Refusal(kReachedDailyLimit, "the day's gifts are sent");
  }
  Json waiting = Child(other.Stats(), "ReceivedGifts");
  if (!waiting.is_array()) waiting = Json::array();
  if (waiting.size() >= kMostWaitingGifts) throw Refusal(kRefused, "too many gifts wait");

  const std::int64_t amount = Integer(rules, "GiftAmount");
  if (!me.Spend(kCoins, amount, "sent_gift")) throw Refusal(kNotEnoughCoins, "too few coins");
  sent.push_back(other.Uid());
  services.database.Set(mine, sent);

  const std::string uid = RandomHex(8);
  waiting.push_back({{"GiftUid", uid},
                     {"GiftType", kSystemGift},
                     {"GiftItemId", kCoins},
                     {"SenderId", me.Uid()},
                     {"TimeReceived", MakeDate(services.Now())}});
  other.SetStat("ReceivedGifts", waiting);
  other.SetPrivate(ContentOf(uid), {{{"Id", kCoins}, {"Amount", amount}}});
}

namespace {

std::vector<RewardItem> ContentsOf(const Call& call, const Player& me, const Json& gift) {
  const std::string item = Text(gift, "GiftItemId");
  switch (Integer(gift, "GiftType")) {
    case kSystemGift: {
      std::vector<RewardItem> rewards;
      for (const Json& line : me.Private(ContentOf(Text(gift, "GiftUid")))) {
        rewards.push_back({Text(line, "Id"), Integer(line, "Amount")});
      }
      return rewards;
    }
    case kItemGift:
      return {{item, 0}};
    case kVoiceTicketGift:
      return {{"Voice", kVoiceTicketsPerGift}};
    default:
      // A bought gift was fulfilled when it was paid for; opening it only takes it off the list.
      return {};
  }
}

Json ClaimGift(const Call& call) {
  Player me = call.Caller();
  const std::string uid = call.form.Required("giftUid");
  Json left = Json::array();
  Json claimed;
  for (const Json& gift : Child(me.Stats(), "ReceivedGifts")) {
    if (claimed.is_null() && Text(gift, "GiftUid") == uid) {
      claimed = gift;
    } else {
      left.push_back(gift);
    }
  }
  // A second claim of one gift finds it gone.
  if (claimed.is_null()) throw Refusal(kNoSuchGift, "no such gift waits");
  const std::vector<RewardItem> rewards = ContentsOf(call, me, claimed);
  me.SetStat("ReceivedGifts", left);
  me.SetPrivate(ContentOf(uid), nullptr);
  return me.Grant(rewards, "received_gift");
}

}  // namespace

void AddGiftFunctions(Services& services) {
  ForgetYesterday(services);
  ForgetAtMidnight(services, std::make_shared<Midnight>());
  services.functions.Add("SendGift", SendGift);
  services.functions.Add("ClaimGift", ClaimGift);
}

}  // namespace server
