import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

GoalComplete {
    id: root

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

            Glow { anchors.centerIn: picture; width: 200; height: width; tint: Style.gold }
            Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; x: Style.gap; width: 116; name: root.icon }
            Heading { id: heading; x: 160; y: 18; width: 350; height: 56; text: "GOAL COMPLETE!"; fontSize: Style.fontLarge; horizontalAlignment: Text.AlignLeft }
            GoalStars { anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: heading.verticalCenter } difficulty: root.difficulty; starSize: 38 }
            Label {
                objectName: "titleText"
                anchors { left: heading.left; right: parent.right; rightMargin: Style.gap; top: heading.bottom }
                height: 54
                text: root.titleText
                horizontalAlignment: Text.AlignLeft
                shadow: true
            }
            Shine { radius: banner.radius }

            SequentialAnimation {
                running: root.visible

                PropertyAction { target: banner; property: "opacity"; value: 1 }
                NumberAnimation { target: banner; property: "x"; from: -1.5 * root.width; to: 0; duration: Style.slow; easing.type: Easing.OutBack }
                PauseAnimation { duration: root.secondsShown * 1000 - Style.slow - Style.normal }
                NumberAnimation { target: banner; property: "opacity"; to: 0; duration: Style.normal }
            }
        }
    }
}
