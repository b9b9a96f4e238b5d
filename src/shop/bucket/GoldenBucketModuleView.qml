import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

GoldenBucketModule {
    id: root

    // The bucket stands still until it is full and sparkles: drawn once, its card costs a fraction of a frame.
    CachedLayer {
        anchors.fill: parent
        // A card's shadow falls this far outside it.
        margin: Style.gapSmall
        // The card is opaque inside its rounded corners.
        solidInset: 16
        kept: !root.bucket.full

        Lazy {
            anchors.fill: parent

            ShopTileFace {
                tile: root
                tone: "teal"
                gilded: true
                title: "GOLDEN BUCKET"
                coinsText: root.bucket.coinsText
                bonusText: root.bucket.full ? "FULL!" : "FILLS AS YOU BET"
                bonusTone: root.bucket.full ? "gold" : "navy"

                Glow { anchors.centerIn: picture; width: parent.width; height: width }
                GoldenBucketPicture {
                    id: picture
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -128 }
                    width: Math.min(parent.height - 380, 290)
                    bucket: root.bucket
                }
                // The whole bucket takes the tap; the small button only shows that it does.
                Button { anchors.fill: picture; onClicked: root.InfoButtonPressed() }
                IconButton { objectName: "infoButton"; x: Style.gapSmall; y: 84; width: 68; icon: "info"; onClicked: root.InfoButtonPressed() }
            }
        }
    }
}
