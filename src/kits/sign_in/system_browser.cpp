#include "kits/sign_in/system_browser.h"

#include "engine/http.h"
#include "kits/sign_in/local_identity.h"

namespace {

void SignInAs(QUrl page, const QString& email) {
  page.setQuery(page.query(QUrl::FullyEncoded) + "&login_hint=" + QUrl::toPercentEncoding(email));
  Http::Send({.url = page, .follow_redirects = false},
             {AppOwner(), [](const HttpReply& reply) {
                if (reply.redirect.isValid())
                  SystemBrowser::DeepLinkActivated.Raise(reply.redirect);
              }});
}

}  // namespace

void SystemBrowser::OpenSignInPage(const QUrl& page) {
  LocalIdentity("publisher").Ask({AppOwner(), [page](const std::optional<ProviderUser>& user) {
                                    if (user) SignInAs(page, user->email);
                                  }});
}
