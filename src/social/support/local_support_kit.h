#pragma once

#include "kits/support/support_kit.h"

// The support kit of the desktop build: the help centre and the conversation are pages of the
// game, and the count of unread answers comes from the game's server.
class LocalSupportKit : public SupportKit {
 public:
  void Install(const QString& platformId, const QString& domain,
               const QVariantMap& configuration) override;
  bool Login(const QVariantMap& user) override;
  void RegisterPushToken(const QString& token) override { pushToken_ = token; }
  void SetLanguage(const QString& language) override { language_ = language; }
  QString Language() const override { return language_; }
  void RequestUnreadMessageCount(bool fromServer) override;
  void ShowFAQs(const QVariantMap& configuration) override;
  void ShowConversation(const QVariantMap& configuration) override;

  // What the game handed over last, for tests and the pilot.
  QVariantMap lastConfiguration;
  QVariantMap user;

 private:
  QString language_ = "en";
  QString pushToken_;
  qint64 lastCount_ = 0;
};
