/*
 * Turns a flick game's plain numbers into the texts, scales and rectangles that the view binds to.
 * The setters mostly store a target, and the frame update moves the shown value towards it, so a
 * score counts up instead of jumping. The end screen and its counters run as routines over later
 * frames, and the choices made there go back to the game through its interface. A separate item
 * repaints the table itself from the sprites that the game supplies.
 */
#include "minigames/flick/flick_game_ui.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

#include "economy/ads/mediation_advertisments_base.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "minigames/flick/input_controller.h"

namespace gameplay {
namespace {

// The pop of a number that changed: up and back.
double Pop(double t) { return t >= 1 ? 0 : std::sin(std::clamp(t, 0.0, 1.0) * M_PI); }

int Approach(int shown, int target) {
  const double x = shown + (target - shown) * std::clamp(Clock::DeltaTime() * 5, 0.0, 1.0);
  return target < shown ? int(std::floor(x)) : int(std::ceil(x));
}

}  // namespace

FlickGameUI::FlickGameUI(FlickGame& game)
    : Screen(Layer::Section), scoreScaleAnimationCurve(Pop), game_(game) {
  // The table comes in over a few frames rather than in one long one.
  MakeViewOverFrames();
}

InputController* FlickGameUI::input() const { return game_.Input(); }

void FlickGameUI::SetGoals(int goals) { set_goalsText(Extensions::CommaNumber(goals)); }

// Restarts the pop even when the score is the same; the text catches up in Update.
void FlickGameUI::SetCurrentScore(int currentScore) {
  currentScore_ = currentScore;
  currentScoreScaleT_ = 0;
}

void FlickGameUI::ShowOverlayText(OverlayTextType type) {
  struct Callout {
    const char* english;
    const char* arabic;
    QColor text, background;
  };
  // Indexed by OverlayTextType, so the rows have to keep the order of its values.
  static const Callout callouts[] = {
      {"Shoot!", "شوووت!", QColor::fromRgbF(0, 0, 0, 1), QColor::fromRgbF(1, 1, 1, 1)},
      {"Last shot!", "الضربة الأخيرة!", QColor::fromRgbF(0, 0, 0, 1), QColor::fromRgbF(1, 1, 1, 1)},
      {"Time's Up!", "انتهى الوقت!", QColor::fromRgbF(1, 1, 1, 1),
       QColor::fromRgbF(0.886f, 0, 0.141f, 1)},
  };
  const Callout& callout = callouts[static_cast<int>(type)];
  set_overlayText(Language::Pick(callout.english, callout.arabic));
  set_overlayTextColor(callout.text);
  set_overlayTextBackground(callout.background);
  // The same call-out twice in a row leaves the text and colours as they were; the count still
  // changes.
  set_overlayPlays(overlayPlays() + 1);
}

void FlickGameUI::Update() {
  set_boardPicture(game_.BoardPicture());
  const QRectF area = game_.BoardArea();
  // Larger z lies higher in the view, so the rectangle's bottom, its largest z, gives the upper
  // corner. For an area of {-14, -23.5, 28, 47} this is the point (-14, 0, 23.5).
  const QPointF top_left =
      game_.Camera().ToView({float(area.left()), 0, float(area.bottom())}, viewSize_);
  const QPointF bottom_right =
      game_.Camera().ToView({float(area.right()), 0, float(area.top())}, viewSize_);
  set_boardRect(QRectF(top_left, bottom_right));
  set_strikerPoint(game_.Camera().ToView(game_.StrikerPosition(), viewSize_));
  // The shown total starts at -1, so a total of 0 still differs from it and gets its text written.
  if (totalScore_ != totalScoreDisplay_) {
    totalScoreDisplay_ = Approach(totalScoreDisplay_, totalScore_);
    set_totalScoreText(Extensions::CommaNumber(totalScoreDisplay_));
  }
  // At 5 a second the pop lasts 0.2 s and peaks halfway at a scale of 1.5; past 1 the curve gives
  // 0 and the scale stays at 1.
  totalScoreScaleT_ += float(Clock::DeltaTime()) * 5;
  set_totalScoreScale(1 + 0.5 * scoreScaleAnimationCurve(totalScoreScaleT_));
  if (showsCurrentScore) {
    if (currentScore_ != currentScoreDisplay_) {
      currentScoreDisplay_ = Approach(currentScoreDisplay_, currentScore_);
      set_currentScoreText(currentScoreDisplay_ < 1
                               ? QString()
                               : "+" + Extensions::CommaNumber(currentScoreDisplay_));
    }
    currentScoreScaleT_ += float(Clock::DeltaTime()) * 5;
    set_currentScoreScale(1 + 0.5 * scoreScaleAnimationCurve(currentScoreScaleT_));
  }
  // Five characters padded with zeros, so 7.5 seconds reads 07.50 and the text keeps its width
  // below 100.
  if (showsTimer) set_timerText(QString::asprintf("%05.2f", double(time_)));
}

// True once the shown numbers have met their targets and the pops have run out. A shown timer
// keeps it false, as its text is written anew in each Update.
bool FlickGameUI::Resting() const {
  return totalScore_ == totalScoreDisplay_ && totalScoreScaleT_ >= 1 &&
         (!showsCurrentScore ||
          (currentScore_ == currentScoreDisplay_ && currentScoreScaleT_ >= 1)) &&
         !showsTimer;
}

void FlickGameUI::ShowEndScreen(int goals, int totalScore, bool canBuyExtra) {
  Start(EndScreen(goals, totalScore, canBuyExtra));
}

// The goals and total are copied when the routine starts, while the replay and ticket answers are
// read from the game after the wait.
Routine FlickGameUI::EndScreen(int goals, int totalScore, bool canBuyExtra) {
  co_await Seconds(3);
  set_playAgainButton(game_.CanPlayAgain());
  set_ticketCountText(Format(Translation::Get("MiniGame-Ticket-Count"), game_.TicketCount(), 1));
  set_gameUIHolder(false);
  set_endScreenHolder(true);
  set_endScreenConfetti(goals > 0);
  // Both counters only start here and run side by side, so the rest of the end screen does not
  // wait for them.
  UpdateFullNumbers(0, totalScore, &FlickGameUI::set_endTotalScoreText, "{0}", false);
  UpdateFullNumbers(0, goals, &FlickGameUI::set_endGoalsText, "{0}", false);
  set_extraShotsButton(canBuyExtra);
  CheckRewardedLoaded();
}

void FlickGameUI::UpdateFullNumbers(qint64 oldValue, qint64 newValue,
                                    void (FlickGameUI::*text)(const QString&),
                                    const QString& format, bool instant) {
  if (instant) {
    (this->*text)(Extensions::CommaNumber(newValue));
    return;
  }
  Start(CountUp(oldValue, newValue, text, format));
}

// Closes a growing part of the gap each frame: from 0 to 1000 it shows 0, 10, 29, 58 and so on.
// The part reaches the whole gap after about 100 frames, so dropping the fraction cannot hold it
// back for ever. A gap of 10 or less skips the loop and is written at once. The format is taken by
// value because the routine outlives the caller's string, and it applies to the last write alone.
Routine FlickGameUI::CountUp(qint64 oldValue, qint64 newValue,
                             void (FlickGameUI::*text)(const QString&), QString format) {
  float current = float(oldValue);
  float t = 0;
  while (std::abs(current - float(newValue)) > 10) {
    co_await NextFrame();
    current = current + (float(newValue) - current) * std::clamp(t, 0.0f, 1.0f);
    current = float(qint64(current));
    t += 0.01f;
    (this->*text)(Extensions::CommaNumber(qint64(current)));
  }
  (this->*text)(QString(format).replace("{0}", Extensions::CommaNumber(newValue)));
}

void FlickGameUI::CheckRewardedLoaded() {
  auto* ads = MediationAdvertismentsBase::Instance();
  set_extraShotsInteractable(ads && ads->IsRewardedAdAvailable());
}

void FlickGameUI::ExtraShots() {
  auto* ads = MediationAdvertismentsBase::Instance();
  if (!ads) return;
  // Without a reward the end screen stays as it is. With one, the game display is back before the
  // game resumes its turns.
  ads->ShowRewardBasedVideo(Bind([this](bool rewarded) {
    if (!rewarded) return;
    set_gameUIHolder(true);
    set_endScreenHolder(false);
    game_.ExtraShotsRewarded();
  }));
}

FlickTableView::FlickTableView(QQuickItem* parent) : SpriteItem(parent) {
  // The pieces move without telling this item, so it asks for a repaint after each frame, but only
  // while it is visible and has a display.
  Engine::FrameEnded.Subscribe(this, [this] {
    if (ui_ && isVisible()) update();
  });
}

std::vector<Sprite> FlickTableView::Sprites() const {
  std::vector<Sprite> sprites;
  if (ui_) ui_->Game().DrawTable(sprites, size());
  return sprites;
}

}  // namespace gameplay
