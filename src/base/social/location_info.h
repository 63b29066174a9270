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

  // A failed request gives no answer.
  static void Fetch(OnLocationFetched onFetched);

  RECORD(LocationInfo, City, Country, CountryCode, Latitude, Longitude, TimeZone, LastLogin)
};

// The places from which an account has signed in.
struct PlayerLocationsInfo {
  std::vector<LocationInfo> Locations;

  // Adds the present place, or refreshes its last login. The owner of `onLocationFetched` must own
  // this record too: the answer is dropped when that owner is gone.
  void Update(VoidCallback onLocationFetched);

  RECORD(PlayerLocationsInfo, Locations)
};
