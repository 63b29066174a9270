/*
 * Turns a decoding error into a log line and a failure callback, both for callers that take the
 * reason and for those that take none.
 */
#include "backend/database_decoding.h"

#include "backend/database_call.h"
#include "backend/log_redaction.h"
#include "engine/text.h"

namespace {

// The pattern is filled first and then put after the operation's name. `onFailed` takes no
// argument, so the reason goes only to the log.
StringCallback LoggedFailure(const char* operation, const char* pattern, VoidCallback onFailed) {
  return {AppOwner(), [=](const QString& error) {
            DatabaseLogger().LogError(Format(":{0} : {1}", operation, Format(pattern, error)));
            onFailed();
          }};
}

}  // namespace

void RejectJson(const QString& error, const StringCallback& onFailed) {
  const QString text = "The data does not have the expected form: " + WithoutPushToken(error);
  DatabaseLogger().LogError(": " + text);
  onFailed(text);
}

StringCallback CastFailure(const char* operation, VoidCallback onFailed) {
  return LoggedFailure(operation, "Failed to cast loaded data, Exception: {0}.", onFailed);
}

StringCallback ArrayFailure(VoidCallback onFailed) {
  return LoggedFailure("GetArrayFromLocation", "Failed to deserialize object, error: {0}",
                       onFailed);
}
