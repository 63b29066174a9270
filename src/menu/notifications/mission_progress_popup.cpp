/*
 * Plays mission notices one at a time from a queue. Enqueue starts Show when nothing is playing;
 * Show fills the banner and grows it, the finished growth starts Sequence, and that fills the bar,
 * pops an earned reward and calls Hide. When the shrinking ends, Hide either shows the next notice
 * or rests. `active_` covers this whole cycle, `tweener_` holds the growing or shrinking, and
 * `sequence_` the steps between them. A tap cuts the cycle short and drops the waiting notices.
 */
#include "menu/notifications/mission_progress_popup.h"

#include <QEasingCurve>
#include <QRegularExpression>
#include <QUrl>

#include "base/catalogue/mission_texts.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/season_pass/season_pass_manager.h"

namespace {

constexpr QPointF kHiddenPosition{0, 200};
constexpr QPointF kShownPosition{0, -50};
constexpr QSizeF kHiddenSize{110, 105};
constexpr QSizeF kShownSize{400, 105};
constexpr double kFillSeconds = 0.35;
constexpr double kPopSeconds = 0.35;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "[MissionProgressPopup]:");
  return logger;
}

// The banner's curves: it swings into place, and its bar and reward ease out.
double PositionCurve(double t) { return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t); }
// OutBack runs past 1 before it settles, so the banner grows a little wider than 400 and then
// springs back. Both heights are 105, so the height stays still.
double SizeDeltaCurve(double t) { return QEasingCurve(QEasingCurve::OutBack).valueForProgress(t); }
double ProgressFillCurve(double t) {
  return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
}
double RewardScaleCurve(double t) {
  return QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
}

// The cast cuts off the fraction, so a count appears only once it is reached: 6.9 reads "6".
QString Count(double value) { return QString::number(static_cast<qint64>(value)); }

}  // namespace

MissionProgressPopup::MissionProgressPopup() : Screen(Layer::Toast, false) {}

QString MissionProgressPopup::BuiltInIcon(const QString& rewardKey) {
  static const QRegularExpression kPlain("^[A-Za-z0-9_-]+$");
  static const QStringList kDrawn = {"currency", "coins", "gems", "tickets"};
  // Anything but one plain name gets no picture, so a key cannot lead to another folder. "Gems"
  // gives "missions/gems", "xp" the general "missions/reward", and "a/b" nothing.
  if (!kPlain.match(rewardKey).hasMatch()) return {};
  const QString kind = rewardKey.toLower();
  return "missions/" + (kDrawn.contains(kind) ? kind : "reward");
}

QString MissionProgressPopup::TitleOf(const QString& statKey, bool arabic) {
  const QString criterion = MissionTexts::CriteriaDescription(statKey, 0).value(arabic);
  if (!criterion.isEmpty()) return criterion;
  const QString key = "Mission-Stat-" + statKey;
  if (!Translation::Has(key)) return statKey;
  const LocalizedString own = Translation::GetLocalized(key);
  return arabic ? own.Arabic : own.English;
}

bool MissionProgressPopup::IsWebAddress(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  // The host is checked separately, as an address can have the right scheme and still name no
  // server.
  return parsed.isValid() && (parsed.scheme() == "https" || parsed.scheme() == "http") &&
         !parsed.host().isEmpty();
}

void MissionProgressPopup::Enqueue(const MissionProgressData& record) {
  missionProgress_.push_back(record);
  if (!active_) Show();
}

bool MissionProgressPopup::Fill(const MissionProgressData& record) {
  // Written as a negation so that NaN is refused along with zero and negatives. The divisions by
  // the target, here and in ShowProgress, rely on it.
  if (!(record.target_progress > 0)) {
    Logger().LogError("::Show : a notice without a target, stat_key=" + record.stat_key);
    return false;
  }
  set_statName(TitleOf(record.stat_key, Language::IsArabic()));
  set_progressSlider(record.old_progress / record.target_progress);
  set_rewardValue(Extensions::ToAddedKFormat(record.reward_value));
  // All three are cleared first, so the last notice's icon cannot stay beside the new one. File
  // storage goes before the web, and the web before the baked pictures.
  set_iconStoragePath({});
  set_iconUrl({});
  set_iconPicture({});
  if (!record.reward_icon_storage_path.isEmpty()) {
    set_iconStoragePath(record.reward_icon_storage_path);
  } else if (!record.reward_icon_url.isEmpty()) {
    // A refused address leaves the notice without an icon; it does not fall back to the baked one.
    if (IsWebAddress(record.reward_icon_url)) set_iconUrl(record.reward_icon_url);
  } else {
    set_iconPicture(BuiltInIcon(record.reward_key));
  }
  set_progressText(Count(record.old_progress) + " / " + Count(record.target_progress));
  // The reward stays invisible until Sequence pops it, which happens only for a completed mission.
  set_rewardScale(0);
  return true;
}

