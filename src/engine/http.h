#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "engine/callback.h"

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  HttpHeaders headers;
  QByteArray body;
  double timeout_seconds = 60;  // Of the engine's real time; 0 waits for ever.
  bool follow_redirects = true;
};

struct HttpReply {
  bool Succeeded() const { return status > 0 && status < 400; }

  int status = 0;  // 0 when no whole reply came.
  QByteArray body;
  QString error;  // Never holds the address, which may carry a token.
  bool timed_out = false;
  QUrl redirect;  // Where a redirect that was not followed points.
};

// Plain web requests, to http and https addresses only.
class Http {
 public:
  // Answers once, through the main queue. The request runs to its end even if nobody listens.
  static void Send(const HttpRequest& request, Callback<const HttpReply&> done);
};
