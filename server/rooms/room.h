#pragma once

#include <functional>
#include <list>
#include <set>
#include <span>

#include "server/functions/match_book.h"
#include "server/rooms/match.h"
#include "server/rooms/outlet.h"
#include "server/rooms/room_settings.h"

namespace server {

// One match room: who is in it, who sits where, and the table. It plays the seats that have no
// owner itself, with the bot that a device plays offline, and takes no client's move for them.
// Whatever changes the state is sent as a patch before the notice that tells of it. Time is handed
// in through `Tick`.
//
// room.cpp has the comings and goings, room_play.cpp the match, room_methods.cpp the requests, and
// room_state.cpp the state as it travels.
class Room {
 public:
  struct User {
    std::string sessionId, uid, reconnectionToken;
    // What the client last came with: good until it is heard from, as the welcome may get lost.
    std::string formerToken;
    std::string name, avatarUrl, marbleId, characterId, cardbackId;
    bool isReady = false;
    double joinedAt = 0;
    double droppedAt = 0;
    // Whose hand the state that the client holds shows: a seat, or `kSpectator`'s view.
    int view = -1;
    Outlet outlet;
  };

  // What a room holds: its seats' players and as many who watch, those who dropped among them while
  // they keep their places. A friendly room is watched by its players' friends: a whole guild of
  // thirty, four of whom play, watches with room to spare.
  static constexpr int kMostWatching = 28;
  static constexpr int kMostUsers = rules::kSeats + kMostWatching;

  // `book` is null where nothing is paid for. Whether the table is paid for is asked of it here,
  // once.
  Room(std::string id, RoomSettings settings, const BotWardrobe& wardrobe, std::uint64_t seed,
       double now, MatchBook* book = nullptr);

  // Where the room's bookings of fees and results run: at once, unless the book lives on another
  // thread than the room, which then hands each one over to it.
  using HandOver = std::function<void(std::function<void()>)>;
  void HandBookingsTo(HandOver handOver) { handOver_ = std::move(handOver); }
  // While it says so, the room goes on waiting for players after its wait has ended: somebody
  // given a seat is on the way in.
  void WaitWhile(std::function<bool()> onTheWay) { onTheWay_ = std::move(onTheWay); }

  // What matchmaking needs to know of the room, as it was at one moment, for a thread other than
  // the room's to read.
  struct Outline {
    // At the room's time `now`, once the players still on their way in have taken theirs.
    bool HasSeatFor(const std::string& uid, double now,
                    std::span<const std::string> onTheWay = {}) const;
    // Whether the room would hold the player, to play or to watch, once those on the way are in.
    bool HasRoomFor(const std::string& uid, std::span<const std::string> onTheWay = {}) const;
    bool Has(const std::string& uid) const { return std::ranges::count(uids, uid) > 0; }
    bool WasMember(const std::string& uid) const { return formerUids.contains(uid); }
    // The player whose reconnection token this is; empty for none.
    std::string UidByToken(const std::string& token) const;
    bool IsEmpty() const { return uids.empty(); }

    std::vector<std::string> uids;
    std::vector<std::pair<std::string, std::string>> tokens;  // With their players' uids.
    std::set<std::string> formerUids;
    int takenSeats = 0;
    bool gettingPlayers = false, starting = false, started = false;
    int heldSeat = -1;  // Free while it is held for the partner.
    double heldUntil = 0;
    std::string partnerUid;
    // Once it is empty.
    std::string transcript;
  };
  Outline Outlined() const;
  // Goes up with every change that an outline might show.
  std::uint64_t Version() const { return version_; }

  const std::string& Id() const { return id_; }
  const RoomSettings& Settings() const { return settings_; }
  const Match& CurrentMatch() const { return match_; }
  Json Describe() const;

  // Waiting for players, with a seat for one who is not in it yet.
  bool HasSeatFor(const std::string& uid) const;
  bool IsEmpty() const { return users_.empty(); }
  // Its match is about to begin, when nobody new comes in.
  bool IsStarting() const { return phase_ == Phase::LoadingGame; }
  bool IsStarted() const { return phase_ == Phase::PlayingGame; }
  // Bit i for seat i, held by a player.
  int TakenSeats() const;
  int UserCount() const { return static_cast<int>(users_.size()); }
  // Everybody who is in the room, or who has been since it opened.
  std::vector<std::string> MemberUids() const;
  bool WasMember(const std::string& uid) const { return formerUids_.contains(uid); }
  User* UserByUid(const std::string& uid);
  User* UserByToken(const std::string& reconnectionToken);
  // Of the user on this socket, if any.
  Outlet* OutletOf(const Peer& peer);

