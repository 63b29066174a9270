/*
 * Shows one translated info message through the shared FeedbackManager, keeping no state.
 */
#include "menu/coming_soon/coming_soon.h"

#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"

void ComingSoon() {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Coming-Soon"));
}
