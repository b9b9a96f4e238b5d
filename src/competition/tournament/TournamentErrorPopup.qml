import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// Says that a prize could not be handed over.
Panel {
    id: root
    objectName: "errorPopup"
    height: 120
    tone: "red"
    gilded: true

    Picture { x: Style.gap; anchors.verticalCenter: parent.verticalCenter; width: 72; name: "ui/icons/warning" }
    Label {
        anchors { fill: parent; margins: Style.gapSmall; leftMargin: 110 }
        text: "The prize could not be claimed. It may have been claimed on another device; if not, check your connection and try again."
        fontSize: Style.fontSmall
        wrap: true
    }
    PopIn { item: root }
}
