/*
 * Carries voice frames, texts and direct messages between players over WebSockets. Each socket
 * gets a Login, and all logins share one Voice, which holds the channels, the logged-in players
 * and the kept messages. A client first fetches a token pair through GetVivoxToken, opens the
 * socket, logs in with the pair, and then joins channels that the door lets it into. While any
 * channel has members, a timer sweeps out those whom the door no longer admits. The shared state
 * has no lock, so it must stay on the server's thread.
 */
#include "server/voice/voice.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <set>

#include "server/base/json.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/functions/functions.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

// One speaker sends 50 frames of 20 ms a second. A socket may send that and a few messages more,
// with a second's worth at once, as a network that stalled delivers them: two speakers' frames on
// one login find the bound full within a second.
constexpr double kVoiceMessagesPerSecond = 50 + 10;
constexpr double kVoiceMessagesAtOnce = 60;

constexpr std::int64_t kTokenLifetimeMs = 24 * kHourMs;
// This limit and those for channels, texts and frames count bytes, not characters.
constexpr size_t kLongestName = 160;
constexpr size_t kLongestChannel = 64;
constexpr size_t kLongestText = 1000;
// Names past this number are left out of the list without a refusal.
constexpr size_t kMostBlocked = 2000;
constexpr size_t kMostChannelsPerLogin = 4;
// The whole frame as received, with its marker, channel name and other leading bytes.
constexpr size_t kLargestFrame = 1000;
constexpr size_t kKeptChannelMessages = 50;
constexpr size_t kKeptDirectMessages = 50;
constexpr int kMostPageSize = 50;
// How often the channels look again at who is still in their rooms, while anyone is in one.
constexpr double kDoorSeconds = 1;

// Where a player's pair is kept: digests of the two, never the tokens themselves.
constexpr const char* kTokensNode = "VoiceTokens";

// The plain tokens exist in this reply alone. The stored digests are replaced by each call, so the
// pair issued last is the one that LogIn accepts.
Json GetVivoxToken(const Call& call) {
  const std::string idToken = RandomHex(), sessionToken = RandomHex();
  call.Caller().SetPrivate(kTokensNode, {{"id", Sha256Hex(idToken)},
                                         {"session", Sha256Hex(sessionToken)},
                                         {"expiresAt", call.services.Now() + kTokenLifetimeMs}});
  return {{"idToken", idToken}, {"sessionToken", sessionToken}};
}

class Login;
struct Voice;
void Rearm(const std::shared_ptr<Voice>& voice);

// Members are borrowed pointers: a Login takes itself out through Leave before it is gone. The
// history belongs to the channel and vanishes with it when the last member leaves.
struct Channel {
  std::vector<Login*> members;
  std::deque<Json> history;
};

// The state shared by all voice sockets, owned jointly by the route's handler and each Login. It
// points to logins without owning them.
struct Voice {
  Voice(Services& services, ChannelDoor door) : services(services), door(std::move(door)) {}

  void Sweep();
  // One counter serves channels and direct messages, so an id does not repeat while this Voice
  // lives. The first is "1".
  std::string NextMessageId() { return std::to_string(++lastMessageId); }

  Services& services;
  ChannelDoor door;
  // An entry lasts as long as it has members: Join creates it and the last Leave erases it. Each
  // name in a login's `channels_` therefore has an entry here that lists the login.
  std::map<std::string, Channel> channels;
  std::multimap<std::string, Login*> logins;  // By player.
  // Between two players, by the pair of their ids in order.
  std::map<std::pair<std::string, std::string>, std::deque<Json>> directs;
  std::uint64_t lastMessageId = 0;
  // Armed while a channel has members: a server whose channels are empty has nothing to look at.
  Timer sweep;
  // Frames refused for a channel that the login does not speak in, for the tests and the log.
  std::uint64_t strayFrames = 0;
};

