#pragma once

#include "framework/panels/hold.h"
#include "framework/widgets/input_field.h"

enum class ButtonType { OneButton = 0, TwoButtons = 1, TwoButtonsRedAccept = 2 };

// All that a builder has been told about its popup.
struct PopUpRequest {
  enum class Content { Message, IconMessage, SingleLine, MultiLine, Image };

  // Shared by the copies of one builder, and by nothing else.
  int id = 0;
  Content content = Content::Message;

  QString Title;
  ButtonType SubmissionType = ButtonType::OneButton;
  VoidCallback OnSubmitCallback;
  QString SubmitBttnText;
  VoidCallback OnCancelCallback;
  QString CancelBttnText;
  VoidCallback OnClosedCallback;
  // Given back once, after `OnClosedCallback`, however the popup goes.
  Hold Turn;
  bool IsHidableOnSubmit = true;
  bool IsBackBackable = true;

  QString Message;
  // In Arabic, whether a long message takes more lines. Without, it shrinks to one.
  bool MessageTextWrap = true;
  bool markup = false;
  QString Icon;

  QString PlaceholderText;
  QString InputDefaultValue;
  InputField::ContentType ContentType = InputField::Standard;
  int CharacterLimit = 0;
  StringCallback OnSubmitText;

  bool isGuild = false;
  LoadTextureCallback OnSubmitImage;
};
