import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// In the scene's place for banners it drops in from the top edge to the place's top left corner and stacks downwards;
// in the lower left corner it slides in from the left edge and stacks upwards. Either way it is out again after the
// holder's `animationDuration`.
MedalGained {
    id: root

    required property MedalGainedHolder holder
    // How many banners are shown before this one.
    required property int before
    property real shown

    readonly property Item place: overDialog ? null : holder.place
    readonly property bool tall: place !== null && holder.tallPlace
    readonly property bool narrow: place !== null && holder.narrowPlace
    // The wide banner's measures, or the narrow or the tall one's, scaled to its size.
    readonly property real k: tall ? width / 300 : narrow ? width / 440 : 1

    width: tall || narrow ? holder.narrowWidth : 720
    height: place ? holder.placedHeight : 160
    // Its column and row in the scene's place, and how many banners stand in its row.
    readonly property int column: before % holder.columns
    readonly property int row: Math.floor(before / holder.columns)
    readonly property int inRow: Math.min(holder.columns, holder.shownCount - row * holder.columns)
    readonly property real rowLeft: place && place.centred === true ? (place.width - inRow * width - (inRow - 1) * Style.gap) / 2 : 0

    x: place ? place.x + rowLeft + column * (width + Style.gap) : -width - Style.gapLarge + shown * (width + Style.gapLarge + Style.gap)
    // In the lower left corner, the first two slots come in mid-hand, when the multi-hand table's buttons on this side
    // wait for DRAW: the cards, the paytable and the bet stay in view.
    y: place ? place.y + row * (height + Style.gapSmall) - (1 - shown) * (place.y + height + Style.gapLarge)
             : holder.height - Style.gap - height - before * (height + Style.gapSmall)
    visible: false

    SequentialAnimation on shown {
        running: root.visible
        NumberAnimation { from: 0; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
        PauseAnimation { duration: Math.max(0, root.holder.animationDuration * 1000 - 2 * Style.normal) }
        NumberAnimation { to: 0; duration: Style.normal; easing.type: Easing.InBack }
    }
    Lazy {
        anchors.fill: parent

        PressButton {
            objectName: "bannerButton"
            anchors.fill: parent
            onClicked: root.BannerPressed()

            Picture {
                id: frame
                anchors.fill: parent
                name: root.bannerImage.replace("banner", root.tall ? "bannerTall" : root.narrow ? "bannerNarrow" : "banner")
                Shine { mask: frame.name }
            }
            Glow { anchors { fill: medal; margins: (root.tall ? -6 : -50) * root.k } opacity: 0.7 }
            Picture {
                id: medal
                x: root.tall ? (parent.width - width) / 2 : (root.narrow ? 14 : 30) * root.k
                y: root.tall ? 10 * root.k : (parent.height - height) / 2
                height: root.tall ? 80 * root.k : parent.height * (root.narrow ? 0.98 : 1.19)
                name: root.medal
            }
            // The narrow and the tall banner give a long title two lines rather than shrink it out of reading.
            Label {
                id: title
                anchors {
                    left: root.tall ? parent.left : medal.right
                    right: parent.right
                    top: root.tall ? medal.bottom : parent.top
                    leftMargin: (root.tall ? 20 : root.narrow ? 6 : 24) * root.k
                    rightMargin: (root.tall ? 20 : root.narrow ? 24 : 60) * root.k
                    topMargin: (root.tall ? 2 : root.narrow ? 8 : 24) * root.k
                }
                height: (root.tall ? 62 : root.narrow ? 58 : 44) * root.k
                text: root.bannerText
                fontSize: Style.fontSmall
                minimumSize: root.tall || root.narrow ? Style.fontLegible : 0
                wrap: root.tall || root.narrow
                lineSpacing: root.tall || root.narrow ? 0.9 : 1
                weight: Font.Black
                shadow: true
            }
            Heading {
                objectName: "valueText"
                anchors { left: title.left; right: title.right; top: title.bottom }
                height: (root.tall ? 50 : root.narrow ? 56 : 74) * root.k
                text: root.valueText
                fontSize: root.tall || root.narrow ? Style.fontLarge : Style.fontTitle
            }
            // Around the medal, off the words and the value.
            Sparkle {
                anchors { fill: medal; margins: -8 * root.k }
                starSize: 48 * root.k
                visible: root.sparkleEffectGold || root.sparkleEffectPlatinum
                count: root.sparkleEffectPlatinum ? 12 : 6
                tint: root.sparkleEffectPlatinum ? Style.text : Style.textGold
            }
        }
    }
}