// Gives both directions of a conversation the same key: ("b", "a") and ("a", "b") both become
// ("a", "b").
std::pair<std::string, std::string> PairOf(const std::string& one, const std::string& other) {
  return one < other ? std::pair(one, other) : std::pair(other, one);
}

// One socket's session. The uid is fixed when the socket opens, but until LogIn has accepted the
// token pair, requests other than "login" are refused and frames are dropped.
class Login : public Session {
 public:
  Login(std::shared_ptr<Voice> voice, Peer& peer, std::string uid)
      : voice_(std::move(voice)), peer_(peer), uid_(std::move(uid)) {
    peer_.uid = uid_;
  }

  // A closed login's channels hear of it at once, and nothing more is forwarded to or from it.
  ~Login() override {
    while (!channels_.empty()) Leave(*channels_.begin(), "closed");
    // A player may be logged in on several sockets, so the entry is found by its pointer; erasing
    // by uid would drop the others too. A login that was never accepted has no entry, and the loop
    // ends without a find.
    const auto [first, last] = voice_->logins.equal_range(uid_);
    for (auto at = first; at != last; ++at) {
      if (at->second == this) {
        voice_->logins.erase(at);
        break;
      }
    }
  }

  std::optional<Bound> OwnBound() const override {
    return Bound{kVoiceMessagesPerSecond, kVoiceMessagesAtOnce};
  }

  // The first byte tells a voice frame from JSON. Frames go to Speak ahead of the login check, so
  // Speak makes that check itself.
  void OnMessage(const std::string& message) override {
    if (!message.empty() && message[0] == kVoiceFrameByte) return Speak(message);
    // Malformed text gives a value that is not an object instead of an exception, and so closes
    // the socket as well.
    const Json request = Json::parse(message, nullptr, false);
    if (!request.is_object()) return peer_.Close(kVoiceBadMessage);
    const std::string type = Text(request, "type");
    if (type == "login") return LogIn(request);
    if (!loggedIn_) return Answer(request, {{"type", "refused"}, {"reason", "not logged in"}});
    if (type == "join") return Join(request);
    if (type == "leave") {
      const std::string channel = Text(request, "channel");
      // A member gets two messages here, the "left" with a reason from Leave and then the answer.
      // A login that is not in the channel gets the answer alone.
      if (channels_.contains(channel)) Leave(channel, "left");
      return Answer(request, {{"type", "left"}, {"channel", channel}});
    }
    if (type == "transmit") return Transmit(request);
    if (type == "mute") return Mute(Flag(request, "muted"));
    if (type == "blocked") return TakeBlocked(request);
    if (type == "text") return SendText(request);
    if (type == "history") return History(request);
    if (type == "direct") return SendDirect(request);
    if (type == "directHistory") return DirectHistory(request);
    if (type == "conversations") return Conversations(request);
    // Accepted without a reply, where an unknown type would be refused.
    if (type == "read") return;
    Answer(request, {{"type", "refused"}, {"reason", "unknown message"}});
  }

  const std::string& Uid() const { return uid_; }
  bool Hears(const std::string& speaker) const { return !blocked_.contains(speaker); }
  Json Described() const {
    return {{"uid", uid_}, {"name", name_}, {"muted", muted_}, {"audio", true}};
  }
  void SendJson(const Json& message) { peer_.Send(message.dump()); }
  void SendFrame(const std::string& bytes) { peer_.SendBinary(bytes); }

  // By value: the name may be the entry of `channels_` that this erases.
  void Leave(std::string name, const char* why) {
    // Goes first, so that the destructor's loop gets shorter with each call, even when the channel
    // is not found.
    channels_.erase(name);
    if (transmitting_ == name) transmitting_.clear();
    const auto found = voice_->channels.find(name);
    if (found == voice_->channels.end()) return;
    auto& members = found->second.members;
    // Removed before the others are told, so that this login gets no participantRemoved about
    // itself.
    std::erase(members, this);
    const Json removed = {
        {"type", "participantRemoved"}, {"channel", name}, {"participant", Described()}};
    for (Login* member : members) member->SendJson(removed);
    // "closed" comes from the destructor, when there is no client left to tell.
    if (std::string_view(why) != "closed") {
      SendJson({{"type", "left"}, {"channel", name}, {"reason", why}});
    }
    // Must be the last step, as `members` lives inside the entry that is erased.
    if (members.empty()) voice_->channels.erase(found);
  }

