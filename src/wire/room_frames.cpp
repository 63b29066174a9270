#include "wire/room_frames.h"

namespace wire {
namespace {

constexpr int kDeepestNesting = 16;

// The MessagePack reader recurses, and believes the length that a list claims to have, so outside
// bytes are walked once without building anything.
struct NestingCheck : nlohmann::detail::json_sax_acceptor<Json> {
  bool start_object(std::size_t) { return ++depth <= kDeepestNesting; }
  bool start_array(std::size_t) { return ++depth <= kDeepestNesting; }
  bool end_object() { return --depth >= 0; }
  bool end_array() { return --depth >= 0; }

  int depth = 0;
};

std::optional<std::size_t> PartsOf(const Json& kind) {
  if (kind == FrameKind::Welcome) return 4;
  if (kind == FrameKind::Patch) return 1;
  if (kind == FrameKind::Message) return 2;
  if (kind == FrameKind::Leave || kind == FrameKind::Receipt) return 0;
  return std::nullopt;
}

}  // namespace

std::string Pack(const Frame& frame) {
  Json array = frame.parts;
  array.insert(array.begin(), Json(frame.kind));
  std::string bytes;
  Json::to_msgpack(array, bytes);
  return bytes;
}

std::optional<Frame> Unpack(std::string_view bytes) {
  NestingCheck check;
  if (!Json::sax_parse(bytes, &check, Json::input_format_t::msgpack)) return std::nullopt;
  Json array = Json::from_msgpack(bytes, /*strict=*/true, /*allow_exceptions=*/false);
  if (!array.is_array() || array.empty() || PartsOf(array[0]) != array.size() - 1) {
    return std::nullopt;
  }
  const FrameKind kind = array[0];
  array.erase(array.begin());
  return Frame{kind, std::move(array)};
}

}  // namespace wire
