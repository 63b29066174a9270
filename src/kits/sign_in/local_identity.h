#pragma once

#include <QString>
#include <optional>

#include "engine/callback.h"
#include "engine/record.h"

// Who an identity provider says the player is.
struct ProviderUser {
  QString id;
  QString name;
  QString email;
  RECORD(ProviderUser, id, name, email)
};

// The desktop's stand-in for a provider's own sign-in page: the player is whoever they say they
// are, and the same e-mail address at the same provider is always the same identity.
class LocalIdentity {
 public:
  // Absent when the player backed out.
  using Answer = Callback<const std::optional<ProviderUser>&>;

  // `provider` is "google", "facebook" or "publisher".
  explicit LocalIdentity(QString provider) : provider_(std::move(provider)) {}

  // The provider dialog answers this with a name and an e-mail address; a test may do so instead.
  static inline Event<const QString& /*provider*/, Answer> Asked;

  void Ask(Answer done) const;

  // A sign-in that outlasts the run, until it is forgotten.
  void Keep(const ProviderUser& user) const;
  std::optional<ProviderUser> Kept() const;
  void Forget() const;
  // What the local server takes as proof of the kept identity; empty without one.
  QString Token() const;

 private:
  QString Key() const { return "identity_" + provider_; }

  QString provider_;
};
