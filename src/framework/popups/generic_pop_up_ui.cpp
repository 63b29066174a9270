/*
 * Runs the single card on which popup requests are shown, one at a time. Show takes the card over
 * from any popup on it, copies the request into the view state and animates it in. Accept, Reject,
 * TapBackground and Hide can end that claim through Leave, which empties the request and returns
 * its hold. Letting go of the hold opens the back lock, runs OnClosed and ends the queue's turn,
 * so the caller of Leave decides when that happens.
 */
#include "framework/popups/generic_pop_up_ui.h"

#include <QFileInfo>
#include <array>

#include "engine/device.h"
#include "engine/main_queue.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/pop_up_layers.h"
#include "framework/widgets/animation_curves.h"

namespace {

constexpr double kInSeconds = 0.2;
constexpr double kOutSeconds = 0.15;
// By content, for the log.
constexpr std::array kBuilderNames{"TextMessagePopUp", "IconTextMessagePopUp", "SingleLinePopUp",
                                   "MultiLinePopUp", "SelectImagePopUp"};

}  // namespace

GenericPopUpUi::GenericPopUpUi()
    : Screen(Layer::Dialog, false),
      singleLineInput_(new InputField(this)),
      multiLineInput_(new InputField(this)),
      defaultAvatarPicker_(Add<DefaultAvatarPicker>()),
      LoadingPanel(Add<LoadingVeil>()),
      ConflictPanel(Add<SessionConflictPanel>()) {
  singleLineInput_->onSubmit.Subscribe(this, [this](const QString&) { Accept(); });
  // Nearly every run shows a message, the first of them often at a tap; the card's view is made
  // while nothing else is, so that no tap waits for it.
  MakeViewAhead();
}

void GenericPopUpUi::OnCreate() {
  // Back closes a message as a tap beside it does; a frame later, so that the same press finds
  // the lock that the message holds and closes nothing under it.
  Device::BackPressed.Subscribe(this, [this] {
    if (!ClosesAtBack()) return;
    // The count tells whether a popup shown in between has taken the card; this press must not
    // close that one.
    MainQueue::Post(this, [this, shown = times_shown_] {
      if (shown == times_shown_ && ClosesAtBack()) TapBackground();
    });
  });
}

bool GenericPopUpUi::ClosesAtBack() const {
  const bool message = content() == Message || content() == IconMessage;
  return open_ && message && buttons() == OneButton && request_.IsBackBackable &&
         !LoadingPanel->shown() && !ConflictPanel->shown();
}

void GenericPopUpUi::Show(const PopUpRequest& request) {
  // The popup that is replaced goes last, so that the lock never opens in between.
  const Hold replaced = Leave();
  request_ = request;
  open_ = true;
  ++times_shown_;
  // In this order OnClosed finds the popup's lock already open, and the queue moves on only after
  // it has run. The callback and the turn are copied in, as Leave empties the request before the
  // hold goes.
  stay_ = Hold([lock = BackManager::Lock(kBuilderNames.at(static_cast<size_t>(request.content))),
                closed = request.OnClosedCallback, turn = request.Turn] {
    lock.Release();
    closed();
    turn.Release();
  });
  Fill();
  BringToFront();
  set_shown(true);
  InAnimation();
}

void GenericPopUpUi::Fill() {
  set_content(static_cast<Content>(request_.content));
  const bool is_message = content() == Message || content() == IconMessage;
  // Input and image popups take two buttons, whatever type the request asks for.
  set_buttons(is_message ? static_cast<Buttons>(request_.SubmissionType) : TwoButtons);
  set_title(request_.Title);
  // Emptied first: for a moment the new text would be read by the old popup's rule.
  set_message({});
  set_markup(request_.markup);
  set_message(request_.Message);
  set_messageWrap(request_.MessageTextWrap);
  if (!request_.Icon.isEmpty()) set_icon(request_.Icon);
  set_submitText(request_.SubmitBttnText);
  set_cancelText(request_.CancelBttnText);
  // Set before the picker's Show below, which may get a preselection at once and allow accepting
  // through its callback.
  set_canAccept(content() != Image);

  if (content() == SingleLine) FillInput(*singleLineInput());
  if (content() == MultiLine) FillInput(*multiLineInput());
  if (content() == Image) {
    set_loadedTexture({});
    set_useAvatars(true);
    defaultAvatarPicker()->Show(Bind([this] {
                                  set_useAvatars(true);
                                  set_canAccept(true);
                                }),
                                request_.isGuild);
  }
}

