/*
 * Signs in against the server over HTTP and keeps the sign-in in a file, so that the next run can
 * start signed in. OpenSession replaces the whole session, while ChangeUser alters only the user
 * within it. FetchToken hands out the held token or trades the refresh token for a new one.
 * Refreshes and user changes remember the user_ they began with and are cancelled if a sign-out or
 * another sign-in has replaced it meanwhile.
 */
#include "kits/cloud/desktop/desktop_auth.h"

#include <QFile>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "kits/cloud/desktop/server_calls.h"

namespace {

constexpr auto kKeptFile = "sign_in.json";
constexpr int kUnauthorized = 401;
// A token is given up this long before its end, so that it does not expire on the way.
constexpr int kExpiryMarginSeconds = 60;

}  // namespace

struct DesktopAuth::Session {
  // Neither idToken nor expiresIn is checked, because the kept file, which is read through here
  // too, holds neither.
  static std::optional<Session> Read(const QByteArray& text) {
    const auto session = FromJsonText<Session>(text);
    const bool whole = session && !session->user.uid.isEmpty() && !session->refreshToken.isEmpty();
    return whole ? session : std::nullopt;
  }

  QString idToken;
  QString refreshToken;
  int expiresIn = 0;
  BackendUser user;
  RECORD(Session, idToken, refreshToken, expiresIn, user)
};

DesktopAuth::DesktopAuth() {
  const auto kept = DataFolder::IsOpen() ? ReadFile(DataFolder::Path(kKeptFile)) : std::nullopt;
  if (!kept) return;
  if (const auto session = Session::Read(*kept)) {
    user_ = std::make_shared<BackendUser>(session->user);
    // No id token is kept, so the first FetchToken of the run goes to the server.
    refresh_token_ = session->refreshToken;
  } else {
    // Kept as the damaged settings are, so that the next launch does not meet it again.
    const QString aside = SetDamagedFileAside(DataFolder::Path(kKeptFile));
    qWarning().noquote() << "The kept sign-in was damaged and is set aside as" << aside
                         << "; starting signed out.";
  }
}

void DesktopAuth::SignInAnonymously(KitCallback<> done) {
  OpenSession("auth/guest", Json::object(), done);
}

void DesktopAuth::SignIn(const Credential& credential, KitCallback<> done) {
  OpenSession("auth/sign-in", {{"credential", ToJson(credential)}}, done);
}

void DesktopAuth::CreateAccount(const QString& email, const QString& password, KitCallback<> done) {
  OpenSession("auth/register", {{"email", ToJson(email)}, {"password", ToJson(password)}}, done);
}

void DesktopAuth::SendPasswordReset(const QString& email, KitCallback<> done) {
  const auto answer = [done](const HttpReply& reply) {
    done(reply.Succeeded() ? KitResult<>() : KitResult<>::Fault(FailureText(reply)));
  };
  Http::Send(JsonPost("auth/reset", {{"email", ToJson(email)}}), {this, answer});
}

void DesktopAuth::SignOut() {
  if (!user_) return;
  // Everything is cleared before StateChanged, because a subscriber such as CloudSocket asks at
  // once who is signed in.
  user_.reset();
  refresh_token_.clear();
  id_token_.clear();
  if (DataFolder::IsOpen()) QFile::remove(DataFolder::Path(kKeptFile));
  StateChanged.Raise();
}

void DesktopAuth::FetchToken(bool force_refresh, KitCallback<QString> done) {
  using Result = KitResult<QString>;
  if (!user_) return MainQueue::Answer(done, Result::Fault("Nobody is signed in."));
  if (!force_refresh && HoldsValidToken()) {
    // Answered from the queue, so the user is compared again when the answer runs: a sign-out in
    // between cancels it.
    return MainQueue::Post(this, [this, done, user = user_] {
      done(user == user_ ? Result{id_token_} : Result::Cancel());
    });
  }
  const auto answer = [this, done, user = user_](const HttpReply& reply) {
    done(user == user_ ? TakeRefresh(reply) : Result::Cancel());
  };
  Http::Send(JsonPost("auth/refresh", {{"refreshToken", ToJson(refresh_token_)}}), {this, answer});
}

void DesktopAuth::Link(const Credential& credential, KitCallback<> done) {
  ChangeUser("auth/link", {{"credential", ToJson(credential)}}, done);
}

