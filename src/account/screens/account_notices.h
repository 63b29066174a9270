#pragma once

#include <QString>

// The messages that several of the account's screens give.
namespace AccountNotices {

void ShowGeneralFailure();
// Says so in a popup if the catalogue reserves the name.
bool RefuseIfReserved(const QString& name);
// The new account could not be saved. The only way on is to sign out and start again.
void ShowUpdateFailed();

}  // namespace AccountNotices
