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
    // The line between the game's name and the cards: the hand's result in the middle, the trainer's verdict on its
    // left, and on its right a finished goal's banner or else the idle message.
    readonly property alias statusLine: statusLine
    // The medal banners' places, in the order in which the slots take them: beside the paytable below the corner's
    // buttons, where a window wider than 16:9 leaves room there; over the host beside the cards, who is only there to be
    // looked at; and over the names of the paytable's hands from the top, clear of its columns.
    readonly property list<Item> medalPlaces: [besidePaytablePlace, hostPlace, topRowsPlace, middleRowsPlace, lowRowsPlace].filter(place => place.open)
    // Half the width that the hand's result takes in the middle of that line: its text's, up to half of the widest
    // that it may take.
    readonly property real statusHalfWidth: status.width / 2
    readonly property real statusMaxWidth: 700
    // Right of the widest result: where a goal's banner stands, in the idle message's place, which the banner keeps
    // while the result changes under a new deal.
    readonly property alias newsPlace: newsPlace
    // A goal's banner stands in the news place: the idle message goes on behind it, unseen.
    property bool newsPlaceTaken

    // The paytable and the cards share whatever height the window has beyond 16:9.
    readonly property real spareHeight: height - 1080
    // The longest paytables take some from the cards, to stay readable on a phone.
    readonly property real borrowedHeight: Math.max(shownPaytable.legibleHeight - usualPaytableHeight, 0)
    // The table shows one of its three paytables.
    readonly property Item shownPaytable: tournamentPaytable.visible ? tournamentPaytable
                                        : tabletTournamentPaytable.visible ? tabletTournamentPaytable : paytable
    // The paytable, the cards and the status line as they stand without a caption line.
    readonly property real openPaytableHeight: 416 + spareHeight * 0.56
    readonly property real openCardWidth: Math.min(246 + spareHeight * 0.2, 340)
                                        - Math.max(shownPaytable.legibleHeight - openPaytableHeight, 0) * 0.6
    readonly property real openStatusHeight: frame.fieldHeight - 16 - spareHeight * 0.06 - openCardWidth * 1.4 - 8
                                           - (top.y + Math.max(shownPaytable.legibleHeight, openPaytableHeight))
    // Where the cards leave room beside them, the game's name stands there above the stamp card, opposite the king,
    // and takes no height from the paytable or the cards. Else the two have a line of their own under the paytable, of
    // the stamp card's height: the status line gives it what it has beyond the trainer's panel, and the paytable the
    // rest, so that the cards keep their size.
    // The row of five cards is 5.32 cards wide, with its four gaps of 0.08 of a card.
    readonly property bool besideCards: (width - openCardWidth * 5.32) / 2 > 230
    readonly property real captionHeight: besideCards ? 0 : Style.touchSize + Style.gapSmall
    // Beside the cards the name has room for two lines, for the longest names.
    readonly property real sideNameHeight: 2.4 * Style.fontSmall
    readonly property real usualPaytableHeight: openPaytableHeight - Math.max(0, captionHeight - Math.max(0, openStatusHeight - 100))
    // The cards as large as the room below the paytable allows, and the height that this leaves for the status line.
    readonly property real fullCardWidth: Math.min(246 + spareHeight * 0.2, 340) - borrowedHeight * 0.6
    readonly property real fullStatusHeight: frame.fieldHeight - 16 - spareHeight * 0.06 - fullCardWidth * 1.4 - 8 - (caption.y + caption.height)
    // One of the window's pixels, in layout units: more than one on a window smaller than the layout.
    readonly property real pixel: root.Window.width > 0 ? width / root.Window.width : 1
    // What the status line shows beside the result keeps this far below the paytable, and this far above the line's
    // end: with the 8 between the line and the cards, at least 8, and 8 of the window's pixels, stay clear above the
    // frame of a held card, which rises. On a small window what shows there is the lower for it.
    readonly property real paytableClearance: 4
    readonly property real cardClearance: cards.raisedReach + Math.max(0, 8 * pixel - 8)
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
        TournamentGameUIView { id: tournament; anchors.leftMargin: root.shownPaytable.width + Style.gap; table: root; wishLine: statusBand }
    }

    Item {
        id: caption
        anchors { left: top.left; right: top.right; top: top.bottom }
        height: root.captionHeight
    }
    // Beside the cards, on two lines above the stamp card and as wide as it; else at the start of the caption line.
    Label {
        objectName: "modeNameText"
        x: root.besideCards ? stamp.x : caption.x + Style.gapSmall
        y: root.besideCards ? stamp.y - Style.gapSmall - height : caption.y + (caption.height - height) / 2
        width: root.besideCards ? stamp.width : 400
        height: root.besideCards ? root.sideNameHeight : 1.2 * Style.fontSmall
        text: root.modeNameText
        wrap: root.besideCards
        fontFamily: Style.headingFont
        fontSize: Style.fontSmall
        color: Style.textSoft
        shadow: true
        horizontalAlignment: root.besideCards ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: root.besideCards ? Text.AlignBottom : Text.AlignVCenter
    }
    Item {
        id: statusLine
        anchors { left: top.left; right: top.right; top: caption.bottom; bottom: cards.top; bottomMargin: 8 }

        Heading {
            id: status
            objectName: "statusText"
            anchors.centerIn: parent
            width: Math.min(root.statusMaxWidth, implicitWidth)
            visible: text !== ""
            opacity: tournament.wishCoversLine ? 0 : 1
            text: root.statusText
            fontSize: 54
            gilded: !root.hasLost
            color: Style.textSoft

            PopIn { item: status }
        }
    }
    // The status line either side of the hand's result: on its left from the paytable's left edge, or as much nearer
    // the window's edge as the verdict needs for its whole width, and on its right to the paytable's right edge. What
    // shows there leaves the paytable's hands, the column being bet, the game's name, the result and the cards in view.
    // The verdict and the message show once a hand's result is known and go as the next deal changes it, so they take
    // the room that the result leaves; a goal's banner may stand through a deal, and keeps clear of the widest result.
    Item {
        id: verdictPlace
        readonly property real end: statusLine.x + statusLine.width / 2 - root.statusHalfWidth - Style.gap

        x: Math.max(Style.gap, Math.min(statusLine.x, end - trainer.implicitWidth))
        y: statusLine.y + root.paytableClearance
        width: end - x
        height: statusLine.height - root.paytableClearance - root.cardClearance
    }
    Item {
        id: newsPlace
        x: statusLine.x + statusLine.width / 2 + root.statusMaxWidth / 2 + Style.gap
        y: verdictPlace.y
        width: statusLine.x + statusLine.width - x
        height: verdictPlace.height
    }
    Item {
        id: messagePlace
        x: statusLine.x + statusLine.width / 2 + root.statusHalfWidth + Style.gap
        y: verdictPlace.y
        width: statusLine.x + statusLine.width - x
        height: verdictPlace.height
    }
    // The whole width of the status line: the good-luck wish of a tournament round flies along it, on a ribbon whose
    // tails reach below it as the message's do.
    Item {
        id: statusBand
        x: 0
        y: verdictPlace.y
        width: root.width
        height: (verdictPlace.height - message.tailRim) / 1.12
    }
    UITrainerView {
        id: trainer
        x: verdictPlace.x + (verdictPlace.width - width) / 2
        y: verdictPlace.y + (verdictPlace.height - height) / 2
        width: Math.min(implicitWidth, verdictPlace.width)
        compact: verdictPlace.width < 800
        height: Math.min(implicitHeight, verdictPlace.height)
    }
    // Opposite the king, below the game's name and with it in the middle of the cards' height; or at the end of the
    // caption line where the cards leave no room beside them.
    StampUIView {
        id: stamp
        readonly property bool besideCards: root.besideCards

        x: besideCards ? cards.x + cards.width + Style.gap : caption.x + caption.width - width
        y: besideCards ? cards.y + (cards.height - height + root.sideNameHeight + Style.gapSmall) / 2
                       : caption.y + (caption.height - height) / 2
        width: besideCards ? Math.min(cards.x - 2 * Style.gap, 300) : 300
        height: besideCards ? Style.rowHeight : Style.touchSize
        enabled: root.buttonsEnabled
    }

    Host {
        id: host
        objectName: "tableHost"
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
        id: besidePaytablePlace

        readonly property bool open: width >= 400

        x: Style.gap
        y: frame.leftRail.y + frame.leftRail.height + Style.gap
        width: top.x - 2 * Style.gap
        height: cards.y - y
    }
    Item {
        id: hostPlace

        readonly property bool open: host.visible

        x: host.x
        y: host.y
        width: host.width
        height: host.height
    }
    // Whole rows of the paytable's names, so that no name is cut in half: two, or three where two are too low for a
    // banner's title to take two lines. The given place in that order from the top.
    component RowsPlace: Item {
        required property Item paytable
        required property point origin
        required property int index
        readonly property int span: paytable.rowHeight * 2 >= 105 ? 2 : 3
        readonly property int firstRow: index * span
        readonly property int rows: Math.max(0, Math.min(span, paytable.names.length - firstRow))
        readonly property bool open: rows >= 2

        x: origin.x + paytable.padding
        y: origin.y + paytable.rowsTop + firstRow * paytable.rowHeight
        width: paytable.columnX(paytable.firstBet) - paytable.padding
        // A little short of the next place.
        height: rows * paytable.rowHeight - Style.gapSmall / 2
    }
    RowsPlace { id: topRowsPlace; paytable: root.shownPaytable; origin: Qt.point(top.x, top.y); index: 0 }
    RowsPlace { id: middleRowsPlace; paytable: root.shownPaytable; origin: Qt.point(top.x, top.y); index: 1 }
    RowsPlace { id: lowRowsPlace; paytable: root.shownPaytable; origin: Qt.point(top.x, top.y); index: 2 }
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
    // Right of the hand's result, clear of the cards, at most as wide as at the multi-hand tables, and with its tails
    // within its place. The tails reach out beyond it by three quarters of its height, and below it by an eighth,
    // with their rims.
    UIMessageView {
        id: message
        readonly property real tailRim: 2

        x: messagePlace.x + (messagePlace.width - width) / 2
        y: messagePlace.y + (messagePlace.height - height * 1.12 - tailRim) / 2
        width: Math.min(700, messagePlace.width - 1.5 * height)
        height: Math.min(implicitHeight, (messagePlace.height - tailRim) / 1.12)
        opacity: isTempHidden || root.newsPlaceTaken ? 0 : 1
    }

    Confetti { running: root.celebrating }
    JackpotHandOffView { id: handOff }
}
