pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.MatchUi

Item {
    id: root

    required property ThemeSpawner self

    Picture {
        // Drawn for 1200 board units, and stretched where the screen reaches further than that.
        readonly property real reach: Math.max(600 * root.self.boardScale,
                                               root.self.boardCenter.x, root.self.boardCenter.y,
                                               root.width - root.self.boardCenter.x,
                                               root.height - root.self.boardCenter.y)

        name: root.self.spawnedTheme?.ground ?? ""
        x: root.self.boardCenter.x - reach
        y: root.self.boardCenter.y - reach
        width: 2 * reach
        height: 2 * reach
        mipmap: false
    }
    Item {
        x: root.self.boardCenter.x
        y: root.self.boardCenter.y
        scale: root.self.boardScale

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
