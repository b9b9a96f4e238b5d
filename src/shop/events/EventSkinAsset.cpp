/*
 * Picks the icons of a skin that a screen will draw.
 */
#include "shop/events/EventSkinAsset.h"

QVariantList SkinIcon::Placed(const QList<SkinIcon>& icons)
{
    QVariantList placed;
    QStringList sprites;
    // Cut before repeats are dropped: a, a, b, c gives a, b.
    for (const SkinIcon& icon : icons.mid(0, SLOT_COUNT)) {
        if (!sprites.contains(icon.sprite))
            placed << QVariant::fromValue(icon);
        sprites << icon.sprite;
    }
    return placed;
}
