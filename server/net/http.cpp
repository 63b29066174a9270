#include "server/net/http.h"

#include "server/base/refusal.h"
#include "server/base/text.h"

namespace server {

Fields Fields::FromForm(std::string_view encoded) {
  Fields fields;
  for (std::string& pair : Split(encoded, '&')) {
    std::replace(pair.begin(), pair.end(), '+', ' ');
    const size_t equals = pair.find('=');
    fields.emplace_back(PercentDecoded(pair.substr(0, equals)),
                        equals == pair.npos ? "" : PercentDecoded(pair.substr(equals + 1)));
  }
  return fields;
}

std::string Fields::ToForm() const {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : *this) {
    pairs.push_back(PercentEncoded(name) + "=" + PercentEncoded(value));
  }
  return Join(pairs, '&');
}

std::string Fields::Get(std::string_view name) const {
  for (const auto& field : *this) {
    if (field.first == name) return field.second;
  }
  return {};
}

std::string Fields::Required(std::string_view name) const {
  std::string value = Get(name);
  if (value.empty()) throw Refusal(kBadRequest, "\"" + std::string(name) + "\" is missing");
  return value;
}

void Request::SetTarget(std::string_view target) {
  const size_t mark = target.find('?');
  for (const std::string& segment : Split(target.substr(0, mark), '/')) {
    (route.empty() ? route : segments.emplace_back()) = PercentDecoded(segment);
  }
  hasFinalSlash = target.substr(0, mark).ends_with('/');
  if (mark != target.npos) query = Fields::FromForm(target.substr(mark + 1));
}

void Request::RequireMethod(std::string_view expected) const {
  if (method != expected) throw Refusal(kWrongMethod, "expected " + std::string(expected));
}

std::string Request::Path() const { return Join(segments, '/'); }

std::string Request::BearerToken() const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = headers.Get("authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

Response Response::Of(const Json& body, int status) {
  return {status, body.dump(), {{"Content-Type", "application/json"}}, {}};
}

Response Response::Error(int status, const std::string& reason) {
  return Of({{"error", reason}}, status);
}

Response Response::EventStream(SessionMaker open) { return {200, {}, {}, std::move(open)}; }

Response Response::WebSocket(const Request& request, SessionMaker open) {
  if (LowerCase(request.headers.Get("upgrade")) != "websocket") {
    throw Refusal(kBadRequest, "expected a WebSocket");
  }
  return {kSwitchingProtocols, {}, {}, std::move(open)};
}

}  // namespace server
