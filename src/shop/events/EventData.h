#pragma once

#include "shop/events/EventSkinAsset.h"

#include <optional>

// The live events' names and skins. Screens ask when they open, so a new event shows at their next opening.
class EventData {
public:
    // The default skin, 0, and one for each named event.
    static constexpr int SKIN_COUNT = 18;

    static const EventSkinAsset& CurrentEventObjects();
    // An id without a skin keeps the skin in use, or gets the default one.
    static const EventSkinAsset& GetEventObject(int id);
    // Empty for an id that names no event.
    static QString GetEventName(int id);

private:
    static inline std::optional<EventSkinAsset> eventObject;
};
