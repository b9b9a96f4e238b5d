import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UILimitedAdButton {
    id: root

    width: 220
    height: 136
    visible: false
    bar: timeLeft

    PressButton {
        anchors.fill: parent
        onClicked: root.LimitedAdButtonPressed()

        Panel { anchors.fill: parent; tone: "teal"; gilded: true; Shine { radius: parent.radius } }
        Picture { x: 10; y: 8; width: 92; name: "ui/features/video" }
        Label { x: 102; y: 16; width: 106; height: 76; text: "BONUS\nCOINS"; fontSize: Style.fontSmall; weight: Font.Black; shadow: true }
        LoadingBar {
            id: timeLeft
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            height: 22

            ProgressBar { anchors.fill: parent; value: timeLeft.progress; tone: "gold" }
        }
    }
    PopIn { item: root }
}
