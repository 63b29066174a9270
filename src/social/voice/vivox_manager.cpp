/*
 * Runs the player's voice session on top of the voice kit: starts it with a token pair, logs in,
 * joins channels and passes its events on to the game. An arriving token leads through
 * StartSession to Initialize, Login and RegisterVivoxEvents, in that order. Work that waits sits
 * in the coroutines of Steps, which Run wraps in a Pending for the caller. Until _kitInitialized
 * is set, Kit() returns null and the methods relying on it do nothing or answer with neutral
 * values. The last login's details are kept for Relogin, and callers of EnsureLoggedIn share one
 * recovery task.
 */
#include "social/voice/vivox_manager.h"

#include <QDateTime>

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_auth_client.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/json.h"
#include "engine/main_queue.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"

namespace Pelmora::Voice {
namespace {

// A kit that answered with a fault stands for one that threw.
std::runtime_error Fault(const QString& error) { return std::runtime_error(error.toStdString()); }

// "not-registered" is a placeholder and counts as no id, just like an empty one.
bool IsValidUserId(const QString& id) { return !id.isEmpty() && id != "not-registered"; }

template <class T>
void Complete(const KitCallback<T>& done, T value) {
  done(KitResult<T>{std::move(value)});
}

QStringList BlockedUsersOfPlayer() {
  return PelmoraPlayer::HasProfile() ? PelmoraPlayer::LocalPlayer().GetBlockedUsers()
                                     : QStringList();
}

// Hands a notification to the main thread in a later frame, in order.
void OnMainThread(const VlDebugLogger& logger, std::function<void()> action) {
  // The catch covers only the posting. The action runs later, outside this try, so an action that
  // may throw needs its own.
  try {
    MainQueue::Post(AppOwner(), std::move(action));
  } catch (const std::exception& error) {
    logger.LogException(error);
  }
}

}  // namespace

// Only a text that is no JSON object gives none. A missing or non-string field becomes an empty
// string, so a returned pair may still be unusable; Initialize asks Assert() before relying on it.
std::optional<VoiceAccessToken> VoiceAccessToken::FromJson(const QString& text) {
  const std::optional<Json> parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto field = [&](const char* key) {
    const auto found = parsed->find(key);
    return found != parsed->end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
  };
  return VoiceAccessToken{field("idToken"), field("sessionToken")};
}

const VlDebugLogger& VivoxManager::logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Full, "[VivoxManager]");
  return logger;
}

// The gate for nearly all kit access: the instance may exist earlier, but it is handed out only
// after Initialize has succeeded. Callers must handle null.
VoiceKit* VivoxManager::Kit() { return _kitInitialized ? VoiceKit::Instance() : nullptr; }

void VivoxManager::ResetForTests() {
  UnregisterVivoxEvents();
  _lastLoginUserId.clear();
  _lastLoginDisplayName.clear();
  _lastLoginBlockedUsers.clear();
  _recoverLoginTask.reset();
  _kitInitialized = false;
}

void VivoxManager::SetEvents() {
  // Whether the service's sign-in layer came up, for the log and the analytics.
  ServicesStartListener::OnInitialized.Subscribe(AppOwner(), [] {
    logger().Log("voice services started");
    OnlineManager::LogEvent("Voice_Services_Started");
  });
  ServicesStartListener::OnInitializationFailed.Subscribe(AppOwner(), [] {
    logger().LogWarning("voice services failed to start");
    OnlineManager::LogEvent("Voice_Services_Failed");
  });
  PelmoraPlayer::VivoxTokenRecieved.Subscribe(AppOwner(), &PelmoraPlayer_VivoxTokenRecieved);
  FirebaseAuthClient::OnPlayerSignedOut.Subscribe(AppOwner(),
                                                  &FirebaseAuthClient_OnPlayerSignedOut);
}

void VivoxManager::PelmoraPlayer_VivoxTokenRecieved(const QString& tokenJson) {
  logger().Log("vivox token recieved");
  const std::optional<VoiceAccessToken> token = VoiceAccessToken::FromJson(tokenJson);
  if (!token) {
    logger().LogException(Fault("the voice token is not a token pair"));
    return;
  }
  // The returned Pending is not needed here: the routine belongs to AppOwner() and reports through
  // the log and the events.
  StartSession(token);
}

