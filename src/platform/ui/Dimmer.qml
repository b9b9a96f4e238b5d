import QtQuick
import Felmarsh.Platform

// Darkens what lies under it, and keeps touches from it. Once it has settled, a still of the darkened scene stands in
// for the scene and the shade, so that they are not drawn again in every frame.
Blocker {
    id: root

    property bool fades: true
    // Off where the scene beneath must be seen to move, or is hidden anyway.
    property alias still: still.active
    // A soft light or the like that stands still over the shade, drawn after it with nothing seen between: the still
    // takes it in too.
    property alias takesIn: still.takesIn

    anchors.fill: parent

    // The popup whose view it lies in, if any.
    readonly property Item popup: {
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof Popup)
                return item;
        }
        return null;
    }
    // Over a popup that was shown, which its own opening hid at once, it starts dark: the scene then stays exactly as
    // dark as that one's dimmer left it. That is simpler and truer than keeping the one beneath until this has faded
    // in, which would darken the scene twice over and then brighten it when the one beneath went.
    readonly property bool startsDark: popup !== null && popup.coversShown

    // A popup learns what it hides only after its view is shown, and so after the fade began.
    onStartsDarkChanged: if (startsDark) fade.complete()

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        color: Style.dimmer

        NumberAnimation on opacity {
            id: fade
            running: root.visible
            from: 0
            to: 1
            duration: root.fades && !root.startsDark ? Style.normal : 0
        }
    }
    Still {
        id: still
        anchors.fill: parent
        shade: shade
    }
}
