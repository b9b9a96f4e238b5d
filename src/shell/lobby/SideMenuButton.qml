import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// Opens the side menu, and wears a dot while something waits in it.
IconButton {
    objectName: "sideMenuButton"
    icon: "menu"
    onClicked: bubble.OpenSideMenu()

    BubblePopup {
        id: bubble
        anchors.fill: parent

        Badge { objectName: "menuBubble"; x: parent.width - width; y: -2; dot: bubble.shown }
    }
}
