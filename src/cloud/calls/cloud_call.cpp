/*
 * Builds a cloud request step by step, sends it, and turns its outcome into a log line and a
 * callback. The setters record the path, the form fields, the meaning of statuses and one failure
 * handler. Send then fetches a token, Post sends the form, and Answer looks the status up in
 * meanings_. A missing token, a request error, an unreadable reply and an unnamed status all end
 * in onFailure_. Send works on a copy of the call, so a setter used after it has no effect on that
 * request.
 */
#include "cloud/calls/cloud_call.h"

#include "app/online_manager.h"
#include "backend/http_requests.h"
#include "backend/online_manager_settings.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/text.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

QString PelmoraCloudMethods::CLOUD_BASE_URL() { return OnlineManagerSettings::GetFunctionsURL(); }

// otherStatus is not set here, so it keeps the default text from the struct.
const CloudCall::Wording CloudCall::kColonWording = {.prefix = "[PelmoraCloudMethods]::{0} : ",
                                                     .error = "Request error=: {0}."};

const VlDebugLogger& CloudCall::DebugLogger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly);
  return logger;
}

bool CloudCall::IsSignedIn() { return CloudApp::Instance()->auth->CurrentUser() != nullptr; }

CloudCall::CloudCall(const QString& name) : name_(name), path_('/' + name + '/') {}

// Worded replaces the whole wording, but the members not named here fall back to their defaults,
// so only the text for an unnamed status differs.
CloudCall CloudCall::FunctionCallSetup(const QString& name) {
  const GameVersionData version = VL_GameVersion::Version();
  CloudCall call(name);
  call.prepared_ = true;
  return call.WithoutFinalSlash()
      .Worded({.otherStatus = "Failed. ResponseCode={0}"})
      .Field("instance_id", OnlineManager::GetInstanceId())
      .Field("session_id", QString::number(OnlineManager::GetSessionId()))
      .Field("gameVersion", version.appVersion)
      .Field("buildNumber", version.buildNumber);
}

CloudCall& CloudCall::Path(const QString& path) {
  path_ = path;
  return *this;
}

CloudCall& CloudCall::CachedToken() {
  refreshToken_ = false;
  return *this;
}

CloudCall& CloudCall::Timeout(int seconds) {
  timeoutSeconds_ = seconds;
  return *this;
}

CloudCall& CloudCall::Worded(const Wording& wording) {
  wording_ = wording;
  return *this;
}

CloudCall& CloudCall::Field(const QString& name, const QString& value) {
  fields_.emplace_back(name, value);
  return *this;
}

// An empty value leaves the parameter out of the form altogether, whereas Field would send it
// empty.
CloudCall& CloudCall::FieldIfAny(const QString& name, const QString& value) {
  return value.isEmpty() ? *this : Field(name, value);
}

CloudCall& CloudCall::GameVersion() {
  return Field("gameVersion", VL_GameVersion::Version().appVersion);
}

CloudCall& CloudCall::On(int status, const QString& words, std::function<void()> handler) {
  return Mean(status, words, [handler](const Reply&) { return handler; });
}

// The bound handler runs whole in the hand-on step, so what it throws comes after the words are
// logged. OnRecord parses earlier, in the reading step.
CloudCall& CloudCall::OnReply(int status, const QString& words,
                              std::function<void(const Reply&)> handler) {
  return Mean(status, words, [handler](const Reply& reply) { return std::bind(handler, reply); });
}

// There is one slot: the last of OnFailure and the Fail setters to be called wins.
CloudCall& CloudCall::OnFailure(std::function<void(const Failure&)> handler) {
  onFailure_ = std::move(handler);
  return *this;
}

CloudCall& CloudCall::Fail(VoidCallback onFailed) {
  return OnFailure([onFailed](const Failure&) { onFailed(); });
}

CloudCall& CloudCall::FailWithMinusOne(IntegerCallback onFailed) {
  return OnFailure([onFailed](const Failure&) { onFailed(-1); });
}

CloudCall& CloudCall::FailWithStatus(IntegerCallback onFailed, int withoutStatus) {
  // Status 0 means that no unnamed status was involved. With the default, an unnamed 215 arrives
  // as 215, and an unreadable reply as -1.
  return OnFailure(
      [=](const Failure& failure) { onFailed(failure.status ? failure.status : withoutStatus); });
}

CloudCall& CloudCall::FailWithText(StringCallback onFailed) {
  return OnFailure([onFailed](const Failure& failure) { onFailed(failure.text); });
}

CloudCall& CloudCall::OnDropped(VoidCallback onDropped) {
  onDropped_ = std::move(onDropped);
  return *this;
}

CloudCall& CloudCall::Mean(int status, const QString& words, Reader read) {
  meanings_[status] = {words, std::move(read)};
  return *this;
}

void CloudCall::Send() const {
  // The builder is often a temporary that ends with its statement, so the callback keeps its own
  // copy.
  const auto onToken = [call = *this](const KitResult<QString>& token) {
    token.Completed() ? call.Post(token.value) : call.FailWithoutToken(token.error);
  };
  CloudApp::Instance()->auth->FetchToken(refreshToken_, {AppOwner(), onToken});
}

void CloudCall::Post(const QString& token) const {
  HttpPostRequest request(PelmoraCloudMethods::CLOUD_BASE_URL() + path_);
  request.AddParameter("token", token);
  for (const auto& [name, value] : fields_) request.AddParameter(name, value);

  const auto call = std::make_shared<const CloudCall>(*this);
  request
      .Then({AppOwner(), [call](const QString& body, int status) { call->Answer({status, body}); }})
      .Catch({AppOwner(), [call](const QString& error) { call->FailWithError(error); }})
      .IfDropped(onDropped_)
      .Send(timeoutSeconds_);
}

void CloudCall::Answer(const Reply& reply) const {
  // A named status wins over kAnyStatus. If only 200 is named, a 215 is looked up as 0, is not
  // found, and fails with status 215.
  const auto meaning = meanings_.find(meanings_.contains(reply.status) ? reply.status : kAnyStatus);
  if (meaning == meanings_.end()) {
    DebugLogger().LogError(Prefix() + Format(wording_.otherStatus, reply.status));
    return onFailure_({reply.status, reply.body});
  }
  try {
    const std::function<void()> handOn = meaning->second.read(reply);
    if (!meaning->second.words.isEmpty()) DebugLogger().Log(Prefix() + meaning->second.words);
    handOn();
  } catch (const Unreadable& unreadable) {
    // Unreadable is itself a std::exception, so it has to be caught first; otherwise an unprepared
    // call would rethrow it.
    FailWithError(unreadable.what());
  } catch (const std::exception& exception) {
    // In a prepared call, a completion that throws partway is followed by the failure handler as
    // well.
    if (!prepared_) throw;
    FailWithError(exception.what());
  }
}

void CloudCall::FailWithoutToken(const QString& error) const {
  DebugLogger().LogError(Prefix() + "Failed to get user token." + (prepared_ ? ' ' + error : ""));
  onFailure_({.text = prepared_ ? "Failed to get user token" : ""});
}

void CloudCall::FailWithError(const QString& error) const {
  DebugLogger().LogError(Prefix() + Format(wording_.error, error));
  onFailure_({.text = error});
}

QString CloudCall::Prefix() const { return Format(wording_.prefix, name_); }
