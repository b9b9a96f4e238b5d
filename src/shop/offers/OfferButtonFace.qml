import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

// The look of the lobby's offer and sale buttons.
PressButton {
    id: root

    property OfferButton offer

    anchors.fill: parent

    Rectangle {
        id: body
        anchors.fill: parent
        radius: Style.radius
        border { width: 4; color: root.offer.skin.color2_1 }
        gradient: Gradient {
            GradientStop { position: 0; color: root.offer.skin.color1_4 }
            GradientStop { position: 1; color: root.offer.skin.color1_1 }
        }
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: Style.gapSmall; width: parent.width; name: root.offer.headlineImage }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 38
        radius: height / 2
        color: root.offer.skin.color1_3

        Label { objectName: "timerText"; anchors { fill: parent; leftMargin: 8; rightMargin: 8 } text: root.offer.timerText; fontSize: Style.fontTiny; weight: Font.Black }
    }
    Shine { radius: body.radius }
    PopIn { item: root }
}
