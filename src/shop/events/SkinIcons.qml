import QtQuick
import Felmarsh.Shop

// One of a skin's lists of icons, placed within its parent.
Item {
    property alias icons: repeater.model

    anchors.fill: parent

    Repeater {
        id: repeater
        SkinIconView { icon: modelData }
    }
}
