#include "server/database/stored_json.h"

#include <array>
#include <cctype>
#include <charconv>

namespace server {
namespace {

struct Unexpected {};

// Deeper than the server lets a client write, which a path adds to; anything deeper is left to the
// general reader.
constexpr int kDeepest = 256;

// What a reader gathers before it knows a container's size, kept for each thread's next text.
struct Gathered {
  std::vector<std::pair<std::string, Json>> members;
  std::vector<Json> items;
};

Gathered& Scratch() {
  thread_local Gathered gathered;
  return gathered;
}

// The characters that stand for themselves within a text.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = ' '; c < 256; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

class StoredReader {
 public:
  explicit StoredReader(std::string_view text) : at_(text.data()), end_(at_ + text.size()) {}

  Json Whole() {
    // What a text given up on half way left behind, which each container's first place in the
    // stack would skip, but keep.
    members_.clear();
    items_.clear();
    Json value = Value(0);
    if (at_ != end_) throw Unexpected();
    return value;
  }

 private:
  char Next() {
    if (at_ == end_) throw Unexpected();
    return *at_++;
  }

  void Expect(std::string_view word) {
    if (size_t(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) {
      throw Unexpected();
    }
    at_ += word.size();
  }

  Json Value(int depth) {
    if (depth > kDeepest) throw Unexpected();
    if (at_ == end_) throw Unexpected();
    switch (*at_) {
      case '{':
        return Object(depth);
      case '[':
        return Array(depth);
      case '"':
        return Json(String());
      case 't':
        return Expect("true"), Json(true);
      case 'f':
        return Expect("false"), Json(false);
      case 'n':
        return Expect("null"), Json();
      default:
        return Number();
    }
  }

  // Members and items are gathered on a stack that the reader keeps, so that each container is
  // given its exact size once: growing one by doubling, as adding to it does, left most of its
  // room unused and copied it on the way, which made the tree of a start several times its text.
  Json Object(int depth) {
    ++at_;
    Json object(Json::value_t::object);
    if (at_ != end_ && *at_ == '}') return ++at_, object;
    const size_t first = members_.size();
    while (true) {
      if (at_ == end_ || *at_ != '"') throw Unexpected();
      std::string key = String();
      if (Next() != ':') throw Unexpected();
      Json value = Value(depth + 1);
      members_.emplace_back(std::move(key), std::move(value));
      const char after = Next();
      if (after == '}') break;
      if (after != ',') throw Unexpected();
    }
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(members_.size() - first);
    for (size_t i = first; i < members_.size(); ++i) {
      auto& [key, value] = members_[i];
      // A key given twice keeps its first place and its last value, as the general reader does.
      const auto [member, added] = members.emplace(std::move(key), std::move(value));
      if (!added) member->second = std::move(value);
    }
    members_.resize(first);
    return object;
  }

  Json Array(int depth) {
    ++at_;
    Json array(Json::value_t::array);
    if (at_ != end_ && *at_ == ']') return ++at_, array;
    const size_t first = items_.size();
    while (true) {
      items_.push_back(Value(depth + 1));
      const char after = Next();
      if (after == ']') break;
      if (after != ',') throw Unexpected();
    }
    auto& items = array.get_ref<Json::array_t&>();
    items.assign(std::make_move_iterator(items_.begin() + first),
                 std::make_move_iterator(items_.end()));
    items_.resize(first);
    return array;
  }

  // Escapes other than the simple ones, as "\u00e9", are rare enough to leave to the general
  // reader. A text without any, as most are, is made at its exact size.
  std::string String() {
    const char* plain = ++at_;
    SkipPlain();
    if (at_ != end_ && *at_ == '"') {
      ++at_;
      return std::string(plain, at_ - 1);
    }
    std::string text(plain, at_);
    while (true) {
      const char c = Next();
      if (c == '"') return text;
      if (c != '\\') throw Unexpected();
      switch (Next()) {
        case '"':
          text += '"';
          break;
        case '\\':
          text += '\\';
          break;
        case '/':
          text += '/';
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        default:
          throw Unexpected();
      }
      plain = at_;
      SkipPlain();
      text.append(plain, at_);
    }
  }

  // Up to the end of a text or its next escape, a character at a time by a table, as most of a
  // snapshot is texts.
  void SkipPlain() {
    while (at_ != end_ && kPlain[static_cast<unsigned char>(*at_)]) ++at_;
  }

  // Integers as the general reader keeps them: unsigned when positive, signed when negative.
  Json Number() {
    const char* start = at_;
    bool fraction = false;
    for (; at_ != end_; ++at_) {
      const char c = *at_;
      if (c == '.' || c == 'e' || c == 'E') {
        fraction = true;
      } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+') {
        break;
      }
    }
    const char* digits = start + (*start == '-');
    if (digits >= at_ || (digits + 1 < at_ && digits[0] == '0' && std::isdigit(digits[1]))) {
      throw Unexpected();
    }
    if (!fraction) {
      if (*start == '-') {
        std::int64_t value = 0;
        const auto read = std::from_chars(start, at_, value);
        if (read.ptr == at_ && read.ec == std::errc()) return Json(value);
      } else {
        std::uint64_t value = 0;
        const auto read = std::from_chars(start, at_, value);
        if (read.ptr == at_ && read.ec == std::errc()) return Json(value);
      }
    }
    double value = 0;
    const auto read = std::from_chars(start, at_, value);
    if (read.ptr != at_ || read.ec != std::errc()) throw Unexpected();
    return Json(value);
  }

  const char* at_;
  const char* end_;
  std::vector<std::pair<std::string, Json>>& members_ = Scratch().members;
  std::vector<Json>& items_ = Scratch().items;
};

}  // namespace

Json ParseStored(std::string_view text) {
  try {
    return StoredReader(text).Whole();
  } catch (const Unexpected&) {
    return Json::parse(text);
  }
}

}  // namespace server