void GenericPopUpUi::FillInput(InputField& input) {
  input.set_placeholder(request_.PlaceholderText);
  input.set_characterLimit(request_.CharacterLimit);
  input.set_contentType(request_.ContentType);
  input.set_text(request_.InputDefaultValue);
}

void GenericPopUpUi::Accept() {
  if (!open_ || !canAccept()) return;
  // This copy keeps the lock and OnClosed back until the result has been handed over, even though
  // Hide and Leave below let go of theirs.
  const Hold until_handed_over = stay_;
  const PopUpRequest request = request_;
  // A message that stays up submits once: a second press finds this empty. The text and image
  // callbacks stay.
  request_.OnSubmitCallback = {};
  if (buttons() == OneButton) {
    Hide(request.id, {});
  } else if (request.IsHidableOnSubmit) {
    Leave();
    set_shown(false);
  }
  // Comes after the card is given up, so that a popup shown by the callback isn't hidden again by
  // this one.
  HandOver(request);
}

void GenericPopUpUi::HandOver(const PopUpRequest& request) {
  switch (content()) {
    case Message:
    case IconMessage:
      return request.OnSubmitCallback();
    case SingleLine:
      return request.OnSubmitText(singleLineInput()->text());
    case MultiLine:
      return request.OnSubmitText(multiLineInput()->text());
    case Image:
      if (useAvatars()) {
        // A built-in avatar goes out as its index with no picture: cell 3 gives "3". A gallery
        // picture goes with its file name.
        return request.OnSubmitImage({}, QString::number(defaultAvatarPicker()->marked()));
      }
      return request.OnSubmitImage(loadedTexture(), QString(LoadedTexturePath));
  }
}

void GenericPopUpUi::Reject() {
  if (!open_) return;
  const VoidCallback cancel = request_.OnCancelCallback;
  // The hold outlives the call below, so OnCancel runs before OnClosed.
  const Hold until_cancelled = Leave();
  set_shown(false);
  cancel();
}

void GenericPopUpUi::TapBackground() {
  if (!open_ || !request_.IsBackBackable) return;
  // With two buttons a tap closes without OnCancel; OnClosed still runs.
  const VoidCallback cancel = buttons() == OneButton ? request_.OnCancelCallback : nullptr;
  // Leave runs as the capture is made, so a second tap does nothing, while the lock and OnClosed
  // wait for the animation's end.
  OutAnimation([cancel, stay = Leave()] {
    cancel();
    stay.Release();
  });
}

void GenericPopUpUi::Hide(int id, VoidCallback next) {
  // The popup may be gone already; next still runs, after the same 0.15 seconds as an animated
  // close.
  if (!IsShowing(id)) {
    After(kOutSeconds, [next] { next(); });
    return;
  }
  // Dropped on return, so unless Accept holds a copy, OnClosed runs as the card starts to leave
  // and next when it is gone.
  const Hold until_under_way = Leave();
  OutAnimation([next] { next(); });
}

void GenericPopUpUi::SelectImage() {
  GalleryWanted.Raise(Bind([this, id = request_.id](const QImage& texture, const QString& path) {
    // The gallery may answer late or with no picture; the id keeps a late one off another popup's
    // card.
    if (IsShowing(id) && !texture.isNull()) OnImageLoad(path, texture);
  }));
}

void GenericPopUpUi::OnImageLoad(const QString& imgPath, const QImage& texture) {
  VlDebugLogger().Log("Image Location : " + imgPath);
  LoadedTexturePath = QFileInfo(imgPath).fileName();
  set_loadedTexture(texture);
  set_useAvatars(false);
  set_canAccept(true);
}

Hold GenericPopUpUi::Leave() {
  open_ = false;
  // Its callbacks may have captured holds of their own.
  request_ = {};
  return std::exchange(stay_, {});
}

void GenericPopUpUi::InAnimation() {
  set_slide(0);
  set_dim(0);
  Tween::To(slide_property(), 1, kInSeconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  Tween::To(dim_property(), 1, kInSeconds).Easing([](double time) {
    return 1 - PelmorAnimationCurves::DECCELERATE_EASE(time);
  });
}

void GenericPopUpUi::OutAnimation(std::function<void()> done) {
  Tween::To(dim_property(), 0, kOutSeconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  Tween::To(slide_property(), 0, kOutSeconds)
      .Easing([](double time) { return 1 - PelmorAnimationCurves::DECCELERATE_EASE(time); })
      .OnComplete([this, showing = times_shown_, done = std::move(done)] {
        // Another popup may have come up meanwhile.
        if (times_shown_ == showing) set_shown(false);
        // Outside the check above, since a next step, OnCancel or a held lock waits on it even
        // when another popup has the card.
        done();
      });
}
