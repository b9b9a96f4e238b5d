import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

GoldenBucketModule {
    id: root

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
