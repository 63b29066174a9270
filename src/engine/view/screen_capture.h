#pragma once

#include <QImage>

// A picture of the game's window as it was last drawn, in 24-bit colour, for a report that shows
// what the player saw. A null image while there is no window, as in tests.
namespace ScreenCapture {

QImage Take();

}  // namespace ScreenCapture
