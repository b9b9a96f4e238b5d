import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

NotificationsOffPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            title: "NOTIFICATIONS OFF"
            panelHeight: 540
            closable: false

            Host { parent: frame.panel; x: -110; anchors { bottom: parent.bottom; bottomMargin: -36 } height: 600; pose: "sorry" }
            Label {
                anchors { fill: parent; leftMargin: 300; bottomMargin: ok.height + Style.gap }
                text: "We won't tell you when your <color=yellow>free coins</color> are ready. You can switch reminders back on here at any time."
                fontSize: Style.fontBody + 4
                wrap: true
            }
            GameButton {
                id: ok
                objectName: "okButton"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 150 }
                text: "OK"
                onClicked: root.OKButtonPressed()
            }
        }
    }
}
