#pragma once

#include <QStringList>

#include "engine/object_list.h"
#include "framework/library/main_timer.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/remote/ui_remote_image.h"

// Tells of the running season on the home screen: its countdown, the cosmetics among its rewards,
// its description, background and logo, and a button that opens the season pass. It is filled once,
// for the season that runs when it is made, and gives the popup queue its turn back once, however
// it closes.
class SeasonPassNewsPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(MainTimer, timer)
  VIEW_STATE(QStringList, description)
  // The preview tiles, normal rewards first.
  VIEW_PART(ObjectList, items)
  VIEW_PART(UIRemoteImage, background)
  VIEW_PART(UIRemoteImage, logoEnglish)
  VIEW_PART(UIRemoteImage, logoArabic)

 public:
  static constexpr auto kPopupId = "SeasonPassNewsPopup";

  SeasonPassNewsPopup();

  // Marks the popup shown for the season, for this run of the app, and slides it in; `turn` is
  // the popup queue's, given back when the popup or the page that it opens closes.
  void Show(Hold turn = {});

  Q_INVOKABLE void Play();
  Q_INVOKABLE void Close() { GoBack(); }

 private:
  void OnCreate() override;
  void Fill();

  Hold turn_;
  int back_ = 0;
};
