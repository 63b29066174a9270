import QtQuick
import Pelmora.Framework

// The game's toggle under the name that the layouts know. Like any toggle it only asks: whoever
// handles `toggled` changes what `checked` is bound to.
Toggle {}
