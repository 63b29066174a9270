/*
 * Builds a theme from its template in a fixed order: props, a first arrangement for layout 0, then
 * scripts, which can therefore look up any prop as they are made. Later presses and layout changes
 * go to those same props.
 */
#include "match_ui/themes/board_theme.h"

#include "engine/art_data.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "match_ui/themes/theme_script.h"

BoardTheme::BoardTheme(const ThemeTemplate& source)
    : ground_(source.ground), dice(quint64(Clock::UnixMs())) {
  for (const PropTemplate& prop : source.props) {
    // Only props already made are searched, so a parent must come before its children; otherwise
    // the prop hangs from the theme itself.
    Prop* parent = FindProp(prop.parent);
    props_ << (parent ? static_cast<Component*>(parent) : this)->Add<Prop>(prop, parent);
  }
  Arrange(0);
  for (const ScriptTemplate& script : source.scripts) AddScript({*this, script});
}

std::optional<ThemeTemplate> BoardTheme::ReadTemplate(const QString& name) {
  return ReadArtData<ThemeTemplate>("themes/" + name + "/template");
}

bool BoardTheme::IsPortrait() { return !Device::Get().landscape(); }

Prop* BoardTheme::FindProp(const QString& name) const {
  const auto found = std::ranges::find(props_, name, &Prop::objectName);
  return found == props_.end() ? nullptr : *found;
}

void BoardTheme::Press(QPointF point) {
  Tapped.Raise(PickAt(props_, point, [](Prop* prop) { return prop->Area(); }));
}

void BoardTheme::Arrange(int layout) {
  if (std::exchange(layout_, layout) == layout) return;
  for (Prop* prop : props_) prop->Arrange(layout);
}