void VivoxManager::FirebaseAuthClient_OnPlayerSignedOut() { Logout(); }

// Runs a routine that completes `pending` itself.
template <class T, class Body>
Pending<T> Run(Body body) {
  Pending<T> pending;
  // The routine may still be suspended when Run returns and the lambda with its captures is gone.
  // This is why the coroutines in Steps take their parameters by value; a reference to a capture
  // would dangle.
  Scheduler::Start(AppOwner(), body(pending.Receiver()));
  return pending;
}

// The coroutines behind the public methods. A caller awaiting the Pending goes on only when `done`
// is called, so every way out of a routine, early returns included, has to call it once.
struct VivoxManager::Steps {
  static Routine StartSession(std::optional<VoiceAccessToken> token, KitCallback<bool> done) {
    // The outcome is not read here. If a first start fails, _kitInitialized is still false, so
    // Login finds no kit and answers false, which ends in the failure branch below.
    co_await VivoxManager::Initialize(token);
    logger().Log("voice kit initialised");
    logger().Log("logging in to vivox");
    const KitResult<bool> login = co_await VivoxManager::Login(
        PelmoraPlayer::GetUserId(), PelmoraPlayer::GetDisplayName(), BlockedUsersOfPlayer());
    if (!login.Completed()) co_return done(KitResult<bool>::Fault(login.error));
    if (login.value) {
      logger().Log("Vivox logged in");
      logger().Log("registering events");
      // Registered only after the login, so on a first session the kit's own LoggedIn event finds
      // no handler here. The call to Instance_LoginChanged below tells the listeners instead.
      RegisterVivoxEvents();
      Instance_LoginChanged();
      const KitResult<> cleared = co_await SetActiveVoiceChannel({});
      // A fault in resetting the transmitting channel is reported as a fault of the whole start,
      // although the login itself stands.
      if (!cleared.Completed()) co_return done(KitResult<bool>::Fault(cleared.error));
      co_return Complete(done, true);
    }
    logger().LogError("Vivox login failed");
    Instance_LoginChanged();
    Complete(done, false);
  }

  // Every path completes without a fault, so a caller can't read a failure from the result.
  // Failures show in the log, in _kitInitialized and, for a missing kit or a failed start, in the
  // ServicesStartListener event.
  static Routine Initialize(std::optional<VoiceAccessToken> token, KitCallback<> done) {
    VoiceKit* kit = VoiceKit::Instance();
    if (!kit) {
      logger().LogException(Fault("no voice kit"));
      ServicesStartListener::RaiseInitializationFailed();
      co_return done({});
    }
    logger().Log("initialising the game services");
    logger().Log("game services sign-in starts");
    if (kit->HasSession()) {
      logger().Log("the player is already signed in to the game services");
      // A pair that came since replaces the one of the session.
      if (token && token->Assert()) kit->AcceptTokens(token->idToken, token->sessionToken);
    } else if (token && token->Assert()) {
      kit->AcceptTokens(token->idToken, token->sessionToken);
    }
    // Raised before the token is checked: listeners hear that the sign-in layer is up even when
    // the kit is then not started for want of a usable pair.
    ServicesStartListener::RaiseInitialized();
    if (!token || !token->Assert()) {
      logger().LogError("credentials assertion failed and couldn't authenticate");
      co_return done({});
    }
    logger().Log("initialising the voice kit");
    const Pending<> started;
    kit->Initialize(started.Receiver());
    const KitResult<> result = co_await started;
    if (!result.Completed()) {
      logger().LogException(Fault(result.error));
      ServicesStartListener::RaiseInitializationFailed();
      co_return done({});
    }
    // Set only once the kit has reported a successful start; from here on Kit() hands it out.
    _kitInitialized = true;
    done({});
  }

