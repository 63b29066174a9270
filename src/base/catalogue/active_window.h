#pragma once

#include <QString>
#include <compare>

#include "framework/library/j_date_time.h"

// Orders two versions of two to four dotted numbers. A component that is not written ranks below
// every written one, so "1.2" < "1.2.0". An unreadable version is unordered: every test of the
// result but != is then false.
std::partial_ordering CompareVersions(const QString& a, const QString& b);

// Both ends are inside the window.
bool IsAppVersionWithin(const QString& minVersion, const QString& maxVersion);

// Both ends are outside the window.
bool IsNowBetween(JDateTime start, JDateTime end);