  // How the player shows in the room: their profile's, which no request of theirs changes.
  struct Looks {
    std::string name, avatarUrl;
  };
  // A newcomer is seated while the room waits, and watches otherwise. One who is in the room
  // already goes on in the same session, on the same seat. `token` is a reconnection's.
  void Connect(const std::string& uid, Peer& peer, const std::string& token, Looks looks = {});
  // What the book says of a message, asked on the thread where the book lives, before the message
  // goes to the room's; without it the room asks the book itself.
  struct Vetted {
    std::set<std::string> held;  // The cosmetics among the message's that the player holds.
    std::string chatLine;        // An in-game message's line, as `MatchBook::ChatLine` makes it.
    bool phrase = false;         // Whether an instant message is one of the quick phrases.
  };
  void Receive(const Peer& peer, const wire::Frame& frame, std::int64_t unixMs,
               const Vetted* vetted = nullptr);
  void Disconnected(const Peer& peer);
  // Takes whatever steps have become due, and only looks for them once the first of them is: the
  // tick of a quiet room, and the one that comes with each ping, cost a comparison.
  void Tick(double now);
  // Only tells the room the time, for work that comes without a tick of its own: a room's thread
  // takes no tick while no step of the room's is due.
  void LearnTime(double now) { now_ = now; }
  // When the room's tick next has a step to take, in the room's time: zero when it is to look at
  // once, infinite while only its players can bring a step about.
  double NextStep() const { return due_; }
  // Holds back what the outlet is sent until then (see `Outlet::StallUntil`).
  void Stall(Outlet& outlet, double until);

  void Announce(const char* action, Json data = {});
  void CloseAll(int code);

 private:
  enum class Phase { GettingPlayers = 1, LoadingGame, PlayingGame };
  struct Seat {
    std::string ownerId, previousOwnerId;
  };
  static constexpr int kNoSeat = -1;

  User* UserOn(const Peer& peer);
  User* UserBySession(const std::string& sessionId);
  int SeatOf(const User& user) const;
  int SeatToOffer(const User& user) const;
  void AnnounceSeated(const User& user, int previousSeat);
  void AnnounceMaster();
  void Depart(User& user, bool forGood);
  void ChooseMaster();

  void Progress();
  void BeginMatch();
  // Each seat is told the cards that it was dealt, and everybody the dead hands that were thrown.
  void AnnounceEvents(const std::vector<Match::Event>& events);
  bool IsRunning() const;
  // The owner of the seat on turn; null for a seat that the room plays.
  User* Decider();
  void PlayAction(User& user, const Json& parameters);
  // Plays the seat on turn when nobody holds it, once its bot has thought for a moment, and only
  // while somebody is connected to see it.
  void PlayBotWhenDue();
  // For the turn that comes next.
  void DrawBotPause();
  // Relays an action that the table has taken, and goes on to the next decision.
  void Played(int turn, const std::vector<int>& list, int card, const std::string& senderId);
  void SetReady(User& user);
  // room_fees.cpp: the fee of each player seated as a paid match begins, and the result of each
  // one still on their seat as it ends.
  bool IsPaid() const { return paid_; }
  void Book(std::function<void()> booking);
  // Whether the player holds the cosmetic; any of a sensible length where nothing is paid for.
  bool Holds(const User& user, const std::string& itemId) const;
  void ChargeSeats();
  void ChargeSeat(const User& user);
  void BookResult(int winningParity);
  // room_tally.cpp: what each seat's player did in the match, counted from its transcript and
  // booked for them, in paid and friendly matches alike.
  void CountSeats(int winningParity);

  void CallMethod(User& user, const std::string& method, const Json& parameters);
  void RelaySocial(const User& user, const std::string& method, const Json& parameters);
  void RequestSeat(User& user, const Json& seat);
  // The master's, in a friendly room that gathers its players.
  void SelectItems(User& user, const Json& parameters);
  void SetTheme(const User& user, const Json& themeId);
  void StartFriendlyMatch(const User& user);
  bool IsFriendly() const { return settings_.lobbyType == LobbyType::Friendly; }
  // The seat opposite the creator is kept for the partner whom the creator brings, for a while.
  bool IsHeld(int seat) const;
  bool IsHeldFor(int seat, const std::string& uid) const;

