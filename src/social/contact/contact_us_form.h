#pragma once

#include "engine/callback.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// A form that sends a message to the game's operators: a name, an address to answer and the
// message. It speaks its own language, Arabic or English, whatever the game's, and tells the
// sender how the sending ended. Nothing stays in it between openings.
class ContactUsForm : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(InputField, Name)
  VIEW_PART(InputField, Email)
  VIEW_PART(InputField, Message)
  VIEW_STATE(QString, FormTitle)
  VIEW_STATE(QString, NameLabel)
  VIEW_STATE(QString, EmailLabel)
  VIEW_STATE(QString, MessageLabel)
  VIEW_STATE(QString, SendLabel)
  VIEW_STATE(QString, PopUpButtonLabel)
  VIEW_STATE(bool, arabic)
  VIEW_STATE(bool, PopUp)
  VIEW_STATE(QString, PopUpMessage)
  // While the message is on its way.
  VIEW_STATE(bool, sending)

 public:
  enum class Language { Arabic = 0, English = 1 };
  enum class Result { NotFilled, Sent, NotSent, Offline };

  static constexpr int kShortestName = 3;
  static constexpr int kShortestEmail = 4;
  static constexpr int kLongestName = 60;
  static constexpr int kLongestEmail = 254;
  static constexpr int kLongestMessage = 2000;

  static inline Language language = Language::Arabic;
  static inline VoidCallback EnableCallback;
  static inline VoidCallback DisableCallback;
  static inline VoidCallback CloseCallback;

  ContactUsForm();

  // Opens it empty, in `language`.
  void ShowForm();

  static QString ResultText(Result result, Language in);

  Q_INVOKABLE void Send();
  Q_INVOKABLE void CloseMethod();
  Q_INVOKABLE void HidePopUp() { set_PopUp(false); }

 private:
  void OnCreate() override;
  void ApplyLanguage();
  void ShowResult(Result result);
};
