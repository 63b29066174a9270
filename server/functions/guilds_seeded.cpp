#include <map>

#include "server/base/refusal.h"
#include "server/functions/chat.h"
#include "server/functions/guilds.h"
#include "server/services.h"

// The seeded guilds live when one person tries them: a seeded leader answers join requests, a
// seeded player answers invitations, as "Private/Players/<uid>/Answers" says ("accept", or
// "reject"); the seeded players listed under "Private/GuildAskers" ask to join a person's closed
// guild; and the members listed with their lines under "Private/GuildChatters" speak in their
// guild's chat now and then, while a person is there to read it.

namespace server {
namespace {

// As long as a person would take to look at their phone.
constexpr double kAnswerSeconds = 3;
// Each answer waits on a timer; beyond these, requests wait for a person to answer them.
constexpr size_t kMostWaitingAnswers = 1000;
constexpr double kChatterSeconds = 20;
constexpr const char* kSeededPrefix = "pelmora-seed-";

bool IsSeeded(const std::string& uid) { return uid.starts_with(kSeededPrefix); }

struct MembersAtWork {
  Services& services;
  std::map<std::pair<std::string, std::string>, Timer> waiting;
  Timer chatter;

  std::string AnswerOf(const std::string& uid) const {
    const std::string answer = Text(services.database.At(PrivateNode(uid)), "Answers");
    return answer == "accept" || answer == "reject" ? answer : "";
  }

  enum class Act { kLeaderAnswers, kPlayerAnswers, kPlayerAsks };

  // A seeded player asks to join the guild, if it still takes requests and they have no guild.
  void Ask(const std::string& guild, const std::string& uid) {
    services.database.Transact([&] {
      if (!Player::Exists(services, uid) ||
          Text(services.database.At(GuildProfile(guild)), "GuildPrivacy") != "Closed") {
        return;
      }
      Player me(services, uid);
      if (!GuildOfMember(me).empty() || !PendingOf(services, guild, uid).is_null()) return;
      try {
        AddPending(services, guild, me, Pending::kRequest);
      } catch (const Refusal&) {
        // Too many wait already.
      }
    });
  }

  void Do(const std::string& guild, const std::string& uid, Act act) {
    waiting.erase({guild, uid});
    if (act == Act::kPlayerAsks) return Ask(guild, uid);
    const bool asLeader = act == Act::kLeaderAnswers;
    services.database.Transact([&] {
      const std::string answerer = asLeader ? LeaderOf(services, guild) : uid;
      const std::string answer = AnswerOf(answerer);
      if (answer.empty() || !Player::Exists(services, answerer)) return;
      Player me(services, answerer);
      try {
        if (asLeader) {
          AnswerRequest(services, me, guild, uid, answer == "accept");
        } else {
          AnswerInvitation(services, me, guild, answer == "accept");
        }
      } catch (const Refusal&) {
        // A full guild, or one gone meanwhile: what is left waits, as it would for a person.
      }
    });
  }

  void Schedule(const std::shared_ptr<MembersAtWork>& self, const std::string& guild,
                const std::string& uid, Act act) {
    if (waiting.size() >= kMostWaitingAnswers || waiting.contains({guild, uid})) return;
    waiting[{guild, uid}] =
        services.network.After(kAnswerSeconds, [weak = std::weak_ptr(self), guild, uid, act] {
          if (const auto members = weak.lock()) members->Do(guild, uid, act);
        });
  }

  void Heard(const std::shared_ptr<MembersAtWork>& self, const Path& written) {
    // A guild's new request: "Guilds/RequestsV2/<guild>/<key>".
    if (written.Depth() == 4 && written[0] == "Guilds" && written[1] == "RequestsV2") {
      const Json& entry = services.database.At(written);
      if (Flag(entry, "IsRequest") && !AnswerOf(LeaderOf(services, written[2])).empty()) {
        Schedule(self, written[2], Text(Child(entry, "GuildPlayerActionData"), "UserId"),
                 Act::kLeaderAnswers);
      }
      return;
    }
    // A seeded player's invitations: "Users-V2/<uid>/Notifications/GuildRequests/...".
    if (written.Depth() >= 4 && written[0] == "Users-V2" && written[2] == "Notifications" &&
        written[3] == "GuildRequests" && IsSeeded(written[1]) && !AnswerOf(written[1]).empty()) {
      const Json& requests =
          services.database.At(PlayerNode(written[1]) / "Notifications" / "GuildRequests" / "Data");
      for (const Json& request : requests) {
        if (!Flag(request, "IsRequest")) {
          Schedule(self, Text(request, kGuildId), written[1], Act::kPlayerAnswers);
        }
      }
      return;
    }
    // A person's guild that has become closed: "Guilds/GuildsProfiles/<guild>[/GuildPrivacy]".
    const bool profile = written.Depth() >= 3 && written[0] == "Guilds" &&
                         written[1] == "GuildsProfiles" &&
                         (written.Depth() == 3 || written[3] == "GuildPrivacy");
    if (profile &&
        Text(services.database.At(GuildProfile(written[2])), "GuildPrivacy") == "Closed" &&
        !IsSeeded(LeaderOf(services, written[2]))) {
      for (const Json& asker : services.database.At("Private/GuildAskers")) {
        if (asker.is_string()) Schedule(self, written[2], asker, Act::kPlayerAsks);
      }
    }
  }

  // Whether someone who is not seeded belongs to the guild, and would read what is said there.
  bool HasAReader(const std::string& guild) const {
    const Json& players = services.database.At(GuildMembers(guild) / "Players");
    for (auto player = players.begin(); players.is_object() && player != players.end(); ++player) {
      if (!IsSeeded(player.key())) return true;
    }
    return false;
  }

  void SaySomething() {
    const Json& chatters = services.database.At("Private/GuildChatters");
    std::vector<std::pair<std::string, const Json*>> heard;
    for (auto chatter = chatters.begin(); chatters.is_object() && chatter != chatters.end();
         ++chatter) {
      if (!Player::Exists(services, chatter.key()) || !chatter->is_array() || chatter->empty())
        continue;
      const std::string guild = Text(Player(services, chatter.key()).Stats(), kGuildId);
      if (IsGuildId(guild) && IsMember(services, guild, chatter.key()) && HasAReader(guild)) {
        heard.emplace_back(chatter.key(), &*chatter);
      }
    }
    if (heard.empty()) return;
    const auto& [uid, lines] = heard[size_t(services.RandomBetween(0, std::ssize(heard) - 1))];
    const Json& line = (*lines)[size_t(services.RandomBetween(0, std::ssize(*lines) - 1))];
    if (!line.is_string()) return;
    const std::string text = line;
    const std::string member = uid;
    services.database.Transact([&] {
      const Player speaker(services, member);
      PostInChat(services, speaker, Text(speaker.Stats(), kGuildId), text, 0, 0);
    });
  }

  // The timer and its handler hold each other until the network ends.
  void Arm(const std::shared_ptr<MembersAtWork>& self) {
    chatter = services.network.After(kChatterSeconds, [self] {
      self->SaySomething();
      self->Arm(self);
    });
  }
};

}  // namespace

void AddGuildMembersAtWork(Services& services) {
  const auto members = std::make_shared<MembersAtWork>(MembersAtWork{services, {}, {}});
  services.database.AddTrigger([members](std::span<const Path> written) {
    for (const Path& path : written) members->Heard(members, path);
  });
  members->Arm(members);
}

}  // namespace server
