#pragma once

#include <QVariantMap>

#include "engine/component.h"
#include "engine/record.h"

struct ProfileStats;
struct UserMiniProfile;

class HelpshiftManager;

// Hears the support kit's events: of them, only the count of unread answers matters.
class HelpshiftEventListener {
 public:
  explicit HelpshiftEventListener(HelpshiftManager& manager) : manager_(manager) {}

  void HandleHelpshiftEvent(const QString& event, const QVariantMap& data);
  // A refused login is logged where it is answered; nothing more is done.
  void AuthenticationFailedForUser(const QString& reason);

 private:
  HelpshiftManager& manager_;
};

// The game's side of the support kit: installs it, logs the signed-in player in, keeps its
// language in step with the game's, tags every request with the player's id and spending, and
// turns unread answers into the side menu's contact mark and one in-app notification.
class HelpshiftManager : public Component {
  Q_OBJECT

 public:
  // Where the kit is installed: content/data/support.json.
  struct Settings {
    QString PlatformId;
    QString Domain;
    RECORD(Settings, PlatformId, Domain)
  };

  HelpshiftManager();
  ~HelpshiftManager() override;

  // The last manager created.
  static HelpshiftManager* Instance() { return instance_; }

  void GetUnreadMessageCount();
  void SetSdkLanguage();
  void ShowHelpshiftFAQs();
  void ShowHelpshiftConversation();
  void ShowNotification();
  void OnPushRecieved(const QString& title, const QString& body,
                      const std::map<QString, QString>& data);

  bool IsInitialized() const { return isInitialized_; }
  // Whether the next unread answer may add a notification.
  bool ShouldAddNotitication() const { return shouldAddNotitication_; }

  // The spending tags and the details that go with a help-centre or conversation screen.
  static QStringList SpendingTags(int totalPurchaseValue, bool boughtAnOffer);
  static QVariantMap ScreenConfiguration(const UserMiniProfile* profile, const ProfileStats& stats);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class HelpshiftEventListener;

  void Login();

  static inline HelpshiftManager* instance_ = nullptr;
  bool isInitialized_ = false;
  bool shouldAddNotitication_ = true;
  std::unique_ptr<HelpshiftEventListener> listener_;
  int languageSubscription_ = 0;
  int pushSubscription_ = 0;
};
