import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop
import Felmarsh.Table

GameCore {
    id: root

    readonly property alias leftRail: frame.leftRail
    readonly property alias rightRail: frame.rightRail

    // The paytable and the cards share whatever height the window has beyond 16:9.
    readonly property real spareHeight: height - 1080

    anchors.fill: parent
    cardRow: cards
    uiMessage: message
    uiTrainer: trainer
    uiPaytable: paytable
    jackpotHandOff: handOff

    TableFrame {
        id: frame
        table: root
        background: root.inTournament ? "ui/backgrounds/tournament" : "ui/backgrounds/single"
        showsWallet: !root.inTournament
        showsOptions: !root.inTournament
        buttons: Row {
            visible: !root.inTournament
            spacing: 16

            ShopButtonView {
                objectName: "buyCoinsButton"
                interactable: root.buttonsEnabled
                visible: !root.canDouble
                onClicked: root.BuyCoinsButtonPressed()
            }
            TableButton {
                objectName: "doubleButton"
                table: root
                visible: root.canDouble
                text: "DOUBLE"
                tone: "orange"
                shining: true
                onClicked: root.DoubleUpPressed()
            }
            TableButton { objectName: "creditsButton"; table: root; width: 220; text: root.creditsButtonText; onClicked: root.CreditsButtonPressed() }
            TableButton { objectName: "bet1Button"; table: root; width: 310; text: "BET ONE"; onClicked: root.Bet1ButtonPressed() }
            TableButton { objectName: "bet5Button"; table: root; width: 310; text: "BET MAX"; tone: "red"; onClicked: root.Bet5ButtonPressed() }
        }
    }

    Item {
        id: top
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(root.width - 350, 1840)
        height: 416 + root.spareHeight * 0.62

        UIPaytableView {
            id: paytable
            width: root.inTournament ? parent.width * 0.5 : parent.width
            height: parent.height
            firstBet: root.inTournament ? 5 : 1
            interactable: root.buttonsEnabled && !root.inTournament
        }
        // For the round's clock and score.
        Item {
            id: tournamentSlot
            anchors { fill: parent; leftMargin: paytable.width + Style.gap }
            visible: root.inTournament
        }
        // Beside the winning row, on the side where there is more room.
        UITrainerView {
            id: trainer

            readonly property real rowY: paytable.rowY(paytable.markedRow)

            anchors.horizontalCenter: parent.horizontalCenter
            y: paytable.markedRow < 0 ? (paytable.height - height) / 2
             : rowY + paytable.rowHeight / 2 < paytable.height / 2 ? rowY + paytable.rowHeight + Style.gapSmall
             : rowY - height - Style.gapSmall
        }
    }

    Item {
        id: statusLine
        anchors { left: top.left; right: top.right; top: top.bottom; bottom: cards.top; bottomMargin: 8 }

        Label {
            objectName: "modeNameText"
            anchors.verticalCenter: parent.verticalCenter
            x: Style.gapSmall
            width: 400
            text: root.modeNameText
            fontFamily: Style.headingFont
            fontSize: Style.fontSmall
            color: Style.textSoft
            shadow: true
            horizontalAlignment: Text.AlignLeft
        }
        Heading {
            id: status
            objectName: "statusText"
            anchors.centerIn: parent
            width: 700
            visible: text !== ""
            text: root.statusText
            fontSize: 54

            PopIn { item: status }
        }
        StampUIView {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 280
            height: 60
        }
    }

    Host {
        anchors { right: cards.left; rightMargin: 6; bottom: cards.bottom; bottomMargin: -16 }
        width: Math.min(cards.x - 12, 276)
        visible: width > 200
        pose: root.winText !== "" ? "cheering" : root.hasDealed ? "thinking" : "presenting"
    }
    CardRow {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.fieldHeight - height - 16 - root.spareHeight * 0.06
        cardWidth: Math.min(246 + root.spareHeight * 0.2, 340)
        isMainRow: true
    }
    UIMessageView { id: message; anchors { centerIn: cards; verticalCenterOffset: cards.height * 0.2 } }

    Confetti { running: root.celebrating }
    JackpotHandOffView { id: handOff }
}
