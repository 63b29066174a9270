#include "server/base/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "server/base/refusal.h"
#include "tests/server/clashing_keys.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

// An object of `count` members "k0": 0, "k1": 1…
std::string ManyKeys(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + "0";
  return text + "}";
}

int StatusOf(const std::string& text) {
  try {
    ParseJson(text);
    return 200;
  } catch (const Refusal& refusal) {
    return refusal.status;
  }
}

TEST(Json, ATextFromOutsideIsBoundedInLengthNestingAndValues) {
  const struct {
    std::string text;
    int status;
  } cases[] = {
      {"{\"a\":", 400},
      {"[1] [2]", 400},
      {"", 400},
      {std::string(kDeepestJson, '[') + std::string(kDeepestJson, ']'), 200},
      {std::string(kDeepestJson + 1, '[') + std::string(kDeepestJson + 1, ']'), 413},
      {"\"" + std::string(kLongestJson - 2, 'a') + "\"", 200},
      {"\"" + std::string(kLongestJson - 1, 'a') + "\"", 413},
      {ManyKeys(kMostJsonValues - 1), 200},  // The object itself is one of the values.
      {ManyKeys(kMostJsonValues), 413},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusOf(c.text), c.status) << c.text.substr(0, 40);
}

TEST(Json, ObjectsKeepTheirOrderAndTheLastOfATwiceGivenKey) {
  const Json value = ParseJson(R"({"b": 1, "a": {"y": [1, {"z": null}], "x": 2}, "b": 3})");
  EXPECT_EQ(value.dump(), R"({"b":3,"a":{"y":[1,{"z":null}],"x":2}})");
}

// Reading 400,000 members took over a minute when each key was sought among those before it. Ten
// times the members take about ten times as long to read, where seeking would take a hundred: the
// bar is set by a tenth of them in the same run, so that a slow build or a busy machine moves both.
// Timed on the reading thread's own clock, which a busy machine's pauses leave out.
TEST(Json, ALargeObjectIsReadInLinearTime) {
  const auto reading = [](const std::string& text) {
    double least = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
      const double start = ThreadMilliseconds();
      const Json value = Json::parse(text);
      least = std::min(least, ThreadMilliseconds() - start);
    }
    return least;
  };
  const std::string text = ManyKeys(400'000);
  const double tenth = reading(ManyKeys(40'000));
  const double whole = reading(text);
  EXPECT_LT(whole, 30 * tenth + 50);
  const Json value = Json::parse(text);
  EXPECT_EQ(value.size(), 400'000u);
  EXPECT_EQ(value["k399999"], 0);
  EXPECT_EQ(StatusOf(text), 413);
}

// Keys that a fixed hash sends to one run of the index's slots took a second to read, and as long
// to copy or to load again. They take about as long as as many ordinary keys: the least of three
// tries of each, taken in turns so that a busy machine's pauses fall on both alike.
TEST(Json, KeysChosenToClashAreReadInLinearTime) {
  const std::string clashing = ClashingKeys(kMostJsonValues - 10);
  const std::string ordinary = ManyKeys(kMostJsonValues - 10);
  const auto read = [](const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    const Json value = ParseJson(text);
    const Json copy = Json::parse(text);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  double ordinaryMs = 1e9, clashingMs = 1e9;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ordinaryMs = std::min(ordinaryMs, read(ordinary));
    clashingMs = std::min(clashingMs, read(clashing));
  }
  std::printf("%zu ordinary keys read twice in %.1f ms, as many chosen to clash in %.1f ms\n",
              kMostJsonValues - 10, ordinaryMs, clashingMs);
  // Clashing keys read with a fixed hash take a hundred times as long.
  EXPECT_LT(clashingMs, 5 * ordinaryMs + 20);
  const Json value = ParseJson(clashing);
  const Json copy = Json::parse(clashing);
  EXPECT_EQ(value, copy);
  EXPECT_EQ(value.dump(), clashing);
  for (const auto& [key, member] : value.items()) ASSERT_TRUE(copy.contains(key)) << key;
}

// The same edits made to a plainly ordered object give the same object, in the same order.
TEST(Json, AnIndexedObjectBehavesAsAnOrderedOne) {
  std::mt19937 random(7);
  Json indexed = Json::object();
  nlohmann::ordered_json plain = nlohmann::ordered_json::object();
  for (int step = 0; step < 20'000; ++step) {
    const std::string key = "k" + std::to_string(random() % 300);
    switch (random() % 5) {
      case 0:
        EXPECT_EQ(indexed.erase(key), plain.erase(key));
        break;
      case 1:
        EXPECT_EQ(indexed.contains(key), plain.contains(key)) << key;
        break;
      case 2:
        if (!indexed.empty()) {
          const size_t first = random() % indexed.size();
          indexed.erase(std::next(indexed.begin(), first));
          plain.erase(std::next(plain.begin(), first));
        }
        break;
      default:
        indexed[key] = step;
        plain[key] = step;
    }
    ASSERT_EQ(indexed.dump(), plain.dump()) << "step " << step;
  }
  Json copy = indexed;
  copy.update(Json{{"k1", "one"}, {"new", 1}});
  EXPECT_EQ(copy["k1"], "one");
  EXPECT_EQ(copy.back(), 1);
  EXPECT_EQ(Json(indexed.begin(), indexed.end()).dump(), plain.dump());
}

}  // namespace
}  // namespace server
