#pragma once

#include "platform/core/Callback.h"

#include <QImage>

// Loads a sheet of sprites in the quality that the game runs in, whichever quality its tag asks for.
class AtlasLoader {
public:
    static inline bool useHD = true;
    static inline QString folder = ":/art/atlases/";

    static QString QualityPrefix() { return useHD ? "HD" : "SD"; }

    // The atlas is the picture of that name in `folder`, or a null image when there is none.
    static void RequestAtlas(QString tag, const Callback<QImage>& callback);
};
