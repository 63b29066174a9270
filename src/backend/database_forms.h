#pragma once

#include "backend/database_decoding.h"
#include "backend/database_subscription.h"
#include "kits/cloud/database_kit.h"

class DatabaseCall;
class LiveRead;

// One transport's half of the database client's operations, once the client has chosen it. Each
// makes its own checks, and words its log lines by its transport: support searches players' logs
// for these very lines.
struct DatabaseForms {
  void (*readRaw)(const DatabaseQuery& query, StringCallback receiver, VoidCallback onFailed,
                  bool signedIn);
  void (*readRecord)(const DatabaseQuery& query, StringCallback decode, StringCallback onFailed,
                     bool signedIn);
  // A kit value as JSON; REST fails where the location is empty.
  void (*readValue)(const QString& location, StringCallback decode, VoidCallback onFailed,
                    bool signedIn);
  void (*checkExists)(const QString& location, Callback<bool, const QString&> onSuccess,
                      VoidCallback onFailed, bool signedIn);
  // With `ifMatch`, the write depends on the location's tag, and `onChanged` hears of a refusal.
  void (*writeJson)(const QString& location, const QString& json, VoidCallback onSuccess,
                    VoidCallback onFailed, bool signedIn, const QString& ifMatch,
                    VoidCallback onChanged);
  void (*setValue)(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
                   VoidCallback onFailed, bool signedIn);
  void (*remove)(const QString& location, VoidCallback onSuccess, VoidCallback onFailed,
                 bool signedIn);
  // Starts a live read that has passed its checks.
  void (*follow)(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind,
                 LiveRead* read);
};

extern const DatabaseForms kKitForms;
extern const DatabaseForms kRestForms;
