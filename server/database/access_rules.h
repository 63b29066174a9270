#pragma once

#include <string>
#include <vector>

#include "server/base/json.h"
#include "server/database/path.h"

namespace server {

class Database;

// What clients may do with the database and the file storage. `uid` is empty when signed out.
bool MayRead(const Database& database, const std::string& uid, const Path& path);
bool MayWrite(const Database& database, const std::string& uid, const Path& path,
              const Json& value);
// The same rules for the children of one parent, found once for all of them: a write of many
// members asks for each child only what the child's own key and value decide.
class ChildRights {
 public:
  ChildRights(const Database& database, std::string uid, Path parent);
  ~ChildRights();

  bool MayRead(const std::string& key) const;
  bool MayWrite(const std::string& key, const Json& value) const;

 private:
  struct Candidate;
  bool Allowed(const std::string& key, const Json& value, bool write) const;

  const Database& database_;
  std::string uid_;
  Path parent_;
  std::vector<Candidate> candidates_;
};

// What a server started for developers lets a player write besides: their own mission record,
// which the developers' panel clears and edits.
bool MayWriteAsDeveloper(const std::string& uid, const Path& path);
bool MayDownload(const std::string& uid, const std::vector<std::string>& file);
bool MayUpload(const Database& database, const std::string& uid,
               const std::vector<std::string>& file);

// Refuses the request: 401 when signed out, else 403.
[[noreturn]] void Deny(const std::string& uid);

}  // namespace server
