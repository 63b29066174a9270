#pragma once

#include "account/player/pelmora_player.h"

// Stands in Sami, a few weeks into the game, for screens and tests that run without a server.
// Change him through `PelmoraPlayer::Stats()` and `Inventory()`.
inline void UseSamplePlayer() {
  CollectiveProfile profile;
  UserMiniProfile& mini = profile.ProfileData.MiniProfile;
  mini.UserId = "sample-sami";
  mini.PlayerId = "482190375";
  mini.DisplayName = "Sami";
  mini.BioStatus = "Always up for one more round";
  mini.AvatarUrl = "1#000#000";

  ProfileStats& stats = profile.ProfileStats;
  stats.Coins = 12'500;
  stats.Gems = 240;
  stats.VoiceTickets = 3;
  stats.Games = 86;
  stats.Wins = 49;
  stats.Kills = 312;
  stats.Likes = 17;
  stats.Experience = 2'400;
  stats.FinishedCreatingAccount = true;
  // Today's login gift is claimed, so that it opens over no other screen.
  stats.SevenDaysRewardsId = "welcome_week";
  stats.LastSevenDaysRewardClaimedIndex = 3;
  stats.LastSevenDaysRewardClaimedDate = JDateTime::NowTimestamp();
  // And today's daily box.
  stats.LastDailyGift = JDateTime::NowTimestamp();

  PlayerInventory inventory;
  for (const char* id :
       {"Battleground_Normal_0", "Cardback_BoardBrown_0", "Character_Male_0", "Marble_Solid_0",
        "Bubble_Plain_0", "FontColor_Ivory_0", "Frame_Plain_0"}) {
    inventory.AddItem(id, InventoryItem::kPermanent);
  }
  PelmoraPlayer::UseProfile(profile, inventory);
}
