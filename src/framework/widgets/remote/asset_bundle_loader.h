#pragma once

#include <QHash>
#include <QImage>
#include <memory>

#include "engine/callback.h"
#include "framework/remote/remote_assets.h"

// Pictures by name. On the wire a bundle is data only: the JSON {"pictures": {"Splash": "..."}},
// each picture a PNG or JPEG file in Base64.
using AssetBundle = std::shared_ptr<const QHash<QString, QImage>>;

// Loads the art that is published after the app. A bundle's hash is the first 32 hexadecimal digits
// of its file's SHA-256; a file that does not have that hash is refused.
class AssetBundleLoader {
 public:
  // Calls one of the two. While the same hash is still being loaded for someone else, that is
  // `onLoaded`, at once, with no bundle.
  static void Load(const AssetBundleData& assetBundleData, Callback<AssetBundle> onLoaded,
                   VoidCallback onFailed = {});
  // Pictures that were taken from the bundle live on. It has no effect from inside `onLoaded`.
  static void UnloadBundle(const AssetBundleData& assetBundleData);

  static QString HashOf(const QByteArray& file);
};
