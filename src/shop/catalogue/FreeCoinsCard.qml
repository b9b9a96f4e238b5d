import QtQuick
import Felmarsh.Platform

// One of the shop's two ways to free coins. Its child is its button.
Panel {
    id: root

    default property alias button: buttonPlace.data
    property string picture
    property string title
    property string amount
    // The sale's badge, or empty.
    property string saleIcon

    width: 620
    height: 156

    Picture { id: icon; x: Style.gapSmall; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 132; name: root.picture }
    Column {
        anchors { left: icon.right; right: buttonPlace.left; margins: Style.gapSmall; verticalCenter: parent.verticalCenter }

        Label { width: parent.width; text: root.title; color: Style.textSoft; fontSize: Style.fontTiny }
        CoinAmount { objectName: "amount"; width: parent.width; amount: root.amount; color: Style.textGold; fontSize: Style.fontLarge }
    }
    Item {
        id: buttonPlace
        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        width: 260
        height: Style.buttonHeight
    }
    Picture {
        id: badge
        objectName: "smallSaleIcon"
        x: -Style.gapSmall
        y: -Style.gap
        width: 84
        height: width
        rotation: -12
        visible: name !== ""
        name: root.saleIcon

        AnimationPlayer {
            initial: "EventDoubleCoinsIconSmallAnim"

            Clip {
                name: "EventDoubleCoinsIconSmallAnim"
                NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
            }
        }
    }
}
