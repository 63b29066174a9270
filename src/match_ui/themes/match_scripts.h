#pragma once

// Scenery that follows the match. Each holder reads as absent unless the theme has that script.

#include "match_ui/themes/theme_script.h"

class Pawn;

// Gives each base the colour of the seat that sits there.
class BattlegroundBoardSetup : public ThemeScript {
 public:
  static inline Weak<BattlegroundBoardSetup> Instance;

  explicit BattlegroundBoardSetup(const SceneValues& values);

  void Init(int localPlayerBaseIndex);

 private:
  void OnCreate() override;

  std::vector<Prop*> basesSprites_;   // By screen position.
  std::vector<QString> basesColors_;  // By seat: the rig of its base, start cell and lane.
};

// Puts a spotlight on a pawn that has reached home.
class NeonScript : public ThemeScript {
 public:
  static inline Weak<NeonScript> Instance;

  explicit NeonScript(const SceneValues& values);

  void StartAnimation(Pawn* pawn, int BaseIndex, double delay);

 private:
  void OnStart() override { Instance = this; }
  Routine Shine(Weak<Pawn> pawn, Prop* effect, double delay);

  Prop* mask_;
  std::vector<Prop*> animations_;
};

// One animation of a prop with its sounds, which a template gives as [prop, animation, clips...].
class PropAnimation {
 public:
  PropAnimation(const SceneValues& values, const QString& key);

  // From the start, also when it is running.
  void Play() const;

 private:
  Skeleton* skeleton_ = nullptr;
  QString name_;
};

// Chasing lights for every pawn event, and rides that pass now and then.
class ThemeParkBoard : public ThemeScript {
 public:
  static inline Weak<ThemeParkBoard> Instance;

  explicit ThemeParkBoard(const SceneValues& values);

  void PlayBoardAnimation() { board_.Play(); }

 private:
  void OnStart() override;
  Routine Ride(PropAnimation ride, double first, double between);

  PropAnimation board_, train_, rollerCoster_;
  double trainDelay_, rollerCosterDelay_;
};

// A picture that tears at every pawn event.
class GlitchBoard : public ThemeScript {
 public:
  static inline Weak<GlitchBoard> Instance;

  explicit GlitchBoard(const SceneValues& values);

  void PlayCelebrationAnimation() { celebration_.Play(); }
  void PlayNewStoneAnimation() { newStone_.Play(); }
  void PlayKillAnimation() { kill_.Play(); }

 private:
  void OnStart() override;

  PropAnimation celebration_, kill_, newStone_;
};
