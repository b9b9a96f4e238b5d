import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIBonusPopup {
    id: root

    Lazy {
        anchors.fill: parent

        TableNotice {
            title: root.headline
            pose: "coins"
            text: root.bodyText
            button { objectName: "collectButton"; text: "COLLECT"; tone: "green" }
            onAccepted: root.CollectButtonPressed()
            onCloseClicked: root.CloseButtonPressed()

            Sunburst { anchors.centerIn: gift; width: 520 }
            Picture {
                id: gift
                anchors { centerIn: parent; verticalCenterOffset: Style.gapSmall }
                height: parent.height
                name: "ui/piles/giftClosed"

                Sparkle { anchors.fill: parent }
            }
        }
    }
}
