#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/json.h"

// What goes over the wire to and from the publisher's account service. Of the replies only what
// the game uses is named; the reader passes over the rest.
namespace SorvaneConnect {

struct RootGetTokenRequest {
  QString grant_type = "authorization_code";
  QString code;
  QString code_verifier;
  QString client_id;
  QString redirect_uri;
  QString response_type = "code";
  QString scope = "customer:read";
  RECORD(RootGetTokenRequest, grant_type, code, code_verifier, client_id, redirect_uri,
         response_type, scope)
};

struct UserGetTokenResponse {
  int id = 0;
  RECORD(UserGetTokenResponse, id)
};

struct ResultsGetTokenResponse {
  QString access_token;
  std::optional<UserGetTokenResponse> user;
  RECORD(ResultsGetTokenResponse, access_token, user)
};

struct RootGetTokenResponse {
  std::optional<ResultsGetTokenResponse> results;
  RECORD(RootGetTokenResponse, results)
};

struct RootConnectPlayerRequest {
  QString player_id;
  RECORD(RootConnectPlayerRequest, player_id)
};

// The reply to the account link and to the logout.
struct StatusResponse {
  int status_code = 0;
  RECORD(StatusResponse, status_code)
};

// The player as the publisher knows them.
struct UserDTO {
  // These three are never taken from a reply.
  QString serial_number;
  QString country;
  QString qr_code;

  Json avatar;
  Json date_of_birth;
  QString gender;
  QString first_name;
  QString last_name;
  QString sign_up_through;
  QString game_player_id;
  bool marketing_opt_in = false;
  RECORD(UserDTO, avatar, date_of_birth, gender, first_name, last_name, sign_up_through,
         game_player_id, marketing_opt_in)
};

struct RootGetUserInfoResponse {
  UserDTO results;
  int status_code = 0;
  RECORD(RootGetUserInfoResponse, results, status_code)
};

// A perk of the publisher's membership, waiting in the user's account there.
struct InventoryItem {
  QString id;
  QString name;
  // Names the catalogue's entry for what the perk grants in the game.
  QString code_value;
  RECORD(InventoryItem, id, name, code_value)
};

struct InventoryDTO {
  std::vector<InventoryItem> items;
  RECORD(InventoryDTO, items)
};

struct RootGetInventoryResponse {
  InventoryDTO results;
  int status_code = 0;
  RECORD(RootGetInventoryResponse, results, status_code)
};

}  // namespace SorvaneConnect
