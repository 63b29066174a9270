#include "kits/sign_in/local_identity.h"

#include <QCryptographicHash>

#include "engine/json.h"
#include "engine/main_queue.h"
#include "kits/sign_in/protected_storage.h"

namespace {

constexpr int kIdDigits = 20;

QString StableId(const QString& provider, const QString& email) {
  const QByteArray identity = (provider + ':' + email.toLower()).toUtf8();
  return QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(kIdDigits);
}

}  // namespace

void LocalIdentity::Ask(Answer done) const {
  const auto answer = [provider = provider_, done](std::optional<ProviderUser> user) {
    if (user) user->id = StableId(provider, user->email);
    MainQueue::Answer(done, user);
  };
  if (!Asked.HasListeners()) return answer({});
  Asked.Raise(provider_, {AppOwner(), answer});
}

void LocalIdentity::Keep(const ProviderUser& user) const {
  ProtectedStorage::Set(Key(), ToJsonText(user));
}

std::optional<ProviderUser> LocalIdentity::Kept() const {
  return FromJsonText<ProviderUser>(ProtectedStorage::Get(Key()));
}

void LocalIdentity::Forget() const { ProtectedStorage::Delete(Key()); }

QString LocalIdentity::Token() const {
  const auto user = Kept();
  if (!user) return {};
  const Json claims = {{"email", user->email.toStdString()}, {"name", user->name.toStdString()}};
  return JsonText(claims).toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                            QByteArray::OmitTrailingEquals);
}
