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
  } else if constexpr (codec::Nullable<T>) {
    value = std::make_shared<typename T::element_type>();
    return Decode(json, *value);
  } else if constexpr (codec::List<T> && !codec::Scalar<T>) {
    return json.is_structured() && std::ranges::all_of(json, [&](const Json& element) {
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
  if (!std::ranges::all_of(patch, IsPlainStep)) return std::nullopt;
  try {
    return Replace(encoded_.patch(patch));
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

StateMirror::Changes StateMirror::KeepUserRecords(RoomState& next) const {
  Changes changes;
  for (std::shared_ptr<NetworkUser>& user : next.networkUsers) {
    const auto known = std::const_pointer_cast<NetworkUser>(state_.User(user->sessionId));
    if (!known) {
      changes.added.push_back(user);
      continue;
    }
    if (*known != *user) changes.changed.push_back(known);
    *known = *user;
    user = known;
  }
  for (const auto& user : state_.networkUsers) {
    if (!next.User(user->sessionId)) changes.removed.push_back(user);
  }
  return changes;
}
