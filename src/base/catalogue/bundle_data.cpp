/*
 * Gives a bundle its title by its period, with the Arabic text passed through `FixRtlLetters`.
 */
#include "base/catalogue/bundle_data.h"

#include "framework/text/string_extension.h"

QStringList BundleData::TitleOf(BundleDuration duration, const QStringList& fallback) {
  switch (duration) {
    case BundleDuration::Daily:
      return {"DAILY BUNDLE", FixRtlLetters("الحزمة اليومية")};
    case BundleDuration::Weekly:
      return {"WEEKLY BUNDLE", FixRtlLetters("الحزمة الأسبوعية")};
    case BundleDuration::Monthly:
      return {"MONTHLY BUNDLE", FixRtlLetters("الحزمة الشهرية")};
  }
  // Reached only by a value outside the three named ones.
  return fallback;
}
