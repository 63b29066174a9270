#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/instance.h"
#include "game/board/move_preview.h"
#include "game/cards/deck.h"
#include "game/match_setup.h"
#include "game/rules/action.h"
#include "game/rules/table.h"
#include "game/table/table_layout.h"
#include "game/table/table_pointer.h"
#include "game/table/table_shade.h"

class Base;
class Card;
class Player;
class Replay;
class VlDebugLogger;

// The controller of the match scene. It seats the players, deals, starts every turn and notices the
// end; in a room it also sends this device's turns, replays the others' and rebuilds the table from
// the room state. Every device runs the turns of all four seats; only who decides differs.
class GameManager : public Component, public Instancer<GameManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_PART(TableLayout, layout)
  VIEW_PART(TableShade, shade)
  VIEW_PART(TablePointer, pointer)
  VIEW_PART(Deck, deck)
  VIEW_PART(MovePreview, preview)
  Q_PROPERTY(QVariantList bases READ BasesForView CONSTANT)
  VIEW_STATE(QVariantList, pawns)
  VIEW_STATE(int, turnCount)

 public:
  enum class GameState { GoingToNextTurn, StartTurn, WaitingForPlayer, WaitingForCard, EndTurn };
  using MovementMessageType = rules::MovementMessageType;

  static const VlDebugLogger DebugLogger;

  // Plays the match that `setup` describes, under the board theme that it names or that
  // `WithTheme` chooses.
  explicit GameManager(MatchSetup setup);

  // What the match was started with; it holds for the match's whole life.
  const MatchSetup& setup() const { return setup_; }
  bool InFriendlyLobby() const { return setup_.lobby == MatchStatics::LobbyType::Friendly; }

  int currentPlayerIndex() const { return rules::SeatOnTurn(turnCount()); }
  // Each is null while the seats are missing, as after a lost connection.
  static Player* CurrentPlayer();
  static Player* NextPlayer();

  // The pawns as the rules see them, by screen seat.
  rules::Board board() const;
  // The whole table as the room keeps it, by seat.
  rules::Table table() const;

  // The turn cycle.
  void NextTurn();
  void Win();
  // The server's verdict. The last move gets a moment to play out first.
  void ForceGameOver(int winningTeamParity);
  // Stops all that is under way on the table, until a reset starts it again.
  void Interrupt();

  // Turns in a room.
  // Sends `played`, seats counted as on the screen, as the turn that this device decided.
  void SendMovement(const rules::Action& played, int originalCardIndex);
  // `takenCardIndex` is the card that a Queen took, where the room tells it.
  void ReceiveMovement(int receivedTurnCount, const std::vector<int>& info, int originalCardIndex,
                       int takenCardIndex = -1);
  // The room threw the dead hand of `seat` as `turn` opened; `cards` are its deck indices.
  void ReceiveThrownHand(int turn, int seat, std::vector<int> cards);
  // A hand that this device is not shown holds cards that stand in for the real ones. Puts the
  // card of `deckIndex` in place of the one at `handIndex`, taking it from wherever this device
  // has not seen it: the deck, or another hidden hand. False, with nothing changed, for a seat
  // whose hand is shown or a card that this device has seen elsewhere.
  bool Reveal(Player& seat, int handIndex, int deckIndex);
  // Throws the hidden hand of `seat` if the room threw it on the turn under way.
  bool ThrowHiddenHandIfDead(Player& seat);
  // This device's Queen took `card` from a hidden hand, on the turn under way; the room's echo
  // then tells which card that was, and it takes the stand-in's place on the pile.
  void NoteTakenFromHiddenHand(Card* card);
  void ReceiveTakenCard(int turn, int deckIndex);
  void RevealTakenCard();
  // The action of the turn under way, seats counted as in the room, played here or replayed.
  void NotePlayed(const rules::Action& action, int originalCardIndex);
  // Turns in this run after which the table was not what the rules make of the turn's action.
  static inline int tableDifferences = 0;
  // False outside a room, and within a few seconds of the last request.
  bool RequestResync();
  // Rebuilds the table from the room state, at once, unless `isStarted` is set. The caller then
  // reads `lastResetGameSucceeded`, hands over the buffered actions and starts the current turn.
  void ResetGame();

  Event<> OnTurnChange;

  // The turn under way. A new match scene starts it clear, and so does a reset from the room state.
  Card* activeCard() const { return activeCard_; }
  // The card being played if it is a `C`, else null.
  template <class C>
  C* ActiveCardAs() const {
    return dynamic_cast<C*>(activeCard_);
  }
  void SetActiveCard(Card* card) { activeCard_ = card; }
  bool pawnMoving = false;
  // The local player's turns in a row that the time-out played, raised at most once a turn.
  int inactivityPlayCount = 0;
  bool addedInactivityCountThisTurn = false;
  void ForgetInactivity();

  std::array<Base*, rules::kSeats> bases{};  // By screen seat.
  int nextDiscardSortingOrder = 0;
  bool isStarted = false;
  bool gameOver = false;
  bool awaitingActionConfirmation = false;  // The room client clears it on the action's echo.
  bool lastResetGameSucceeded = true;
  bool handRevealPending = false;
  GameState gameState = GameState::GoingToNextTurn;  // Of the turn under way.
  // Whether the table takes moves, and how far the match's start has come, of a match without a
  // room; a room's session keeps them for its match, whose start begins in the lobby. Both are
  // read and written through `MatchStatics`, which knows whose match is on the table.
  bool tableReady = false;
  MatchStatics::GameLoadingState startStep = MatchStatics::GameLoadingState::None;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

  QVariantList BasesForView() const;

  // turn/opening.cpp
  Routine Open();
  Routine OpenSeated();
  Routine OpenWatching();
  void StartGame();
  void AddPlayer(int seat, bool ai);
  Routine SetUpMatch();
  void EnterMatch();
  void SetLocalPlaces();
  void ApplyQuickMode();
  Routine PlaySkippableAudioAd();

  // turn/turn_cycle.cpp
  Routine RunNextTurn();
  Routine Deal();
  void StartCurrentTurn();
  Routine EndWhenSettled(int winningTeamParity);
  void EndMatch(bool hasWon);

  // turn/hidden_hands.cpp
  bool Exchange(Card& known, Card& standIn);

  // turn/table_check.cpp
  void OpenTableCheck();
  void CheckTable();
  void TakeBoard(const rules::Board& board);

  // turn/reset.cpp
  void WatchDivergence();
  void RestoreFromRoom();
  void SetSpectating();
  void UpdateHandCardPositions();

  const MatchSetup setup_;
  Replay* replay_ = nullptr;
  Card* activeCard_ = nullptr;
  // The table as the current turn opened, and what was played in it.
  std::optional<rules::Table> turnStart_;
  std::optional<std::pair<rules::Action, int>> played_;
  // Dead hands that the room threw, by turn: the seat and its cards.
  std::map<int, std::pair<int, std::vector<int>>> thrown_;
  std::pair<Card*, int> takenStandIn_{};  // And its turn.
  std::optional<int> takenCard_;          // What it stood in for.
  RoutineHandle turnRoutine_;
  RoutineHandle forceGameOverRoutine_;
  bool entryDue_ = false;  // This device opened the match, and has yet to book that.
  bool interrupted_ = false;
  double lastForcedResyncTime_ = -999;
  double turnDivergenceTime_ = 0;
};
