import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

DebugOptions {
    id: root

    component Caption: Label {
        fontSize: Style.fontSmall
        color: Style.textSoft
        horizontalAlignment: Text.AlignLeft
    }

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "DEBUG"
            tone: "navy"
            panelWidth: 1780
            panelHeight: 930
            onCloseClicked: root.CloseDebugPopupPressed()

            Column {
                id: facts
                width: 400
                spacing: Style.gapSmall

                Caption { text: "Debug mode" }
                Switch { objectName: "debugToggle"; checked: root.debugMode; onToggled: on => root.DebugToggleChanged(on) }
                Caption { text: "Ad segment" }
                DropDown {
                    objectName: "dropdownAdSegment"
                    width: parent.width
                    options: root.adSegments
                    currentIndex: root.adSegment
                    onSelected: index => root.AdSegmentValueChanged(index)
                }
                Caption { text: "Purchase segment" }
                DropDown {
                    objectName: "dropdownPurchaseSegment"
                    width: parent.width
                    options: root.purchaseSegments
                    currentIndex: root.purchaseSegment
                    onSelected: index => root.PurchaseSegmentValueChanged(index)
                }
                Item { width: 1; height: Style.gapSmall }
                Caption { objectName: "debugHandsText"; text: root.debugHandsText; color: Style.textGold }
                Caption { objectName: "bucketFillRateText"; text: root.bucketFillRateText; color: Style.textGold }
            }
            Flickable {
                id: actions
                objectName: "debugObjectsHolder"
                anchors { fill: parent; leftMargin: facts.width + Style.gapLarge }
                contentHeight: grid.height + Style.gapSmall
                clip: true

                ScrollIndicator { view: actions }
                Grid {
                    id: grid
                    columns: 4
                    spacing: Style.gapSmall

                    Repeater {
                        model: root.actionNames

                        GameButton {
                            required property int index
                            required property string modelData

                            objectName: modelData
                            width: 294
                            text: root.actionLabels[index]
                            fontSize: Style.fontTiny + 2
                            tone: text.endsWith("\nON") ? "green" : "blue"
                            onClicked: root.ActionPressed(index)
                        }
                    }
                }
            }
        }
    }
}