  // Asks for the id again after each pause, for at most UserIdWaitAttempts pauses. When the
  // attempts run out it returns the last id even if that is still invalid, so the caller has to
  // check again.
  static Routine WaitForValidUserId(QString userId, KitCallback<QString> done) {
    for (int attempt = 0; attempt < UserIdWaitAttempts && !IsValidUserId(userId); ++attempt) {
      // Dividing by 1000.0 keeps fractions of a second: a delay of 250 ms would give 0.25, where
      // whole-number division would give 0 and no pause.
      co_await RealSeconds(UserIdWaitDelayMs / 1000.0);
      userId = PelmoraPlayer::GetUserId();
    }
    Complete(done, userId);
  }

  static Routine Login(QString userId, QString displayName, QStringList blockedUsers,
                       KitCallback<bool> done) {
    VoiceKit* kit = Kit();
    if (!kit) {
      logger().LogWarning("Can't login, instance null");
      co_return Complete(done, false);
    }
    // An existing login counts as success, and the arguments are not used or remembered.
    if (kit->IsLoggedIn()) {
      logger().LogWarning("Can't login, User already logged in");
      co_return Complete(done, true);
    }
    // The id becomes part of the name that other clients see, so the login waits for a real one
    // and gives up rather than send the placeholder.
    if (!IsValidUserId(userId)) userId = (co_await VivoxManager::WaitForValidUserId(userId)).value;
    if (!IsValidUserId(userId)) {
      logger().LogError(
          "Can't login, FirebaseUser never became available - would have baked an unresolvable "
          "placeholder identity into DisplayName for the whole Vivox session, since it's "
          "broadcast as-is to every other client.");
      co_return Complete(done, false);
    }
    // Stored before the kit answers, so Relogin has these details even when this login fails.
    _lastLoginUserId = userId;
    _lastLoginDisplayName = displayName;
    _lastLoginBlockedUsers = blockedUsers;
    Complete(done, (co_await LogInKit(userId, displayName, blockedUsers)).value);
  }

  // The kit's logout, then its login, then the stored microphone choice; whether it is in.
  static Pending<bool> LogInKit(QString userId, QString displayName, QStringList blockedUsers) {
    return Run<bool>([=](KitCallback<bool> done) {
      return LogInKitSteps(userId, displayName, blockedUsers, done);
    });
  }
  static Routine LogInKitSteps(QString userId, QString displayName, QStringList blockedUsers,
                               KitCallback<bool> done) {
    VoiceKit* kit = Kit();
    if (!kit) co_return Complete(done, false);
    const Pending<> out;
    kit->Logout(out.Receiver());
    // The logout's result is not read: a failed logout doesn't keep the login from being tried.
    co_await out;
    const Pending<> in;
    // The user id travels inside the display name, from which the Extract methods take it out
    // again on the receiving side.
    kit->Login({userId, EncodeVoiceDisplayName(userId, displayName), blockedUsers}, in.Receiver());
    const KitResult<> result = co_await in;
    if (!result.Completed()) logger().LogException(Fault(result.error));
    // Applied after every attempt, so the microphone follows the stored choice and not whatever
    // state the kit has after a login.
    ApplyStoredMicChoice();
    // The kit's own state decides, not the reply: a fault is only logged, and the answer is true
    // if the kit is logged in all the same.
    Complete(done, kit->IsLoggedIn());
  }

  static Routine Relogin(KitCallback<> done) {
    if (_lastLoginUserId.isEmpty()) {
      logger().LogWarning("Can't relogin, no prior successful Login() to rebuild from");
      co_return done({});
    }
    // Keeps the logout and login inside LogInKit from reaching the game as separate changes. Once
    // the events are registered again, one Instance_LoginChanged reports where things ended up.
    UnregisterVivoxEvents();
    const bool in =
        (co_await LogInKit(_lastLoginUserId, _lastLoginDisplayName, _lastLoginBlockedUsers)).value;
    // Checked again because the routine was suspended and the kit may no longer be available.
    if (!Kit()) co_return done(KitResult<>::Fault("no voice kit"));
    RegisterVivoxEvents();
    Instance_LoginChanged();
    const KitResult<> cleared = co_await SetActiveVoiceChannel({});
    if (!in) logger().LogException(Fault("the relogin did not log in"));
    // The result is that of the channel reset. A login that failed is only logged, so a caller who
    // needs to know has to ask IsLoggedIn().
    done(cleared);
  }

