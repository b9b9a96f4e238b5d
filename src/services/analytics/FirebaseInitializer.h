#pragma once

#include "platform/scene/Component.h"

// Starts app analytics, once for each run, and applies the player's consent to it.
class FirebaseInitializer : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, setAnalyticsCollection, true)

public:
    static inline bool isInitialized = false;
    // The start failed and is not tried again: whoever waits for `isInitialized` must go on without it.
    static inline bool hasFailed = false;
    static inline bool collectionSet = false;
    // Raised at most once, so ask `isInitialized` first.
    static inline Event<> OnInitialized;

    // Runs the action now if app analytics is ready, or else when it becomes so.
    static void WhenInitialized(void (*action)());

protected:
    void OnStart() override;
};
