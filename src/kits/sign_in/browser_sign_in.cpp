#include "kits/sign_in/browser_sign_in.h"

#include "engine/main_queue.h"

void BrowserSignIn::SignIn(KitCallback<ProviderUser> done) const {
  using Result = KitResult<ProviderUser>;
  if (const auto kept = identity_.Kept()) return MainQueue::Answer(done, Result{*kept});
  identity_.Ask({AppOwner(), [identity = identity_, done](const std::optional<ProviderUser>& user) {
                   if (user) identity.Keep(*user);
                   done(user ? Result{*user} : Result::Cancel());
                 }});
}

void BrowserSignIn::FetchToken(KitCallback<QString> done) const {
  MainQueue::Answer(done, KitResult<QString>{identity_.Token()});
}
