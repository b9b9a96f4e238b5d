#pragma once

#include "platform/services/Service.h"

#include <QString>

// The bridge to the X app. A share returns at once.
class ShareBridge : public Service<ShareBridge> {
public:
    virtual bool IsTwitterInstalled() const = 0;
    // Names the scene object, and its method that takes a text, to which the bridge reports.
    virtual void RegisterReceiver(const QString& objectName, const QString& methodName) = 0;
    virtual void ShareTextOnTwitter(const QString& text) = 0;
    virtual void ShareTextAndImageOnTwitter(const QString& text, const QString& imagePath) = 0;
};
