#pragma once

// How long a chat's posts and a thread's title may be: the input fields allow this much, and the
// server refuses more. Counted in characters, not bytes.
namespace common {

inline constexpr int kLongestChatMessage = 150;
inline constexpr int kShortestThreadTitle = 4;
inline constexpr int kLongestThreadTitle = 40;

}  // namespace common
