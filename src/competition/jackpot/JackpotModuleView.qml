import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop
import Felmarsh.Competition

JackpotModule {
    id: root

    // The skin gives a line's height above the tile's middle.
    component Line: Label {
        property int above

        x: Style.gap
        y: (parent.height - height) / 2 - above
        width: parent.width - 2 * x
        shadow: true
    }

    Picture { anchors.fill: parent; anchors.margins: 5; name: root.skin.module1; fillMode: Picture.Crop; radius: Style.radius }
    Sparkle { anchors.fill: parent; count: 5; starSize: 44 }
    Fireworks { objectName: "fireworks"; anchors.fill: parent; anchors.bottomMargin: 240; visible: root.fireworks }
    Picture { x: 50; y: 26; width: parent.width - 2 * x; name: root.skin.headline1 }
    Picture { x: 14; y: 80; width: parent.width - 2 * x; name: root.skin.headline2; Shine { mask: root.skin.headline2 } }
    Line { above: root.skin.resetInfoTextYPos; height: 36; text: root.resetInfoText; color: root.skin.resetInfoTextColor; fontSize: Style.fontSmall }
    Line {
        above: root.skin.infoText1YPos
        height: 44
        text: "Hit a Royal Flush to win"
        color: root.skin.moduleInfo1TextColor
        fontSize: Style.fontSmall
        weight: Font.Black
    }
    Picture { anchors.fill: amount; anchors.margins: -14; anchors.topMargin: -2; anchors.bottomMargin: -2; name: root.skin.module2; fillMode: Picture.Crop; radius: Style.radius }
    Line {
        id: amount
        objectName: "jackpotAmountText"
        x: 36
        above: root.skin.jackpotAmountYPos
        height: 80
        text: root.jackpotAmountText
        color: root.skin.jackpotAmountColor
        fontSize: Style.fontTitle
        weight: Font.Black
    }
    Line { above: root.skin.infoText2YPos; height: 64; wrap: true; text: root.infoText2; color: root.skin.moduleInfo2TextColor1; fontSize: Style.fontTiny }
    SkinIcons { icons: root.skin.moduleIcons }
}
