#pragma once

#include "engine/clock.h"
#include "engine/sound.h"
#include "match_ui/themes/board_theme.h"

// What a theme's template sets on one script.
class SceneValues {
 public:
  SceneValues(BoardTheme& theme, const ScriptTemplate& source) : theme(theme), source(source) {}

  // A required prop that is missing is a fault of the content: it warns, and an unseen one stands
  // in.
  Prop* Self() const { return Named(source.on); }
  Prop* Required(const QString& key) const { return Named(Text(key)); }
  Prop* Optional(const QString& key) const { return theme.FindProp(Text(key)); }
  std::vector<Prop*> Props(const QString& key) const;

  QString Text(const QString& key) const;
  std::vector<QString> Texts(const QString& key) const;
  double Number(const QString& key, double fallback = 0) const;
  std::vector<double> Numbers(const QString& key) const;
  QVector3D Vector(const QString& key, QVector3D fallback) const;

  BoardTheme& theme;
  const ScriptTemplate& source;

 private:
  Prop* Named(const QString& name) const;
};

// A behaviour of some scenery, which lives as long as its theme.
class ThemeScript : public Component {
 public:
  explicit ThemeScript(const SceneValues& values) : theme_(values.theme) {}

 protected:
  void OnTap(Prop* prop, std::function<void()> reaction);
  double Uniform(double from, double to) { return std::lerp(from, to, theme_.dice.Value()); }
  // Both ends included.
  int Whole(int from, int to) { return theme_.dice.Range(from, to + 1); }
  // The volume of a script's own audio source, which the audio manager does not govern.
  static float SfxSwitch();

  BoardTheme& theme_;
};

using ScriptTable = std::map<QString, void (*)(const SceneValues&)>;

template <class Script>
void Attach(const SceneValues& values) {
  values.theme.Add<Script>(values);
}

// One table for each file of scripts.
ScriptTable DriftingScripts();
ScriptTable LightScripts();
ScriptTable TapScripts();
ScriptTable FireScripts();
ScriptTable MatchScripts();

// Puts the script that the values name on their theme.
void AddScript(const SceneValues& values);
