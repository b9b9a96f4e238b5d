import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

PaytablePopup {
    id: root

    uiPaytable: paytable

    PopupFrame {
        id: frame

        // On a tall window the panel is wider than the grid, and the bet buttons stand beside it, within reach.
        readonly property bool besideGrid: paytable.insetX > 0

        panelWidth: 1720 + 2 * paytable.insetX
        panelHeight: 920
        title: root.paytableTypeText
        onCloseClicked: root.CloseButtonPressed()

        UIPaytableView {
            id: paytable
            anchors { fill: parent; bottomMargin: betText.height + Style.gap; leftMargin: paytable.insetX; rightMargin: paytable.insetX }
        }
        component BetButton: IconButton {
            x: frame.besideGrid ? (paytable.insetX - width) / 2 + (icon === "plus" ? paytable.x + paytable.width : 0)
                                : icon === "plus" ? betText.x + betText.width + Style.gap : betText.x - width - Style.gap
            y: frame.besideGrid ? paytable.y + (paytable.height - height) / 2 : betText.y
        }
        BetButton { objectName: "betDownButton"; icon: "minus"; interactable: root.canBetDown; onClicked: root.BetDownButtonPressed() }
        Well {
            id: betText
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 520
            height: Style.touchSize

            Heading { anchors.fill: parent; text: root.betNumberText; fontSize: Style.fontLarge }
        }
        BetButton { objectName: "betUpButton"; icon: "plus"; interactable: root.canBetUp; onClicked: root.BetUpButtonPressed() }
    }
}
