#pragma once

#include <functional>
#include <string>

namespace server {

struct Services;

// Whether the player may speak and listen in the channel of that name: the open room of that id,
// with voice chat on, in which they sit or watch.
using ChannelDoor = std::function<bool(const std::string& channel, const std::string& uid)>;

// The voice service: "GetVivoxToken" hands a player a token pair that the server keeps, and
// "/voice/socket" carries one login's channels, participants, speech and messages.
//
// A socket is opened with the player's own id token and logs in with the pair and a display name
// that begins with the player's id and "|", which every other listener reads the speaker's id
// from. Text messages are JSON objects with a "type"; a frame of speech is binary: the byte 1,
// the channel's name after a byte of its length, a big-endian sequence of 32 bits and the
// codec's bytes. The server hands a listener each frame with the speaker's id in front of it, in
// the same way, after a byte of its length.
void AddVoice(Services& services, ChannelDoor door);

inline constexpr char kVoiceFrameByte = 1;
// The close codes: a login that was refused, and a socket that broke the protocol.
inline constexpr int kVoiceLoginRefused = 4401;
inline constexpr int kVoiceBadMessage = 4400;

}  // namespace server
