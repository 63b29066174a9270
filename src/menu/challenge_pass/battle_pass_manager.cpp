/*
 * Turns the running pass from the catalogue and the player's record of it into the values the
 * challenge page shows. CheckBattlePass rebuilds them from those two sources, with FillAt for the
 * bar and the text helpers for the captions. The record counts for the pass just when their Ids
 * match. Apart from the page, CheckBattlePassRewards gathers claimed rewards for the start-up
 * summary. Stored settings remember, per pass, how far the analytics and the summary have come,
 * each under its own pair of keys.
 */
#include "menu/challenge_pass/battle_pass_manager.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/mission_texts.h"
#include "economy/reveal/reward_look.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/season_pass/season_pass_manager.h"
#include "menu/start_up/start_up_rewards.h"

namespace {

using Criterion = BattlePassData::BattlePasseCriteria;

// With kills false, info and infoArabic hold the whole description; with it true they are
// fragments that InfoOf puts into a shared sentence.
struct CriterionText {
  Criterion criterion;
  const char* title;
  const char* titleArabic;
  // For a kill criterion, only whose marbles count: the rest of its description is shared.
  const char* info;
  const char* infoArabic;
  bool kills = false;
};
// clang-format off
constexpr CriterionText kTexts[] = {
    {Criterion::wins, "Winner Tournament", "دوري فوز لعبات",
     "Description\nWin as many games in the challenge tiers as you can and collect amazing rewards!",
     "وصف\nجمع أكبر عدد من الفوز على طاولات اللعب الخاصة بالتحدي وحصّل جوائز عديدة"},
    {Criterion::marbles_total, "Killer Tournament", "دوري أكلات أحجار الخصم أو الشريك",
     "enemies and partners", "خصمك وشريكك", true},
    {Criterion::marbles_friendly, "Friend killer Tournament", "دوري أكلات أحجار الشريك",
     "partner", "شريكك", true},
    {Criterion::marbles_enemy, "Enemy killer Tournament", "دوري أكلات أحجار الخصم",
     "enemies", "خصمك", true},
    {Criterion::marbles_swap, "Switcher Tournament", "دوري تبديل أحجار",
     "Description\nSwitch your marbles in the challenge tiers as much as you can and collect amazing rewards!",
     "وصف\nقم بتبديل أماكن أكبر عدد من احجارك على الطاولات الخاصة بالتحدي وحصّل جوائز عديده"},
    {Criterion::burner, "Fire Lord Tournament", "دوري الحراق",
     "Description\n Earn one point in the challenge tier for each time you force a player to discard one of his cards and unlock incredible rewards",
     "وصف\nحصل نقطة  في كل مرة تحرق فيها كروت من اللعيبة على الطاولة الخاصة بالتحدي وافتح العديد من الجوائز"},
    {Criterion::ruiner, "Joker Tournament", "دوري الخريب",
     "Description\nEarn one point in the challenge tier for each time you prevent a player from entering the safety and unlock incredible rewards",
     "وصف\nخرب الفوز على اكبر عدد من اللعيبة على الطاولة الخاصة بالتحدي  وحرك حجر اللاعب قبل الدخول الى بر الامان وحصّل جوائز عديده"},
};
// clang-format on

const CriterionText* TextsOf(Criterion criterion) {
  for (const CriterionText& text : kTexts) {
    if (text.criterion == criterion) return &text;
  }
  // specific_card_played would land here too, which is why TitleOf and InfoOf handle it before
  // they look in the table.
  return nullptr;
}

QString RewardVocabulary(const QString& id) { return SeasonPassManager::RewardVocabulary(id); }

// Reads the task as a list of one reward, in the season pass's vocabulary; nullopt when nothing
// could be read from it, so callers need a check.
std::optional<Reward> RewardOf(const BattlePassTask& task) {
  const std::vector<Reward> read =
      ReadRewardItems({{RewardVocabulary(task.RewardId), task.Amount}});
  if (read.empty()) return std::nullopt;
  return read.front();
}

// Whether two rewards are the same thing, to be shown as one.
bool SameThing(const Reward& a, const Reward& b) {
  if (a.RewardType != b.RewardType) return false;
  switch (a.RewardType) {
    case GenericRewardType::Shards:
      return a.ShardType == b.ShardType;
    case GenericRewardType::Box:
      return a.graphicIndex == b.graphicIndex;
    case GenericRewardType::Item:
    case GenericRewardType::RemoveAds:
      return a.Id == b.Id;
    default:
      return true;
  }
}

// The kinds for which an Amount of -1 is a marker and not a quantity, so ClaimedSince must not add
// to it.
bool Countable(GenericRewardType type) {
  return type == GenericRewardType::Item || type == GenericRewardType::RemoveAds;
}

// The picture of a task, which for a currency grows with the task's place.
QString TaskPicture(const BattlePassTask& task, int position) {
  const QString id = RewardVocabulary(task.RewardId);
  // Places 0 to 4 give sizes 1 to 5; the clamp keeps a place outside that range on the nearest
  // picture.
  const QString size = QString::number(std::clamp(position, 0, 4) + 1);
  if (id == "Coins") return "challenge/coin_" + size;
  if (id == "Gems") return "challenge/gem_" + size;
  if (id == "Voice") return "challenge/voice_" + size;
  const std::optional<Reward> reward = RewardOf(task);
  return reward ? PictureOf(*reward) : QString();
}

QStringList TaskAmount(const BattlePassTask& task) {
  const QString id = RewardVocabulary(task.RewardId);
  const QString number = QString::number(task.Amount);
  if (id.section('_', 0, 0) == "Shards") {
    return {number + (task.Amount == 1 ? " Shard" : " Shards"),
            CountedText(task.Amount, "قطعة واحدة|قطعتان|# قطع|# قطعة|# قطعة")};
  }
  // For these kinds the amount is a length in days, and anything below 1 reads as permanent.
  if (Stats::KindOf(id.section('_', 0, 0))) {
    if (task.Amount < 1) return {"Permanent", "دائم"};
    return Extensions::ToAbsoluteDaysStrings(task.Amount);
  }
  return {number, number};
}

}  // namespace

