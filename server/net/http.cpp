/*
 * Turns raw request text into fields, path segments and a token, and builds the responses that
 * handlers return. Both form readers go through one bounded scanner over the undecoded text, and
 * decode only the fields they keep. Input that breaks a rule leaves as a thrown Refusal that
 * carries the HTTP status.
 */
#include "server/net/http.h"

#include "server/base/refusal.h"
#include "server/base/text.h"

namespace server {

namespace {

// Plus signs become spaces before percent decoding, so an encoded plus survives: "a+b%2Bc" gives
// "a b+c".
std::string FormDecoded(std::string_view encoded) {
  std::string text(encoded);
  std::replace(text.begin(), text.end(), '+', ' ');
  return PercentDecoded(text);
}

// Calls `take(name, value)` with each field's text as sent, until it returns true. Counting them
// as it goes, it reads no further than the bound, and nothing of a form that is too long.
template <class Take>
void EachField(std::string_view encoded, Take take) {
  if (encoded.size() > kLongestForm) {
    throw Refusal(kTooLarge, "the form is over " + std::to_string(kLongestForm) + " bytes long");
  }
  size_t count = 0;
  for (size_t start = 0; start < encoded.size();) {
    const size_t end = std::min(encoded.find('&', start), encoded.size());
    // Empty stretches, as in "a=1&&b=2", are skipped and do not count towards the bound.
    if (end > start) {
      if (++count > kMostFormFields) {
        throw Refusal(kTooLarge,
                      "the form holds over " + std::to_string(kMostFormFields) + " fields");
      }
      const std::string_view pair = encoded.substr(start, end - start);
      // Splits at the first equals sign: "a=b=c" gives "a" and "b=c", while a bare "a" gives an
      // empty value, the clamps keeping substr within range.
      const size_t equals = std::min(pair.find('='), pair.size());
      if (take(pair.substr(0, equals), pair.substr(std::min(equals + 1, pair.size())))) return;
    }
    start = end + 1;
  }
}

}  // namespace

Fields Fields::FromForm(std::string_view encoded) {
  Fields fields;
  EachField(encoded, [&](std::string_view name, std::string_view value) {
    fields.emplace_back(FormDecoded(name), FormDecoded(value));
    return false;
  });
  return fields;
}

std::string Fields::OneOfForm(std::string_view encoded, std::string_view name) {
  std::string found;
  EachField(encoded, [&](std::string_view sent, std::string_view value) {
    // A name without escapes is compared as sent, which spares a decoded copy for each field
    // passed over.
    const bool plain = sent.find_first_of("%+") == sent.npos;
    if (plain ? sent != name : FormDecoded(sent) != name) return false;
    found = FormDecoded(value);
    return true;
  });
  return found;
}

std::string Fields::ToForm() const {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : *this) {
    pairs.push_back(PercentEncoded(name) + "=" + PercentEncoded(value));
  }
  return Join(pairs, '&');
}

// The match is exact in case, so headers must be asked for in lower case.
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
  // Splitting comes before decoding, so "%2F" stays inside its segment. Segments are assigned to
  // the route until it is non-empty, so empty leading ones vanish; the rest are appended, which
  // calls for a Request whose route and segments are still empty.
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
  // A missing header or another scheme gives an empty token.
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

Response Response::Of(const Json& body, int status) {
  return {status, body.dump(), {{"Content-Type", "application/json"}}, {}};
}

Response Response::Error(int status, const std::string& reason) {
  return Of({{"error", reason}}, status);
}

// The empty body and headers leave `open` as the only content: it makes the Session once there is
// a Peer.
Response Response::EventStream(SessionMaker open) { return {200, {}, {}, std::move(open)}; }

Response Response::WebSocket(const Request& request, SessionMaker open) {
  // Lowered first, as clients may write the value "WebSocket".
  if (LowerCase(request.headers.Get("upgrade")) != "websocket") {
    throw Refusal(kBadRequest, "expected a WebSocket");
  }
  return {kSwitchingProtocols, {}, {}, std::move(open)};
}

}  // namespace server
