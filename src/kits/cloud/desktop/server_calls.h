#pragma once

#include <QLoggingCategory>

#include "engine/http.h"
#include "engine/json.h"

// The kit's own log. Its information lines are off until `CloudApp::SetVerbose`.
QLoggingCategory& CloudLog();

// A POST of JSON to a path of the server.
HttpRequest JsonPost(const QString& path, const Json& body);
// Why a request failed: the server's own words if it gave any.
QString FailureText(const HttpReply& reply);
// A text member of a JSON object; empty for anything else.
QString TextMember(const Json& object, const char* key);
// A member of a JSON object; null for anything else.
Json Member(const Json& object, const char* key);