BattlePassManager::BattlePassManager() : timer_(Add<MainTimer>()) {
  setObjectName("BattlePassPanel");
}

void BattlePassManager::Open() {
  const auto catalogue = Catalogue::Current;
  auto* page = LevelTwoParent::Get<BattlePassManager>();
  if (!catalogue || !catalogue->ActiveBattlePass() || !page) {
    return GenericPopUp::Notice({}, Translation::Get("No_Active_BattlePass")).Show();
  }
  page->Show();
  OnlineManager::LogScreenView("ChallengesPanel");
}

void BattlePassManager::OnCreate() { CheckBattlePass(); }

// Each of the five segments spans a fifth of the bar, whatever the distance between its targets.
// With targets 10, 20, 40, 60, 100 and 30 points, segments 0 and 1 are full and lit, segment 2 is
// (30 - 20) / (40 - 20) = 0.5, and fill is 0.4 + 0.1 = 0.5.
BattlePassManager::Bar BattlePassManager::FillAt(const std::vector<BattlePassTask>& tasks,
                                                 int points) {
  Bar bar;
  bool under = false;
  for (int i = 0; i < std::min<int>(kRows, int(tasks.size())); ++i) {
    const int target = tasks[i].Target;
    const int before = i == 0 ? 0 : tasks[i - 1].Target;
    // The first target not below the points sets the fill, and `under` keeps later ones from
    // replacing it. Zero points skip this and leave the fill at 0.
    if (!under && points != 0 && points <= target) {
      under = true;
      // A target no higher than the one before would divide by zero or less; its segment counts as
      // full.
      const double part = target > before ? double(points - before) / (target - before) : 1.0;
      bar.fill = 0.2 * i + 0.2 * part;
      bar.segments[i] = part;
    }
    if (points >= target) {
      bar.segments[i] = 1;
      bar.lit[i] = true;
    }
  }
  // Past the last target no segment set the fill, so it is completed here.
  if (!tasks.empty() && tasks.back().Target < points) bar.fill = 1;
  return bar;
}

QStringList BattlePassManager::TitleOf(Criterion criterion, int cardValue) {
  if (criterion == Criterion::specific_card_played) {
    return MissionTexts::CardName(cardValue, true);
  }
  const CriterionText* text = TextsOf(criterion);
  return text ? QStringList{text->title, text->titleArabic} : QStringList{};
}

QStringList BattlePassManager::InfoOf(Criterion criterion, int cardValue) {
  if (criterion == Criterion::specific_card_played) {
    const QStringList card = MissionTexts::CardName(cardValue);
    if (card.isEmpty()) return {};
    return {"Description\nEarn one point in the challenge tier for each time you play the " +
                card[0] + " card and unlock incredible rewards",
            "وصف\nحصل نقطة في كل مرة تلعب فيها كرت " + card[1] +
                " على الطاولة الخاصة بالتحدي وافتح العديد من الجوائز"};
  }
  const CriterionText* text = TextsOf(criterion);
  if (!text) return {};
  if (!text->kills) return {text->info, text->infoArabic};
  return {QString("Description\nKill as many marbles from your %1 as you can in the challenge "
                  "tiers and collect amazing rewards!")
              .arg(text->info),
          QString("وصف\n لا تخلي حجر بطريقك! كل أكبر عدد ممكن من أحجار %1 على الطاولات الخاصة "
                  "بالتحدي وحصّل جوائز عديده")
              .arg(text->infoArabic)};
}

