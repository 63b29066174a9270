#pragma once

#include "base/catalogue/bundle_data.h"

// Whether the player may buy `bundle` now, and from when again. Answers at once from the cache,
// or later from the database. A read that fails, or that nobody is signed in for, answers
// `onFailed` alone.
void ReadBundleAvailability(const BundleData& bundle, BundleData::BundleAvailableCallback callback,
                            bool useCache, StringCallback onFailed = {});
