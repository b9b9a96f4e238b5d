#pragma once

#include "platform/scene/Component.h"

// Starts the services, once for each process, when it is created. One that is switched off is never started.
class SVBConfiguration : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool isInitialised = false;
    static inline bool startedWithoutInternetConnection = false;

    bool IAP = true;
    bool Ads = true;
    bool Notifications = true;
    bool Analytics = true;

protected:
    void OnCreate() override;

private:
    void Init();
};
