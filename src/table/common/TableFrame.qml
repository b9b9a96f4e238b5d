import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// What both tables look like around their cards: the room, the corner buttons, the figures and the button bar.
Item {
    id: root

    required property Item table
    property alias background: backdrop.name
    // The buttons between MENU and DEAL.
    property alias buttons: middleButtons.data
    property bool showsWallet: true
    property bool showsOptions: true
    property bool warnsOfLastBet
    // The table switches MENU and DEAL on and off through these.
    readonly property alias menuFader: menuButton.fader
    readonly property alias dealFader: dealButton.fader

    // The corners hold the round buttons of the features: give one of these as its `parent`.
    readonly property alias leftRail: leftRail
    readonly property alias rightRail: rightRail
    property int railColumns: 1

    // What is left for the cards and the paytable.
    readonly property real fieldHeight: figures.y

    anchors.fill: parent

    Backdrop { id: backdrop }

    component Rail: Grid {
        y: Style.gap
        spacing: Style.gap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
    }
    Rail { id: leftRail; x: 36; columns: root.railColumns }
    Rail {
        id: rightRail
        x: root.width - width - leftRail.x
        columns: root.railColumns
        layoutDirection: Qt.RightToLeft

        IconButton {
            objectName: "optionsButton"
            visible: root.showsOptions
            icon: "settings"
            interactable: root.table.buttonsEnabled
            onClicked: root.table.OptionsButtonPressed()
        }
        IconButton {
            objectName: "cardChooserButton"
            visible: root.table.forTesters
            icon: "debug"
            tone: "teal"
            onClicked: root.table.DebugButtonPressed()
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: figures.top; bottom: parent.bottom }
        gradient: Gradient {
            GradientStop { position: 0; color: Style.shade }
            GradientStop { position: 1; color: Style.night }
        }

        Rectangle {
            width: parent.width
            height: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Style.gold }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    component Figure: Label {
        height: parent.height
        fontSize: 42
        weight: Font.Black
        color: Style.textGold
        shadow: true
    }
    Item {
        id: figures
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top }
        width: 1760
        height: 72

        Figure {
            objectName: root.showsWallet ? "betText" : "tournamentBetText"
            width: 200
            text: root.table.betText
            horizontalAlignment: Text.AlignLeft

            Glow { objectName: "glowBet"; anchors { fill: parent; margins: -50; leftMargin: -140 } z: -1; visible: root.warnsOfLastBet; tint: Style.red; pulsing: true }
        }
        Figure {
            id: win
            objectName: "winText"
            x: 210
            width: 430
            visible: text !== ""
            text: root.table.winText
            fontSize: 54
            color: Style.textGreen

            Glow { anchors { fill: parent; topMargin: -30; bottomMargin: -30 } z: -1; tint: Style.green; opacity: 0.45 }
            PopIn { item: win }
        }
        Figure {
            objectName: "creditsText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 460
            text: root.table.creditsText
            color: Style.text
        }
        Figure {
            objectName: "cashText"
            anchors.right: parent.right
            width: 620
            visible: root.showsWallet
            text: root.table.cashText
            horizontalAlignment: Text.AlignRight
        }
    }

    Item {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        width: 1840
        height: Style.buttonHeight

        TableButton {
            id: menuButton
            objectName: "menuButton"
            width: 200
            text: "MENU"
            onClicked: root.table.MenuButtonPressed()
        }
        Row {
            id: middleButtons
            anchors { left: menuButton.right; leftMargin: spacing }
            spacing: 16
        }
        TableButton {
            id: dealButton

            readonly property bool blinking: root.table.isBlinking && interactable

            objectName: "dealButton"
            anchors.right: parent.right
            width: 380
            text: root.table.dealButtonText
            fontSize: 56
            tone: "gold"
            shining: blinking
            onClicked: root.table.DealButtonPressed()

            // DEAL and DRAW are this one button, so the keys follow whichever it shows.
            KeyTap { keys: [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter] }

            Glow {
                anchors { fill: parent; margins: -70 }
                z: -1
                visible: dealButton.blinking

                SequentialAnimation on opacity {
                    running: dealButton.blinking
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.2; to: 1; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0.2; duration: 600; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
