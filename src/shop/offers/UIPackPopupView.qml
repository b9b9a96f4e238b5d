import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop

UIPackPopup {
    id: root

    Lazy {
        anchors.fill: parent

        EventOfferFrame {
            id: frame
            popup: root
            headline: root.skin.specialPackHeadline
            speech: root.isPermanentSpecialOffer ? "I have put this deal together just for you!"
                                                 : "A royal deal for you!\nBe quick, it won't last."
            timerShown: !root.isPermanentSpecialOffer
            withStars: true

            Glow { anchors.centerIn: pile; width: 480; height: 380; pulsing: true }
            Picture { id: pile; x: 20; y: -Style.gapSmall; width: 350; name: "ui/piles/" + root.coinIcon; Sparkle { anchors.fill: parent } }
            StruckAmount {
                objectName: "baseCoinsText"
                anchors.horizontalCenter: bonus.horizontalCenter
                y: 56 - root.skin.baseCoinsYPos
                text: root.baseCoinsText
                color: Style.text
                fontSize: Style.fontTitle
            }
            Glow { anchors.centerIn: bonus; width: 600; height: 240; tint: root.skin.bonusGlowColor }
            BonusPlate { id: bonus; objectName: "bonusText"; x: 390; y: 150; width: 440; height: 88; text: root.bonusText }
            Well {
                anchors { bottom: buy.top; bottomMargin: Style.gap }
                width: 830
                height: 144

                Heading { objectName: "coinsText"; anchors { fill: parent; margins: Style.gapSmall } text: root.coinsText; fontSize: Style.fontHuge }
            }
            StampUIView { anchors.bottom: parent.bottom }
            PriceButton {
                id: buy
                x: 344
                anchors.bottom: parent.bottom
                width: 440
                height: 120
                price: root.buyButtonText
                interactable: price !== ""
                shining: true
                onClicked: root.GoButtonPressed()
            }
            SkinIcons { parent: frame.panel; icons: root.skin.specialPackIcons }
        }
    }
}