void BattlePassManager::CheckBattlePass() {
  const auto catalogue = Catalogue::Current;
  const BattlePassData* pass = catalogue ? catalogue->ActiveBattlePass() : nullptr;
  set_active(pass != nullptr);
  // Without a pass the remaining values keep what they last held, so the page has to go by
  // `active`.
  if (!pass) return;
  const BattlePassProgress& record = PelmoraPlayer::Stats().BattlePass;
  // A record left from another pass counts as no play at all: all matches left, no task done, an
  // empty bar.
  const bool played = record.Id == pass->Id;
  const int max = pass->MaxNumberOfGames;
  set_maxGames(max);
  // With 20 matches allowed and 5 played, 15 are left and the fill is 0.75. The clamp keeps the
  // count from going below 0 when more were played than the limit.
  set_gamesLeft(played ? std::clamp(max - record.GamesPlayed, 0, max) : max);
  set_gamesFill(played && max > 0 ? 1.0 - double(record.GamesPlayed) / max : 1.0);
  const std::optional<Criterion> criterion = pass->Criterion();
  set_title(criterion ? TitleOf(*criterion, pass->CardValue) : QStringList{});
  set_info(criterion ? InfoOf(*criterion, pass->CardValue) : QStringList{});
  timer_->StartCountDown(pass->EndDate);
  QVariantList tasks;
  for (int i = 0; i < std::min<int>(kRows, int(pass->Tasks.size())); ++i) {
    const BattlePassTask& task = pass->Tasks[i];
    const bool done = played && i < std::ssize(record.Tasks) && record.Tasks[i].IsClaimed;
    // Tasks are reported in rising order, which Report relies on because it stores a single
    // highest number.
    if (done) Report(i + 1, pass->Id);
    tasks.push_back(QVariantMap{{"target", task.Target},
                                {"picture", TaskPicture(task, i)},
                                {"amount", TaskAmount(task)},
                                {"done", done}});
  }
  set_tasks(tasks);
  const Bar bar = played ? FillAt(pass->Tasks, record.Progress) : Bar{};
  // No points yet leaves the bar as it was.
  if (!played || record.Progress != 0) set_progressFill(bar.fill);
  QVariantList segments;
  for (int i = 0; i < kRows; ++i) {
    segments.push_back(QVariantMap{{"fill", bar.segments[i]}, {"active", bool(bar.lit[i])}});
  }
  set_segments(segments);
}

// Each claimed task is told to analytics once on this device.
void BattlePassManager::Report(int task, const QString& passId) {
  // A new pass id makes the stored index meaningless, so the task is logged without comparing:
  // after an old pass ended at 5, task 1 of the next one still goes out and sets the index to 1.
  if (StoredSettings::GetString(kReportedPassKey) != passId) {
    StoredSettings::SetString(kReportedPassKey, passId);
  } else if (StoredSettings::HasKey(kReportedIndexKey) &&
             StoredSettings::GetInt(kReportedIndexKey) >= task) {
    return;
  }
  StoredSettings::SetInt(kReportedIndexKey, task);
  OnlineManager::LogEvent("BattleBass", "TaskNumber", task);
}

void BattlePassManager::TestProgress() {
  PelmoraPlayer::Stats().BattlePass.Progress = testProgress;
  CheckBattlePass();
}

std::vector<Reward> BattlePassManager::ClaimedSince(const std::vector<BattlePassTask>& tasks,
                                                    const BattlePassProgress& record, int& seen) {
  std::vector<Reward> merged;
  // `seen` is a zero-based place, -1 for none, so the scan starts at the task after it; max keeps
  // the start from falling below 0.
  for (int i = std::max(seen + 1, 0); i < std::ssize(tasks); ++i) {
    if (i >= std::ssize(record.Tasks) || !record.Tasks[i].IsClaimed) continue;
    seen = i;
    const std::optional<Reward> reward = RewardOf(tasks[i]);
    if (!reward) continue;
    const auto same =
        std::ranges::find_if(merged, [&](const Reward& r) { return SameThing(r, *reward); });
    if (same == merged.end()) {
      merged.push_back(*reward);
    } else if (Countable(reward->RewardType) && (same->Amount == -1 || reward->Amount == -1)) {
      same->Amount = -1;
    } else {
      // Claims of 100 and 50 of the same thing become one entry of 150.
      same->Amount += reward->Amount;
    }
  }
  return merged;
}

bool BattlePassManager::CheckBattlePassRewards(StartUpRewards& shower) {
  const auto catalogue = Catalogue::Current;
  const BattlePassData* pass = catalogue ? catalogue->ActiveBattlePass() : nullptr;
  const BattlePassProgress& record = PelmoraPlayer::Stats().BattlePass;
  if (!pass || record.Id != pass->Id) return false;
  // A stored pass other than the running one restarts at -1. When no pass is stored, the default
  // equals this pass's Id, so the stored index, or -1, is used.
  int seen = StoredSettings::GetString(kShownPassKey, pass->Id) != pass->Id
                 ? -1
                 : StoredSettings::GetInt(kShownIndexKey, -1);
  const std::vector<Reward> rewards = ClaimedSince(pass->Tasks, record, seen);
  if (rewards.empty()) return false;
  // The index has meaning only together with its pass Id, so both are saved, and just when there
  // is something to show.
  StoredSettings::SetInt(kShownIndexKey, seen);
  StoredSettings::SetString(kShownPassKey, pass->Id);
  shower.ShowBattlePassRewards(Language::Pick("Challenge Rewards", "جوائز التحديات"), rewards);
  return true;
}
