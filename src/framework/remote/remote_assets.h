#pragma once

#include <QString>

#include "engine/record.h"

// A picture in the file storage and the size to show it at.
struct ImageDimensions {
  QString id;
  int width = 0;
  int height = 0;
  RECORD(ImageDimensions, id, width, height)
};

enum class RemoteImageType { URL, FIREBASE_STORAGE };

// Where a remote picture lies: at a plain address, or under a path of the file storage.
struct RemoteImageData {
  QString Url;
  RemoteImageType Type = RemoteImageType::URL;
  RECORD(RemoteImageData, Url, Type)
};

struct AssetBundlePlatformData {
  QString url;
  QString hash;
  RECORD(AssetBundlePlatformData, url, hash)
};

// Downloadable art, one file per platform.
struct AssetBundleData {
  AssetBundlePlatformData ios;
  AssetBundlePlatformData android;
  RECORD(AssetBundleData, ios, android)
};
