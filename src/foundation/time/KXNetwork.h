#pragma once

#include "platform/scene/Component.h"

// Whether the game is online, asked of the device once a second. A deleted account is offline for good.
class KXNetwork : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool InternetReachable = false;
    static inline Event<bool> OnInternetStateChanged;

    static inline bool UserAccountDeleted = false;
    // Takes the above from the preferences again.
    static void ReadAccountDeleted();

protected:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

private:
    Routine Poll();
};
