#include <map>

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/friends.h"
#include "server/functions/gifts.h"
#include "server/functions/guilds.h"
#include "server/services.h"

namespace server {
namespace {

// As long as a person would take to look at their phone.
constexpr double kAnswerSeconds = 3;
// Each answer waits on a timer; beyond these, requests wait for a person to answer them.
constexpr size_t kMostWaitingAnswers = 1000;

// What a seeded player does on their own, under "Private/Players/<uid>/Answers": "accept" takes
// every request, sends the new friend the day's gift and, as a guild's leader, an invitation,
// "reject" turns it down, and "ask-back" asks whoever likes them to be friends. A seeded leader
// also asks a new friend without a guild into theirs.
void InviteToGuild(Services& services, const Player& me, Player& them) {
  const std::string guild = GuildOfMember(me);
  if (guild.empty() || LeaderOf(services, guild) != me.Uid() || !GuildOfMember(them).empty() ||
      !PendingOf(services, guild, them.Uid()).is_null()) {
    return;
  }
  try {
    AddPending(services, guild, them, Pending::kInvitation);
  } catch (const Refusal&) {
    // Too many wait already.
  }
}

struct Answering {
  Services& services;
  std::map<std::pair<std::string, std::string>, Timer> waiting;

  std::string AnswerOf(const std::string& uid) const {
    return Text(services.database.At(PrivateNode(uid)), "Answers");
  }

  void Answer(const std::string& seeded, const std::string& other, const std::string& answer) {
    waiting.erase({seeded, other});
    if (!Player::Exists(services, seeded) || !Player::Exists(services, other)) return;
    services.database.Transact([&] {
      Player me(services, seeded);
      Player them(services, other);
      try {
        if (answer == "ask-back") return SendRequest(services, me, them);
        if (!me.Get(Path(kFriendRequests) / other).is_object()) return;
        if (answer == "reject") return me.Set(Path(kFriendRequests) / other, nullptr);
        AcceptRequest(services, me, them);
        SendCoinGift(services, me, them);
        InviteToGuild(services, me, them);
      } catch (const Refusal&) {
        // A full list, a short wallet or a block: the request waits, as a person's would.
      }
    });
  }

  void Schedule(const std::shared_ptr<Answering>& self, const std::string& seeded,
                const std::string& other, const std::string& answer) {
    if (waiting.size() >= kMostWaitingAnswers || waiting.contains({seeded, other})) return;
    waiting[{seeded, other}] =
        services.network.After(kAnswerSeconds, [weak = std::weak_ptr(self), seeded, other, answer] {
          if (const auto answering = weak.lock()) answering->Answer(seeded, other, answer);
        });
  }

  void Heard(const std::shared_ptr<Answering>& self, const Path& written) {
    const bool request = written.Depth() == 6 && written[0] == "Users-V2" &&
                         written[2] == "ProfileData" && written[3] == "FriendsRequests" &&
                         written[4] == "Requests";
    if (request) {
      const std::string answer = AnswerOf(written[1]);
      if ((answer == "accept" || answer == "reject") && services.database.At(written).is_object()) {
        Schedule(self, written[1], written[5], answer);
      }
      return;
    }
    const bool like = written.Depth() == 5 && written[0] == "Private" && written[1] == "Players" &&
                      written[3] == "Liked";
    if (like && AnswerOf(written[4]) == "ask-back")
      Schedule(self, written[4], written[2], "ask-back");
  }
};

}  // namespace

void AddAnsweringPlayers(Services& services) {
  const auto answering = std::make_shared<Answering>(Answering{services, {}});
  services.database.AddTrigger([answering](std::span<const Path> written) {
    for (const Path& path : written) answering->Heard(answering, path);
  });
}

}  // namespace server
