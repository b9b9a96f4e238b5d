import QtQuick
import Felmarsh.Platform

// Draws its children once into one copy with the screen's resolution, and again only when one of them changes.
// Without a graphics card, drawing a few dozen layered pictures and texts anew in every frame costs far more than
// drawing that one copy, where they stand still. Only for what changes rarely: a change draws all of it again.
// While it moves, fades, or is scaled or turned, or rests between pixels, its children are drawn as any others are.
Item {
    id: root

    default property alias content: holder.data
    // While false its children are drawn as any others are, as while one of them moves all the time.
    property alias kept: place.kept
    // How far the copy reaches past its bounds on each side, for the shadows that fall outside them.
    property alias margin: place.margin
    // How far inside its bounds the children paint every pixel opaque, as a card does past its rounded corners; from
    // there in, the copy is drawn without blending, and what lies beneath it is not drawn. Below 0, none is.
    property real solidInset: -1
    // The software renderer draws only what changed, and draws the copy itself as it is.
    readonly property bool drawsCopy: GraphicsInfo.api !== GraphicsInfo.Software

    PixelLayer {
        id: place

        Item {
            id: source
            width: place.width
            height: place.height

            Item { id: holder; x: -place.x; y: -place.y; width: root.width; height: root.height }
        }
        ShaderEffectSource {
            id: copy
            objectName: "stillCopy"
            anchors.fill: parent
            visible: place.copying
            sourceItem: place.copying ? source : null
            textureSize: place.pixels
            // Pixel for pixel, the nearest texel is the right one, and takes a quarter of the reading.
            smooth: false
            hideSource: place.copied
            // Until the copy is whole the children are drawn themselves, and the copy all but unseen over them. Once
            // it is, the item below draws it, and brings it up to date itself.
            opacity: place.copied ? (root.drawsCopy ? 0 : 1) : 0.002
        }
        LayerCopy {
            objectName: "stillCopyDrawn"
            anchors.fill: parent
            visible: place.copied && root.drawsCopy
            source: copy
            solidArea: root.solidInset < 0 ? Qt.rect(0, 0, 0, 0) : Qt.rect(-place.x, -place.y, root.width, root.height)
            solidInset: root.solidInset
        }
    }
}
