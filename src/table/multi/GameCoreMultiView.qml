import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop
import Felmarsh.Table

GameCoreMulti {
    id: root

    readonly property alias leftRail: frame.leftRail
    readonly property alias rightRail: frame.rightRail
    // The place above the hands that the game's name, the idle messages and the trainer's panel take in turn.
    readonly property alias titleArea: title
    // The medal banners' places, in the order in which the slots take them: below the left column of the paytable's
    // plates, left of the hands, down to the foot; the same on the right, where the plates leave room there; and over
    // the top two plates of the left column, then of the right.
    readonly property list<Item> medalPlaces: [belowLeftPlates, belowRightPlates, overLeftPlates, overRightPlates].filter(place => place.open)

    anchors.fill: parent
    cardRow: mainHand.cards
    uiMainHand: mainHand
    otherHands: grid
    uiMessage: message
    uiTrainer: trainer
    gamePaytable: paytable
    jackpotHandOff: handOff
    buttonFaders: [frame.menuFader, seePaysButton.fader, creditsButton.fader, handsButton.fader, betButton.fader]
    dealButtonFader: frame.dealFader

    TableFrame {
        id: frame
        table: root
        background: "ui/backgrounds/multi"
        railColumns: 3
        // Squarer screens get a settings button of their own.
        showsOptions: root.width / root.height > 1.7
        buttons: [
            ShopButtonView {
                objectName: "buyCoinsButton"
                interactable: root.buttonsEnabled
                width: 280
                onClicked: root.BuyCoinsButtonPressed()
            },
            TableButton { id: seePaysButton; objectName: "seePaysButton"; width: 200; text: "SEE\nPAYS"; fontSize: 34; onClicked: root.SeePaysButtonPressed() },
            TableButton { id: creditsButton; objectName: "creditsButton"; width: 184; text: root.creditsButtonText; onClicked: root.CreditsButtonPressed() },
            TableButton { id: handsButton; objectName: "handsButton"; width: 250; text: root.selectHandText; fontSize: 34; onClicked: root.HandsButtonPressed() },
            TableButton { id: betButton; objectName: "betButton"; width: 250; text: root.betPerHandText; fontSize: 34; tone: "red"; onClicked: root.BetButtonPressed() }
        ]
    }

    StampUIView {
        x: frame.rightRail.x - width - Style.gap
        y: frame.rightRail.y
        width: 250
        height: Style.touchSize
        enabled: root.buttonsEnabled
    }
    GamePaytableView {
        id: paytable
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: Math.min(root.width - 2 * Style.gap, 2240)
        height: frame.fieldHeight - y
        columnWidth: 264 + (width - 1872) * 0.2
    }

    Item {
        id: field
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1300
        height: frame.fieldHeight - Style.gap

        Heading {
            id: title
            objectName: "modeNameText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 640
            // Hands side by side reach out to the corners, and must begin below the buttons there. With the trainer on,
            // its panel takes the title's place after each hand, and the hands begin below it.
            height: Math.max(grid.columns > 1 ? 110 : 64, root.trainerOn ? trainer.height : 0)
            // A popup's title of its own reads alone above the darkened hands.
            opacity: root.underPopupTitle ? 0 : 1
            text: root.modeNameText
            fontSize: Style.fontLarge
        }
        Item {
            id: room
            // Low enough that the message's banner, risen to its highest, leaves its tails clear of the top hands.
            anchors {
                left: parent.left; right: parent.right; top: title.bottom; bottom: mainHand.top; bottomMargin: 26
                topMargin: Math.max(8, message.highestTop + message.idleHeight + message.tailsBelow + message.clearance - title.y - title.height)
            }

            Grid {
                id: grid

                readonly property int lines: (root.tableSize - 1) / columns
                // A row is 5.16 cards wide and 1.4 high.
                readonly property real cardWidth: Math.floor(Math.min((room.width - (columns - 1) * columnSpacing) / columns / 5.16,
                                                                      (room.height - (lines - 1) * Style.gap) / lines / 1.4, 210))

                anchors.centerIn: parent
                columns: Math.floor(Math.sqrt(root.tableSize - 1))
                columnSpacing: columns === 2 ? Style.gapLarge : Style.gap
                rowSpacing: Math.max(Style.gap, (room.height - lines * cardWidth * 1.4) / (lines + 1))

                Repeater {
                    model: root.tableSize - 1

                    UIHandView {
                        required property int index

                        objectName: "uiHand" + (index + 1)
                        cardWidth: grid.cardWidth
                        // The bottom row's results hang towards the main hand, whose held cards rise into that room.
                        roomBelow: index < (grid.lines - 1) * grid.columns ? grid.rowSpacing
                                   : Math.min(grid.rowSpacing, room.height + room.anchors.bottomMargin - grid.y - grid.height
                                                               - mainHand.cards.raisedReach)
                        clearsWildLabel: root.labelsWildCards
                    }
                }
            }
        }
        UIHandView {
            id: mainHand
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            cardWidth: root.height > 1200 ? 244 : 224
            isMainRow: true
            roomBelow: Style.gap
            clearsWildLabel: root.labelsWildCards
        }
        // Above the hands, in the title's place, so that neither hides a card or a hand's result. The trainer's panel
        // covers the idle messages there; the news of a jackpot stays over the main hand. The banner's tails hang below
        // it, and it rises where the title's place would leave them less than a clear margin above the top hands.
        UIMessageView {
            id: message

            // The idle banner's height, and how far its tails hang below it.
            readonly property real idleHeight: Math.min(implicitHeight, title.height)
            readonly property real tailsBelow: idleHeight * 0.12 + 2
            // What it leaves between its tails and the top hands, and the highest that it rises, clear of the top edge.
            readonly property real clearance: 14
            readonly property real highestTop: Style.gapSmall / 2

            anchors {
                centerIn: isFixed ? mainHand : title
                verticalCenterOffset: isFixed ? 38 : -Math.max(0, title.y + (title.height + height) / 2 + tailsBelow + clearance - room.y - grid.y)
            }
            width: 700
            height: isFixed ? implicitHeight : idleHeight
            opacity: isTempHidden || root.underPopupTitle ? 0 : 1
        }
        UITrainerView {
            id: trainer
            anchors { horizontalCenter: parent.horizontalCenter; top: title.top }
            width: 900
            height: 112
            opacity: isPreviewing ? 0 : 1
        }
    }

    Item {
        id: belowLeftPlates

        readonly property bool open: true

        x: paytable.x + paytable.shiftRoom
        y: paytable.y + paytable.columnScale * (paytable.step * (paytable.leftCount - 1) + Math.round(paytable.step * 0.89))
           + Style.gap
        width: field.x + Math.min(room.x + grid.x, mainHand.x) - Style.gap - x
        height: frame.fieldHeight - Style.gap - y
    }
    Item {
        id: belowRightPlates

        readonly property bool open: width >= 200 && height >= 100

        x: field.x + Math.max(room.x + grid.x + grid.width, mainHand.x + mainHand.width) + Style.gap
        y: paytable.y + paytable.columnScale
           * (paytable.step * (paytable.names.length - paytable.leftCount - 1) + Math.round(paytable.step * 0.89)) + Style.gap
        width: overRightPlates.x + overRightPlates.width - x
        height: frame.fieldHeight - Style.gap - y
    }
    // Over the column's top two plates, which a banner there covers whole.
    Item {
        id: overLeftPlates

        readonly property bool open: paytable.leftCount >= 2
        readonly property bool fill: true

        x: paytable.x + paytable.shiftRoom - paytable.columnShift
        y: paytable.y
        width: paytable.columnWidth * paytable.columnScale
        height: paytable.columnScale * (paytable.step + Math.round(paytable.step * 0.89))
    }
    Item {
        id: overRightPlates

        readonly property bool open: paytable.names.length - paytable.leftCount >= 2
        readonly property bool fill: true

        x: paytable.x + paytable.width - paytable.shiftRoom + paytable.columnShift - width
        y: paytable.y
        width: overLeftPlates.width
        height: overLeftPlates.height
    }
    Confetti { running: root.celebrating }
    JackpotHandOffView { id: handOff }
}
