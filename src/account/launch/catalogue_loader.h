#pragma once

#include "engine/component.h"

struct GameData;

// Puts a catalogue in force. A launch with a cached copy reads only the server's stamp, and goes on
// watching it, so that a change of the catalogue reaches the running app.
class CatalogueLoader : public Component {
  Q_OBJECT

 public:
  // `onComplete` is called each time a catalogue is put in force. A read that takes too long fails,
  // yet may still complete later, unless another load has started meanwhile.
  void GetGameData(VoidCallback onComplete, VoidCallback onFailed);
  // Raised as each catalogue is put in force, before `onComplete`.
  static inline Event<> InForce;

 private:
  void OnCreate() override;
  void WatchState(std::shared_ptr<const GameData> cached, StringCallback onFailed);
  void GetGameDataCloud();
  void PutInForce(std::shared_ptr<const GameData> catalogue);
  void BeginRead(const QString& location);
  StringCallback FailureOf(QObject& read);
  void Fail(const QString& error);

  VoidCallback onComplete_;
  VoidCallback onFailed_;
  // The owner of the whole read's callbacks: replacing it discards the read that it stood for.
  std::unique_ptr<QObject> wholeRead_;
  // Runs exactly while a read is awaited.
  RoutineHandle watchdog_;
};
