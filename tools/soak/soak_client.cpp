/*
 * Turns each step of a player into text commands for the pilot of one client process. GetReady
 * comes first, then LookForMatch, then pairs of BeginAdvance and EndAdvance, each pair ending with
 * a fresh status that the table getters read.
 */
#include "tools/soak/soak_client.h"

#include "tools/pilot/signed_in.h"

namespace {

// Before the pilot starts to write its log there.
QString Made(const QString& folder) {
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

SoakClient::SoakClient(const QString& folder, const QString& server_address)
    : pilot_({"--data", folder, "--server", server_address}, Made(folder) + "/console.log") {}

void SoakClient::GetReady(MatchMode mode) {
  SignInAsGuest(pilot_, "Sami");
  uid_ = pilot_.Do("room")["uid"];
  pilot_.Do(mode.quick ? "lobby quick" : "lobby competitive");
  if (mode.complex) pilot_.Do("press ComplexToggle");
  pilot_.Play({"advance 1", "press Tier0", "advance 1", "autoplay on"});
}

void SoakClient::LookForMatch() { pilot_.Do("press ContinueButton"); }

void SoakClient::BeginAdvance(double seconds) {
  // After SendToBackground(3) and steps of one second, the count goes 2, 1, 0, and the client
  // returns just before its third second is played.
  if (background_left_ > 0 && (background_left_ -= seconds) <= 0) pilot_.Do("foreground");
  pilot_.Send(QString("advance %1").arg(seconds));
}

void SoakClient::EndAdvance() {
  // The answer to the advance is still due, and has to be taken before another command is sent.
  pilot_.Answer();
  status_ = pilot_.Do("room");
  // Nobody taps a client in the background, so reconnecting and looking for the result wait until
  // it is back.
  if (background_left_ > 0) return;
  if (status_["over"] == true) {
    sees_result_ = Succeeds("wait NewEndScreen 0");
  } else if (status_["roomId"].is_null()) {
    Succeeds("tap ReconnectButton");
  }
}

void SoakClient::SendToBackground(double seconds) {
  pilot_.Do("background");
  background_left_ = seconds;
}

bool SoakClient::Succeeds(const QString& command) {
  try {
    pilot_.Do(command);
    return true;
  } catch (const PilotError&) {
    // A refused command is an ordinary "no", but a process that has ended must not pass for one.
    if (!IsAlive()) throw;
    return false;
  }
}