  static Routine RecoverLogin(KitCallback<bool> done) {
    const Pending<QString> reply;
    // Both callbacks complete the same reply, a failed request with an empty text. One await thus
    // covers both outcomes, and the empty text below means failure.
    PelmoraCloudMethods::GetVivoxToken(
        {AppOwner(), [receiver = reply.Receiver()](
                         const QString& text) { receiver(KitResult<QString>{text}); }},
        {AppOwner(), [receiver = reply.Receiver()](const QString&) {
           receiver(KitResult<QString>{QString()});
         }});
    const QString text = (co_await reply).value;
    bool result = false;
    if (text.isEmpty()) {
      logger().LogError("Can't recover Vivox login, token request failed");
    } else if (const std::optional<VoiceAccessToken> token = VoiceAccessToken::FromJson(text)) {
      const KitResult<bool> started = co_await VivoxManager::StartSession(token);
      if (started.Completed()) {
        result = started.value;
      } else {
        logger().LogException(Fault(started.error));
      }
    } else {
      logger().LogException(Fault("the voice token is not a token pair"));
    }
    // Cleared before the answer goes out, so a caller who reacts to it with EnsureLoggedIn()
    // starts a new recovery and doesn't get the finished one.
    _recoverLoginTask.reset();
    Complete(done, result);
  }

  static Routine JoinChannel(QString name, ChannelType type, int history, bool large,
                             KitCallback<VoiceMessages> done) {
    VoiceKit* kit = Kit();
    // Without a kit the join completes with an empty list, which looks the same as a channel
    // without history.
    if (!kit) co_return Complete(done, VoiceMessages());
    const Pending<> joined;
    kit->JoinChannel(name,
                     type == ChannelType::Voice ? VoiceKit::Capability::TextAndAudio
                                                : VoiceKit::Capability::TextOnly,
                     large, joined.Receiver());
    KitResult<> result = co_await joined;
    VoiceMessages messages;
    // History is fetched only after a successful join and only when at least one message is
    // wanted; a length of 0 skips it.
    if (result.Completed() && history >= 1) {
      const Pending<VoiceMessages> fetched;
      kit->FetchChannelHistory(name, history, fetched.Receiver());
      const KitResult<VoiceMessages> got = co_await fetched;
      // The outcome of the fetch replaces that of the join, so a fault in fetching the history is
      // reported as a failed join.
      result = got.With();
      messages = got.value;
    }
    if (!result.Completed()) {
      logger().LogError(QString("Failed to join channle => %1, of type %2")
                            .arg(name, type == ChannelType::Voice ? "Voice" : "Text"));
      logger().LogException(Fault(result.error));
      co_return done(KitResult<VoiceMessages>::Fault(result.error));
    }
    Complete(done, messages);
  }
};

Pending<bool> VivoxManager::StartSession(std::optional<VoiceAccessToken> token) {
  return Run<bool>([=](KitCallback<bool> done) { return Steps::StartSession(token, done); });
}

Pending<> VivoxManager::Initialize(std::optional<VoiceAccessToken> token) {
  return Run<std::monostate>([=](KitCallback<> done) { return Steps::Initialize(token, done); });
}

Pending<bool> VivoxManager::Login(QString userId, QString displayName, QStringList blockedUsers) {
  return Run<bool>([=](KitCallback<bool> done) {
    return Steps::Login(userId, displayName, blockedUsers, done);
  });
}

Pending<QString> VivoxManager::WaitForValidUserId(QString userId) {
  return Run<QString>(
      [=](KitCallback<QString> done) { return Steps::WaitForValidUserId(userId, done); });
}

Pending<> VivoxManager::Relogin() {
  return Run<std::monostate>([](KitCallback<> done) { return Steps::Relogin(done); });
}

Pending<bool> VivoxManager::EnsureLoggedIn() {
  // Already logged in: the Pending is completed before it is returned, so the caller need not wait
  // for a recovery.
  if (IsLoggedIn()) {
    Pending<bool> done;
    done.Receiver()(KitResult<bool>{true});
    return done;
  }
  // Every caller during one recovery shares its outcome.
  if (!_recoverLoginTask) _recoverLoginTask = RecoverLogin();
  return *_recoverLoginTask;
}

