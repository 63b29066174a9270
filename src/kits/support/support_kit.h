#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

// The customer support kit: a help centre of articles and a conversation with the support team,
// with a count of the team's answers that the player has not read. The game installs it, logs the
// player in, and hands it the tags and details that go with each request. Its answers come back
// as named events on the main thread.
class SupportKit {
 public:
  using Listener = std::function<void(const QString& event, const QVariantMap& data)>;

  virtual ~SupportKit() = default;

  // The one kit in use; none until the game sets one.
  static SupportKit* Get() { return instance_; }
  static void Set(SupportKit* kit) { instance_ = kit; }

  virtual void Install(const QString& platformId, const QString& domain,
                       const QVariantMap& configuration) = 0;
  // {"userId", "userName"}; false when the kit refuses them.
  virtual bool Login(const QVariantMap& user) = 0;
  virtual void RegisterPushToken(const QString& token) = 0;
  // "en" or "ar".
  virtual void SetLanguage(const QString& language) = 0;
  virtual QString Language() const = 0;
  // Answers later with the event "receivedUnreadMessageCount" {"count"}; `fromServer` asks the
  // server rather than the last known count.
  virtual void RequestUnreadMessageCount(bool fromServer) = 0;
  // {"tags", "customMetadata", "enableContactUs"}.
  virtual void ShowFAQs(const QVariantMap& configuration) = 0;
  virtual void ShowConversation(const QVariantMap& configuration) = 0;

  void SetListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void Raise(const QString& event, const QVariantMap& data) const {
    if (listener_) listener_(event, data);
  }

 private:
  Listener listener_;
  static inline SupportKit* instance_ = nullptr;
};
