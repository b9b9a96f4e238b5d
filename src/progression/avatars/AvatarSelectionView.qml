import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

AvatarSelection {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "CHOOSE YOUR AVATAR"
            panelWidth: 1744
            panelHeight: 780
            onCloseClicked: root.CloseButtonPressed()

            Well { anchors { fill: grid; margins: -Style.gapSmall } }
            GridView {
                id: grid
                objectName: "grid"
                x: Style.gapSmall
                y: Style.gapSmall
                width: parent.width - 2 * x
                height: 2 * cellHeight + Style.gap
                // With more than fit, a cut column shows that the strip goes on.
                cellWidth: Math.floor(width / (count > 16 ? 7.5 : 8))
                // Room for the cut column's other half at the end, so that a strip scrolled there shows whole columns.
                rightMargin: count > 16 ? width - Math.floor(width / cellWidth) * cellWidth : 0
                cellHeight: 224
                flow: GridView.FlowTopToBottom
                clip: true
                model: root.avatars
                delegate: Button {
                    id: choice

                    required property int index
                    required property var modelData
                    readonly property bool selected: index === root.selectedIndex

                    objectName: "avatar" + modelData.id
                    width: grid.cellWidth
                    height: grid.cellHeight
                    onClicked: {
                        root.AvatarButtonPressed(index)
                        bounce.restart()
                    }

                    Glow { anchors { fill: disc; margins: -50 } visible: choice.selected }
                    AvatarDisc {
                        id: disc
                        anchors { centerIn: parent; verticalCenterOffset: Style.gapSmall }
                        width: 178
                        picture: choice.modelData.picture
                        borderColor: choice.selected ? Style.gold : Style.text
                        borderWidth: choice.selected ? 10 : 4
                        shining: choice.selected

                        Picture { anchors { right: parent.right; bottom: parent.bottom } width: 60; visible: choice.selected; name: "ui/checkBadge" }
                        NumberAnimation on scale { id: bounce; running: false; from: 0.85; to: 1; duration: 500; easing.type: Easing.OutElastic }
                    }
                }

                ScrollIndicator { view: grid }
                SidewaysWheel { view: grid }
                Connections {
                    target: root
                    // Centres the selected avatar's column as nearly as whole columns allow, the first of them uncut.
                    function onJumpToSelectedAvatar() {
                        const rows = Math.max(1, Math.floor(grid.height / grid.cellHeight))
                        const columns = Math.ceil(grid.count / rows)
                        const shown = Math.floor(grid.width / grid.cellWidth)
                        const column = Math.floor(root.selectedIndex / rows)
                        const first = Math.max(0, Math.min(columns - shown, Math.round(column + 0.5 - grid.width / grid.cellWidth / 2)))
                        grid.contentX = grid.originX + first * grid.cellWidth
                    }
                }
            }
            Picture {
                id: lock
                anchors { left: grid.left; verticalCenter: done.verticalCenter }
                width: 56
                name: "ui/icons/unlock"
                tint: Style.textGold
            }
            Label {
                anchors { left: lock.right; right: done.left; margins: Style.gap; verticalCenter: done.verticalCenter }
                text: "Earn more avatars by playing: see <color=yellow>UNLOCKS</color> in your statistics."
                fontSize: Style.fontSmall
                horizontalAlignment: Text.AlignLeft
            }
            GameButton {
                id: done
                objectName: "doneButton"
                anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Style.gapSmall }
                text: "DONE"
                onClicked: root.CloseButtonPressed()
            }
        }
    }
}