Pending<bool> VivoxManager::RecoverLogin() {
  return Run<bool>([](KitCallback<bool> done) { return Steps::RecoverLogin(done); });
}

Pending<> VivoxManager::Logout() {
  Pending<> done;
  VoiceKit* kit = Kit();
  // With nobody logged in there is nothing to do, and the Pending completes at once. The details
  // kept for Relogin stay in place.
  if (kit && kit->IsLoggedIn()) {
    kit->Logout(done.Receiver());
  } else {
    done.Receiver()({});
  }
  return done;
}

bool VivoxManager::IsLoggedIn() {
  VoiceKit* kit = Kit();
  return kit && kit->IsLoggedIn();
}

Pending<VoiceMessages> VivoxManager::JoinChannel(QString channelName, ChannelType channelType,
                                                 int fetchHistoryLength, bool isLargeChannel) {
  return Run<VoiceMessages>([=](KitCallback<VoiceMessages> done) {
    return Steps::JoinChannel(channelName, channelType, fetchHistoryLength, isLargeChannel, done);
  });
}

Pending<> VivoxManager::LeaveChannel(QString channelName) {
  Pending<> left;
  VoiceKit* kit = Kit();
  if (!kit) {
    left.Receiver()({});
    return left;
  }
  kit->LeaveChannel(channelName,
                    {AppOwner(), [receiver = left.Receiver()](const KitResult<>& result) {
                       // The fault is logged here and also passed on, so the caller still sees it.
                       if (!result.Completed()) logger().LogException(Fault(result.error));
                       receiver(result);
                     }});
  return left;
}

void VivoxManager::LeaveAllChannels() {
  VoiceKit* kit = Kit();
  if (!kit) return;
  kit->LeaveAllChannels({AppOwner(), [](const KitResult<>& result) {
                           if (!result.Completed()) logger().LogException(Fault(result.error));
                           // Runs after a failed leave too, so the transmitting channel is reset
                           // in either case.
                           SetActiveVoiceChannel({});
                         }});
}

Pending<> VivoxManager::SetActiveVoiceChannel(QString channelName) {
  Pending<> set;
  VoiceKit* kit = Kit();
  // Without a login the call completes as a success and changes nothing, so a completed result
  // doesn't prove that the channel was set.
  if (!kit || !kit->IsLoggedIn()) {
    set.Receiver()({});
    return set;
  }
  kit->SetTransmittingChannel(channelName,
                              {AppOwner(), [receiver = set.Receiver()](const KitResult<>& result) {
                                 if (!result.Completed()) {
                                   logger().LogException(Fault(result.error));
                                 }
                                 receiver(result);
                               }});
  return set;
}

bool VivoxManager::TryGetParticipants(const QString& channelName, VoiceParticipants& participants) {
  // Cleared first, so that a false answer never leaves the caller with the participants of an
  // earlier channel.
  participants.clear();
  VoiceKit* kit = Kit();
  if (!kit || !kit->ActiveChannels().contains(channelName)) return false;
  participants = kit->ActiveChannels().value(channelName);
  return true;
}

bool VivoxManager::IsChannelJoined(const QString& channelName) {
  VoiceKit* kit = Kit();
  return kit && kit->ActiveChannels().contains(channelName);
}

bool VivoxManager::IsLocalMuted() {
  VoiceKit* kit = Kit();
  // Counts as muted whenever the state can't be read, here without a kit and below when the kit
  // throws.
  if (!kit) return true;
  try {
    return kit->InputMuted();
  } catch (const std::exception& error) {
    logger().LogException(error);
    return true;
  }
}

void VivoxManager::ToggleLocalMute(bool mute) {
  VoiceKit* kit = Kit();
  if (!kit) return;
  try {
    kit->SetInputMuted(mute);
    // Stores the opposite of the argument: mute true writes 0, false writes 1. It comes after the
    // kit call, so a throw leaves the stored choice untouched; without a kit nothing is stored
    // either.
    StoredSettings::SetInt(MIC_ENABLED, mute ? 0 : 1);
  } catch (const std::exception& error) {
    logger().LogException(error);
  }
}

