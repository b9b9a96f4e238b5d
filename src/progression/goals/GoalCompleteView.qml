import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

GoalComplete {
    id: root

    // A banner lower than usual, as on a status line, gives its two lines all of its height.
    readonly property bool compact: height < 150
    readonly property real pad: Math.min(Style.gapSmall, height * 0.05)
    readonly property real line: (height - 2 * pad) / 2
    property bool entersFromRight

    width: 660
    height: 150
    visible: false

    Lazy {
        anchors.fill: parent

        Panel {
            id: banner
            width: root.width
            height: root.height
            tone: ["green", "blue", "red"][root.difficulty]
            gilded: true

            Glow { anchors.centerIn: picture; width: 1.7 * picture.width; height: width; tint: Style.gold }
            Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; x: root.compact ? Style.gapSmall : Style.gap; width: root.compact ? root.height - Style.gapSmall : 116; name: root.icon }
            Heading {
                id: heading
                x: picture.x + picture.width + (root.compact ? Style.gapSmall : Style.gap)
                y: root.compact ? root.pad : 18
                width: root.compact ? parent.width - x - stars.width - 2 * Style.gapSmall : 350
                height: root.compact ? root.line : 56
                text: "GOAL COMPLETE!"
                fontSize: root.compact ? Math.min(Style.fontLarge, root.line) : Style.fontLarge
                horizontalAlignment: Text.AlignLeft
            }
            GoalStars {
                id: stars
                anchors { right: parent.right; rightMargin: root.compact ? Style.gapSmall : Style.gap; verticalCenter: heading.verticalCenter }
                difficulty: root.difficulty
                starSize: root.compact ? Math.min(38, root.line * 0.9) : 38
            }
            Label {
                objectName: "titleText"
                anchors { left: heading.left; right: parent.right; rightMargin: root.compact ? Style.gapSmall : Style.gap; top: heading.bottom }
                height: root.compact ? root.line : 54
                text: root.titleText
                fontSize: root.compact ? Math.min(Style.fontBody, root.line * 0.9) : Style.fontBody
                horizontalAlignment: Text.AlignLeft
                shadow: true
            }
            Shine { radius: banner.radius }

            SequentialAnimation {
                running: root.visible

                PropertyAction { target: banner; property: "opacity"; value: 1 }
                NumberAnimation { target: banner; property: "x"; from: (root.entersFromRight ? 1.5 : -1.5) * root.width; to: 0; duration: Style.slow; easing.type: Easing.OutBack }
                PauseAnimation { duration: root.secondsShown * 1000 - Style.slow - Style.normal }
                NumberAnimation { target: banner; property: "opacity"; to: 0; duration: Style.normal }
            }
        }
    }
}
