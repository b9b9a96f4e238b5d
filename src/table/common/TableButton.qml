import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Table

// A button of the table's bar. The table switches it on and off through its fader, and the plate greys in step
// with the label.
GameButton {
    id: root

    readonly property alias fader: fader

    tone: "blue"
    fades: true
    fadeDuration: Math.round(fader.fadeDuration * 1000)
    ink: Style.tone(tone).ink
    // Two lines keep clear of the bevel.
    label.height: height * 0.7

    ButtonTextFader {
        id: fader
        buttonText: root.label
        activeColor: Style.tone(root.tone).ink
        inactiveColor: Style.tone("grey").ink
    }
}
