#pragma once

#include <QStringList>

#include "engine/callback.h"

class Card;
class Pawn;
class Player;

enum class ActionNotice { Discard, Swap, Kill };
enum class Expression { Happy, Sad, Angry };
enum class MatchCounter { EnemyMarbles, FriendMarbles, MarbleSwitcher, Burner, Ruiner };

// A choice for the local player: one button per text. Button i is live when the card owner's
// `cardOptions[i]` is set, and answers with the owner's `PunSelectOption(i)`.
struct OptionChoice {
  enum class Layout { Grid, Vertical };

  Card* card = nullptr;
  QString title;
  Layout layout = Layout::Vertical;
  QStringList texts;
};

// What a match tells the screens, the board theme and the tools. It runs the same with nobody
// listening.
struct MatchEvents {
  // The panel at the seat's `localIndex` is to show that seat: on seating, and after a re-seat.
  static inline Event<Player*> SeatBound;
  // All four have been bound afresh; gifts that lie on the board go.
  static inline Event<> SeatsPlaced;
  // The base of the seat that this device plays has been set up.
  static inline Event<int /*seat*/> LocalBaseSeated;
  static inline Event<> SpectatingChanged;
  // A seat of a friendly room has just become a bot's or a human's: the waiting room redraws.
  static inline Event<> FriendlySeatsChanged;

  // Every turn, before its hand check; also one that then passes without a decision.
  static inline Event<Player*> TurnOpening;
  // The seat must decide: its panel starts the turn display, and a seat that is `mine` gets the
  // banner.
  static inline Event<Player*> TurnStarted;
  // The seat's own card has been played out, thrown or discarded.
  static inline Event<Card*> CardEnded;
  // Alerts, the hint and the chooser go.
  static inline Event<> Cleaned;
  // The panel ends its turn display.
  static inline Event<Player*> TurnEnded;

  // The local player must discard, or pick a card of the next seat.
  static inline Event<bool /*discardOthers*/, double /*delay*/> DiscardPromptShown;
  static inline Event<> DiscardPromptHidden;
  // The local player must pick a pawn for this card.
  static inline Event<Card*> CardMessageShown;
  static inline Event<> CardMessageHidden;
  // The local player has raised or lowered a card.
  static inline Event<Card*> CardInfoShown;
  static inline Event<> CardInfoHidden;
  // A touch ended on a card of the local hand, and so is no half of a double tap.
  static inline Event<> CardTapped;
  static inline Event<const OptionChoice&> OptionsOffered;
  static inline Event<ActionNotice> NoticeShown;
  static inline Event<Expression, int /*seat*/> BotReacted;

  // The local player's deeds, for the match counters.
  static inline Event<MatchCounter> Counted;
  static inline Event<int /*value*/> CardPlayed;

  // For board themes.
  static inline Event<Pawn*> PawnPlaced;
  static inline Event<Pawn* /*attacker*/> PawnKilled;
  static inline Event<Pawn*> PawnCameHome;

  // The table was rebuilt from the room: turn timers start afresh, the banner shuts down and the
  // record of the lost connection is forgotten.
  static inline Event<> TableReset;
  // The local player holds a seat in a room that has voice chat: the voice manager joins the
  // room's channel.
  static inline Event<> VoiceWanted;
  // The room is left: so is its channel.
  static inline Event<> VoiceUnwanted;
  // Somebody took or left a seat: the seat panels look again at who is in the channel.
  static inline Event<> VoiceSeatsChanged;
  // The app went to the background: the microphone goes off and the channel is left. Back, with
  // whether to join the channel again.
  static inline Event<> VoiceToBackground;
  static inline Event<bool> VoiceToForeground;
  // Too many turns in a row have run out of time.
  static inline Event<> InactivityKick;
  static inline Event<bool /*hasWon*/> GameOver;
};
