#pragma once

#include <QtGlobal>

// Who gets the churn offer: an account younger than ten days whose churn lies in the middle band.
namespace ChurnOffer {

constexpr qint64 kYoungAccountMs = 864'000'000;
constexpr int kLowestPercentage = 40;
constexpr int kHighestPercentage = 70;

// An account dated in the future is not young, but wrong.
constexpr bool IsYoungAccount(qint64 ageMs) { return ageMs >= 0 && ageMs < kYoungAccountMs; }
constexpr bool InBand(int percentage) {
  return percentage >= kLowestPercentage && percentage <= kHighestPercentage;
}

}  // namespace ChurnOffer
