/*
 * Asks the geolocation endpoint where the device is and keeps a list of the places seen. `Update`
 * wraps the caller's callback in its own and hands it to `Fetch`, so the list is already changed
 * when the caller hears of it.
 */
#include "base/social/location_info.h"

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

void LocationInfo::Fetch(OnLocationFetched onFetched) {
  const auto read = [onFetched](const std::optional<RawLocationData>& raw, int) {
    // Without a parsed reply the request ends quietly: `onFetched` does not run and the list stays
    // as it was.
    if (!raw) return;
    // The values are matched by position, so they must follow the field order of `LocationInfo`.
    onFetched({raw->city, raw->country, raw->countryCode, raw->lat, raw->lon, raw->timezone,
               JDateTime::NowTimestamp()});
  };
  HttpGetRequest(CloudApp::Endpoint("geolocation"))
      .ThenJson<RawLocationData>({onFetched.owner(), read})
      .Send();
}

void PlayerLocationsInfo::Update(VoidCallback onLocationFetched) {
  const auto note = [this, onLocationFetched](const LocationInfo& here) {
    // A place is the same when city and country both match. It then keeps its first coordinates
    // and time zone, and just the login time moves on.
    const auto known = std::ranges::find_if(Locations, [&](const LocationInfo& place) {
      return place.City == here.City && place.Country == here.Country;
    });
    if (known == Locations.end()) {
      Locations.push_back(here);
    } else {
      known->LastLogin = here.LastLogin;
    }
    onLocationFetched();
  };
  LocationInfo::Fetch({onLocationFetched.owner(), note});
}
