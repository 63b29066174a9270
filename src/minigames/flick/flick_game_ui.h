#pragma once

#include <QColor>
#include <QVariantList>

#include "engine/callback.h"
#include "engine/json.h"
#include "engine/screen.h"
#include "engine/sprite_item.h"
#include "engine/tween.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/input_controller.h"

namespace gameplay {

// What a flick game's display and lobby ask of its game.
class FlickGame {
 public:
  using ResultCallback = Callback<const Json&>;

  // Starts a game of `startingShots`, which the result reaches through `onSubmitMinigame`.
  virtual void StartMiniGame(const QString& eventId, int startingLevel, int startingShots,
                             bool extraShotsClaimed, bool isFreeEntry, int ticketCount,
                             ResultCallback onSubmitMinigame) = 0;
  virtual void SubmitMiniGame(bool playAgain) = 0;
  // The rewarded advert for the extra shots paid out.
  virtual void ExtraShotsRewarded() = 0;
  virtual bool CanPlayAgain() const = 0;
  virtual int TicketCount() const = 0;
  // Back to front, in the view's pixels around its centre.
  virtual void DrawTable(std::vector<Sprite>& sprites, QSizeF view) const = 0;
  virtual InputController* Input() const = 0;
  virtual const CameraController& Camera() const = 0;
  // The table's ground, a large picture that the view shows under the pieces: its name and the
  // rectangle that it covers, (x, z) of its lower left corner and its size in table units.
  virtual QString BoardPicture() const = 0;
  virtual QRectF BoardArea() const = 0;
  // Where the striker stands, for the view's handle on it.
  virtual QVector3D StrikerPosition() const = 0;

 protected:
  ~FlickGame() = default;
};

// The display over a flick table: shots left, goals, the running total, the call-outs, and the
// end screen with its score, tickets, extra shots, play again and exit.
class FlickGameUI : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A flick game makes it")
  VIEW_STATE(bool, gameUIHolder, true)
  VIEW_STATE(int, shotMarkers, 5)
  VIEW_STATE(int, availableShots)
  VIEW_STATE(QString, levelText)
  VIEW_STATE(QString, goalsText, "0")
  VIEW_STATE(QString, totalScoreText, "0")
  VIEW_STATE(double, totalScoreScale, 1.0)
  VIEW_STATE(QString, currentScoreText)
  VIEW_STATE(double, currentScoreScale, 1.0)
  VIEW_STATE(QString, timerText)
  VIEW_STATE(QString, overlayText)
  VIEW_STATE(QColor, overlayTextColor)
  VIEW_STATE(QColor, overlayTextBackground)
  // Rises with each call-out, which the view plays.
  VIEW_STATE(int, overlayPlays)
  VIEW_STATE(bool, endScreenHolder)
  VIEW_STATE(bool, endScreenConfetti)
  VIEW_STATE(QString, endTotalScoreText)
  VIEW_STATE(QString, endGoalsText)
  VIEW_STATE(QString, ticketCountText)
  VIEW_STATE(bool, extraShotsButton)
  VIEW_STATE(bool, extraShotsInteractable)
  VIEW_STATE(bool, playAgainButton)
  // The points that pop up over the table: {x, y, text, color, scale} in view pixels.
  VIEW_STATE(QVariantList, popups)
  VIEW_STATE(QString, boardPicture)
  // Where the ground lies in the view.
  VIEW_STATE(QRectF, boardRect)
  // The striker in the view, for a pilot that drags it.
  VIEW_STATE(QPointF, strikerPoint)
  Q_PROPERTY(gameplay::InputController* input READ input CONSTANT)

 public:
  enum class OverlayTextType { Shoot, LastShot, End };

  explicit FlickGameUI(FlickGame& game);

  InputController* input() const;
  FlickGame& Game() const { return game_; }

  void SetAvailableShots(int shots) { set_availableShots(shots); }
  void SetGoals(int goals);
  void SetTotalScore(int totalScore) { totalScore_ = totalScore; }
  void SetCurrentScore(int currentScore);
  void SetTime(float seconds) { time_ = seconds; }
  void ShowOverlayText(OverlayTextType type);
  void ShowEndScreen(int goals, int totalScore, bool canBuyExtra);
  void CheckRewardedLoaded();
  // Counts `text` from `oldValue` to `newValue` over frames, or writes it at once.
  void UpdateFullNumbers(qint64 oldValue, qint64 newValue,
                         void (FlickGameUI::*text)(const QString&), const QString& format,
                         bool instant);

  Q_INVOKABLE void Exit() { game_.SubmitMiniGame(false); }
  Q_INVOKABLE void PlayAgain() { game_.SubmitMiniGame(true); }
  Q_INVOKABLE void ExtraShots();

  // The game's view size, set by the view.
  Q_INVOKABLE void SetViewSize(QSizeF size) { viewSize_ = size; }
  QSizeF ViewSize() const { return viewSize_; }

  bool showsTimer = false;
  bool showsCurrentScore = false;
  Curve scoreScaleAnimationCurve;

 private:
  void Update() override;
  bool Resting() const override;
  Routine CountUp(qint64 oldValue, qint64 newValue, void (FlickGameUI::*text)(const QString&),
                  QString format);
  Routine EndScreen(int goals, int totalScore, bool canBuyExtra);

  FlickGame& game_;
  QSizeF viewSize_{390, 844};
  int totalScore_ = 0;
  int totalScoreDisplay_ = -1;
  float totalScoreScaleT_ = 0;
  int currentScore_ = 0;
  int currentScoreDisplay_ = -1;
  float currentScoreScaleT_ = 0;
  float time_ = 0;
};

// Draws a flick game's table: `FlickTableView { ui: view.self }`.
class FlickTableView : public SpriteItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(gameplay::FlickGameUI* ui MEMBER ui_ NOTIFY uiChanged)

 public:
  explicit FlickTableView(QQuickItem* parent = nullptr);

 signals:
  void uiChanged();

 private:
  std::vector<Sprite> Sprites() const override;

  QPointer<FlickGameUI> ui_;
};

}  // namespace gameplay
