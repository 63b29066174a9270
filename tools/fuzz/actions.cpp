// Action lists, played one after another on a table: it stays sound, and a refusal changes nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <random>

#include "game/rules/table.h"
#include "tools/fuzz/fuzz.h"
#include "tools/fuzz/some_action.h"

void Try(std::string_view bytes) {
  FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // The dice come from a generator seeded by one byte of the input, so the same input plays the
  // same game again.
  std::minstd_rand random(input.ConsumeIntegral<std::uint8_t>());
  const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
  const bool complex = input.ConsumeBool();
  rules::Table table = rules::Table::Opening(complex, input.ConsumeBool());
  table.Advance(below);

  while (input.remaining_bytes() > 0 && !table.board.WinningTeam()) {
    const auto [list, card] = SomeAction(input, table);
    // A list that does not decode is still played below, where the table has to refuse it or stay
    // sound.
    if (const auto action = rules::Decode(list)) {
      REQUIRE(rules::Decode(rules::Encode(*action)) == action);
    }
    // A full copy, since a refused action may leave no trace anywhere in the table.
    const rules::Table before = table;
    if (table.Play(list, card)) {
      table.Advance(below);
      REQUIRE(table.IsSound());
    } else {
      REQUIRE(table == before);
    }
  }
}
