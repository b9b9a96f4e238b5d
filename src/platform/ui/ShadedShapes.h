#pragma once

#include <QSGGeometry>

#include <vector>

class QSGNode;

// Lights drawn as triangles whose corners carry their colour, premultiplied, in place of a texture: the renderer
// blends the colours between corners and reads no picture.

// The triangles, three corners a triangle, by their place among `corners`.
QSGGeometry* ShadedTriangles(const std::vector<QSGGeometry::ColoredPoint2D>& corners,
                             const std::vector<quint16>& indices);

// `oldNode`, or a new node if there is none, drawing `geometry` and owning it.
QSGNode* ShadedNode(QSGNode* oldNode, QSGGeometry* geometry);
