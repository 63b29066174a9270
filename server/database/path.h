#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// A location in the database. Its keys are always valid: anything else refuses the request.
class Path {
 public:
  Path() = default;
  // Keys joined by "/"; empty ones are skipped.
  Path(std::string_view text);
  Path(const char* text) : Path(std::string_view(text)) {}
  Path(const std::string& text) : Path(std::string_view(text)) {}

  static void RequireValidKey(std::string_view key);

  // Appends exactly one key, so that outside text cannot reach another location.
  Path operator/(std::string_view key) const;
  Path operator+(const Path& below) const;
  bool operator==(const Path&) const = default;

  const std::string& operator[](size_t index) const { return keys_[index]; }
  size_t Depth() const { return keys_.size(); }
  // Whether `other` is this location or lies below it.
  bool Covers(const Path& other) const;
  // Whether both lie directly below one parent.
  bool IsSiblingOf(const Path& other) const;
  // What is left without the first `depth` keys.
  Path Below(size_t depth) const;
  // Without the last key; the root is its own parent.
  Path Parent() const;
  std::string Text() const;

 private:
  void Append(std::string_view key);

  std::vector<std::string> keys_;
};

}  // namespace server