void VivoxManager::ApplyStoredMicChoice() {
  // With no stored choice the default 0 mutes the microphone, and ToggleLocalMute then writes that
  // 0 back as the choice.
  ToggleLocalMute(StoredSettings::GetInt(MIC_ENABLED, 0) == 0);
}

std::pair<QString, QStringList> VivoxManager::GetInputDevices() {
  VoiceKit* kit = Kit();
  // No kit gives an empty device name and an empty list.
  if (!kit) return {};
  return {kit->ActiveInputDevice(), kit->InputDevices()};
}

std::pair<QString, QStringList> VivoxManager::GetOutputDevices() {
  VoiceKit* kit = Kit();
  if (!kit) return {};
  return {kit->ActiveOutputDevice(), kit->OutputDevices()};
}

Pending<> VivoxManager::RefreshInputDevice() {
  Pending<> done;
  VoiceKit* kit = Kit();
  if (!kit) {
    done.Receiver()({});
    return done;
  }
  // Selects the device that is already active, to make the kit take it up anew. A fault is logged
  // and not passed on: the Pending completes as a success either way.
  kit->SetActiveInputDevice(kit->ActiveInputDevice(),
                            {AppOwner(), [receiver = done.Receiver()](const KitResult<>& result) {
                               if (!result.Completed()) logger().LogException(Fault(result.error));
                               receiver({});
                             }});
  return done;
}

void VivoxManager::RefreshBlockedUsers() {
  // Without a login nothing is sent; the next StartSession reads the list afresh for its login.
  if (VoiceKit* kit = Kit(); kit && kit->IsLoggedIn()) kit->SetBlockedUsers(BlockedUsersOfPlayer());
}

QString VivoxManager::EncodeVoiceDisplayName(const QString& firebaseUserId,
                                             const QString& displayName) {
  // The Extract methods cut at the first delimiter, so the id must not contain one while the name
  // may. With "_" as an example delimiter, "u7" and "A_B" give "u7_A_B", which splits back into
  // the same two.
  return firebaseUserId + VoiceDisplayNameDelimiter + displayName;
}

QString VivoxManager::ExtractFirebaseIdFromVoiceDisplayName(const QString& text) {
  const qsizetype bar = text.indexOf(VoiceDisplayNameDelimiter);
  // A text without a delimiter comes back whole, from this method and from the one for the name.
  return bar < 0 ? text : text.left(bar);
}

QString VivoxManager::ExtractDisplayNameFromVoiceDisplayName(const QString& text) {
  const qsizetype bar = text.indexOf(VoiceDisplayNameDelimiter);
  // Skipping one position assumes a delimiter of a single character.
  return bar < 0 ? text : text.mid(bar + 1);
}

void VivoxManager::Instance_LoginChanged() {
  if (!Kit()) return;
  // The state is read when the action runs, not when it is posted. After two quick changes, both
  // notifications may therefore report the final state.
  OnMainThread(logger(), [] { OnLoginStateChanged.Raise(IsLoggedIn()); });
}