  const std::set<std::string>& Channels() const { return channels_; }

 private:
  // Replies carry the request's "ask", when it has one, so that the client pairs them.
  void Answer(const Json& request, Json reply) {
    if (request.contains("ask")) reply["ask"] = request["ask"];
    SendJson(reply);
  }

  // Accepts the player after checking the pair's expiry, both tokens and the display name, in that
  // order. A failure is answered with its reason and closes the socket.
  void LogIn(const Json& request) {
    const auto refuse = [&](const char* reason) {
      Answer(request, {{"type", "loginRefused"}, {"reason", reason}});
      peer_.Close(kVoiceLoginRefused);
    };
    // A repeated login is confirmed without another check, and its name and block list are not
    // taken.
    if (loggedIn_) return Answer(request, {{"type", "loggedIn"}, {"uid", uid_}});
    // Both tokens must be this player's own: a pair issued to another player logs nobody in
    // here, whatever name comes with it.
    const Json kept = Player::Exists(voice_->services, uid_)
                          ? Player(voice_->services, uid_).Private(kTokensNode)
                          : Json();
    // A pair is out of date from the very millisecond of `expiresAt`. Only digests are stored, so
    // the tokens sent are hashed before they are compared.
    if (Integer(kept, "expiresAt") <= voice_->services.Now() ||
        !SameSecret(Sha256Hex(Text(request, "idToken")), Text(kept, "id")) ||
        !SameSecret(Sha256Hex(Text(request, "sessionToken")), Text(kept, "session"))) {
      return refuse("the token pair is not this player's");
    }
    // Every other listener reads the speaker's id from the head of the name.
    const std::string name = Text(request, "displayName");
    // For the player "p7" the name "p7|Ann" passes, while "p70|Ann" and "p7" do not. The limit
    // also keeps the uid of an accepted login to 159 bytes, which Speak relies on to write its
    // length in one byte.
    if (!name.starts_with(uid_ + "|") || name.size() > kLongestName) {
      return refuse("the display name does not begin with the player's id");
    }
    name_ = name;
    loggedIn_ = true;
    TakeBlocked(request);
    // Entered after all checks, so that direct messages find accepted logins alone, with their
    // block lists already in place.
    voice_->logins.emplace(uid_, this);
    Answer(request, {{"type", "loggedIn"}, {"uid", uid_}});
  }

  // Replaces the whole list. A request without an array under "blocked" empties it.
  void TakeBlocked(const Json& request) {
    const Json& users = Child(request, "blocked");
    blocked_.clear();
    if (!users.is_array()) return;
    for (const Json& user : users) {
      if (user.is_string() && blocked_.size() < kMostBlocked)
        blocked_.insert(user.get<std::string>());
    }
  }

  // Joining a channel again is no error: the door and the announcement are skipped, and the answer
  // lists the participants as they are now.
  void Join(const Json& request) {
    const std::string name = Text(request, "channel");
    const auto refuse = [&](const char* reason) {
      Answer(request, {{"type", "joinRefused"}, {"channel", name}, {"reason", reason}});
    };
    if (name.empty() || name.size() > kLongestChannel) return refuse("no such channel");
    if (!channels_.contains(name)) {
      if (channels_.size() >= kMostChannelsPerLogin) return refuse("in too many channels");
      // Asked before the entry is created, so that a refused join leaves no empty channel behind.
      if (!voice_->door(name, uid_)) return refuse("not in the room");
      Channel& channel = voice_->channels[name];
      const Json added = {
          {"type", "participantAdded"}, {"channel", name}, {"participant", Described()}};
      // Sent before this login is added: it learns of itself from the participants in its own
      // answer.
      for (Login* member : channel.members) member->SendJson(added);
      channel.members.push_back(this);
      channels_.insert(name);
      // A timer that is already armed serves all channels.
      if (!voice_->sweep) Rearm(voice_);
    }
    Json participants = Json::array();
    for (Login* member : voice_->channels[name].members)
      participants.push_back(member->Described());
    Answer(request, {{"type", "joined"}, {"channel", name}, {"participants", participants}});
  }

