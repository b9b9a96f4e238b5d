import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop
import Felmarsh.Competition
import Felmarsh.Table

GameCore {
    id: root

    readonly property alias leftRail: frame.leftRail
    readonly property alias rightRail: frame.rightRail
    // The line between the paytable and the cards: the game's name on the left, the hand's result in the middle.
    readonly property alias statusLine: statusLine
    // The medal banners' place: beside the paytable below the corner's buttons, where a window wider than 16:9
    // leaves room there, else over the paytable's names of its hands from the top, clear of its columns.
    readonly property alias medalPlace: medalPlace
    // Half the width that the hand's result takes in the middle of that line.
    readonly property real statusHalfWidth: status.width / 2

    // The paytable and the cards share whatever height the window has beyond 16:9.
    readonly property real spareHeight: height - 1080
    // The longest paytables take some from the cards, to stay readable on a phone.
    readonly property real borrowedHeight: Math.max(shownPaytable.legibleHeight - usualPaytableHeight, 0)
    // The table shows one of its three paytables.
    readonly property Item shownPaytable: tournamentPaytable.visible ? tournamentPaytable
                                        : tabletTournamentPaytable.visible ? tabletTournamentPaytable : paytable
    readonly property real usualPaytableHeight: 416 + spareHeight * 0.56
    // The cards as large as the room below the paytable allows, and the height that this leaves for the status line.
    readonly property real fullCardWidth: Math.min(246 + spareHeight * 0.2, 340) - borrowedHeight * 0.6
    readonly property real fullStatusHeight: frame.fieldHeight - 16 - spareHeight * 0.06 - fullCardWidth * 1.4 - 8 - (top.y + top.height)
    // With the trainer on, the status line holds its panel after each hand, and the cards give up what it lacks.
    readonly property real trainerShortfall: root.trainerOn ? Math.max(0, 100 - fullStatusHeight) : 0

    anchors.fill: parent
    cardRow: cards
    uiMessage: message
    uiTrainer: trainer
    uiPaytable: paytable
    uiPaytableTournament: tournamentPaytable
    uiPaytableTournamentIPad: tabletTournamentPaytable
    jackpotHandOff: handOff
    buttonFaders: [frame.menuFader, doubleButton.fader, creditsButton.fader, bet1Button.fader, bet5Button.fader]
    dealButtonFader: frame.dealFader

    TableFrame {
        id: frame
        table: root
        background: root.inTournament ? "ui/backgrounds/tournament" : "ui/backgrounds/single"
        showsWallet: !root.inTournament
        showsOptions: !root.inTournament
        warnsOfLastBet: tournament.glowBet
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
                id: doubleButton
                objectName: "doubleButton"
                visible: root.canDouble
                text: "DOUBLE"
                tone: "orange"
                shining: true
                onClicked: root.DoubleUpPressed()
            }
            TableButton { id: creditsButton; objectName: "creditsButton"; width: 220; text: root.creditsButtonText; onClicked: root.CreditsButtonPressed() }
            TableButton { id: bet1Button; objectName: "bet1Button"; width: 310; text: "BET ONE"; onClicked: root.Bet1ButtonPressed() }
            TableButton { id: bet5Button; objectName: "bet5Button"; width: 310; text: "BET MAX"; tone: "red"; onClicked: root.Bet5ButtonPressed() }
        }
    }

    Item {
        id: top
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(root.width - 350, 1840) - 2 * root.shownPaytable.insetX
        height: root.usualPaytableHeight + root.borrowedHeight

        UIPaytableView {
            id: paytable
            width: parent.width
            height: parent.height
            interactable: root.buttonsEnabled
        }
        UIPaytableView {
            id: tournamentPaytable
            objectName: "uiPaytableTournament"
            width: parent.width * 0.5
            height: parent.height
            firstBet: 5
            interactable: false
        }
        // A tablet has height to spare above the cards: a title and larger type.
        UIPaytableView {
            id: tabletTournamentPaytable
            objectName: "uiPaytableTournamentIPad"
            width: parent.width * 0.5
            height: parent.height
            firstBet: 5
            heading: "PAYS FOR 5 CREDITS"
            largestFont: Style.fontLarge
            interactable: false
        }
        TournamentGameUIView { id: tournament; anchors.leftMargin: root.shownPaytable.width + Style.gap; table: root }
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
            gilded: !root.hasLost
            color: Style.textSoft

            PopIn { item: status }
        }
    }
    // On the status line, from the left edge to the hand's result, over the game's name: the paytable's hands, the
    // column being bet, the cards and the result stay in view.
    UITrainerView {
        id: trainer
        x: Style.gap
        y: statusLine.y + (statusLine.height - height) / 2
        readonly property real room: statusLine.x + statusLine.width / 2 - root.statusHalfWidth - Style.gap - x

        width: Math.min(implicitWidth, room)
        compact: room < 800
        height: Math.min(implicitHeight, statusLine.height)
    }
    // Opposite the king, or on the status line where the cards leave no room beside them.
    StampUIView {
        readonly property bool besideCards: cards.x > 230

        x: besideCards ? cards.x + cards.width + Style.gap : statusLine.x + statusLine.width - width
        y: besideCards ? cards.y + (cards.height - height) / 2 : statusLine.y + (statusLine.height - height) / 2
        width: besideCards ? Math.min(cards.x - 2 * Style.gap, 300) : 300
        height: besideCards ? Style.rowHeight : Style.touchSize
        enabled: root.buttonsEnabled
    }

    Host {
        anchors { right: cards.left; rightMargin: 6; bottom: cards.bottom; bottomMargin: -16 }
        width: Math.min(cards.x - 12, cards.height * 0.8)
        visible: width > 200
        pose: root.winText !== "" ? "cheering" : root.hasDealed || root.showsDoubleUp && !root.hasLost ? "thinking" : "presenting"
    }
    CardRow {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.fieldHeight - height - 16 - root.spareHeight * 0.06
        cardWidth: root.fullCardWidth - root.trainerShortfall / 1.4
        isMainRow: true
    }
    Item {
        id: medalPlace

        readonly property bool besidePaytable: top.x - 2 * Style.gap >= 400

        x: besidePaytable ? Style.gap : top.x + root.shownPaytable.padding
        y: besidePaytable ? frame.leftRail.y + frame.leftRail.height + Style.gap : top.y + root.shownPaytable.rowsTop
        width: besidePaytable ? top.x - 2 * Style.gap
                              : root.shownPaytable.columnX(root.shownPaytable.firstBet) - root.shownPaytable.padding
        height: besidePaytable ? cards.y - y : root.shownPaytable.height - root.shownPaytable.rowsTop - root.shownPaytable.padding
    }
    Plate {
        id: dealerTag
        objectName: "dealerTag"
        x: cards.x + (cards.cardWidth - width) / 2
        y: cards.y + cards.height - height - Style.gapSmall
        width: cards.cardWidth * 0.8
        height: 56
        visible: root.showsDoubleUp
        tone: "navy"
        gilded: true
        radius: height / 2

        Label { anchors.fill: parent; text: "DEALER"; fontSize: Style.fontSmall; weight: Font.Black }
        PopIn { item: dealerTag }
    }
    UIMessageView { id: message; anchors { centerIn: cards; verticalCenterOffset: cards.height * 0.2 } }

    Confetti { running: root.celebrating }
    JackpotHandOffView { id: handOff }
}