void VivoxManager::RegisterVivoxEvents() {
  VoiceKit* kit = Kit();
  if (!kit) return;
  // Makes a repeated call harmless: without it every event would reach the game twice after a
  // second session start.
  UnregisterVivoxEvents();
  // The kit owns its own subscriptions, and UnregisterVivoxEvents removes them by that same owner.
  // Another owner here would leave them in place.
  QObject* owner = kit;
  // Events that arrive while nobody is logged in are dropped. The login changes and the failed
  // recovery don't use this check, since they matter precisely when the login is gone.
  const auto loggedIn = [] { return IsLoggedIn(); };
  kit->LoggedIn.Subscribe(owner, [] { Instance_LoginChanged(); });
  kit->LoggedOut.Subscribe(owner, [] { Instance_LoginChanged(); });
  kit->ChannelJoined.Subscribe(owner, [loggedIn](const QString& name) {
    if (!loggedIn()) return;
    OnMainThread(logger(), [name] {
      // The participants are read when the action runs. If the channel is gone by then, listeners
      // still hear of the join, with an empty list.
      VoiceParticipants participants;
      TryGetParticipants(name, participants);
      OnChannelJoined.Raise(name, participants);
    });
  });
  kit->ChannelLeft.Subscribe(owner, [loggedIn](const QString& name) {
    if (!loggedIn()) return;
    OnMainThread(logger(), [name] { OnChannelLeft.Raise(name, {}); });
  });
  kit->ParticipantAdded.Subscribe(owner, [loggedIn](const VoiceParticipantPtr& participant) {
    if (!loggedIn()) return;
    OnMainThread(logger(), [participant] {
      OnParticipantAdded.Raise(participant->ChannelName(), participant);
    });
  });
  kit->ParticipantRemoved.Subscribe(owner, [loggedIn](const VoiceParticipantPtr& participant) {
    // Without listeners nothing is posted at all.
    if (!loggedIn() || !OnParticipantRemoved.HasListeners()) return;
    OnMainThread(logger(), [participant] {
      // Needed here because the catch in OnMainThread no longer applies once the action runs.
      try {
        OnParticipantRemoved.Raise(participant->ChannelName(), participant);
      } catch (const std::exception& error) {
        logger().LogException(error);
      }
    });
  });
  // Who speaks, and who muted themselves, as it changes.
  kit->ParticipantUpdated.Subscribe(owner, [loggedIn](const VoiceParticipantPtr& participant) {
    if (!loggedIn()) return;
    // Raised directly inside the kit's event, whereas the other notifications go through the main
    // queue and arrive in a later frame.
    OnParticipantUpdated.Raise(participant->ChannelName(), participant);
  });
  kit->ChannelMessage.Subscribe(owner, [loggedIn](const VoiceMessage& message) {
    if (!loggedIn()) return;
    OnMainThread(logger(),
                 [message] { OnChannelMessageReceieved.Raise(message.channel, message); });
  });
  kit->DirectMessage.Subscribe(owner, [loggedIn](const VoiceMessage& message) {
    if (!loggedIn()) return;
    OnMainThread(logger(), [message] {
      OnDirectMessageRecieved.Raise(message.senderUid, message);
      // Marked read only after the listeners have had the message. The kit is fetched again, as it
      // may have become unavailable since the action was posted.
      if (VoiceKit* kit = Kit()) kit->MarkRead(message, QDateTime::currentMSecsSinceEpoch());
    });
  });
  kit->InputDevicesChanged.Subscribe(owner, [loggedIn] {
    if (!loggedIn()) return;
    OnMainThread(logger(), [] {
      // Reads the devices when the action runs, so listeners get the list as it is then.
      const auto [active, available] = GetInputDevices();
      OnInputDevicesChanged.Raise(active, available);
    });
  });
  kit->OutputDevicesChanged.Subscribe(owner, [loggedIn] {
    if (!loggedIn()) return;
    OnMainThread(logger(), [] {
      const auto [active, available] = GetOutputDevices();
      OnOutputDevicesChanged.Raise(active, available);
    });
  });
  kit->ConnectionFailedToRecover.Subscribe(owner, [] {
    logger().LogWarning("Vivox connection failed to recover on its own");
    OnMainThread(logger(), [] { OnConnectionFailedToRecover.Raise(); });
  });
}

void VivoxManager::UnregisterVivoxEvents() {
  // Asks for the instance directly and not through Kit(), so the handlers can be removed whatever
  // _kitInitialized says.
  VoiceKit* kit = VoiceKit::Instance();
  if (!kit) return;
  // These five events carry no arguments and share a type, so one loop can hold them; the rest
  // differ and are listed one by one. An event added to RegisterVivoxEvents has to be added here
  // as well, or its handler would pile up with each registration.
  for (auto* event : {&kit->LoggedIn, &kit->LoggedOut, &kit->InputDevicesChanged,
                      &kit->OutputDevicesChanged, &kit->ConnectionFailedToRecover}) {
    event->Unsubscribe(kit);
  }
  kit->ChannelJoined.Unsubscribe(kit);
  kit->ChannelLeft.Unsubscribe(kit);
  kit->ParticipantAdded.Unsubscribe(kit);
  kit->ParticipantRemoved.Unsubscribe(kit);
  kit->ParticipantUpdated.Unsubscribe(kit);
  kit->ChannelMessage.Unsubscribe(kit);
  kit->DirectMessage.Unsubscribe(kit);
}

}  // namespace Pelmora::Voice
