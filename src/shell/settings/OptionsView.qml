import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend
import Felmarsh.Shell

Options {
    id: root
    rightToLeft: true
    menu: body

    SlidePanelBody {
        id: body
        panel: root
        contentWidth: 1164
        title: "SETTINGS"
        onCloseClicked: root.CloseButtonPressed()

        Lazy {
            anchors.fill: parent

            Item {
                anchors.fill: parent

                Column {
                    id: rows
                    width: parent.width
                    spacing: 20

                    SettingSwitches { options: root }
                    SettingsAccount { width: parent.width; options: root }
                    SettingsLinks { width: parent.width; options: root }
                }
                Label {
                    id: playfabId
                    objectName: "playfabIdText"
                    anchors.bottom: parent.bottom
                    visible: !root.accountDeleted
                    text: root.playfabIdText
                    literal: true
                    fontSize: Style.fontTiny
                    color: Style.textSoft
                    horizontalAlignment: Text.AlignLeft

                    Button { anchors { fill: parent; margins: -Style.gap } onClicked: copy.PlayfabIdPressed() }
                    TapToCopyButtonView { id: copy; anchors { left: parent.right; leftMargin: Style.gap; bottom: parent.bottom } }
                }
                // The keyboard's keys press the tables' buttons, as taps do. The line stands at the foot's right end,
                // across from the id: clear of the copy chip that a tap on the id brings up, and of the feedback hint.
                Label {
                    id: keys
                    objectName: "keysText"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: parent.width - playfabId.width - copy.width - 2 * Style.gap
                    text: "Keys: <color=yellow>Space</color> or <color=yellow>Enter</color> deals and draws,\n<color=yellow>1</color> to <color=yellow>5</color> hold, <color=yellow>F11</color> full screen"
                    height: 2 * Style.fontTiny * 1.2
                    wrap: true
                    fontSize: Style.fontTiny
                    minimumSize: Style.fontLegible
                    color: Style.textSoft
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignBottom
                }
                Label {
                    objectName: "versionText"
                    anchors.bottom: parent.bottom
                    visible: root.accountDeleted
                    text: root.versionText
                    fontSize: Style.fontTiny
                    color: Style.textSoft
                }
                GameButton {
                    objectName: "buttonDebug"
                    anchors { right: parent.right; rightMargin: Style.touchSize + Style.gap; bottom: parent.top; bottomMargin: 40 }
                    width: 250
                    height: Style.touchSize
                    visible: root.debugButtonShown
                    text: "DEBUG"
                    icon: "debug"
                    tone: "orange"
                    onClicked: root.DebugPopupPressed()
                }
                Picture {
                    id: logo

                    // A tablet has room for the whole logo.
                    readonly property bool roomy: parent.height - rows.height > 450

                    anchors { right: parent.right; bottom: keys.top; bottomMargin: Style.gapSmall }
                    width: roomy ? 540 : 260
                    opacity: 0.8
                    name: roomy ? "ui/logo" : "ui/wordmark"
                }
            }
        }
    }
}