  // A login speaks into one channel at a time. An empty name is accepted and stops it from
  // speaking, since Speak drops frames while `transmitting_` is empty.
  void Transmit(const Json& request) {
    const std::string name = Text(request, "channel");
    if (!name.empty() && !channels_.contains(name)) {
      return Answer(request, {{"type", "refused"}, {"reason", "not in that channel"}});
    }
    transmitting_ = name;
    Answer(request, {{"type", "transmitting"}, {"channel", name}});
  }

  void Mute(bool muted) {
    muted_ = muted;
    // The update goes to this login as well, in each of its channels.
    for (const std::string& name : channels_) {
      const Json changed = {
          {"type", "participantUpdated"}, {"channel", name}, {"participant", Described()}};
      for (Login* member : voice_->channels[name].members) member->SendJson(changed);
    }
  }

  // What is not this login's to say in its transmitting channel goes no further.
  void Speak(const std::string& frame) {
    // 6 bytes are the marker, the length of the channel's name and the 4 bytes that must follow
    // the name, so the reads of the first two below stay within the frame.
    if (!loggedIn_ || muted_ || frame.size() < 6 || frame.size() > kLargestFrame) {
      ++voice_->strayFrames;
      return;
    }
    // Without the cast, a length above 127 would turn negative where char is signed, and then into
    // a huge size.
    const size_t length = static_cast<unsigned char>(frame[1]);
    // The name in the frame must be the channel chosen by Transmit. For "r1" the length is 2, the
    // name fills bytes 2 and 3, and the frame needs at least 2 + 2 + 4 = 8 bytes. The size is
    // tested first, so that the name compared is complete.
    if (frame.size() < 2 + length + 4 || transmitting_.empty() ||
        std::string_view(frame).substr(2, length) != transmitting_) {
      // The count is compared before it grows, so the line is logged at most once, however many
      // stray frames follow.
      if (voice_->strayFrames++ == 0) {
        std::cerr << "server: a voice login spoke into a channel that it does not speak in\n";
      }
      return;
    }
    const auto channel = voice_->channels.find(transmitting_);
    if (channel == voice_->channels.end()) return;
    std::string forwarded;
    // The frame's size already includes one marker, so the length byte and the uid are all that is
    // added.
    forwarded.reserve(frame.size() + 1 + uid_.size());
    forwarded += kVoiceFrameByte;
    forwarded += static_cast<char>(uid_.size());
    forwarded += uid_;
    // Copies all but the marker: marker, 2, "r1", sound becomes marker, length of the uid, uid, 2,
    // "r1", sound. Listeners so learn the speaker from the server and not from the sender's bytes.
    forwarded.append(frame, 1);
    for (Login* member : channel->second.members) {
      if (member != this && member->Hears(uid_)) member->SendFrame(forwarded);
    }
  }

  // Takes a new id on each call. The "at" is what Conversations later sorts by.
  Json Message(const std::string& text, const std::string& channel) {
    return {{"id", voice_->NextMessageId()},
            {"from", uid_},
            {"fromName", name_},
            {"channel", channel},
            {"text", text},
            {"at", voice_->services.Now()}};
  }

  // Empty when the text may not go out, after telling the sender why.
  std::string TextOf(const Json& request) {
    const std::string text = Text(request, "text");
    if (text.empty() || text.size() > kLongestText) {
      Answer(request, {{"type", "refused"}, {"reason", "the text is empty or too long"}});
      return {};
    }
    return text;
  }

