/*
 * Turns the raw text and numbers of guild records into what is shown: a privacy, a level with its
 * progress, a grouped id and the emblem band of a level. `Level` and `LevelProgress` fetch the
 * thresholds from the current catalogue and leave the arithmetic to static functions, which depend
 * on their arguments alone.
 */
#include "base/social/guild_records.h"

#include <algorithm>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/json.h"

namespace {

template <class E>
E ParseOr(const QString& text, E fallback) {
  E parsed = fallback;
  return boost::describe::enum_from_string(text.toStdString().c_str(), parsed) ? parsed : fallback;
}

// The catalogue in force, held while it is read.
template <class Read>
auto WithThresholds(Read read) {
  const auto catalogue = Catalogue::Current;
  // Without a catalogue the thresholds are empty, so a guild reads as level 1 with a progress of
  // 1.
  static const std::vector<int> none;
  return read(catalogue ? catalogue->GuildData.LevelsExperience : none);
}

}  // namespace

GuildPrivacy ParseGuildPrivacy(const QString& text) { return ParseOr(text, GuildPrivacy::Public); }

QString NameOf(GuildPrivacy privacy) {
  return QString::fromLatin1(boost::describe::enum_to_string(privacy, "Public"));
}

bool PlayerGuildRequests::Holds(const QString& guildId, bool request) const {
  return std::ranges::any_of(Data, [&](const PlayerGuildRequestData& held) {
    return held.GuildId == guildId && held.IsRequest == request;
  });
}

GuildPrivacy GuildProfileData::Privacy() const {
  // In this class `GuildPrivacy` is the text field, so the enum needs a leading `::` as a type.
  // Before `::`, as in `GuildPrivacy::All`, the lookup skips the field.
  const ::GuildPrivacy privacy = ParseGuildPrivacy(GuildPrivacy);
  return privacy == GuildPrivacy::All || privacy == GuildPrivacy::Search ? GuildPrivacy::Public
                                                                         : privacy;
}

int GuildProfileData::LevelOf(int exp, const std::vector<int>& thresholds) {
  // Stops at the first threshold above the experience, so the list must ascend. With {100, 250},
  // 99 gives level 1, 100 gives level 2 and 250 gives level 3.
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (exp < thresholds[i]) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(thresholds.size()) + 1;
}

float GuildProfileData::LevelProgressOf(int exp, const std::vector<int>& thresholds) {
  const int level = LevelOf(exp, thresholds);
  // The top level has no next threshold. Leaving here also keeps the index `level - 1` below
  // within the list.
  if (level > static_cast<int>(thresholds.size())) return 1;
  // Level 1 counts from 0. With {100, 250}, an experience of 175 is level 2, between 100 and 250,
  // and gives 0.5.
  const double low = level >= 2 ? thresholds[level - 2] : 0;
  const double high = thresholds[level - 1];
  // Thresholds that do not rise, or a negative experience, would give a share out of bounds.
  if (high <= low) return 0;
  return static_cast<float>(std::clamp((exp - low) / (high - low), 0.0, 1.0));
}

int GuildProfileData::Level() const {
  return WithThresholds(
      [this](const std::vector<int>& thresholds) { return LevelOf(Exp, thresholds); });
}

float GuildProfileData::LevelProgress() const {
  return WithThresholds(
      [this](const std::vector<int>& thresholds) { return LevelProgressOf(Exp, thresholds); });
}

QString GuildProfileData::ShownId(const QString& id) {
  QString shown;
  for (qsizetype at = 0; at < id.size(); at += 4) {
    if (at) shown += '-';
    // `mid` returns what is left when fewer than 4 characters remain, so "ABCDEF" becomes
    // "ABCD-EF".
    shown += id.mid(at, 4);
  }
  return shown;
}

const GuildUnlockables& GuildUnlockables::Shipped() {
  static const GuildUnlockables bands = [] {
    GuildUnlockables shipped;
    // The first level of each band: levels 3 and 4 share band 1, and level 10 and above have band
    // 4. The loop's bound must match the number of entries.
    const int starts[] = {1, 3, 5, 7, 10};
    for (int band = 0; band < 5; ++band) {
      const QString number = QString::number(band);
      shipped.LevelsData.push_back(
          {"guilds/frame_" + number, "guilds/badge_" + number, starts[band]});
    }
    return shipped;
  }();
  return bands;
}

const GuildLevelData& GuildUnlockables::GetLevelDataByLevel(int level) const {
  // Searching from the end relies on ascending starts: level 6 passes 10 and 7 and stops at 5.
  for (auto band = LevelsData.rbegin(); band != LevelsData.rend(); ++band) {
    if (band->startLevel <= level) return *band;
  }
  // `front` needs at least one band in the list.
  return LevelsData.front();
}
