import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

WheelAnimation {
    id: root

    property string face
    property bool premium
    readonly property bool spinning: player.current === "WheelSpinAnim"

    readonly property string trim: premium ? "Premium" : ""
    // Steps each time that a pin, on the border between two slices, goes by the pointer.
    readonly property int pinsPassed: Math.round((holderAngle + faceAngle) / 22.5)
    property real pointerAngle
    // 1 seen from the front, 0 edge on.
    property real facing: 1
    property real flash

    width: 940
    height: width
    clips: player
    pin: pointerPlayer
    onPinsPassedChanged: if (spinning) MovePin()

    Lazy {
        anchors.fill: parent

        Item {
            anchors.fill: parent

            WheelSunburst {
                id: sunburst
                anchors.centerIn: parent
                width: 1024
                height: 1024
                scale: 1.9
                opacity: root.highlighted ? 1 : 0.35
                tint: Style.tone(root.premium ? "violet" : "blue").light

                Behavior on opacity { NumberAnimation { duration: Style.slow } }
                NumberAnimation on rotation { running: sunburst.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 30000 }
            }
            Item {
                anchors.fill: parent
                transform: Scale { origin.x: root.width / 2; xScale: root.facing }

                // While the wheel stands still its face, texts, pins, gloss and rim are one picture, drawn once; while it
                // turns, a copy would be made anew in every frame.
                CachedLayer {
                    objectName: "wheelStill"
                    anchors.fill: parent
                    kept: !root.spinning && !root.highlighted

                    // While the won slice pulses, what lies beneath the pulse is one picture instead.
                    CachedLayer {
                        objectName: "faceStill"
                        anchors.fill: parent
                        kept: !root.spinning && root.highlighted

                        WheelFace { anchors.fill: parent; name: root.face; sliceTexts: root.sliceTexts; rotation: root.holderAngle + root.faceAngle }
                        WheelLayer { anchors.fill: parent; name: "wheels/gloss" }
                    }
                    WheelLayer {
                        anchors.fill: parent
                        visible: root.highlighted
                        name: "wheels/highlight"

                        SequentialAnimation on opacity {
                            running: root.highlighted && root.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.45; to: 1; duration: Style.normal }
                            NumberAnimation { to: 0.45; duration: Style.normal }
                        }
                    }
                    WheelLayer { anchors.fill: parent; name: "wheels/rim" + root.trim }
                }
                WheelLights { anchors.fill: parent; racing: root.spinning || root.highlighted }
                Picture { id: hub; anchors.centerIn: parent; width: root.width * 0.24; name: "wheels/hub" + root.trim; Shine { mask: hub.name } }
                Picture {
                    id: pointer
                    objectName: "pointer"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -56 }
                    name: "wheels/pointer" + root.trim
                    transform: Rotation { origin { x: 60; y: 52 } angle: root.pointerAngle }
                }
            }
            Sparkle { x: (parent.width - width) / 2; width: 420; height: 130; visible: root.highlighted }
            WheelLayer { anchors.centerIn: parent; width: 512; height: width; scale: 3.2; visible: opacity > 0; opacity: root.flash; name: "ui/glow"; tint: Style.text }
        }
    }

    AnimationPlayer {
        id: player
        onFinished: name => name === "WheelSpinAnim" ? root.StopSpinning() : root.StopSwitching()

        Clip {
            name: "WheelSpinAnim"
            NumberAnimation { target: root; property: "holderAngle"; from: 0; to: -8; duration: 300; easing.type: Easing.OutSine }
            NumberAnimation { target: root; property: "holderAngle"; to: 150; duration: 400; easing.type: Easing.InQuad }
            NumberAnimation { target: root; property: "holderAngle"; to: 4 * 360 + root.landingAngle; duration: 5400; easing.type: Easing.OutCubic }
            ScriptAction { script: root.HighlightSlice() }
            PauseAnimation { duration: 1300 }
        }
        Clip {
            name: "WheelBasicToPremiumAnim"
            ScriptAction { script: root.PlaySwitchMusic() }
            ParallelAnimation {
                NumberAnimation { target: root; property: "facing"; from: 1; to: 0; duration: Style.slow; easing.type: Easing.InBack }
                NumberAnimation { target: root; property: "flash"; to: 1; duration: Style.slow; easing.type: Easing.InCubic }
            }
            ScriptAction { script: root.SwitchCoinValues() }
            ParallelAnimation {
                NumberAnimation { target: root; property: "facing"; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "flash"; to: 0; duration: 2 * Style.slow }
            }
        }
    }
    AnimationPlayer {
        id: pointerPlayer

        Clip {
            name: "PinMoveAnim"
            NumberAnimation { target: root; property: "pointerAngle"; from: -24; to: 0; duration: 260; easing.type: Easing.OutBack }
        }
    }
}
