/*
 * Turns a template's named lists into the values, props and scripts that a theme runs on. Text()
 * and Number() take the first entry of their list, and an absent key gives an empty result or the
 * fallback, not an error. AddScript() finds the script's name in the tables and calls its entry,
 * whose script can then listen for taps through OnTap().
 */
#include "match_ui/themes/theme_script.h"

#include <QDebug>

#include "app/audio_manager.h"

// Keeps the order and number of the names, so indexes match the template.
std::vector<Prop*> SceneValues::Props(const QString& key) const {
  std::vector<Prop*> props;
  for (const QString& name : Texts(key)) props.push_back(Named(name));
  return props;
}

QString SceneValues::Text(const QString& key) const {
  const std::vector<QString> texts = Texts(key);
  return texts.empty() ? QString() : texts.front();
}

std::vector<QString> SceneValues::Texts(const QString& key) const {
  return source.names.contains(key) ? source.names.at(key) : std::vector<QString>();
}

double SceneValues::Number(const QString& key, double fallback) const {
  const std::vector<double> numbers = Numbers(key);
  return numbers.empty() ? fallback : numbers.front();
}

std::vector<double> SceneValues::Numbers(const QString& key) const {
  return source.numbers.contains(key) ? source.numbers.at(key) : std::vector<double>();
}

QVector3D SceneValues::Vector(const QString& key, QVector3D fallback) const {
  const std::vector<double> xyz = Numbers(key);
  // Any count other than three gives the fallback.
  return xyz.size() == 3 ? QVector3D(xyz[0], xyz[1], xyz[2]) : fallback;
}

Prop* SceneValues::Named(const QString& name) const {
  if (Prop* prop = theme.FindProp(name)) return prop;
  qWarning() << source.script << "lacks its prop" << name;
  // A blank prop instead of null lets callers use the result unchecked; the warning is the only
  // sign of the gap.
  return theme.Add<Prop>(PropTemplate(), nullptr);
}

void ThemeScript::OnTap(Prop* prop, std::function<void()> reaction) {
  // Tapped reports hits on other props too, so each reaction checks for its own.
  theme_.Tapped.Subscribe(this, [prop, reaction = std::move(reaction)](Prop* hit) {
    if (hit == prop) reaction();
  });
}

float ThemeScript::SfxSwitch() { return AudioManager::SoundEffectsSwitch(); }

void AddScript(const SceneValues& values) {
  // Tables are tried in this order and the first match wins.
  for (auto table : {DriftingScripts, LightScripts, TapScripts, FireScripts, MatchScripts}) {
    const ScriptTable scripts = table();
    if (const auto found = scripts.find(values.source.script); found != scripts.end()) {
      return found->second(values);
    }
  }
  // An unknown name costs only that script; the caller carries on.
  qWarning() << "No such theme script:" << values.source.script;
}
