#pragma once

#include <array>
#include <functional>
#include <vector>

namespace rules {

enum class Suit { Clubs, Spades, Hearts, Dimonds };

inline constexpr int kDeckSize = 52;
inline constexpr int kCardsPerSuit = 13;

inline constexpr int kAce = 1;
inline constexpr int kFour = 4;
inline constexpr int kFive = 5;
inline constexpr int kSeven = 7;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

// One of the 52 cards.
struct Card {
  int value = kAce;
  Suit suit = Suit::Clubs;

  // `index` must be in 0..51.
  static constexpr Card AtDeckIndex(int index) {
    return {index % kCardsPerSuit + 1, static_cast<Suit>(index / kCardsPerSuit)};
  }

  // The card's number in the unshuffled deck, by which devices name it to each other.
  constexpr int DeckIndex() const { return kCardsPerSuit * static_cast<int>(suit) + value - 1; }

  // The card's number in transcripts.
  constexpr int Code() const { return 10 * value + static_cast<int>(suit); }

  constexpr bool IsRed() const { return suit == Suit::Hearts || suit == Suit::Dimonds; }

  // How far the card walks a pawn; the Four walks backwards.
  constexpr int Steps() const { return value == kFour ? -kFour : value; }

  bool operator==(const Card&) const = default;
};

using Hand = std::vector<Card>;

// All cards in draw order. They are drawn from the end: position 51 comes first.
using DeckOrder = std::array<Card, kDeckSize>;

// Returns a uniformly drawn number in [0, bound).
using RandomBelow = std::function<int(int bound)>;

DeckOrder Shuffled(const RandomBelow& random);

}  // namespace rules
