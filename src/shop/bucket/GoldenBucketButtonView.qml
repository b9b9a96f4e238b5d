import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

GoldenBucketButton {
    id: root

    width: 160
    height: 140

    PressButton {
        objectName: "bucketButton"
        anchors.fill: parent
        onClicked: root.ButtonPressed()

        Glow { anchors.centerIn: picture; width: 190; height: width; visible: root.bucket.full; pulsing: true }
        GoldenBucketPicture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: -8; width: 124; bucket: root.bucket }
        Plate {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 44
            radius: height / 2
            gilded: true

            Label { anchors { fill: parent; margins: 4 } text: root.bucket.shortCoinsText; color: Style.textGold; fontSize: Style.fontSmall }
        }
    }
}