  void SendText(const Json& request) {
    const std::string name = Text(request, "channel");
    if (!channels_.contains(name)) {
      return Answer(request, {{"type", "refused"}, {"reason", "not in that channel"}});
    }
    const std::string text = TextOf(request);
    if (text.empty()) return;
    Channel& channel = voice_->channels[name];
    const Json message = Message(text, name);
    channel.history.push_back(message);
    // One message is added at a time, so dropping one is enough: the 51st pushes out the first.
    if (channel.history.size() > kKeptChannelMessages) channel.history.pop_front();
    const Json event = {{"type", "message"}, {"message", message}};
    // Unlike in Speak, the sender is not left out here, so it can get the event as well as the
    // "sent" answer.
    for (Login* member : channel.members) {
      if (member->Hears(uid_)) member->SendJson(event);
    }
    Answer(request, {{"type", "sent"}, {"id", message["id"]}});
  }

  // The newest `count` messages, oldest first: of 50 kept, a count of 10 gives those at 40 to 49.
  // A count below 0 gives none, and one above the number kept gives all.
  static Json Last(const std::deque<Json>& kept, std::int64_t count) {
    Json messages = Json::array();
    const size_t take =
        std::min<size_t>(kept.size(), static_cast<size_t>(std::max<std::int64_t>(0, count)));
    for (size_t i = kept.size() - take; i < kept.size(); ++i) messages.push_back(kept[i]);
    return messages;
  }

  void History(const Json& request) {
    const std::string name = Text(request, "channel");
    if (!channels_.contains(name)) {
      return Answer(request, {{"type", "refused"}, {"reason", "not in that channel"}});
    }
    Answer(request,
           {{"type", "history"},
            {"channel", name},
            {"messages", Last(voice_->channels[name].history, Integer(request, "count"))}});
  }

  void SendDirect(const Json& request) {
    const std::string to = Text(request, "to");
    if (to.empty() || to.size() > kLongestChannel || to == uid_) {
      return Answer(request, {{"type", "refused"}, {"reason", "no such player"}});
    }
    const std::string text = TextOf(request);
    if (text.empty()) return;
    const Json message = Message(text, {});
    // The range is empty when the player is not logged in. The message is then still kept, and
    // DirectHistory can show it later.
    const auto [first, last] = voice_->logins.equal_range(to);
    // A player who blocked the sender hears nothing from them, and keeps nothing of it.
    const bool blocked =
        std::any_of(first, last, [&](const auto& at) { return !at.second->Hears(uid_); });
    // A block on any one of the player's logins is enough. The sender gets the same "sent" answer
    // either way and cannot tell.
    if (!blocked) {
      auto& kept = voice_->directs[PairOf(uid_, to)];
      kept.push_back(message);
      if (kept.size() > kKeptDirectMessages) kept.pop_front();
      const Json event = {{"type", "directMessage"}, {"message", message}};
      for (auto at = first; at != last; ++at) at->second->SendJson(event);
    }
    Answer(request, {{"type", "sent"}, {"id", message["id"]}});
  }

  void DirectHistory(const Json& request) {
    const std::string with = Text(request, "with");
    // Looked up with find, so that asking about a player without messages creates no entry.
    const auto kept = voice_->directs.find(PairOf(uid_, with));
    Answer(request, {{"type", "directHistory"},
                     {"with", with},
                     {"messages", kept == voice_->directs.end()
                                      ? Json::array()
                                      : Last(kept->second, Integer(request, "count"))}});
  }