  // Each seat sees the cards in its own hand and those that have left the hands; of every other
  // hand only how many cards it holds. A spectator sees no hand. The state is kept as the
  // spectators see it, with each seat's own cards and each view's deck beside it.
  static constexpr int kSpectator = rules::kSeats;
  static constexpr int kViews = rules::kSeats + 1;
  struct Shown {
    Json state;                             // As the spectators see it, without the deck.
    std::array<Json, rules::kSeats> hands;  // Each seat's own cards.
    std::array<Json, kViews> decks;
  };
  // What the state shows of the deck: which hand, if any, holds the card at each place.
  struct ShownDeck {
    bool shown = false;
    int index = 0;
    rules::DeckOrder order{};
    std::array<int, rules::kDeckSize> holders{};
    bool operator==(const ShownDeck&) const = default;
  };
  ShownDeck DeckToShow() const;
  // What a seat's part of the state is made of; the bot's looks never change. A seat whose part is
  // the same as last time is neither built again nor compared.
  struct ShownSeat {
    std::string ownerId, previousOwnerId;
    rules::Hand hand;
    std::array<rules::PawnPlace, rules::kPawnsPerSeat> pawns{};
    rules::PlayerState state{};
    bool operator==(const ShownSeat&) const = default;
  };
  ShownSeat SeatToShow(int seat) const;
  Json EncodeSeat(const ShownSeat& shown, int seat) const;
  static Json EncodeMarbles(const ShownSeat& shown, int seat);
  int ViewOf(const User& user) const;
  // As the spectators see it, but for the deck, which is left null, and for the seats and the
  // users unless asked for.
  Json EncodeState(bool withSeats, bool withUsers) const;
  // Whether the users' part of the state shows every user as they are.
  bool UsersShownAs(const Json& shown) const;
  static Json EncodeHand(const rules::Hand& hand, int seat);
  Json EncodeDeck(const ShownDeck& deck, int view) const;
  Json EncodeUser(const User& user) const;
  // The whole state as `view` shows it.
  static Json StateFor(int view, const Shown& shown);
  Json PublishedState(int view) const { return StateFor(view, shown_); }
  // For whatever may have changed the state: only then does `Publish` build it again, and the
  // next tick look again for what is due, so that pings and ticks of a quiet room cost next to
  // nothing.
  void Changed() {
    changed_ = true;
    due_ = 0;
    ++version_;
  }
  // The first moment at which time alone would make a tick take a step.
  double FirstDue() const;
  // Sends what has changed since the last time.
  void Publish(const User* except = nullptr);
  static void SendMessage(User& user, Json type, Json payload);
  static void Tell(User& user, const char* action, Json data = {});
  // A notice for everybody, packed once.
  static std::string Notice(const char* action, Json data = {});

  std::string id_;
  RoomSettings settings_;
  std::array<BotLook, rules::kSeats> bots_;
  std::mt19937_64 random_;
  double botThinks_ = 0;  // Seconds, for the next turn that a bot plays.
  Match match_;
  MatchBook* book_;
  bool paid_;
  HandOver handOver_;
  std::function<bool()> onTheWay_;
  const Vetted* vetted_ = nullptr;  // While a message is received.
  std::array<std::string, rules::kSeats> paidUids_;

  Phase phase_ = Phase::GettingPlayers;
  std::list<User> users_;
  std::array<Seat, rules::kSeats> seats_;
  std::string masterId_;
  Shown shown_;
  std::set<std::string> formerUids_;
  std::string partnerUid_;
  int heldSeat_ = kNoSeat;
  double heldUntil_ = 0;
  ShownDeck publishedDeck_;
  std::array<ShownSeat, rules::kSeats> publishedSeats_;
  bool changed_ = true;
  double due_ = 0;
  std::uint64_t version_ = 0;

  double now_;
  double createdAt_;
  double waitingSince_;  // For players, for their scenes to load, or for the next action.
};

// A frame packed as `wire::Pack` packs it, from the server's own JSON: copying its parts into the
// wire's JSON first cost a room more than packing them.
std::string PackFrame(wire::FrameKind kind, Json parts);

// The answer to a ping, packed as `wire::Pack` packs it without building it first: in a room of
// quiet players it is most of what the server sends.
std::string PongFrame(double serverTime);

// Seconds.
inline constexpr double kWaitForPlayers = 8;
inline constexpr double kWaitForLoading = 25;
inline constexpr double kWaitForAction = 40;
inline constexpr double kKeepDroppedSession = 90;
inline constexpr double kHoldPartnerSeat = 10;

}  // namespace server
