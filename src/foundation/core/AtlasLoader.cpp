/*
 * Builds the picture's path for the running quality and calls back before returning, so nothing
 * arrives later.
 */
#include "foundation/core/AtlasLoader.h"

void AtlasLoader::RequestAtlas(QString tag, const Callback<QImage>& callback)
{
    const QString otherQuality = useHD ? "SD" : "HD";
    if (tag.startsWith(otherQuality))
        tag.replace(otherQuality, QualityPrefix());
    callback(QImage(folder + tag));
}
