/*
 * Numbers each builder's popup and hands its request to the shared `GenericPopUpUi`.
 */
#include "framework/popups/pop_up_window.h"

#include "framework/popups/generic_pop_up_ui.h"

PopUpHandle::PopUpHandle(PopUpRequest::Content content, const QString& title) {
  static int last_id = 0;
  // Starts at 1, so 0 stays the mark of a request without a builder.
  request_.id = ++last_id;
  request_.content = content;
  request_.Title = title;
}

void PopUpHandle::Present() const { GenericPopUpUi::Instance()->Show(request_); }

void PopUpHandle::Hide(VoidCallback next) const {
  GenericPopUpUi::Instance()->Hide(request_.id, std::move(next));
}

bool PopUpHandle::IsShowing() const { return GenericPopUpUi::Instance()->IsShowing(request_.id); }
