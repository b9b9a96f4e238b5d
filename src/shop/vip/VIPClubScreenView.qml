import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

VIPClubScreen {
    id: root

    panels: [info]

    Lazy {
        anchors.fill: parent

        Blocker {
            anchors.fill: parent

            Backdrop { name: "ui/backgrounds/tournament"; Cover {} }
            Item {
                id: page
                anchors { centerIn: parent; verticalCenterOffset: -ticker.height / 2 }
                width: 1760
                height: Math.min(root.height - 100, 1020)

                Row {
                    id: header
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: page.height * 0.27
                    spacing: Style.gapLarge

                    Picture { height: header.height; name: "ui/vipCrest"; Shine { mask: parent.name } Sparkle { anchors.fill: parent } }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter

                        Heading { text: "THE VIP CLUB"; fontSize: Style.fontHuge }
                        Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.checkmark ? "You are a member. Enjoy the royal treatment!" : "Join today and get the royal treatment."; shadow: true }
                    }
                }
                VIPBenefits {
                    anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: become.top; topMargin: Style.gapSmall; bottomMargin: 32 }
                    coinsText: root.coinsText
                }
                // Keeps the backdrop's lines out of the small print.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: price.top; bottom: terms.bottom; topMargin: -Style.gap; bottomMargin: -8 }
                    radius: Style.radius
                    color: Style.dimmer
                }
                GameButton {
                    id: become
                    objectName: "becomeVIPButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: price.top; bottomMargin: 2 * Style.gap }
                    width: 620
                    height: 124
                    text: root.checkmark ? "YOU ARE A VIP" : "BECOME A VIP"
                    // A member's button tells what they are, in the club's colour, rather than looking switched off.
                    tone: root.checkmark ? "violet" : "gold"
                    gilded: root.checkmark
                    vividness: root.checkmark || interactable ? 1 : 0
                    interactable: root.canBuy
                    shining: true
                    onClicked: root.BecomeVIPPressed()

                    Picture { objectName: "checkmark"; x: parent.width - 60; y: -Style.gap; width: 96; visible: root.checkmark; name: "ui/checkBadge" }
                }
                Label { id: price; objectName: "priceText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: terms.top; bottomMargin: Style.gapSmall } text: root.priceText; shadow: true }
                Label {
                    id: terms
                    objectName: root.amazonTerms ? "termsTextAmazon" : "termsTextGPlay"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 120; rightMargin: 120 }
                    height: 72
                    wrap: true
                    color: Style.textSoft
                    fontSize: Style.fontTiny
                    text: "Payment is charged to your %1 account when you confirm the purchase. The subscription renews every month unless you cancel it at least 24 hours before the period ends. You can manage or cancel it at any time in your %1 subscriptions."
                          .arg(root.amazonTerms ? "Amazon" : "Google Play")
                }
                Link { objectName: "termsLink"; text: "Terms and Conditions"; onClicked: root.TermsAndConditionsLinkPressed() }
                Link { objectName: "privacyLink"; anchors.right: parent.right; text: "Privacy Policy"; onClicked: root.PrivacyPolicyLinkPressed() }
                PopIn { item: page }

                component Link: GameButton {
                    y: become.y + (become.height - height) / 2
                    width: 400
                    height: Style.touchSize
                    tone: "violet"
                    fontSize: Style.fontSmall
                }
            }
            VIPTextTickerView { id: ticker; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -2 } }
            IconButton { objectName: "infoButton"; x: Style.gapLarge; y: Style.gap; icon: "info"; onClicked: root.ShowInfo() }
            IconButton {
                objectName: "closeButton"
                anchors { right: parent.right; rightMargin: Style.gapLarge }
                y: Style.gap
                icon: "close"
                tone: "red"
                gilded: true
                onClicked: root.BackPressed()
            }
        }
    }
    Lazy {
        id: info
        anchors.fill: parent
        visible: root.infoPopup

        PopupFrame {
            objectName: "infoPopup"
            title: "HOW IT WORKS"
            tone: "violet"
            panelWidth: 1400
            panelHeight: 640
            // It takes the place of the club's page at once: the scene beneath shows darkened from the first frame.
            dimmerFades: false
            onCloseClicked: root.HideInfo()

            Well {
                anchors.fill: parent

                Label {
                    anchors { fill: parent; margins: 36 }
                    wrap: true
                    horizontalAlignment: Text.AlignLeft
                    text: [
                        "<color=yellow>Coins.</color> You get " + root.coinsText + "<sprite=0> and a stamp when you join, and again with every renewal.",
                        "<color=yellow>Trainer.</color> Turn it on in the settings, and it tells you when there is a better hold.",
                        "<color=yellow>Tournaments.</color> One paid round of every tournament is free.",
                        "<color=yellow>No ads.</color> Nothing interrupts your play. Videos for free coins are still yours to choose.",
                        "<color=yellow>Support.</color> Your feedback goes to the VIP address.",
                    ].join("\n<size=40%> </size>\n")
                }
            }
        }
    }
    ShopBusyCover { visible: root.activityIndicator }
}
