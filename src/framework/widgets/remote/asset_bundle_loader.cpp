/*
 * Brings a bundle of pictures into memory by its hash and keeps it there until it is unloaded.
 * Load checks the source and marks the hash as under way in loadedbundles, then Fetch looks for
 * the file in the disk cache and, failing that, on the web. Bytes from either place go through
 * Unpack, so a cached file is checked as strictly as a downloaded one.
 */
#include "framework/widgets/remote/asset_bundle_loader.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <map>

#include "engine/http.h"
#include "engine/json.h"
#include "framework/library/storage_cache.h"
#include "framework/widgets/remote/picture_decoder.h"

namespace {

// Half of the 64 digits that SHA-256 gives. IsHash spells out the same length in its pattern, so
// the two have to change together.
constexpr int kHashDigits = 32;

// By hash. An entry is empty while its bundle is on the way.
QHash<QString, AssetBundle> loadedbundles;

struct BundleFile {
  std::map<QString, QString> pictures;
  RECORD(BundleFile, pictures)
};

// The app acts as an Android phone.
const AssetBundlePlatformData& GetPlatformData(const AssetBundleData& data) { return data.android; }

// The hash names a cache file, so nothing else may pass for one.
bool IsHash(const QString& text) {
  static const QRegularExpression digits(R"(\A[0-9a-f]{32}\z)");
  return digits.match(text).hasMatch();
}

// All or nothing: a single picture that does not decode refuses the whole bundle. The hash is
// compared first, before the JSON is parsed.
AssetBundle Unpack(const QByteArray& file, const QString& hash) {
  if (AssetBundleLoader::HashOf(file) != hash) return nullptr;
  const std::optional<BundleFile> contents = FromJsonText<BundleFile>(file);
  if (!contents || contents->pictures.empty()) return nullptr;
  QHash<QString, QImage> pictures;
  for (const auto& [name, base64] : contents->pictures) {
    pictures[name] = DecodePicture(QByteArray::fromBase64(base64.toLatin1()));
    if (pictures[name].isNull()) return nullptr;
  }
  return std::make_shared<QHash<QString, QImage>>(std::move(pictures));
}

// Answers with no bundle on any failure.
void Fetch(const QString& url, const QString& hash, const std::function<void(AssetBundle)>& done) {
  const QString key = "bundles/" + hash;
  if (StorageCache::Exists(key)) {
    const QByteArray file = StorageCache::GetBytesFromLocation(key).value_or(QByteArray());
    // A damaged cache file gives no bundle and falls through to the download, which then writes
    // over it under the same key.
    if (const AssetBundle cached = Unpack(file, hash)) return done(cached);
  }
  const auto onReply = [=](const HttpReply& reply) {
    const AssetBundle bundle = reply.Succeeded() ? Unpack(reply.body, hash) : nullptr;
    if (bundle) StorageCache::WriteBytesToFile(reply.body, key);
    done(bundle);
  };
  Http::Send({.url = QUrl(url)}, {AppOwner(), onReply});
}

}  // namespace

void AssetBundleLoader::Load(const AssetBundleData& assetBundleData, Callback<AssetBundle> onLoaded,
                             VoidCallback onFailed) {
  const AssetBundlePlatformData& source = GetPlatformData(assetBundleData);
  const QString hash = source.hash.toLower();
  if (source.url.isEmpty() || !IsHash(hash)) return onFailed();
  if (loadedbundles.contains(hash)) return onLoaded(loadedbundles.value(hash));

  // This has to come before Fetch, because a cached file calls back before Fetch returns, and the
  // callback replaces or removes this entry.
  loadedbundles.insert(hash, nullptr);
  Fetch(source.url, hash, [=](const AssetBundle& bundle) {
    if (!bundle) {
      // With the empty entry gone, a later Load of this hash tries again instead of being told
      // that it is on the way.
      loadedbundles.remove(hash);
      return onFailed();
    }
    onLoaded(bundle);
    loadedbundles[hash] = bundle;
  });
}

void AssetBundleLoader::UnloadBundle(const AssetBundleData& assetBundleData) {
  const QString hash = GetPlatformData(assetBundleData).hash.toLower();
  // An empty entry stays, since it marks a load that has yet to finish.
  if (loadedbundles.value(hash)) loadedbundles.remove(hash);
}

QString AssetBundleLoader::HashOf(const QByteArray& file) {
  return QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex().left(kHashDigits);
}
