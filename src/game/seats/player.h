#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/component.h"
#include "game/rules/card.h"
#include "game/rules/legal_moves.h"
#include "game/rules/turns.h"
#include "game/seats/player_action.h"
#include "game/seats/player_data.h"
#include "kits/rooms/room_state.h"

class AIPlayer;
class Base;
class Card;
class HumanInput;
class Pawn;
struct PlayerBasicInfo;

using rules::PlayerState;
using PawnCallBack = Callback<Pawn*>;
using CanPawnCallBack = std::function<bool(const Pawn*)>;

// One of the four seats: its hand, its looks and its side of the turn. Touches, the bot and the
// time-out all decide through the same turn actions. A seat is made before the match scene and
// lasts, with the table's other seats, until another scene is loaded.
class Player : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Makes the human seat `index` at the table that is set (`Seats`), ending any that was there.
  static Player* Create(int index);
  // Null for a seat that is missing or destroyed.
  static Player* At(int index);
  // Those that exist, in seat order.
  static std::vector<Player*> All();
  // A pawn walks or a card flies.
  static bool ActionInFlight();

  explicit Player(int index);

  Player* partner() const { return At(rules::PartnerOf(playerIndex)); }
  Base* realBase() const;
  // The base whose pawns the seat moves: its own, and its partner's once it has won.
  Base* ownedPawns() const;
  bool won() const;
  // The local player plays this seat.
  bool mine() const;
  // In a room this device is shown the cards of its own seat only.
  bool HandHidden() const;
  bool controlledByAI() const { return aiPlayer_ != nullptr; }
  void SetControlledByAI(bool bot);
  // In a room, makes the seat a bot's or a human's as the room state says.
  void SetupPlayer();

  // Outside friendly rooms a seat keeps the looks of a player who has left it.
  const PlayerData& playerData();
  // Null until a room user has held the seat.
  std::shared_ptr<const ::PlayerBasicInfo> PlayerBasicInfo();
  bool HasCache() const { return CachedNetworkProfile.has_value(); }

  // The turn.
  void StartTurn();
  void EndTurn();
  void CloseDecisionWindow();
  // Forgets the turn in progress, with all that it was waiting for.
  void ClearStaleTurnState();
  // The turn's card was chosen on this device, which must therefore send it.
  bool decidedHere() const { return decidedHere_; }
  // The window is open, and nothing keeps this device from deciding.
  bool MayDecide() const;
  HumanInput& input() const { return *input_; }

  // The turn actions. A card handed `plan` plays it out by itself.
  void ActivateCard(int handIndex, std::optional<rules::Choice> plan = std::nullopt);
  void DiscardCard(int handIndex);
  void PunSelect(int indexOfPlayer, int indexOfPawn);
  void PunSelectOption(int option);
  void Pick(const Pawn* pawn);

  // For card rules: asks for one of the pawns that `canSelect` accepts.
  void SelectPawn(PawnCallBack callBack, CanPawnCallBack canSelect);
  // What the open pick accepts, in board order.
  std::vector<Pawn*> SelectablePawns() const;
  bool IsChoosingOption() const;

  // The hand.
  rules::Hand hand() const;
  // What the seat decides on, with `board` and `hand`, which must outlive the answer.
  rules::Decision DecisionOn(const rules::Board& board, std::span<const rules::Card> hand) const;
  // Every action that the rules let the seat send now.
  std::vector<rules::Action> LegalActions() const;
  int IndexOf(const Card* card) const;
  void Draw(int count);
  void Take(Card* card);
  // With `rotate` the local player's cards are turned face up afterwards, one by one.
  void ReArrangeCards(bool sound, bool rotate);
  // Puts the cards in their places at once.
  void SettleHand();
  void FadeHandCards(bool fadeIn);

  const int playerIndex;
  int localIndex = 0;  // The screen seat: 0 bottom, 1 right, 2 top, 3 left.
  PlayerState state = PlayerState::Waiting;
  bool myTurn = false;  // The decision window is open.
  bool playableCard = false;
  std::vector<Card*> handCards;
  Card* selectedCard = nullptr;       // Raised for inspection.
  std::vector<CallBack> cardOptions;  // Of the card tested last; an empty slot is not available.
  CanPawnCallBack canSelectCallBack;
  PlayerAction currentAction;

  PlayerData offlineData;
  int FrameIndex = 0;  // A bot's avatar frame.
  std::optional<PelmoraColyseus::NetworkPlayer> CachedNetworkProfile;
  QString CachedSprite;
  bool UseCache = false;
  bool idle = false;  // Neither its bot nor its time-out acts.
  // Since when the turn under way has had an empty hand and no card in play; the bot, or the
  // time-out, ends such a turn after a grace. Each turn starts without it.
  std::optional<double> emptyHandSince;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

  bool DrivesBot() const;
  void DriveBot();
  void FirstTurnCheck();
  void ShowTurn();
  void StartUpdating();
  Routine FinishTurn();
  Routine OpenPick(PawnCallBack callBack, CanPawnCallBack canSelect);
  bool CheckHandIndex(int handIndex, const char* action) const;
  Routine RevealHand();

  HumanInput* input_ = nullptr;
  AIPlayer* aiPlayer_ = nullptr;
  double aiTimer_ = 0;
  bool decidedHere_ = false;
  PawnCallBack selectCallBack_;
  RoutineHandle windowOpening_;
  RoutineHandle endRoutine_;
  RoutineHandle revealRoutine_;
  std::optional<PlayerData> previousOnlinePlayerData_;
  std::shared_ptr<const ::PlayerBasicInfo> playerBasicInfo_;
};
