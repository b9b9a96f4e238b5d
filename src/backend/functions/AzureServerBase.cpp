/*
 * Runs a named cloud function once through BackendClient and hands on just the result text;
 * repeating is left to the callers, for whom GetRetryDelayTime gives the wait.
 */
#include "backend/functions/AzureServerBase.h"

#include "platform/backend/BackendClient.h"

void AzureServerBase::CallAzureFunction(const QString& functionName, OnSuccess onSuccess, OnError onError,
                                        const QJsonObject& functionParameters)
{
    BackendClient::Get().ExecuteFunction(
        functionName, functionParameters,
        {NO_OWNER, [onSuccess](const FunctionResult& reply) { onSuccess(reply.result); }}, std::move(onError));
}

double AzureServerBase::GetRetryDelayTime(int retryCount)
{
    // Half a second more for each failure up to a cap: 1 gives 0.5, 2 gives 1, and 3 or more give
    // 1.5.
    return std::min(0.5 * retryCount, 1.5);
}

void AzureServerBase::AzureCallCloudscriptTest(OnSuccess onSuccess, OnError onError)
{
    const auto answered = [onSuccess](const QString& result) {
        Log::Info("AzureCallTest json: " + result);
        onSuccess(result);
    };
    CallAzureFunction("AzureCallTest", {NO_OWNER, answered}, std::move(onError));
}
