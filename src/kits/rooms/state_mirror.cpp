#include "kits/rooms/state_mirror.h"

using namespace PelmoraColyseus;

namespace {

constexpr size_t kSeats = 4;

// Records travel as arrays of their fields, and the users as a map by session id.
template <class T>
bool Decode(const Json& json, T& value) {
  if constexpr (boost::describe::has_describe_members<T>::value) {
    size_t index = 0;
    bool fits = json.is_array();
    boost::mp11::mp_for_each<codec::Fields<T>>([&](auto field) {
      fits = fits && index < json.size() && Decode(json[index++], value.*field.pointer);
    });
    return fits;
  } else if constexpr (codec::Map<T>) {
    bool fits = json.is_object();
    for (const auto& entry : json.items()) {
      fits = fits && Decode(entry.value(), value[QString::fromStdString(entry.key())]);
    }
    return fits;
  } else if constexpr (codec::List<T> && !codec::Scalar<T>) {
    return json.is_array() && std::ranges::all_of(json, [&](const Json& element) {
             return Decode(element, value.emplace_back());
           });
  } else {
    codec::Failure failure;
    return codec::Read(json, value, failure);
  }
}

// A copy could double the state with every step.
bool IsPlainStep(const Json& step) {
  const Json operation = step.is_object() ? step.value("op", Json()) : Json();
  return operation == "add" || operation == "replace" || operation == "remove";
}

// The JSON library aborts when it is asked to add something below a number or a text.
bool HasContainerFor(const Json& state, const Json& step) {
  const Json::json_pointer path(step.at("path").get<std::string>());
  return path.empty() || state.at(path.parent_pointer()).is_structured();
}

}  // namespace

std::optional<StateMirror::Changes> StateMirror::Replace(Json whole) {
  RoomState next;
  if (!Decode(whole, next) || next.players.size() != kSeats) return std::nullopt;
  Changes changes = KeepUserRecords(next);
  encoded_ = std::move(whole);
  state_ = std::move(next);
  return changes;
}

std::optional<StateMirror::Changes> StateMirror::Patch(const Json& patch) {
  if (!patch.is_array() || !std::ranges::all_of(patch, IsPlainStep)) return std::nullopt;
  try {
    Json patched = encoded_;
    for (const Json& step : patch) {
      if (!HasContainerFor(patched, step)) return std::nullopt;
      patched.patch_inplace(Json::array({step}));
    }
    return Replace(std::move(patched));
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

StateMirror::Changes StateMirror::KeepUserRecords(RoomState& next) {
  Changes changes;
  auto& known = state_.networkUsers;
  std::erase_if(known, [&](const auto& entry) {
    if (next.User(entry.first)) return false;
    changes.removed.push_back(entry.second);
    return true;
  });
  for (const auto& [session_id, user] : next.networkUsers) {
    const auto [entry, is_new] = known.emplace(session_id, user);
    if (is_new) changes.added.push_back(&entry->second);
    if (std::exchange(entry->second, user) != user) changes.changed.push_back(&entry->second);
  }
  next.networkUsers = std::move(known);
  return changes;
}
