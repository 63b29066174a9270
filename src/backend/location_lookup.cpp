/*
 * Asks the geolocation endpoint for the device's place and merges the answer into a player's list
 * of places. `NoteLocation` wraps its work in a callback for `FetchLocation`, and both pass the
 * owner of the caller's callback on to the request.
 */
#include "backend/location_lookup.h"

#include "backend/http_requests.h"
#include "kits/cloud/cloud_app.h"

namespace {

// The reply of the geolocation service.
struct RawLocationData {
  QString city;
  QString country;
  QString countryCode;
  double lat = 0;
  double lon = 0;
  QString timezone;
  RECORD(RawLocationData, city, country, countryCode, lat, lon, timezone)
};

}  // namespace

void FetchLocation(LocationInfo::OnLocationFetched onFetched) {
  const auto read = [onFetched](const std::optional<RawLocationData>& raw, int) {
    // An empty or unreadable body also ends here, without calling `onFetched`.
    if (!raw) return;
    onFetched({raw->city, raw->country, raw->countryCode, raw->lat, raw->lon, raw->timezone,
               JDateTime::NowTimestamp()});
  };
  HttpGetRequest(CloudApp::Endpoint("geolocation"))
      .ThenJson<RawLocationData>({onFetched.owner(), read})
      .Send();
}

void NoteLocation(PlayerLocationsInfo& places, VoidCallback onLocationFetched) {
  const auto note = [&places, onLocationFetched](const LocationInfo& here) {
    // City and country must both match, so one city name in two countries makes two entries.
    // Coordinates are not compared.
    const auto known = std::ranges::find_if(places.Locations, [&](const LocationInfo& place) {
      return place.City == here.City && place.Country == here.Country;
    });
    if (known == places.Locations.end()) {
      places.Locations.push_back(here);
    } else {
      // The other fields, such as the coordinates, stay as they were first noted.
      known->LastLogin = here.LastLogin;
    }
    onLocationFetched();
  };
  FetchLocation({onLocationFetched.owner(), note});
}