  // The player's direct conversations, the latest first, and then the login's channels.
  void Conversations(const Json& request) {
    // Each conversation is paired with the time of its last message, for the sort alone; the time
    // is not sent.
    std::vector<std::pair<std::int64_t, Json>> found;
    for (const auto& [pair, kept] : voice_->directs) {
      if (kept.empty() || (pair.first != uid_ && pair.second != uid_)) continue;
      const std::string other = pair.first == uid_ ? pair.second : pair.first;
      found.emplace_back(Integer(kept.back(), "at"), Json{{"name", other}, {"kind", "direct"}});
    }
    // Stable, so conversations whose last messages share a millisecond keep the map's order from
    // one page request to the next.
    std::ranges::stable_sort(
        found, [](const auto& one, const auto& other) { return one.first > other.first; });
    // Added after the sort, so their time of 0 is not compared with anything and they stay at the
    // end.
    for (const std::string& name : channels_)
      found.emplace_back(0, Json{{"name", name}, {"kind", "channel"}});
    // Keeps a page between 1 and 50 entries: a size of 0 becomes 1, and 200 becomes 50.
    const std::int64_t size =
        std::clamp<std::int64_t>(Integer(request, "pageSize"), 1, kMostPageSize);
    // The cursor is a page number, not an entry: cursor 2 with a size of 10 starts at entry 20. A
    // page past the end comes back empty.
    const std::int64_t first = std::max<std::int64_t>(0, Integer(request, "cursor")) * size;
    Json page = Json::array();
    for (std::int64_t i = first; i < first + size && i < std::int64_t(found.size()); ++i) {
      page.push_back(found[size_t(i)].second);
    }
    Answer(request, {{"type", "conversations"}, {"conversations", page}});
  }

  // Keeps the shared state alive until this login has taken itself out of it in the destructor.
  std::shared_ptr<Voice> voice_;
  Peer& peer_;
  const std::string uid_;
  std::string name_;
  bool loggedIn_ = false;
  bool muted_ = false;
  std::set<std::string> blocked_;
  std::set<std::string> channels_;
  // Either empty or a name in `channels_`: Transmit checks this and Leave clears it.
  std::string transmitting_;
};

// A player who left the room, or whose room closed, leaves its channel.
void Voice::Sweep() {
  // Collected first, because Leave changes the members and may erase the channel, which would
  // break the loops above it. The names are copies for the same reason.
  std::vector<std::pair<Login*, std::string>> leaving;
  for (const auto& [name, channel] : channels) {
    for (Login* member : channel.members) {
      if (!door(name, member->Uid())) leaving.emplace_back(member, name);
    }
  }
  for (const auto& [member, name] : leaving) member->Leave(name, "not in the room");
}

// Arms the timer for one sweep, after which it arms itself again while channels remain. The timer
// is stored in Voice, so its callback holds a weak_ptr; a shared_ptr would make Voice keep itself
// alive.
void Rearm(const std::shared_ptr<Voice>& voice) {
  voice->sweep = voice->services.network.After(kDoorSeconds, [weak = std::weak_ptr(voice)] {
    const auto voice = weak.lock();
    if (!voice) return;
    voice->Sweep();
    if (voice->channels.empty()) {
      // An empty timer is what tells the next Join to arm it again.
      voice->sweep = nullptr;
    } else {
      Rearm(voice);
    }
  });
}

}  // namespace

void AddVoice(Services& services, ChannelDoor door) {
  const auto voice = std::make_shared<Voice>(services, std::move(door));
  // A new pair for each request, bound to the caller; the one before it stays good for a login
  // that is already in.
  services.functions.Add("GetVivoxToken", GetVivoxToken);
  services.router.Add("voice", [&services, voice](const Request& request) {
    // The token is looked for in the query's "auth" first and in the bearer header second.
    if (request.Path() != "socket") throw Refusal(kNotFound, "no such voice route");
    std::string token = request.query.Get("auth");
    if (token.empty()) token = request.BearerToken();
    // Settles the player before the socket opens. LogIn then wants a token pair issued to this
    // same uid.
    const std::string uid = services.accounts.Caller(token);
    return Response::WebSocket(request, [voice, uid](Peer& peer) -> std::unique_ptr<Session> {
      // Each socket has its own Login, and they all share the one Voice made above.
      return std::make_unique<Login>(voice, peer, uid);
    });
  });
}

}  // namespace server
