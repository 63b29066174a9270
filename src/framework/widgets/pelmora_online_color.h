#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QQmlParserStatus>

// Turns parts of a view to the hues of the player's segment, once, when the view is made. A graphic
// is anything with a `color`: a rectangle, a label, a gradient stop.
class PelmoraOnlineColor : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QVariantList primaryGraphics MEMBER PrimaryGraphics)
  Q_PROPERTY(QVariantList secondaryGraphics MEMBER SecondaryGraphics)
  Q_PROPERTY(QVariantList backgroundGraphics MEMBER BackgroundGraphics)

 public:
  // Hues in degrees; 0 leaves a role as it was designed.
  struct Hues {
    int PrimaryColor;
    int SecondaryColor;
    int BackgroundColor;
  };
  // Whoever knows the player's segment installs its own.
  static inline Hues (*Scheme)() = [] { return Hues{}; };

  Q_INVOKABLE void RecolorPrimary() { Recolor(PrimaryGraphics, Scheme().PrimaryColor); }
  Q_INVOKABLE void RecolorSecondary() { Recolor(SecondaryGraphics, Scheme().SecondaryColor); }
  Q_INVOKABLE void RecolorBackground() { Recolor(BackgroundGraphics, Scheme().BackgroundColor); }

  // `color` with its hue turned to `hue` degrees; saturation, value and alpha stay.
  static QColor WithHue(const QColor& color, int hue);

  void classBegin() override {}
  void componentComplete() override;

  QVariantList PrimaryGraphics;
  QVariantList SecondaryGraphics;
  QVariantList BackgroundGraphics;

 private:
  static void Recolor(const QVariantList& graphics, int hue);
};
