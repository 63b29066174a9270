#pragma once

#include <QString>
#include <utility>
#include <vector>

// Text pairs in the order they were added, duplicates kept: the parameters of a request.
class StringKeyValueDict {
 public:
  struct StringKeyValueEntry {
    QString Key;
    QString Value;

    // "Key=Value", with nothing escaped.
    QString ToString() const { return Key + '=' + Value; }
  };

  int Count() const { return static_cast<int>(List.size()); }
  void Add(StringKeyValueEntry entry) { List.push_back(std::move(entry)); }

  // Throws `std::out_of_range` for a position that holds no entry.
  const StringKeyValueEntry& operator[](int position) const { return List.at(position); }

  auto begin() const { return List.begin(); }
  auto end() const { return List.end(); }

  std::vector<StringKeyValueEntry> List;
};
