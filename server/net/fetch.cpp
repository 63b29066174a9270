/*
 * Performs one HTTP/1.1 request over a fresh TCP connection: it splits the address, connects,
 * writes, and reads the whole reply into a Response. Its own io_context only backs the socket, as
 * each call blocks.
 */
#include "server/net/fetch.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "server/base/text.h"

namespace server {

namespace asio = boost::asio;
namespace http = boost::beast::http;

Response Fetch(const std::string& address, const std::string& method, const std::string& target,
               const std::string& body, const Fields& headers) {
  const std::string authority = address.substr(address.rfind('/') + 1);
  const size_t colon = authority.rfind(':');
  std::string host = authority.substr(0, colon);
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  const auto port =
      static_cast<asio::ip::port_type>(ToInteger(authority.substr(colon + 1), 1, 65535));

  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address(host), port});

  http::request<http::string_body> request(http::string_to_verb(method), target, 11, body);
  request.set(http::field::host, authority);
  // Replaces a field already set, Host included, so the last duplicate wins.
  for (const auto& [name, value] : headers) request.set(name, value);
  request.prepare_payload();
  http::write(socket, request);

  boost::beast::flat_buffer inbox;
  http::response_parser<http::string_body> parser;
  // Lifts Beast's default body limit, which would fail a large reply.
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  http::read(socket, inbox, parser);

  Response response;
  response.status = parser.get().result_int();
  response.body = std::move(parser.get().body());
  for (const auto& header : parser.get()) {
    response.headers.emplace_back(LowerCase(header.name_string()), header.value());
  }
  return response;
}

}  // namespace server
