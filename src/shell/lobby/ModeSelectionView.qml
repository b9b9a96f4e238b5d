import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition
import Felmarsh.Backend
import Felmarsh.Progression
import Felmarsh.Shop
import Felmarsh.Shell

ModeSelection {
    id: root
    objectName: "ModeSelection"
    moduleScroll: shelf
    specialOfferButton: offerButton
    specialSaleButton: saleButton
    // The winners ticker's place, where the news of a new winner comes too.
    readonly property alias newsPlace: tickerPlace
    // The medal banners' places: the top bar's middle, over the wordmark, down to the tabs, side by side where it is
    // wide; and below it over the ticker, as high, so that a second banner's words stay whole where the middle holds
    // only one. That comes only when a popup that both showed over, such as a prize's, closes before their time is up.
    readonly property list<Item> medalPlaces: [medalPlace, belowMedalPlace]
    // The top bar's middle is clear of the popups' buttons too, along the top edge where they have their titles, left
    // of their close buttons and right of the balance that a reward's popup counts up.
    readonly property list<Item> medalPlacesOverPopups: [medalPlace]

    Backdrop { name: "ui/backgrounds/lobby" }
    Sparkle { anchors.fill: parent; count: 8; starSize: 40; opacity: 0.7 }

    GameShelf {
        id: shelf
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: dock.top }
        lobby: root
        // Each is `shelf.tallTileSize`.
        tallTiles: [
            TournamentModuleManagerView { width: shelf.tallTileSize.width; height: shelf.tallTileSize.height; flightArea: root },
            JackpotModuleManagerView { width: shelf.tallTileSize.width; height: shelf.tallTileSize.height; flightArea: root },
            PromoModuleView { id: promo; width: shelf.tallTileSize.width; height: shelf.tallTileSize.height; onScreen: shelf.showsTile(promo) }
        ]
    }
    Item {
        id: tabRow
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; margins: Style.gapLarge; topMargin: 18 }
        height: Style.touchSize

        Tabs {
            id: tabs
            width: 824
            titles: ["SINGLE HAND", "MULTI HAND"]
            names: ["tabButtonSingle", "tabButtonMulti"]
            currentIndex: root.singleTabShown ? 0 : 1
            onSelected: index => {
                if (index !== currentIndex)
                    index === 0 ? root.SingleModeButtonPressed() : root.MultiModeButtonPressed()
            }
        }
        Item {
            id: tickerPlace
            anchors { left: tabs.right; leftMargin: Style.gap; right: parent.right }
            height: parent.height

            JackpotWinnerTickerView {
                id: ticker
                anchors.fill: parent

                Button { objectName: "tickerButton"; anchors.fill: parent; visible: ticker.setupDone; onClicked: root.SeeWinnersPressed() }
            }
        }
    }
    LobbyBar {
        id: topBar
        height: Style.barHeight
        atTop: true

        Row {
            id: playerSide
            x: Style.gap
            y: 14
            spacing: Style.gap

            SideMenuButton {}
            PlayerProfileView {
                id: player
                avatar: UserAvatarView { objectName: "playerAvatar"; anchors.fill: parent; avatarId: player.avatarId }

                UserProfileTooltipView {
                    objectName: "profileTooltip"
                    // It stays until it is tapped, so it keeps to the strip between the top bar's panels and the tabs,
                    // and leaves both tabs whole.
                    y: parent.height - 6
                    width: 520
                    height: 38
                    visible: !player.playerDeleted
                    // A popup over the lobby would cut through it; it waits, shown, until the lobby is clear again.
                    opacity: root.covered ? 0 : 1
                    tooltipID: 1
                    tail: Qt.TopEdge
                    tailPosition: 0.4
                    padding: 6
                    text: "Tap to see your profile and medals!"
                }
            }
            CashDisplay { objectName: "cashText"; anchors.verticalCenter: parent.verticalCenter; width: 340; text: root.cashText }
            ShopButtonView { objectName: "buyCoinsButton"; width: 250; height: Style.touchSize; onClicked: root.BuyCoinsPressed() }
        }
        Picture {
            id: wordmark
            x: Math.max((topBar.width - width) / 2, (playerSide.x + playerSide.width + clubSide.x - width) / 2)
            anchors.verticalCenter: playerSide.verticalCenter
            width: 380
            name: "ui/wordmark"
        }
        Row {
            id: clubSide
            anchors { right: parent.right; rightMargin: Style.gap; top: playerSide.top }
            spacing: Style.gap

            GameButton {
                objectName: "vipClubButton"
                width: 210
                height: Style.touchSize
                text: "VIP"
                icon: "vip"
                tone: "violet"
                gilded: true
                onClicked: root.VIPClubPressed()

                VIPClubCheckmarkView { x: parent.width - 38; y: -10 }
            }
            IconButton { objectName: "optionsButton"; icon: "settings"; onClicked: root.OptionsPressed() }
        }
    }
    LobbyBar {
        id: dock
        anchors.bottom: parent.bottom
        height: 164

        // Its buttons are at most 140 high, and centre themselves vertically.
        Row {
            anchors.centerIn: parent
            height: 140
            spacing: 20

            LobbyGoalsButton {}
            GoldenBucketButtonView {}
            BonusButtonView {
                anchors.verticalCenter: parent.verticalCenter
                onClicked: ready ? root.CollectCoinsPressed() : root.GetFreeCoinsPressed()
            }
            StampUIView { anchors.verticalCenter: parent.verticalCenter; width: 320; height: 110 }
            SpecialOfferButtonView { id: offerButton; objectName: "specialOfferButton"; anchors.verticalCenter: parent.verticalCenter }
            SpecialSaleButtonView { id: saleButton; objectName: "specialSaleButton"; anchors.verticalCenter: parent.verticalCenter }
            UILimitedAdButtonView { anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Item {
        id: medalPlace

        readonly property bool centred: true
        // As far each way from the wordmark's middle as the room between the player's side and the club's allows.
        readonly property real middle: wordmark.x + wordmark.width / 2
        readonly property real reach: Math.min(middle - playerSide.x - playerSide.width, clubSide.x - middle) - Style.gap

        x: topBar.x + middle - reach
        // Low enough that the medal's ribbon shows whole below the window's top edge.
        y: topBar.y + Style.gapSmall
        width: 2 * reach
        height: tabRow.y - Style.gapSmall / 2 - y
    }
    Item {
        id: belowMedalPlace

        readonly property bool centred: true

        x: medalPlace.x
        y: medalPlace.y + medalPlace.height + Style.gapSmall
        width: medalPlace.width
        height: medalPlace.height
    }
    Blocker { objectName: "contentBlocker"; anchors.fill: parent; visible: root.contentBlocked }
}
