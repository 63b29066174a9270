pragma Singleton
import QtQuick

// Every colour, size and duration that screens share. Sizes are canvas units. Neither this file
// nor Tone may import the module: it would wait for `Tr`, which waits for it.
QtObject {
    readonly property color groundTop: "#4a1640"
    readonly property color groundBottom: "#1c0a1a"
    readonly property color panelTop: "#55204d"
    readonly property color panelBottom: "#33112f"
    readonly property color well: "#b312050f"
    readonly property color dim: "#0a0106"
    readonly property color shadow: "#400a0106"
    readonly property color hairline: "#47ffd98a"

    readonly property color text: "#fff6e5"
    readonly property color quiet: "#c9a9c0"
    readonly property color faint: "#8f6f88"
    readonly property color gold: "#ffd977"
    readonly property color good: "#6fe08a"
    readonly property color alert: "#ff5147"
    readonly property var seats: ["#2f9bff", "#ff5147", "#35d07f", "#ffc233"]

    readonly property Tone brass: Tone {
        top: "#ffe58f"; bottom: "#f2a72b"; lip: "#9a5a0c"
        text: "#4a2505"; textShadow: "#73fff6d0"; rim: "#a6fff8d6"; gloss: 0.34
    }
    readonly property Tone ruby: Tone { top: "#e0456a"; bottom: "#96193f"; lip: "#5c0d26" }
    readonly property Tone teal: Tone { top: "#3fe0cc"; bottom: "#12897d"; lip: "#0a524b" }
    readonly property Tone violet: Tone { top: "#9a78f0"; bottom: "#5a3bb0"; lip: "#34206e" }
    readonly property Tone green: Tone { top: "#6fe08a"; bottom: "#23a04b"; lip: "#125f2b" }
    // The second choice beside a coloured button.
    readonly property Tone plum: Tone {
        top: "#7a3570"; bottom: "#4f1c49"; lip: "#260a23"; rim: "#38ffe0f6"; gloss: 0.1
    }
    // What every tone turns into while its control is disabled.
    readonly property Tone stone: Tone {
        top: "#6b5868"; bottom: "#4d3d4b"; lip: "#2b1f2a"
        text: "#b3a2b0"; rim: "#1fffffff"; gloss: 0.06
    }

    readonly property int tiny: 12
    readonly property int small: 14
    readonly property int body: 17
    readonly property int title: 23
    readonly property int huge: 30

    readonly property real margin: 16
    readonly property real gap: 10
    readonly property real radius: 18
    readonly property real smallRadius: 12
    readonly property real target: 44
    readonly property real buttonHeight: 56
    readonly property real headerHeight: 72
    readonly property real tabBarHeight: 82
    readonly property real popupWidth: 420
    // On a wide window, pages keep to a column this wide.
    readonly property real pageWidth: 640

    // Milliseconds.
    readonly property int quick: 90
    readonly property int smooth: 200
}
