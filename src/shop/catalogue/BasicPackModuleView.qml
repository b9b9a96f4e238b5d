import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

BasicPackModule {
    id: root

    property string title
    property string picture
    property string tone: "blue"
    property bool shining

    objectName: storeID
    saleIcon: badge

    // A plain pack stands still: drawn once, its card costs a fraction of a frame. A shining one twinkles.
    CachedLayer {
        anchors.fill: parent
        // A card's shadow falls this far outside it.
        margin: Style.gapSmall
        // The card is opaque inside its rounded corners.
        solidInset: 16
        kept: !root.shining

        Lazy {
            anchors.fill: parent

            ShopTileFace {
                tile: root
                tone: root.tone
                gilded: root.skinned || root.shining
                background: root.skinned ? root.skin.shopModuleBackground : ""
                backgroundSlice: root.skinned ? root.skin.shopModuleBackgroundSlice : ""
                title: root.title
                oldCoinsText: root.oldCoinsText
                coinsText: root.coinsText
                bonusText: root.bonusText
                bonusTone: root.doubled ? "gold" : "red"

                Glow { anchors.centerIn: pile; width: parent.width; height: width }
                Picture {
                    id: pile
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 66
                    width: parent.width - Style.gap
                    height: parent.height - 386
                    name: root.picture

                    Sparkle { anchors.fill: parent; visible: root.shining }
                }
            }
        }
    }
    ShopModuleSaleIcon {
        id: badge
        x: parent.width - width * 0.92
        y: 70
        width: 124
        height: width
        visible: false
        saleAnimator: animator

        Picture { id: rosette; anchors.fill: parent; name: root.skin.saleIcon }
        AnimationPlayer {
            id: animator

            Clip {
                name: "EventDoubleCoinsIconAnim"

                ParallelAnimation {
                    NumberAnimation { target: rosette; property: "scale"; from: 2.6; to: 0.85; duration: 300; easing.type: Easing.InCubic }
                    NumberAnimation { target: rosette; property: "rotation"; from: -50; to: 12; duration: 300 }
                    NumberAnimation { target: rosette; property: "opacity"; from: 0; to: 1; duration: Style.normal }
                }
                ScriptAction { script: badge.AnimationTrigger1() }
                NumberAnimation { target: rosette; property: "scale"; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
            }
        }
    }
}
