/*
 * Turns a mission into the map that a list row shows: RowOf joins the badge from MissionIcon, the
 * title from CriteriaDescription and the progress figures. Both lookups first pass the criterion
 * through CriterionName, so a stored number and its name give the same result. Titles come from a
 * fixed table, except the one for a specific card, which is built around CardName.
 */
#include "base/catalogue/mission_texts.h"

#include <algorithm>

#include "base/catalogue/passes.h"
#include "game/common/card_names.h"

namespace {

// One row of the title table. The criterion must match a name in MissionCriteria letter for
// letter, capitals and odd spellings included, or the row is never found.
struct CriterionText {
  const char* criterion;
  const char* english;
  const char* arabic;
};
// clang-format off
constexpr CriterionText kCriteria[] = {
    {"wins", "Win Competitive Games", "اكسب العاب منافسة"},
    {"play", "Complete Competitive Games", "اكمل العاب منافسة"},
    {"gold_won", "Earn Gold By Winning Competetive Games", "حصل الذهب من خلال الفوز في العاب منافسة"},
    {"marbles_total", "Get Marble Kills in Competetive Games", "جمع أكلات في العاب منافسة"},
    {"marbles_friendly", "Get Friendly Kills in Competitive Games", "قم بأكل حجر صديقك في العاب منافسة"},
    {"marbles_enemy", "Get Enemy Kills in Competetive Games", "قم بأكل حجر الخصم في العاب منافسة"},
    {"marbles_swap", "Swap Marbles in Competetive Games", "قم بتبديل الأحجار في العاب منافسة"},
    {"specific_card_played", "", ""},
    {"burner", "Burn Enemy Cards in Competetive Games", "احرق كرت للخصم في العاب منافسة"},
    {"ruiner", "Prevent Marbles From Reaching Safety Using the Five Card in Competetive Games",
     "امنع الأحجار من دخول بر الأمان بإستخدام كرت الخمسة في العاب منافسة"},
    {"post", "Create Topics", "انشئ مواضيع"},
    {"comment", "Comment Times", "علق مرات"},
    {"like", "Like Other Players", "قم بوضع إعجاب للاعبين"},
    {"inGameGift", "Gift Other Players During a Match in Competetive Games", "ارسل هدايا اثناء اللعب في العاب منافسة"},
    {"audioAd", "Listen to Audio Ad", "استمع ل اعلان صوتي"},
    {"vedioAd", "Watch Video Ad", "شاهد  اعلان فيديو"},
    {"Normal_Box", "Open Common Loot Box", "افتح صندوق شائع"},
    {"Rare_Box", "Open Rare Loot Box", "افتح صندوق نادر"},
    {"Legendary_Box", "Open Royal Loot Box", "افتح صندوق ملوكي"},
    {"Box", "Open Loot Boxes", "افتح صناديق الغنائم"},
    {"SpendGems", "Spend Gems", "انفق الجواهر"},
    {"SpendCoins", "Spend Coins", "انفق الذهب"},
    {"SpendVoice", "Use Voice Tickets", "استخدم بطاقات الصوت"},
    {"Ad", "Watch Ads", "شاهد اعلانات"},
    {"PlayCom", "Play Competitive Games (Basic or Complex)", "أكمل العاب منافسة (عادي أو كومبليكس)"},
    {"WinCom", "Win Competitive Games (Basic or Complex)", "اكسب العاب منافسة (عادي أو كومبليكس)"},
    {"PlayQuick", "Complete Competitive Games (Quick Mode)", "أكمل العاب منافسة (لعبة سريعة) "},
    {"WinQuick", "Win Competitive Games (Quick Mode)", "اكسب العاب منافسة (لعبة سريعة)"},
};
// clang-format on

// The badge of a mission's kind, by its criterion's name.
QString MissionIcon(const QString& criterion) {
  // The map below knows names only, so a stored number is translated first: "2" becomes "wins" and
  // ends as "season_missions/win".
  const QString name = CriterionName(criterion);
  // Built once, on the first call. Several criteria share a badge, so the values are kinds of
  // badge rather than names of criteria.
  static const QHash<QString, QString> kinds = {{"wins", "win"},
                                                {"WinCom", "win"},
                                                {"WinQuick", "win"},
                                                {"play", "play"},
                                                {"PlayCom", "play"},
                                                {"PlayQuick", "play"},
                                                {"gold_won", "gold"},
                                                {"SpendCoins", "gold"},
                                                {"marbles_total", "kill"},
                                                {"marbles_enemy", "kill"},
                                                {"marbles_friendly", "friendly_kill"},
                                                {"marbles_swap", "swap"},
                                                {"specific_card_played", "card"},
                                                {"burner", "burn"},
                                                {"ruiner", "ruin"},
                                                {"post", "social"},
                                                {"comment", "social"},
                                                {"like", "like"},
                                                {"inGameGift", "gift"},
                                                {"audioAd", "advert"},
                                                {"vedioAd", "advert"},
                                                {"Ad", "advert"},
                                                {"Normal_Box", "box"},
                                                {"Rare_Box", "box"},
                                                {"Legendary_Box", "box"},
                                                {"Box", "box"},
                                                {"SpendGems", "gems"},
                                                {"SpendVoice", "voice"}};
  // A name missing from the map, such as "purchase", gives an empty string here and so falls back
  // to the general missions icon.
  const QString kind = kinds.value(name);
  return kind.isEmpty() ? QString("icons/missions") : "season_missions/" + kind;
}

}  // namespace

