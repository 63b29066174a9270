#pragma once

#include <QVariantList>

// The rows of an invite list: the friends whose presence says online, in the order of the
// friends list, each {userId, avatarUrl, name, coins, level, interactable}.
QVariantList OnlineFriendRows();
// `rows` with the invite button of one row made usable or not.
QVariantList WithRowInteractable(QVariantList rows, int row, bool interactable);
