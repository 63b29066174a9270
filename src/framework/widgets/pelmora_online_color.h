#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QQmlParserStatus>

// Turns parts of a view to the hues of the player's segment, once, when the view is made. A graphic
// is anything with a `color`: a rectangle, a label, a gradient stop. Colours that follow a binding
// read the hues instead and pass through `Rehue`.
class PelmoraOnlineColor : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QVariantList primaryGraphics MEMBER PrimaryGraphics)
  Q_PROPERTY(QVariantList secondaryGraphics MEMBER SecondaryGraphics)
  Q_PROPERTY(QVariantList backgroundGraphics MEMBER BackgroundGraphics)
  Q_PROPERTY(int primaryHue READ primaryHue NOTIFY huesRead)
  Q_PROPERTY(int secondaryHue READ secondaryHue NOTIFY huesRead)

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

  // The colour with the hue in degrees, keeping its saturation, value and alpha. 0 keeps it whole.
  Q_INVOKABLE static QColor Rehue(const QColor& color, int hue);
  int primaryHue() const { return hues_.PrimaryColor; }
  int secondaryHue() const { return hues_.SecondaryColor; }

  void classBegin() override {}
  void componentComplete() override;

  QVariantList PrimaryGraphics;
  QVariantList SecondaryGraphics;
  QVariantList BackgroundGraphics;

 signals:
  void huesRead();

 private:
  static void Recolor(const QVariantList& graphics, int hue);

  Hues hues_{};
};
