#include "server/net/request_log.h"

#include "server/base/refusal.h"
#include "server/base/text.h"

namespace server {
namespace {

constexpr size_t kLongestValue = 2000;
constexpr const char* kMask = "***";

bool IsSecret(const std::string& field) {
  const std::string name = LowerCase(field);
  return name == "auth" || name.find("token") != name.npos || name.find("password") != name.npos;
}

// A push token is a key in the database, so it turns up in paths.
std::string WithoutPushToken(const std::string& path) {
  constexpr std::string_view kTokenParent = "FCM/";
  const size_t parent = path.find(kTokenParent);
  return parent == path.npos ? path : path.substr(0, parent + kTokenParent.size()) + kMask;
}

// What a line shows of a form: the fields that its first bytes hold. A form of many megabytes
// would take longer to log than to refuse.
constexpr size_t kLongestShownForm = 16 << 10;

Fields FormOf(const Request& request) {
  const bool isForm =
      request.method == "POST" && !request.body.starts_with('{') &&
      request.headers.Get("content-type").starts_with("application/x-www-form-urlencoded");
  std::string_view shown = request.body;
  if (shown.size() > kLongestShownForm) {
    shown = shown.substr(0, shown.rfind('&', kLongestShownForm) + 1);
  }
  try {
    return isForm ? Fields::FromForm(shown) : Fields();
  } catch (const Refusal&) {
    return {};  // The status already says that it was unreadable.
  }
}

}  // namespace

RequestLog::RequestLog(const std::filesystem::path& file, std::function<std::int64_t()> now,
                       std::uintmax_t longest)
    : file_(file), longest_(longest), out_(file, std::ios::app), now_(std::move(now)) {
  std::error_code absent;
  size_ = std::filesystem::file_size(file, absent);
  if (absent) size_ = 0;
}

void RequestLog::Add(const Request& request, int status) {
  Fields fields = FormOf(request);
  fields.insert(fields.end(), request.query.begin(), request.query.end());
  const std::string below = request.segments.empty() ? "" : "/" + request.Path();
  Add(request.method, "/" + request.route + below + (request.hasFinalSlash ? "/" : ""), status,
      fields);
}

void RequestLog::Add(const std::string& method, const std::string& path, int status,
                     const Fields& fields) {
  Json shown = Json::object();
  for (const auto& [name, value] : fields) {
    shown[name] = IsSecret(name) ? kMask : value.substr(0, kLongestValue);
  }
  const Json line = {{"time", now_()},
                     {"method", method},
                     {"path", WithoutPushToken(path)},
                     {"status", status},
                     {"fields", shown}};
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (size_ + text.size() + 1 > longest_) {
    out_.close();
    RotateLog(file_, text.size() + 1, longest_);
    out_.open(file_, std::ios::app);
    size_ = 0;
  }
  out_ << text << std::endl;
  size_ += text.size() + 1;
}

}  // namespace server
