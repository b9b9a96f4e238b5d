import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

SideMenu {
    id: root
    menu: body

    SlidePanelBody {
        id: body
        panel: root
        contentWidth: 600
        title: "MENU"
        onCloseClicked: root.CloseButtonPressed()

        Lazy {
            anchors.fill: parent

            Item {
                anchors.fill: parent

                Column {
                    id: entries
                    width: parent.width
                    spacing: Style.gapSmall

                    SideMenuEntry {
                        objectName: "goalsEntry"
                        text: "DAILY GOALS"
                        picture: "ui/features/goals"
                        onClicked: root.GoalsPressed()

                        Badge { objectName: "goalsBubble"; text: root.goalsBubbleShown ? "!" : "" }
                    }
                    SideMenuEntry {
                        objectName: "wheelEntry"
                        text: "DAILY WHEEL"
                        picture: "ui/features/wheel"
                        onClicked: root.DailyWheelPressed()
                    }
                    SideMenuEntry {
                        objectName: "shopEntry"
                        text: "COIN SHOP"
                        picture: "ui/piles/2"
                        onClicked: root.ShopPressed()

                        Badge { objectName: "giftBubble"; text: root.giftBubbleShown ? "!" : "" }
                    }
                    SideMenuEntry { objectName: "vipEntry"; text: "VIP CLUB"; picture: "ui/vipCrest"; onClicked: root.VIPClubPressed() }
                    SideMenuEntry {
                        objectName: "statisticsEntry"
                        text: "STATISTICS"
                        picture: "ui/features/statistics"
                        onClicked: root.StatisticsPressed()
                    }
                    SideMenuEntry {
                        objectName: "settingsEntry"
                        text: "SETTINGS"
                        picture: "ui/icons/settings"
                        onClicked: root.SettingsPressed()
                    }
                }
                // For the room that a tablet has to spare.
                Host {
                    anchors { top: entries.bottom; bottom: parent.bottom; topMargin: Style.gap; bottomMargin: 170; horizontalCenter: parent.horizontalCenter }
                    visible: height > 300
                    pose: "coins"
                }
                Item {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Style.buttonHeight
                    visible: root.handleFacebookButtons && !root.accountDeleted

                    GameButton {
                        objectName: "facebookLoginButton"
                        anchors.fill: parent
                        visible: !root.loggedInWithFacebook
                        interactable: root.canLogIn
                        text: "FACEBOOK LOGIN"
                        icon: "login"
                        tone: "blue"
                        onClicked: root.FacebookLoginButtonPressed()

                        SpeechBubble {
                            objectName: "facebookTooltip"
                            anchors { bottom: parent.top; bottomMargin: 26; horizontalCenter: parent.horizontalCenter }
                            visible: root.loginBonusOffered
                            text: "Log in and get bonus coins!"
                            fontSize: Style.fontSmall
                            padding: 16
                        }
                    }
                    GameButton {
                        objectName: "inviteFriendsButton"
                        anchors.fill: parent
                        visible: root.loggedInWithFacebook
                        interactable: root.canLogIn
                        text: "INVITE FRIENDS"
                        icon: "friends"
                        tone: "blue"
                        onClicked: root.AddFriendsPressed()
                    }
                }
            }
        }
    }
}
