import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// A setting that is on or off. The whole row takes the tap.
SettingRow {
    property alias checked: knob.checked

    Switch {
        id: knob
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 150
        height: 84
        enabled: false
    }
}
