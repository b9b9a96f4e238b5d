#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

// The store's own rating sheet. Each step answers on a later frame with an error's name, empty when all went well.
class ReviewSheet : public Service<ReviewSheet> {
public:
    virtual void RequestFlow(Callback<QString> onDone) = 0;
    // Answers once the sheet has closed.
    virtual void LaunchFlow(Callback<QString> onDone) = 0;
};
