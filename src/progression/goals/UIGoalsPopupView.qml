import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Progression

UIGoalsPopup {
    id: root

    goalModules: [first, second, third]
    adModule: videoCard
    flyingCardsAnim: flyingCards
    panels: [goalsInfo, twoPairInfo, whaleInfo]

    PopupFrame {
        id: frame
        title: "DAILY GOALS"
        panelWidth: 1540
        panelHeight: 890
        closable: !root.isLogin
        dimmerFades: root.dimmerFades
        onCloseClicked: root.CloseButtonPressed()

        Row {
            id: moduleHolder
            anchors.horizontalCenter: parent.horizontalCenter
            y: -Style.gapSmall
            spacing: 36
            // A new day that begins with the video card showing can bring a third goal beside it.
            scale: Math.min(1, parent.width / Math.max(width, 1))

            GoalModuleView { id: first; popup: root }
            GoalModuleView { id: second; popup: root }
            GoalModuleView { id: third; popup: root }
            WatchAdModuleView { id: videoCard }
        }
        Lazy {
            anchors.fill: parent
            visible: root.noGoalsLeft

            OutOfGoals { anchors.fill: parent; popup: root }
        }
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Style.buttonHeight

            Label {
                anchors.centerIn: parent
                visible: !root.isLogin && !root.claimAllShown && !root.noGoalsLeft
                text: "Complete goals in any game to earn <color=yellow>free coins</color>!"
                color: Style.textSoft
            }
            GameButton { objectName: "continueButton"; anchors.centerIn: parent; width: 440; visible: root.isLogin; text: "CONTINUE"; onClicked: root.CloseButtonPressed() }
            GameButton {
                objectName: "claimAllButton"
                anchors.centerIn: parent
                width: 440
                visible: root.claimAllShown
                text: "CLAIM ALL"
                tone: "green"
                shining: true
                onClicked: root.ClaimAllButtonPressed()

                NumberAnimation on opacity { running: root.claimAllShown; from: 0; to: 1; duration: 400 }
            }
        }
        IconButton {
            objectName: "infoButton"
            parent: frame.panel
            x: -width * 0.3
            y: -height * 0.3
            icon: "info"
            gilded: true
            onClicked: root.ShowInfo(true)
        }
    }
    FlyingCardsAnimView { id: flyingCards }

    GoalsNotice {
        id: goalsInfo

        readonly property string rules: "Play any game to reach your goals, then claim their coins. Tournament rounds do not count.\n"
                                      + "Once a day you may <color=yellow>replace</color> a goal.\n"

        objectName: "GoalsInfoPopup"
        visible: root.infoShown
        title: "HOW IT WORKS"
        headline: "PLAY, CLAIM, REPEAT"
        baseText: rules + "You get <color=yellow>6 goals</color> a day, and 2 more by watching videos."
        whaleText: rules + "You get <color=yellow>8 goals</color> every day."
        onDismissed: root.ShowInfo(false)
    }
    GoalsNotice {
        id: twoPairInfo
        objectName: "twoPairInfoPopup"
        visible: root.twoPairInfoShown
        title: "TWO PAIR"
        headline: "PICK THE RIGHT GAME"
        pose: "thinking"
        baseText: "Only games that pay for <color=yellow>Two Pair</color> count towards this goal. Games like Deuces Wild do not.\n"
                + "Replace it, and you will not be given a Two Pair goal again."
        onDismissed: root.ShowTwoPairInfo(false)
    }
    GoalsNotice {
        id: whaleInfo
        objectName: "whaleInfoPopup"
        visible: videoCard.whaleInfoShown
        title: "EXTRA GOALS"
        headline: "WITH OUR THANKS"
        pose: "coins"
        baseText: "As one of our most valued players you receive the extra <color=yellow>Daily Goals</color> for free, today and every day. No videos needed!"
        onDismissed: videoCard.CloseWhaleInfoPopup()
    }
}
