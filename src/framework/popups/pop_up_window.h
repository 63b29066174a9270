#pragma once

#include "framework/popups/pop_up_request.h"

// A builder is a plain value, and its copies stand for the same popup. So a callback that closes
// the popup later simply captures one.
class PopUpHandle {
 public:
  // Slides this popup away, if it is the one that is up, and runs `next` when that would be done.
  void Hide(VoidCallback next = {}) const;
  bool IsShowing() const;

 protected:
  PopUpHandle(PopUpRequest::Content content, const QString& title);
  // Replaces whatever popup is up.
  void Present() const;

  PopUpRequest request_;
};

// The setters that all builders share. Texts are shown as given: translate them first.
template <class T>
class PopUpWindow : public PopUpHandle {
 public:
  T& SetTitle(const QString& title) { return Set(request_.Title, title); }
  T& SetType(ButtonType type) { return Set(request_.SubmissionType, type); }
  // With false the accept button leaves the popup up, for the caller to `Hide`.
  T& HideOnSubmit(bool hide) { return Set(request_.IsHidableOnSubmit, hide); }
  // Whether a tap on the background closes it.
  T& SetBackBackable(bool backable) { return Set(request_.IsBackBackable, backable); }

  // The callback runs at most once.
  T& OnSubmit(const QString& submitBttnText, VoidCallback callback = {}) {
    request_.SubmitBttnText = submitBttnText;
    return Set(request_.OnSubmitCallback, callback);
  }
  // For the reject button; on a popup with one button, for a tap on the background.
  T& OnCancel(const QString& cancelBttnText, VoidCallback callback = {}) {
    request_.CancelBttnText = cancelBttnText;
    return Set(request_.OnCancelCallback, callback);
  }
  // Runs once however the popup goes, also when another replaces it.
  T& OnClosed(VoidCallback callback) { return Set(request_.OnClosedCallback, callback); }
  // Keeps the popup queue's turn while it is up, and gives it back however it goes.
  T& HoldTurn(Hold turn) { return Set(request_.Turn, turn); }

  void Show() const { Present(); }

 protected:
  using PopUpHandle::PopUpHandle;

  template <class Field>
  T& Set(Field& field, const Field& value) {
    field = value;
    return static_cast<T&>(*this);
  }
};

class TextMessagePopUp : public PopUpWindow<TextMessagePopUp> {
 public:
  explicit TextMessagePopUp(const QString& title = {})
      : PopUpWindow(PopUpRequest::Content::Message, title) {}

  TextMessagePopUp& SetMessage(const QString& msg) { return Set(request_.Message, msg); }
  // With false an Arabic message keeps to one line. English always wraps.
  TextMessagePopUp& SetMessageTextWrap(bool msgWrap) {
    return Set(request_.MessageTextWrap, msgWrap);
  }
  // Escape whatever a player or a server wrote before it joins markup.
  TextMessagePopUp& SetMarkupMessage(const QString& markup) {
    request_.markup = true;
    return SetMessage(markup);
  }
};

class IconTextMessagePopUp : public PopUpWindow<IconTextMessagePopUp> {
 public:
  explicit IconTextMessagePopUp(const QString& title = {})
      : PopUpWindow(PopUpRequest::Content::IconMessage, title) {}

  IconTextMessagePopUp& SetMessage(const QString& msg) { return Set(request_.Message, msg); }
  IconTextMessagePopUp& SetMarkupMessage(const QString& markup) {
    request_.markup = true;
    return SetMessage(markup);
  }
  // A picture's name. Without one, the icon shown last stays.
  IconTextMessagePopUp& SetIcon(const QString& icon) { return Set(request_.Icon, icon); }
};

// Asks for a text, always with two buttons. It checks nothing: every accept tap hands the text
// over.
template <class T>
class TextInputPopUp : public PopUpWindow<T> {
 public:
  T& SetPlaceholderText(const QString& text) { return Set(request_.PlaceholderText, text); }
  T& SetInputDefaultValue(const QString& value) { return Set(request_.InputDefaultValue, value); }
  T& SetCharacterLimit(int limit) { return Set(request_.CharacterLimit, limit); }
  T& OnSubmit(const QString& submitBttnText, StringCallback callback) {
    request_.SubmitBttnText = submitBttnText;
    return Set(request_.OnSubmitText, callback);
  }

 protected:
  using PopUpWindow<T>::PopUpWindow;
  using PopUpWindow<T>::Set;
  using PopUpWindow<T>::request_;
};

class SingleLinePopUp : public TextInputPopUp<SingleLinePopUp> {
 public:
  explicit SingleLinePopUp(const QString& title = {})
      : TextInputPopUp(PopUpRequest::Content::SingleLine, title) {}

  SingleLinePopUp& SetMessage(const QString& msg) { return Set(request_.Message, msg); }
  SingleLinePopUp& SetMessageTextWrap(bool msgWrap) {
    return Set(request_.MessageTextWrap, msgWrap);
  }
  SingleLinePopUp& SetMarkupMessage(const QString& markup) {
    request_.markup = true;
    return SetMessage(markup);
  }
  SingleLinePopUp& SetInputContentType(InputField::ContentType contentType) {
    return Set(request_.ContentType, contentType);
  }
};

class MultiLinePopUp : public TextInputPopUp<MultiLinePopUp> {
 public:
  explicit MultiLinePopUp(const QString& title = {})
      : TextInputPopUp(PopUpRequest::Content::MultiLine, title) {}
};

// Asks for a picture, always with two buttons.
class SelectImagePopUp : public PopUpWindow<SelectImagePopUp> {
 public:
  explicit SelectImagePopUp(const QString& title = {})
      : PopUpWindow(PopUpRequest::Content::Image, title) {}

  // Gets a gallery picture and its file name, or a null picture and a built-in avatar's index.
  SelectImagePopUp& OnSubmit(const QString& submitBttnText, LoadTextureCallback callback) {
    request_.SubmitBttnText = submitBttnText;
    return Set(request_.OnSubmitImage, callback);
  }
  void Show(bool isGuild) { Set(request_.isGuild, isGuild).Present(); }
};
