#pragma once

#include <QStringList>
#include <vector>

// The animated words of a match, all on one rig. Each list is indexed by the language.
namespace MatchNotices {

inline const QString kRig = "notices/notices";
inline const std::vector<QString> kClips = {"sfx/notice", "sfx/swap", "sfx/your_turn"};

inline const QStringList DiscardActionAssets = {"discard_en", "discard_ar"};
inline const QStringList SwapActionAssets = {"swap_en", "swap_ar"};
inline const QStringList KillAnimationAssets = {"kill_en", "kill_ar"};
inline const QStringList YourTurnAnimationAssets = {"your_turn_en", "your_turn_ar"};

}  // namespace MatchNotices
