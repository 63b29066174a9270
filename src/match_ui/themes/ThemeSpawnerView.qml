pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: root

    required property ThemeSpawner self
    readonly property point center: self.layout.boardCenter

    Picture {
        // Drawn for 1200 board units, and stretched where the screen reaches further than that.
        readonly property real reach: Math.max(600 * root.self.layout.boardScale,
                                               root.center.x, root.center.y,
                                               root.width - root.center.x,
                                               root.height - root.center.y)

        name: root.self.spawnedTheme?.ground ?? ""
        x: root.center.x - reach
        y: root.center.y - reach
        width: 2 * reach
        height: 2 * reach
    }
    Item {
        x: root.center.x
        y: root.center.y
        scale: root.self.layout.boardScale

        Repeater {
            model: root.self.spawnedTheme?.props ?? []

            Item {
                id: shown

                required property Prop modelData

                visible: modelData.activeInHierarchy
                opacity: modelData.alpha
                transform: Matrix4x4 { matrix: shown.modelData.matrix }

                Picture {
                    x: -width / 2
                    y: -height / 2
                    name: shown.modelData.recoloring ? "" : shown.modelData.picture
                }
                HsvPicture {
                    x: -width / 2
                    y: -height / 2
                    name: shown.modelData.recoloring ? shown.modelData.picture : ""
                    effect: shown.modelData.recoloring
                }
                SkeletonView { skeleton: shown.modelData.skeleton }
                ParticleView { emitter: shown.modelData.emitter }
            }
        }
    }
}
