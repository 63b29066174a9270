#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// A form that the social managers post to a cloud function with the player's token. Exactly one
// of the four outcomes is called, on the main thread, also after the caller's scene has gone.
//
//   SocialPost{.url = url, .fields = {{"FriendUid", id}}, .onReply = ..., ...}.Send();
struct SocialPost {
  static constexpr int kTimeoutSeconds = 60;

  QString url;
  // The friend calls name it with a capital letter.
  QString tokenField = "token";
  bool refreshToken = true;
  std::vector<std::pair<QString, QString>> fields;
  std::function<void()> onNoUser;   // Nobody is signed in: nothing was sent.
  std::function<void()> onNoToken;  // Nothing was sent either.
  std::function<void(const QString& body, int status)> onReply;  // A status below 400.
  std::function<void(const QString& error)> onError;  // No reply, or a status of 400 or more.

  static bool IsSignedIn();
  void Send() const;
};
