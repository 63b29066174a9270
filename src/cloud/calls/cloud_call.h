#pragma once

#include <QString>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/callback.h"
#include "engine/json.h"

class VlDebugLogger;

// The frame that every operation of PelmoraCloudMethods stands on: fetch the token, post the form,
// and turn the outcome into one log line and one callback.
//
//   CloudCall("EnterGame").Field("tierId", tier).On(200, "entered", done).Fail(failed).Send();
class CloudCall {
 public:
  // Stands for every status below 400 that the call does not name.
  static constexpr int kAnyStatus = 0;

  struct Reply {
    // Throws Unreadable, which the frame reports as the call's failure.
    template <class T>
    T Record() const;

    int status;
    QString body;
  };

  struct Unreadable : std::runtime_error {
    explicit Unreadable(const QString& why) : std::runtime_error(why.toStdString()) {}
  };

  struct Failure {
    // 0 unless the server answered with a status that the call does not name.
    int status = 0;
    // That answer's body, or else what went wrong.
    QString text;
  };

  // How the log lines read: the first is given the name, the others follow it.
  struct Wording {
    const char* prefix = "[PelmoraCloudMethods]::{0} ";
    const char* otherStatus = "Other Error. ResponseCode={0}";
    const char* error = "Error=: {0}.";
  };
  static const Wording kColonWording;

  static const VlDebugLogger& DebugLogger();
  static bool IsSignedIn();

  // Goes to "/<name>/" with a freshly refreshed token.
  explicit CloudCall(const QString& name);
  // A prepared call. It goes to "/<name>", and also says which installation, run and build is
  // calling. An exception from its completion is reported as its failure.
  static CloudCall FunctionCallSetup(const QString& name);

  CloudCall& Path(const QString& path);
  CloudCall& WithoutFinalSlash() { return Path('/' + name_); }
  CloudCall& CachedToken();
  CloudCall& Timeout(int seconds);
  CloudCall& Worded(const Wording& wording);

  // The form is "token", then these in the order of the calls.
  CloudCall& Field(const QString& name, const QString& value);
  CloudCall& Field(const QString& name, int value) { return Field(name, QString::number(value)); }
  CloudCall& FieldIfAny(const QString& name, const QString& value);
  CloudCall& GameVersion();

  // What a status means. `words`, if any, are logged first.
  CloudCall& On(int status, const QString& words, std::function<void()> handler);
  CloudCall& OnReply(int status, const QString& words, std::function<void(const Reply&)> handler);
  template <class T>
  CloudCall& OnRecord(int status, const QString& words, std::function<void(const T&)> handler);

  // What every other outcome means.
  CloudCall& OnFailure(std::function<void(const Failure&)> handler);
  CloudCall& Fail(VoidCallback onFailed);
  CloudCall& FailWithMinusOne(IntegerCallback onFailed);
  CloudCall& FailWithStatus(IntegerCallback onFailed, int withoutStatus = -1);
  CloudCall& FailWithText(StringCallback onFailed);
  // Called instead of any outcome when a scene change cuts the request off.
  CloudCall& OnDropped(VoidCallback onDropped);

  void Send() const;

 private:
  // Reads what it needs of the reply, and returns the step that hands it on. The two are apart so
  // that success is only logged for a reply that could be read.
  using Reader = std::function<std::function<void()>(const Reply&)>;
  struct Meaning {
    QString words;
    Reader read;
  };

  CloudCall& Mean(int status, const QString& words, Reader read);
  void Post(const QString& token) const;
  void Answer(const Reply& reply) const;
  void FailWithoutToken(const QString& error) const;
  void FailWithError(const QString& error) const;
  QString Prefix() const;

  QString name_;
  QString path_;
  bool prepared_ = false;
  bool refreshToken_ = true;
  int timeoutSeconds_ = 60;
  Wording wording_;
  std::vector<std::pair<QString, QString>> fields_;
  std::map<int, Meaning> meanings_;
  std::function<void(const Failure&)> onFailure_ = [](const Failure&) {};
  VoidCallback onDropped_;
};

template <class T>
T CloudCall::Reply::Record() const {
  const std::optional<Json> json = ParseJson(body);
  if (!json || !json->is_object()) throw Unreadable("The reply is not a JSON object");
  QString error;
  std::optional<T> record = FromJson<T>(*json, &error);
  if (!record) throw Unreadable(error);
  // Callers put these in place of their own: an absent one must not pass for an empty one.
  if constexpr (requires { record->NewPlayerStats; }) {
    if (!record->NewPlayerStats) throw Unreadable("The reply has no NewPlayerStats");
  }
  if constexpr (requires { record->NewUserInventory; }) {
    if (!record->NewUserInventory) throw Unreadable("The reply has no NewUserInventory");
  }
  return std::move(*record);
}

template <class T>
CloudCall& CloudCall::OnRecord(int status, const QString& words,
                               std::function<void(const T&)> handler) {
  return Mean(status, words, [handler](const Reply& reply) {
    return [handler, record = reply.Record<T>()] { handler(record); };
  });
}
