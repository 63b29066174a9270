#pragma once

#include "match_ui/themes/prop.h"

// A theme on the table: the props and scripts of its template. Scenery takes no part in the rules.
class BoardTheme : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The spawner makes themes")
  Q_PROPERTY(QList<Prop*> props MEMBER props_ CONSTANT)
  VIEW_STATE(QString, ground)

 public:
  explicit BoardTheme(const ThemeTemplate& source);

  // By a battleground's `boardTemplate`. Nothing, with a warning, if it cannot be read.
  static std::optional<ThemeTemplate> ReadTemplate(const QString& name);
  static bool IsPortrait();

  Prop* FindProp(const QString& name) const;
  // A finger has gone down at this point, in board units.
  void Press(QPointF point);
  // By the number of a `TableLayout::Shape`.
  void Arrange(int layout);

  // With the prop that was hit, or null.
  Event<Prop*> Tapped;
  Event<> TurnChanged;
  int seatOnTurn = 0;
  // What the window shows, in board units.
  QRectF screen;
  // Scenery has its own, so that a seeded match plays alike on every board.
  Random dice;

 private:
  int layout_ = -1;
  QList<Prop*> props_;
};
