import QtQuick
import Pelmora.Framework

// A switch that keeps its own state, for a choice that no screen's class holds.
Toggle {
    onToggled: on => checked = on
}