QStringList MissionTexts::CardName(int cardValue, bool plural) {
  const common::CardWords* words = common::CardNameOf(cardValue, plural);
  // No words for the card means an empty list, which callers have to check before they take entry
  // 0 or 1.
  if (!words) return {};
  // The lengths are passed along, so the conversion does not depend on a closing zero byte.
  return {QString::fromUtf8(words->english.data(), qsizetype(words->english.size())),
          QString::fromUtf8(words->arabic.data(), qsizetype(words->arabic.size()))};
}

// The result has two entries in every case, so a caller may read both languages without checking
// the size; an unknown criterion yields two empty strings.
QStringList MissionTexts::CriteriaDescription(const QString& criterion, int cardValue) {
  const QString name = CriterionName(criterion);
  // Handled ahead of the table, because the title contains the card's name and the table's own row
  // for this criterion is blank.
  if (name == "specific_card_played") {
    const QStringList card = CardName(cardValue);
    if (card.isEmpty()) return {QString(), QString()};
    return {"Play the " + card[0] + " Card in Competetive Games",
            "العب كرت " + card[1] + " في العاب منافسة"};
  }
  // The first row with this name wins. The plain strings become QString as UTF-8, which the Arabic
  // texts rely on.
  for (const CriterionText& text : kCriteria) {
    if (name == text.criterion) return {text.english, text.arabic};
  }
  // Reached by names without a row, such as "gift_purchase", and by a number outside the list,
  // which CriterionName turns into an empty name.
  return {QString(), QString()};
}

QVariantMap MissionTexts::RowOf(const MissionData& mission, int progress) {
  // Only the divisor of the fill is raised to 1, to keep a target of zero from dividing by zero;
  // the label, the target and the done flag use the mission's own value.
  const int target = std::max(mission.Target, 1);
  // The fill is capped but the label is not: progress 3 of 4 gives "3/4" and 0.75, while 7 of 5
  // gives "7/5", a fill of 1 and done. The cast to double keeps 3 / 4 from becoming 0 in integer
  // division.
  return {{"id", mission.Id},
          {"icon", MissionIcon(mission.Criteria)},
          {"title", CriteriaDescription(mission.Criteria, mission.CardValue)},
          {"progress", QString::number(progress) + "/" + QString::number(mission.Target)},
          {"target", mission.Target},
          {"fill", std::min(1.0, double(progress) / target)},
          {"experience", mission.SeasonPassEXP},
          {"done", progress >= mission.Target}};
}
