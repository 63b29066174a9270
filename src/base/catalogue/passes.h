#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "base/catalogue/tier.h"

// A season, with its premium pass.
struct SeasonPassData {
  QString Id;
  QString ItemId;  // The featured cosmetic.
  std::vector<QString> Titles;
  bool IsTest = false;  // Its missions come from the catalogue's test lists.
  bool HasPopup = false;
  int Number = 0;
  QString MinVersion;
  QString MaxVersion;
  JDateTime StartDate;
  JDateTime EndDate;
  std::vector<QString> Description;
  ImageDimensions SplashDimensions;
  RemoteImageData PopupBackgroundData;
  std::vector<RemoteImageData> PopupLogoData;  // English, Arabic.

  bool IsActive() const {
    return IsAppVersionWithin(MinVersion, MaxVersion) && IsNowBetween(StartDate, EndDate);
  }

  RECORD(SeasonPassData, Id, ItemId, Titles, IsTest, HasPopup, Number, MinVersion, MaxVersion,
         StartDate, EndDate, Description, SplashDimensions, PopupBackgroundData, PopupLogoData)
};

struct SeasonPassReward {
  int Level = 0;
  QString RewardId;
  int Amount = 0;
  int LevelEXPValue = 0;
  RECORD(SeasonPassReward, Level, RewardId, Amount, LevelEXPValue)
};

// The free and the paid reward track of the season with this id.
struct SeasonPassRewards {
  std::vector<SeasonPassReward> NormalRewards;
  std::vector<SeasonPassReward> PremiumRewards;
  QString Id;
  RECORD(SeasonPassRewards, NormalRewards, PremiumRewards, Id)
};

// What missions and challenge passes count, in the order of their stored numbers.
const QStringList& MissionCriteria();
// A criterion by its name, which the catalogue may also give as its stored number.
QString CriterionName(const QString& criterion);

struct MissionData {
  int Target = 0;
  int SeasonPassEXP = 0;
  QString Criteria;
  QString Id;
  int CardValue = 0;
  RECORD(MissionData, Target, SeasonPassEXP, Criteria, Id, CardValue)
};

// The missions of one day or one week.
struct MissionDataObject {
  std::vector<MissionData> Missions;
  RECORD(MissionDataObject, Missions)
};

struct BattlePassTask {
  int Target = 0;
  QString RewardId;
  int Amount = 0;
  RECORD(BattlePassTask, Target, RewardId, Amount)
};

// A challenge pass: a number of matches in which to reach ever higher targets.
struct BattlePassData {
  enum class BattlePasseCriteria {
    gift_purchase,
    purchase,
    wins,
    play,
    gold_won,
    marbles_total,
    marbles_friendly,
    marbles_enemy,
    marbles_swap,
    specific_card_played,
    burner,
    ruiner,
  };

  QString Id;
  QString Criteria;
  int MaxNumberOfGames = 0;
  std::vector<BattlePassTask> Tasks;
  JDateTime StartDate;
  JDateTime EndDate;
  std::vector<Tier> Tiers;
  int GameType = 0;
  int CardValue = 0;

  bool IsActive() const { return IsNowBetween(StartDate, EndDate); }
  // What the pass counts: the name before the first ";" of Criteria.
  std::optional<BattlePasseCriteria> Criterion() const;

  RECORD(BattlePassData, Id, Criteria, MaxNumberOfGames, Tasks, StartDate, EndDate, Tiers, GameType,
         CardValue)
};
