import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

SyncConflictPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "CHOOSE YOUR SAVE"
            panelWidth: 1560
            panelHeight: 900
            closable: false

            Label {
                id: explanation
                width: parent.width
                height: 100
                wrap: true
                text: (root.localHasPurchase ? "The game on this device holds a purchase that the one in the cloud does not."
                                             : "The game on this device differs from the one saved in the cloud.")
                      + "\nWhich do you want to keep? <color=yellow>The other one will be replaced.</color>"
            }
            SaveCard {
                id: localSave
                objectName: "localSave"
                anchors { left: parent.left; top: explanation.bottom; topMargin: 44; bottom: playerId.top; bottomMargin: 16 }
                width: 520
                place: "THIS DEVICE"
                icon: "cards"
                cash: root.localCashText
                date: root.localDateText
                mostRecent: root.localIsMostRecent
                buttonName: "useLocalButton"
                buttonText: "KEEP THIS GAME"
                onChosen: root.UseLocalButtonPressed()
            }
            Host {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: localSave.bottom }
                width: 408
                height: 544
                pose: "thinking"
            }
            SaveCard {
                objectName: "cloudSave"
                anchors { right: parent.right; top: localSave.top; bottom: localSave.bottom }
                width: localSave.width
                place: "CLOUD"
                icon: "cloud"
                cash: root.cloudCashText
                date: root.cloudDateText
                mostRecent: !root.localIsMostRecent
                buttonName: "useCloudButton"
                buttonText: "LOAD CLOUD GAME"
                onChosen: root.UseCloudButtonPressed()
            }
            Label {
                id: playerId
                anchors { bottom: parent.bottom; bottomMargin: -Style.gapSmall }
                width: parent.width
                height: 32
                text: root.playfabIDText ? "Player ID: " + root.playfabIDText : ""
                literal: true
                color: Style.textSoft
                fontSize: Style.fontTiny
            }
        }
    }
}
