#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"

#include <QJsonObject>

// Runs the backend's cloud functions for the player who is logged in.
namespace AzureServerBase {

// Gets a result that is an object as its JSON text, a text as itself, and none as the empty text.
using OnSuccess = Callback<QString>;
using OnError = Callback<BackendError>;

inline constexpr int MaximumRetries = 5;

// One attempt.
void CallAzureFunction(const QString& functionName, OnSuccess onSuccess, OnError onError,
                       const QJsonObject& functionParameters = {});
// In seconds.
double GetRetryDelayTime(int retryCount);

// Checks that cloud functions can be reached at all.
void AzureCallCloudscriptTest(OnSuccess onSuccess, OnError onError);

} // namespace AzureServerBase
