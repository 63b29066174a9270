#pragma once

#include "server/database/gate.h"

namespace server {

// The writes that one socket wants made when it closes. They are kept on disk, so that a server
// that is killed along with its players still shows them offline when it comes back.
class DisconnectWrites {
 public:
  explicit DisconnectWrites(Services& services);
  // Makes them.
  ~DisconnectWrites();

  static void MakeLeftovers(Services& services);

  void Add(const std::string& uid, const Writes& writes);
  // Forgets those at or below `path`.
  void Cancel(const Path& path);

 private:
  Services& services_;
  std::string socket_;
  std::int64_t batches_ = 0;  // Of writes that one request left.
};

}  // namespace server
