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
    // A long name takes two lines rather than shrinking out of reading.
    Label {
        id: headlineText
        anchors { left: iconImage.right; right: parent.right; top: parent.top; bottom: dataText.top; margins: Style.gapSmall; bottomMargin: 0 }
        color: Style.textSoft
        fontSize: Style.fontSmall
        minimumSize: Style.fontLegible
        wrap: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: dataText
        anchors { left: headlineText.left; right: headlineText.right; bottom: parent.bottom; bottomMargin: Style.gapSmall }
        height: 52
        color: Style.textGold
        fontSize: Style.fontLarge
        minimumSize: Style.fontLegible
        weight: Font.Black
        horizontalAlignment: Text.AlignLeft
    }
}
