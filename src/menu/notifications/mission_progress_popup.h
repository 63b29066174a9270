#pragma once

#include <deque>

#include "engine/instance.h"
#include "engine/record.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "engine/tween.h"

// The banner at the top of the screen that tells of progress on one of the player's missions:
// it grows in, fills its bar from the old progress to the new, pops the reward of a mission just
// completed, and shrinks away; queued notices follow one at a time.
class MissionProgressPopup : public Screen, public SingletonPersistant<MissionProgressPopup> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("It makes itself")
  // Anchored to the top middle of the screen.
  VIEW_STATE(double, posX)
  VIEW_STATE(double, posY, 200)
  VIEW_STATE(double, sizeW, 110)
  VIEW_STATE(double, sizeH, 105)
  VIEW_STATE(QString, statName)
  VIEW_STATE(QString, progressText)
  VIEW_STATE(double, progressSlider)
  VIEW_STATE(double, rewardScale)
  VIEW_STATE(QString, rewardValue)
  // At most one of the three: a picture of the file storage, of the web, or baked.
  VIEW_STATE(QString, iconStoragePath)
  VIEW_STATE(QString, iconUrl)
  VIEW_STATE(QString, iconPicture)

 public:
  // On the wire, the JSON text of the push data's "ProgressData"; absent keys keep these.
  struct MissionProgressData {
    QString event_id;
    QString stat_key;
    float old_progress = 0;
    float new_progress = 0;
    float target_progress = 0;
    bool reward_earned = false;
    int reward_value = 0;
    QString reward_key;
    QString reward_icon_url;
    QString reward_icon_storage_path;
    RECORD(MissionProgressData, event_id, stat_key, old_progress, new_progress, target_progress,
           reward_earned, reward_value, reward_key, reward_icon_url, reward_icon_storage_path)
  };

  static constexpr double animateDuration = 0.35;

  MissionProgressPopup();

  void Enqueue(const MissionProgressData& record);
  void Show();
  void Hide();
  // Empties the queue and hides the banner at once.
  Q_INVOKABLE void Tap();
  // Three sample notices.
  void TEST();

  // The baked picture for a reward kind, which is one plain name; none for anything else.
  static QString BuiltInIcon(const QString& rewardKey);
  // Only a web address of http or https.
  static bool IsWebAddress(const QString& url);
  // What the banner calls a counted statistic: a mission's criterion as the season pass names it,
  // an event's statistic by its own text, and only a key that neither knows as it came.
  static QString TitleOf(const QString& statKey, bool arabic);

  int Queued() const { return int(missionProgress_.size()); }
  bool Active() const { return active_; }

 private:
  bool Fill(const MissionProgressData& record);
  void Place(double grown);
  Routine Sequence(MissionProgressData record);
  void ShowProgress(const MissionProgressData& record, double p);

  std::deque<MissionProgressData> missionProgress_;
  Tween tweener_;
  RoutineHandle sequence_;
  bool active_ = false;
};
