#pragma once

#include <QImage>

#include "engine/screen.h"
#include "engine/tween.h"
#include "framework/panels/app_service.h"
#include "framework/panels/hold.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/popups/pop_up_request.h"

class LoadingVeil;
class SessionConflictPanel;

// The one card that every builder's popup is shown on, and the parent of the other modal layers.
// Features reach it through `GenericPopUp`, and come here only for the inputs and the picker.
class GenericPopUpUi : public Screen, public AppService<GenericPopUpUi> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")

 public:
  // As `PopUpRequest::Content` and `ButtonType`, for the view.
  enum Content { Message, IconMessage, SingleLine, MultiLine, Image };
  Q_ENUM(Content)
  enum Buttons { OneButton, TwoButtons, TwoButtonsRedAccept };
  Q_ENUM(Buttons)

  VIEW_STATE(Content, content, Message)
  VIEW_STATE(Buttons, buttons, OneButton)
  VIEW_STATE(QString, title)
  VIEW_STATE(QString, message)
  VIEW_STATE(bool, messageWrap, true)
  VIEW_STATE(bool, markup)
  VIEW_STATE(QString, icon, "icons/info")
  VIEW_STATE(QString, submitText)
  VIEW_STATE(QString, cancelText)
  VIEW_STATE(bool, canAccept, true)
  VIEW_STATE(QImage, loadedTexture)
  VIEW_STATE(bool, useAvatars, true)
  // 0 below the screen, 1 in place.
  VIEW_STATE(double, slide)
  VIEW_STATE(double, dim)
  VIEW_PART(InputField, singleLineInput)
  VIEW_PART(InputField, multiLineInput)
  VIEW_PART(DefaultAvatarPicker, defaultAvatarPicker)

 public:
  GenericPopUpUi();

  void Show(const PopUpRequest& request);
  void Hide(int id, VoidCallback next);
  bool IsShowing(int id) const { return open_ && request_.id == id; }

  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Reject();
  Q_INVOKABLE void TapBackground();
  Q_INVOKABLE void SelectImage();

  // The gallery button. Whoever can open the phone's gallery answers with a picture and its path.
  static inline Event<LoadTextureCallback> GalleryWanted;

 private:
  friend class GenericPopUp;

  void OnCreate() override;
  // A message with one button, which may be waved away, and nothing over it.
  bool ClosesAtBack() const;
  void Fill();
  void FillInput(InputField& input);
  void OnImageLoad(const QString& imgPath, const QImage& texture);
  void HandOver(const PopUpRequest& request);

  // Ends the popup's claim to the card. Its lock and its `OnClosed` last as long as the result.
  Hold Leave();
  void InAnimation();
  void OutAnimation(std::function<void()> done);

  PopUpRequest request_;
  bool open_ = false;
  int times_shown_ = 0;
  Hold stay_;
  Hold churn_lock_;
  // The queue's turn that the reveal on screen ends, if it was shown as one.
  Hold reward_turn_;
  QString LoadedTexturePath;
  LoadingVeil* LoadingPanel;
  SessionConflictPanel* ConflictPanel;
};
