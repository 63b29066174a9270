#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The framing of a room's socket, which the client and the server share (docs/protocol.md).
namespace wire {

using Json = nlohmann::ordered_json;

// A frame is a MessagePack array that begins with its kind.
enum class FrameKind {
  Welcome = 1,  // From the server: room id, session id, reconnection token, the whole state.
  Patch,        // From the server: a JSON patch of the state.
  Message,      // Both ways: type, payload.
  Leave,        // From the client.
  Receipt,      // From the server: a client's frame has been dealt with.
};

struct Frame {
  FrameKind kind;
  Json parts = Json::array();
};

inline constexpr int kPongType = 0;

inline constexpr int kMaintenance = 530;
inline constexpr int kVersionMismatch = 531;

inline constexpr int kCloseNormal = 1000;
inline constexpr int kCloseAbnormal = 1006;
inline constexpr int kCloseRestart = 4001;
inline constexpr int kCloseSilent = 4002;    // The seat on turn said nothing for too long.
inline constexpr int kCloseReplaced = 4003;  // The session went on over another socket.

std::string Pack(const Frame& frame);
// Nothing for bytes that are no frame, or that have the wrong number of parts for their kind.
std::optional<Frame> Unpack(std::string_view bytes);

}  // namespace wire
