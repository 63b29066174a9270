#pragma once

#include "base/catalogue/active_window.h"
#include "framework/remote/remote_assets.h"

// The look and the window of a tier that is open for a limited time.
struct LimitedTierInfo {
  JDateTime TimeStart;
  JDateTime TimeEnd;
  ImageDimensions Logo;
  ImageDimensions TopImage;
  QString BackgroundColor;
  QString GlowColor;
  QString BorderColor;

  bool IsActive() const { return IsNowBetween(TimeStart, TimeEnd); }

  RECORD(LimitedTierInfo, TimeStart, TimeEnd, Logo, TopImage, BackgroundColor, GlowColor,
         BorderColor)
};

// A table of a lobby: its entry fee, its prize and its board theme.
struct Tier {
  enum class Type { Competitive, Limited, QuickMode, Onboarding };

  QString Name;
  QString Id;
  QString ThemeId;
  int Price = 0;  // Below 1 the tier is free.
  int Reward = 0;
  int WinExperience = 0;
  int LoseExperience = 0;
  Type TierType = Type::Competitive;
  ::LimitedTierInfo LimitedTierInfo;
  int UnlockLevel = 0;  // Closed below it while onboarding is on: `LocalPlayer::IsLockedBelow`.

  RECORD(Tier, Name, Id, ThemeId, Price, Reward, WinExperience, LoseExperience, TierType,
         LimitedTierInfo, UnlockLevel)
};
