import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentLeaderboardManager {
    id: root

    readonly property bool showsFriends: tab === TournamentLeaderboardManager.Friends
    readonly property bool showsHistory: tab === TournamentLeaderboardManager.WinnerHistory
    readonly property bool invites: showsFriends && linked && !spinner && !loadFailed
    // The opaque panel that the list lies on.
    property Plate panel
    // The row of tabs at the top, which the screen's tooltips keep clear of.
    readonly property real tabsHeight: Style.touchSize

    component InviteButton: GameButton { width: 460; text: "INVITE FRIENDS"; icon: "friends"; tone: "blue" }

    Lazy {
        anchors.fill: parent

        Item {
            anchors.fill: parent

            Tabs {
                id: tabs
                width: parent.width
                height: root.tabsHeight
                titles: ["TOP 50", root.myRankAvailable ? "MY RANK" : "<color=#ffffff99>MY RANK</color>", "FRIENDS", "WINNERS"]
                names: ["top50Tab", "myRankTab", "friendsTab", "winnerHistoryTab"]
                currentIndex: root.tab
                onSelected: index => root.OnTabPressed(index)
            }
            Well {
                anchors { fill: parent; topMargin: tabs.height + Style.gapSmall }

                OpaqueWell { anchors.fill: parent; panel: root.panel }
                TournamentColumns {
                    x: list.x
                    width: list.width - list.gutter
                    visible: list.count > 0
                    first: root.showsHistory ? "DATE" : "RANK"
                    last: root.showsHistory ? "GAME" : root.showsFriends ? "" : "PRIZE"
                    nameX: root.showsHistory ? 264 : 214
                }
                ScrollList {
                    id: list
                    objectName: "contentholder"
                    anchors { fill: parent; margins: Style.gapSmall; topMargin: 48 }
                    spacing: 6
                    model: root.rows
                    delegate: TournamentEntryView {}
                    emptyIcon: root.loadFailed ? "ui/icons/offline" : "ui/icons/trophy"
                    emptyText: root.loadFailed ? "This list could not be loaded.\nTap its tab to try again."
                             : root.spinner || root.showsFriends || root.noRankText !== "" ? ""
                             : root.showsHistory ? "No Tournament has been won yet.\nThe first name here could be yours!"
                             : "No scores yet.\nPlay a round and take the lead!"
                    footer: Item {
                        width: list.width
                        height: visible ? 140 : 0
                        visible: root.invites && list.count > 0

                        InviteButton { objectName: "friendsInviteButton"; anchors.centerIn: parent; onClicked: root.AddFriendsPressed() }
                    }

                    Connections {
                        target: root
                        function onOwnRowFound(index) { list.positionViewAtIndex(index, ListView.Center) }
                    }
                }
                InviteButton {
                    objectName: "friendsInviteButtonCenter"
                    anchors.centerIn: parent
                    visible: root.invites && list.count === 0
                    onClicked: root.AddFriendsPressed()
                }
                Item {
                    anchors.fill: parent
                    visible: root.noRankText !== ""

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 60; height: 320; name: "ui/piles/4" }
                    Label { objectName: "noRankText"; anchors { fill: parent; margins: Style.gapLarge; topMargin: 360 } text: root.noRankText; fontSize: Style.fontLarge }
                }
                Item {
                    anchors.fill: parent
                    visible: root.showsFriends && !root.linked

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 80; height: 170; name: "ui/icons/friends"; tint: Style.textSoft }
                    Label { y: 270; width: parent.width; text: "Log in to see how you\nrank among your friends."; fontSize: Style.fontLarge }
                    GameButton {
                        id: login
                        objectName: "facebookLoginButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 420
                        width: 520
                        interactable: !root.loggingIn
                        text: "FACEBOOK LOGIN"
                        icon: "login"
                        tone: "blue"
                        onClicked: root.FacebookLoginButtonPressed()
                    }
                    Tooltip {
                        objectName: "facebookTooltip"
                        anchors { horizontalCenter: login.horizontalCenter; top: login.bottom; topMargin: 32 }
                        visible: root.offersLoginBonus
                        tail: Qt.TopEdge
                        text: "Your first login earns bonus coins<sprite=0>"
                    }
                }
                Spinner { objectName: "spinner"; anchors.centerIn: parent; visible: root.spinner }
            }
        }
    }
}
