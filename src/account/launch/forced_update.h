#pragma once

// Stops an app that is older than the catalogue allows.
namespace ForcedUpdate {

// True when the app must be updated. The popup is then shown, or left to the main menu while a
// match is running (GameStatics::PendingForceUpdate).
bool CheckForceUpdate();

// Its only way out is to the store page.
void ShowForceUpdatePopup();

}  // namespace ForcedUpdate
