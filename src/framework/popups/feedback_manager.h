#pragma once

#include <QColor>

#include "engine/screen.h"
#include "framework/panels/app_service.h"

class CounterText;
class InputField;

struct Feedback {
  enum FeedbackType {
    Success = 0,
    Fail = 1,
    Warning = 2,
    Profile = 3,
    RequestSent = 4,
    Thread = 5
  };
};

enum class Haptic { Success, Failure, Medium, Light };

// A message that drops in at the top of the screen. A new text takes over with its full time.
class FeedbackToast : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The feedback manager adds it")
  VIEW_STATE(QString, text)
  VIEW_STATE(QString, icon)
  VIEW_STATE(bool, up)
  // 0 above the screen, 1 in place.
  VIEW_STATE(double, slide)

 public:
  void Show(const QString& picture, const QString& message, std::optional<Haptic> haptic);

 private:
  Routine Visit(std::optional<Haptic> haptic);
};

// Short feedback that blocks nothing: toasts, the flash of a refused input, running numbers.
class FeedbackManager : public Screen, public AppService<FeedbackManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(FeedbackToast, successPopUp)
  VIEW_PART(FeedbackToast, faliurePopUp)
  VIEW_STATE(bool, faliureOnTop)
  // Empty while none shows.
  VIEW_STATE(QString, simpleInfoMessage)

 public:
  static constexpr QColor OnlineColor{41, 217, 54};
  static constexpr QColor OfflineColor{160, 160, 160};
  static constexpr QColor InRoomColor{255, 163, 0};
  static constexpr auto DefaultProfileAvatar = "avatars/default";
  static constexpr auto DefaultGuilfAvatar = "emblems/default";
  static constexpr auto GiftSprite = "icons/gift";

  FeedbackManager();

  void ShowSuccess(Feedback::FeedbackType feedbackType, const QString& text, bool vibrate = true);
  void ShowFaliure(Feedback::FeedbackType feedbackType, const QString& text, bool vibrate = true);
  void ShowSimpleInfoMessage(const QString& text);

  static void InputFieldWarning(InputField* inputField);

  // Shows `newValue` abbreviated ("12.5k"), at once or by counting from `oldValue`.
  static void UpdateNumbers(qint64 oldValue, qint64 newValue, CounterText* textBox, bool instant);
  // Counts the plain number on the label up, or down, by `CoinsToAdd`.
  static void UpdateCoins(qint64 CoinsToAdd, CounterText* textBox);

  // Unless the player has switched vibration off.
  static void PlayHaptic(Haptic haptic);
  static bool HapticsEnabled();
  static void SetHapticsEnabled(bool on);
  // What a phone would let the player feel.
  static inline Event<Haptic> HapticPlayed;

 private:
  Routine Flash(Weak<InputField> field);
  static void Count(CounterText* label, qint64 from, qint64 to, QString (*print)(qint64));

  RoutineHandle info_;
  RoutineHandle warning_;
  Weak<InputField> warned_;
};