void MissionProgressPopup::Place(double grown) {
  const QPointF position = kHiddenPosition + (kShownPosition - kHiddenPosition) * grown;
  set_posX(position.x());
  set_posY(position.y());
}

void MissionProgressPopup::Show() {
  if (missionProgress_.empty()) return;
  // Copied, because a reference to the front would dangle after the pop.
  const MissionProgressData record = missionProgress_.front();
  missionProgress_.pop_front();
  if (!Fill(record)) return;
  active_ = true;
  set_shown(true);
  Place(0);
  set_sizeW(kHiddenSize.width());
  set_sizeH(kHiddenSize.height());
  // Both are ended before the new growth starts, or they would go on writing the same position and
  // size.
  tweener_.Kill();
  sequence_.Stop();
  tweener_ =
      Tween::Value(this, 0, 1, animateDuration,
                   [this](double t) {
                     // The tween itself is linear; each property bends `t` by its own curve, so
                     // one tween drives both the smooth move and the springy size.
                     Place(PositionCurve(t));
                     set_sizeW(kHiddenSize.width() +
                               (kShownSize.width() - kHiddenSize.width()) * SizeDeltaCurve(t));
                     set_sizeH(kHiddenSize.height() +
                               (kShownSize.height() - kHiddenSize.height()) * SizeDeltaCurve(t));
                   })
          .Easing(Ease::Linear)
          .OnComplete([this, record] { sequence_ = Start(Sequence(record)); });
}

void MissionProgressPopup::ShowProgress(const MissionProgressData& record, double p) {
  p = std::clamp(p, 0.0, 1.0);
  // From 3 to 9 of 10, half way gives 6: the bar stands at 0.6 and the text reads "6 / 10".
  const double shown = record.old_progress + (record.new_progress - record.old_progress) * p;
  set_progressSlider(shown / record.target_progress);
  set_progressText(Count(shown) + " / " + Count(record.target_progress));
}

// The record is taken by value so that it lives in the routine across its waits.
Routine MissionProgressPopup::Sequence(MissionProgressData record) {
  Tween::Value(this, 0, 1, kFillSeconds, [this, record](double p) {
    ShowProgress(record, ProgressFillCurve(p));
  }).Easing(Ease::Linear);
  // The fill runs alongside these waits. A reward pops at 0.3 seconds, just before the bar is full
  // at 0.35. Hide follows after 1.65 seconds with a reward, and after 1.15 without.
  co_await RealSeconds(0.3);
  if (record.reward_earned) {
    FeedbackManager::PlayHaptic(Haptic::Medium);
    Tween::Value(this, 0, 1, kPopSeconds, [this](double r) {
      set_rewardScale(RewardScaleCurve(r));
    }).Easing(Ease::Linear);
    co_await RealSeconds(0.5);
  }
  co_await RealSeconds(0.85);
  Hide();
}

void MissionProgressPopup::Hide() {
  // A tap may come while the banner is still growing. It jumps to full size first, as the
  // shrinking below starts from there.
  Place(1);
  set_sizeW(kShownSize.width());
  set_sizeH(kShownSize.height());
  tweener_.Kill();
  tweener_ =
      Tween::Value(this, 0, 1, animateDuration,
                   [this](double t) {
                     // The growth's curves mirrored: 1 minus the curve runs from 1 at the start to
                     // 0 at the end.
                     Place(1 - PositionCurve(t));
                     set_sizeW(kHiddenSize.width() + (kShownSize.width() - kHiddenSize.width()) *
                                                         (1 - SizeDeltaCurve(t)));
                     set_sizeH(kHiddenSize.height() + (kShownSize.height() - kHiddenSize.height()) *
                                                          (1 - SizeDeltaCurve(t)));
                   })
          .Easing(Ease::Linear)
          .OnComplete([this] {
            set_iconStoragePath({});
            set_iconUrl({});
            set_iconPicture({});
            set_rewardValue({});
            set_progressText({});
            // `active_` stays true while the banner shrinks, so a notice that arrives meanwhile
            // waits in the queue until this point.
            if (missionProgress_.empty()) {
              active_ = false;
              set_shown(false);
            } else {
              Show();
            }
          });
}

void MissionProgressPopup::Tap() {
  if (!active_) return;
  // Emptied before Hide, whose end would otherwise go on to the next notice.
  missionProgress_.clear();
  // The running notice's own steps would otherwise hide a later one.
  sequence_.Stop();
  Hide();
}

// The first starts at once if the banner is idle, and the others queue. Only the second is marked
// as earned, so it alone pops its reward.
void MissionProgressPopup::TEST() {
  Enqueue({"events/prize_wheel", "games_win", 3, 9, 10, false, 0, "currency", {}, {}});
  Enqueue({"events/prize_wheel", "gems_spent", 100, 400, 400, true, 3, "gems", {}, {}});
  Enqueue({"events/prize_wheel", "gifts_sent", 0, 1, 5, false, 12500, "tickets", {}, {}});
}
