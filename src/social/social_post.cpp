/*
 * Sends a form in stages, each of which can end it: the check for a signed-in user, the fetch of
 * the token, then the post. The four outcomes are called unchecked, so each must be set, as an
 * empty std::function throws.
 */
#include "social/social_post.h"

#include "backend/http_requests.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

bool SocialPost::IsSignedIn() { return CloudApp::Instance()->auth->CurrentUser() != nullptr; }

void SocialPost::Send() const {
  if (!IsSignedIn()) return onNoUser();
  // Copied, since the SocialPost is often a temporary that is gone before the token or the reply
  // arrives.
  const auto onToken = [post = *this](const KitResult<QString>& token) {
    if (!token.Completed()) return post.onNoToken();
    HttpPostRequest request(post.url);
    // The token travels in the form only; the request builder never logs form fields.
    request.AddParameter(post.tokenField, token.value);
    for (const auto& [name, value] : post.fields) request.AddParameter(name, value);
    request
        .Then({AppOwner(), [post](const QString& body, int status) { post.onReply(body, status); }})
        .Catch({AppOwner(), [post](const QString& error) { post.onError(error); }})
        .OutliveScene()
        .Send(kTimeoutSeconds);
  };
  CloudApp::Instance()->auth->FetchToken(refreshToken, {AppOwner(), onToken});
}
