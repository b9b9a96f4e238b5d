/*
 * Draws small rectangles as scene graph nodes, each below a transform node of its own. The nodes
 * are built once and kept until the count changes; a frame otherwise only replaces their matrices.
 * SlipPlace computes these from the time, the size of the field and random traits.
 */
#include "platform/ui/ConfettiField.h"

#include "platform/ui/Style.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <random>

namespace {

// Centred on the origin, so that a slip turns and scales about its middle.
constexpr QRectF SLIP(-12, -7, 24, 14);

// Takes the same number of random values whatever the time, since the next slip's traits start
// where this one's end. An added or moved draw changes the whole field.
QMatrix4x4 SlipPlace(std::minstd_rand& random, qreal time, QSizeF field)
{
    const auto between = [&](qreal low, qreal high) { return std::uniform_real_distribution(low, high)(random); };
    const qreal path = field.height() + 2 * SLIP.width();
    const qreal speed = between(260, 480);
    // The random part delays the start. With a path of 648, a speed of 300 and 150 taken off, the
    // slip appears after 0.5 seconds and starts again from the top every 2.16.
    const qreal fallen = time * speed - between(0, path);
    const qreal flutter = between(3, 7) * time;
    const qreal phase = between(0, 360);
    const qreal size = between(0.7, 1.3);

    QTransform place;
    place.translate(between(0, field.width()) + 36 * std::sin(flutter / 2 + phase),
                    std::fmod(fallen, path) - SLIP.width());
    place.rotate(phase + flutter * 25);
    // Zero width hides a slip that has not started. The cosine squeezes the height through zero
    // and below, which looks like paper turning over.
    place.scale(fallen > 0 ? size : 0, size * std::cos(flutter + phase));
    return place;
}

} // namespace

ConfettiField::ConfettiField(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode* ConfettiField::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!isVisible())
        return oldNode;
    QSGNode* root = oldNode;
    if (!root || root->childCount() != count) {
        delete root;
        root = new QSGNode;
        const QColor colors[] = {Style::gold,  Style::textRed,  Style::textGreen,           Style::tone("blue").light,
                                 Style::cream, Style::textGold, Style::tone("violet").light};
        for (int index = 0; index < count; ++index) {
            QSGRectangleNode* paper = window()->createRectangleNode();
            paper->setRect(SLIP);
            paper->setColor(colors[index % std::size(colors)]);
            auto* slip = new QSGTransformNode;
            slip->appendChildNode(paper);
            root->appendChildNode(slip);
        }
    }
    // The same sequence in every frame gives each slip its own lasting traits.
    std::minstd_rand random;
    for (QSGNode* slip = root->firstChild(); slip; slip = slip->nextSibling())
        static_cast<QSGTransformNode*>(slip)->setMatrix(SlipPlace(random, time, size()));
    return root;
}
