#pragma once

#include <QString>
#include <vector>

#include "engine/callback.h"
#include "engine/record.h"
#include "framework/library/j_date_time.h"

// Where the device is, as far as its network address tells.
struct LocationInfo {
  using OnLocationFetched = Callback<const LocationInfo&>;

  QString City;
  QString Country;
  QString CountryCode;
  double Latitude = 0;
  double Longitude = 0;
  QString TimeZone;
  JDateTime LastLogin;

  RECORD(LocationInfo, City, Country, CountryCode, Latitude, Longitude, TimeZone, LastLogin)
};

// The places from which an account has signed in (`NoteLocation`).
struct PlayerLocationsInfo {
  std::vector<LocationInfo> Locations;

  RECORD(PlayerLocationsInfo, Locations)
};
