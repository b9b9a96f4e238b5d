import QtQuick
import Felmarsh.Platform

// Where the player's progress is kept, and the way to change that.
Well {
    id: root

    required property var options

    height: 132

    Picture {
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        name: root.options.accountDeleted ? "ui/icons/offline" : "ui/icons/cloud"
        tint: root.options.loggedInWithFacebook && !root.options.accountDeleted ? Style.textGreen : Style.textSoft
    }
    Label {
        objectName: "deletedAccountHolder"
        anchors { fill: parent; leftMargin: 132; rightMargin: Style.gap }
        visible: root.options.accountDeleted
        text: "Your account has been deleted. The game now plays offline."
        fontSize: Style.fontSmall
        horizontalAlignment: Text.AlignLeft
    }
    Item {
        objectName: "syncHolder"
        anchors { fill: parent; margins: 18; leftMargin: 132 }
        visible: !root.options.accountDeleted

        Label {
            width: parent.width - login.width - Style.gap
            height: parent.height
            text: root.options.loggedInWithFacebook ? "Connected to Facebook. Your progress follows you to any device."
                                                    : "Log in to keep your progress and play on any device."
            fontSize: Style.fontSmall
            horizontalAlignment: Text.AlignLeft
            wrap: true
        }
        GameButton {
            id: login
            objectName: "buttonFbLogin"
            anchors.right: parent.right
            width: 430
            height: parent.height
            visible: !root.options.loggedInWithFacebook
            interactable: root.options.canLogIn
            text: "FACEBOOK LOGIN"
            icon: "login"
            tone: "blue"
            onClicked: root.options.FacebookLoginButtonPressed()
        }
        GameButton {
            objectName: "buttonLogout"
            anchors.fill: login
            visible: root.options.loggedInWithFacebook
            text: "LOG OUT"
            icon: "logout"
            tone: "navy"
            onClicked: root.options.FacebookLogoutButtonPressed()
        }
    }
}
