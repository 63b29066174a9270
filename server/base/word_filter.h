#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace profanity {
class Matcher;
}

namespace server {

// The game's word filter over the word lists in a folder, for UTF-8 texts. The lists compile on a
// thread of their own from the start, and the first check waits for them. Any thread may check.
class WordFilter {
 public:
  explicit WordFilter(const std::filesystem::path& folder);
  ~WordFilter();

  // Every offending stretch as "@#$%", as the game masks a post before it sends it.
  std::string Masked(std::string_view text) const;
  // Whether the game would refuse it as a name.
  bool Offends(std::string_view text) const;
  int EntryCount() const;

 private:
  const profanity::Matcher& Matcher() const;

  std::shared_future<std::shared_ptr<const profanity::Matcher>> matcher_;
};

}  // namespace server
