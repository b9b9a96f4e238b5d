import QtQuick
import Felmarsh.Platform

// One statistic: its picture, its name and its value.
Panel {
    id: root

    property alias headline: headlineText.text
    property alias value: dataText.text
    property alias icon: iconImage.name

    radius: Style.radiusSmall

    Picture {
        id: iconImage
        anchors { left: parent.left; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
        width: root.height - 2 * Style.gapSmall
        height: width
    }
    Label {
        id: headlineText
        anchors { left: iconImage.right; right: parent.right; top: parent.top; margins: Style.gapSmall }
        height: 44
        color: Style.textSoft
        fontSize: Style.fontSmall
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: dataText
        anchors { left: headlineText.left; right: headlineText.right; top: headlineText.bottom; bottom: parent.bottom; bottomMargin: Style.gapSmall }
        color: Style.textGold
        fontSize: Style.fontLarge
        weight: Font.Black
        horizontalAlignment: Text.AlignLeft
    }
}