void DesktopAuth::UpdateDisplayName(const QString& name, KitCallback<> done) {
  ChangeUser("auth/profile", {{"displayName", ToJson(name)}}, done);
}

void DesktopAuth::OpenSession(const QString& path, const Json& body, KitCallback<> done) {
  const auto adopt = [this, done](const HttpReply& reply) {
    // The body decides, not the status: only a whole session replaces the present one, so a failed
    // sign-in leaves the old one as it was.
    const auto session = Session::Read(reply.body);
    if (!session) return done(KitResult<>::Fault(FailureText(reply)));
    user_ = std::make_shared<BackendUser>(session->user);
    refresh_token_ = session->refreshToken;
    HoldToken(*session);
    Keep();
    // Raised only once the new tokens are held, since CloudSocket reacts by fetching a token,
    // which needs the new refresh token.
    StateChanged.Raise();
    done({});
  };
  Http::Send(JsonPost(path, body), {this, adopt});
}

void DesktopAuth::ChangeUser(const QString& path, Json body, KitCallback<> done) {
  // The pointer stands for the session. OpenSession makes a new object even for the same account,
  // whereas a change writes into the present one and so does not cancel a refresh under way.
  const auto adopt = [this, done, user = user_](const HttpReply& reply) {
    if (user != user_) return done(KitResult<>::Cancel());
    // Only the user is taken from this reply, so it need not pass the check for a refresh token in
    // Session::Read.
    const auto answer = FromJsonText<Session>(reply.body);
    if (!answer || answer->user.uid != user->uid) {
      return done(KitResult<>::Fault(FailureText(reply)));
    }
    *user_ = answer->user;
    Keep();
    done({});
  };
  // With nobody signed in, FetchToken faults here and adopt never runs, so it does not meet a null
  // user.
  FetchToken(false, {this, [=, this](const KitResult<QString>& token) mutable {
                       if (!token.Completed()) return done(token.With());
                       body["idToken"] = ToJson(token.value);
                       Http::Send(JsonPost(path, body), {this, adopt});
                     }});
}

KitResult<QString> DesktopAuth::TakeRefresh(const HttpReply& reply) {
  const auto session = Session::Read(reply.body);
  if (!session) {
    // The account is gone. Any other failure may pass, and must not cost a guest the account.
    if (reply.status == kUnauthorized) SignOut();
    return KitResult<QString>::Fault(FailureText(reply));
  }
  // Only the first answer of a run updates the user: a later one may have crossed a change of ours.
  const bool first = id_token_.isEmpty();
  if (first) *user_ = session->user;
  // The file is rewritten only if what it holds may have changed: the user on the first answer, or
  // the refresh token whenever the server has replaced it. The id token is not part of it, so
  // HoldToken can follow.
  const bool rotated =
      std::exchange(refresh_token_, session->refreshToken) != session->refreshToken;
  if (first || rotated) Keep();
  HoldToken(*session);
  return {id_token_};
}

void DesktopAuth::HoldToken(const Session& session) {
  // An expiresIn of 3600 gives 3540 seconds of use; 60 or less counts as expired at once, so the
  // next FetchToken refreshes. The 64-bit type keeps the milliseconds below from overflowing.
  const qint64 seconds = qint64{session.expiresIn} - kExpiryMarginSeconds;
  id_token_ = session.idToken;
  expires_at_real_time_ = Clock::RealTime() + seconds;
  expires_at_unix_ms_ = Clock::UnixMs() + seconds * 1000;
}

bool DesktopAuth::HoldsValidToken() const {
  return !id_token_.isEmpty() && Clock::RealTime() < expires_at_real_time_ &&
         Clock::UnixMs() < expires_at_unix_ms_;
}

// Needs a signed-in user, as user_ is dereferenced. A failed write costs only the next run's
// sign-in, so it is logged and the present session goes on.
void DesktopAuth::Keep() const {
  if (!DataFolder::IsOpen()) return;
  const Json kept = {{"refreshToken", ToJson(refresh_token_)}, {"user", ToJson(*user_)}};
  if (!ReplaceFile(DataFolder::Path(kKeptFile), JsonText(kept).toUtf8(), FileAccess::OwnerOnly)) {
    qCWarning(CloudLog()) << "The sign-in could not be kept for the next run.";
  }
}
