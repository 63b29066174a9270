#pragma once

#include "account/player/pelmora_player.h"
#include "framework/text/translation.h"
#include "tests/journeys/launch_fixture.h"
#include "tests/journeys/signed_in.h"

// A player at the sign-in scene, and the server's side of their account.
class AccountJourney : public LaunchJourney {
 protected:
  static std::string Node(const QString& child) {
    return (PelmoraPlayer::LocalPlayerDataPath() + child).toStdString();
  }
  Json Own(const QString& child) { return Stored(Node(child).c_str()); }

  void Fill(const QString& field, const QString& text) {
    pilot->WaitAndTap(field);
    pilot->Key(Qt::CTRL | Qt::Key_A);
    text.isEmpty() ? pilot->Key(Qt::Key_Backspace) : pilot->Type(text);
  }

  void AnswerProvider(const QString& name, const QString& email) {
    Fill("ProviderName", name);
    Fill("ProviderEmail", email);
    pilot->WaitAndTap("ProviderConfirm");
  }

  void ExpectToast(const QString& toast, const QString& key) {
    const QString text = Translation::Get(key);
    pilot->Until([&] { return pilot->Sees(toast) && pilot->Text(toast).contains(text); }, key);
    pilot->Gone(toast);
  }

  // Makes a guest named Sami in an earlier run of this installation; returns the path of its node.
  std::string PlayEarlier() {
    {
      PilotProcess earlier(".", {"--server", server.Address().c_str()});
      SignInAsGuest(earlier, "Sami");
    }
    return PlayedNode();
  }
};
