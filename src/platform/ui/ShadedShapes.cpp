/*
 * Builds coloured triangles for the scene graph and shows them through a node that is made once
 * and then reused. ShadedTriangles allocates the geometry, and ShadedNode hands it to the node.
 */
#include "platform/ui/ShadedShapes.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>

QSGGeometry* ShadedTriangles(const std::vector<QSGGeometry::ColoredPoint2D>& corners,
                             const std::vector<quint16>& indices)
{
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(corners.size()),
                                     int(indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::ranges::copy(corners, geometry->vertexDataAsColoredPoint2D());
    std::ranges::copy(indices, geometry->indexDataAsUShort());
    return geometry;
}

QSGNode* ShadedNode(QSGNode* oldNode, QSGGeometry* geometry)
{
    // Must be null or a node made here, as the cast isn't checked.
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        node->setMaterial(new QSGVertexColorMaterial);
        // The node owns its geometry, so setGeometry below also deletes the one it replaces.
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    node->setGeometry(geometry);
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
