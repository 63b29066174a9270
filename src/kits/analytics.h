#pragma once

#include <QString>
#include <concepts>
#include <variant>
#include <vector>

// A named value of an event. Flags count as 1 and 0.
struct AnalyticsParameter {
  AnalyticsParameter(QString name, QString text) : name(std::move(name)), value(std::move(text)) {}
  AnalyticsParameter(QString name, std::integral auto number)
      : name(std::move(name)), value(static_cast<qint64>(number)) {}
  AnalyticsParameter(QString name, std::floating_point auto number)
      : name(std::move(name)), value(static_cast<double>(number)) {}

  QString name;
  std::variant<QString, qint64, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The analytics service. It needs no set-up and never fails; on the desktop every call becomes a
// line of "analytics.jsonl" in the data folder. Features log through app/online_manager.h.
class Analytics {
 public:
  static void LogEvent(const QString& name, const AnalyticsParameters& parameters = {});
  // An empty name logs nothing.
  static void LogScreenView(const QString& screen_name);
  static void SetUserId(const QString& user_id);
  static void SetUserProperty(const QString& name, const QString& value);

  static QString InstanceId();
  // The second in which this run began.
  static qint64 SessionId();
};
