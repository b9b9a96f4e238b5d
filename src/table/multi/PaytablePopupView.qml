import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

PaytablePopup {
    id: root

    uiPaytable: paytable

    PopupFrame {
        panelWidth: 1720
        panelHeight: 920
        title: root.paytableTypeText
        onCloseClicked: root.CloseButtonPressed()

        UIPaytableView { id: paytable; anchors { fill: parent; bottomMargin: bet.height + Style.gap } }
        Row {
            id: bet
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Style.gap

            IconButton { objectName: "betDownButton"; icon: "minus"; interactable: root.canBetDown; onClicked: root.BetDownButtonPressed() }
            Well {
                width: 520
                height: Style.touchSize

                Heading { anchors.fill: parent; text: root.betNumberText; fontSize: Style.fontLarge }
            }
            IconButton { objectName: "betUpButton"; icon: "plus"; interactable: root.canBetUp; onClicked: root.BetUpButtonPressed() }
        }
    }
}
