#pragma once

#include "engine/component.h"
#include "framework/library/j_date_time.h"
#include "framework/text/localized_string.h"

// A countdown for a label to show: `Label { text: offer.timer.text }`. It ticks every second in
// the last hour and every minute in the hour before; a longer time is only read when the timer is
// started or switched on.
class MainTimer : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  VIEW_STATE(QString, text)

 public:
  // `defaultText` is shown once the end has passed; if it is empty the last text stays.
  void StartCountDown(JDateTime endDate, const QString& defaultText = {},
                      const QString& arabicPrefix = {}, const QString& engPrefix = {},
                      const QString& arabicSufix = {}, const QString& engSufix = {},
                      VoidCallback onTimerFinished = {});
  void SetText(const QString& text) { set_text(text); }

  // Called when the end passes, and again whenever the timer is switched on after that.
  VoidCallback OnTimerFinished;

 private:
  void OnEnable() override { Restart(); }
  void Restart();
  Routine CountDown();
  void ShowCount(const QString& format);

  JDateTime endDate_;
  QString defaultText_;
  LocalizedString prefix_;
  LocalizedString suffix_;
};
