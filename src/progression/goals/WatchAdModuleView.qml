import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

WatchAdModule {
    id: root

    width: 440
    height: 640
    visible: false

    Lazy {
        anchors.fill: parent

        GoalCardFace {
            light: root.light
            tone: "violet"

            Heading { x: Style.gap; y: Style.gap; width: parent.width - 2 * x; height: 70; text: "EXTRA GOAL"; fontSize: Style.fontLarge }
            Sunburst { anchors.centerIn: picture; width: 420; opacity: 0.5 }
            Picture {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: 116
                width: 240
                name: root.setupForWahle ? "ui/features/goals" : "ui/features/video"

                Sparkle { anchors.fill: parent }
            }
            Label {
                anchors { left: button.left; right: button.right; top: picture.bottom; bottom: button.top; bottomMargin: Style.gapSmall }
                text: root.setupForWahle ? "Receive an additional <color=yellow>Daily Goal</color> for free!"
                                         : "Watch a video to receive an additional <color=yellow>Daily Goal</color>!"
                wrap: true
                shadow: true
            }
            GameButton {
                id: button
                objectName: "watchAdButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap }
                height: Style.touchSize
                interactable: root.canWatch
                text: root.setupForWahle ? "ACTIVATE" : "WATCH"
                icon: root.setupForWahle ? "plus" : "play-video"
                tone: "green"
                onClicked: root.WatchAdButtonPressed()
            }
        }
    }
}
