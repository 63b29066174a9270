#pragma once

#include <QImage>

#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/panels/app_service.h"
#include "framework/panels/hold.h"

// The title screen, which also covers every scene load and long wait. It swallows taps and holds
// the back lock while it shows, and after each load it empties the back stack and opens the lock.
class OverScenesElement : public Screen, public AppService<OverScenesElement> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_STATE(bool, doneStartAnimation, true)
  VIEW_STATE(double, backgroundAlpha)
  VIEW_STATE(double, logoAlpha, 1)
  VIEW_STATE(double, textAlpha)
  VIEW_STATE(QString, text)
  VIEW_STATE(bool, spinning)
  VIEW_STATE(bool, progressShown)
  VIEW_STATE(double, sliderValue)
  VIEW_STATE(QString, sliderText)
  VIEW_STATE(bool, versionShown)
  // Markup.
  VIEW_STATE(QString, versionText)
  // An event's pictures. While there is either, it stands in for the logo and the usual ground.
  VIEW_STATE(QImage, customSplashSprite)
  VIEW_STATE(QImage, bundleSplash)
  Q_PROPERTY(bool splashShown READ splashShown NOTIFY splashChanged)

 public:
  enum class LoadingState { Shown = 0, Hidden = 1, Showing = 2, Hiding = 3 };

  OverScenesElement();

  // The fade-in with which the app opens. It ends as a `ShowLoading`.
  void PlayStartAnimation();

  // Covers the screen, then loads the scene behind a progress bar, with its payload
  // (`Scenes::Load`), which is the load's from this call on. The main menu uncovers itself; the
  // other scenes call `HideLoading` or `HideAll` when they are ready.
  static void LoadScene(SceneId scene, std::any payload = {});

  // Each call holds the back lock once, until a `HideLoading` or a scene load.
  void ShowLoading(CallBack callBack = {}, const QString& text = {},
                   bool enableProgressBar = false);
  // Waits for any fade-in to end first.
  void HideLoading(CallBack callBack = {});
  // The slower way out after a scene load, which has already opened the lock.
  void HideAll();
  void UpdateText(const QString& loadingText);

  void SetEventSplash() { SplashWanted.Raise(); }
  void SetVersionLine(const QString& onlineVersion, const QString& userId);
  bool splashShown() const { return !customSplashSprite_.isNull() || !bundleSplash_.isNull(); }

  LoadingState CurrentLoadingState = LoadingState::Hidden;

  // Whoever knows the player and the catalogue answers these with `SetVersionLine`, and by setting
  // the two splash pictures.
  static inline Event<> VersionWanted;
  static inline Event<> SplashWanted;

 signals:
  void splashChanged();

 private:
  void OnCreate() override;
  void Update() override;
  bool Resting() const override;
  void OnSceneLoaded(SceneId scene);
  void ShowVersion();
  Routine StartUp();
  Routine Load(SceneId scene, std::any payload);
  Routine FadeOut(double delay);

  double sliderProgress = 0;
  int fades_in_ = 0;
  int times_shown_ = 0;
  // Hidden by `HideAll`: the next showing counts as a new screen view.
  bool put_away_ = false;
  std::vector<Hold> locks_;
};
