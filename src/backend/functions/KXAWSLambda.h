#pragma once

#include "platform/backend/ServerlessClient.h"
#include "platform/time/DateTime.h"

// The reply to a jackpot claim, in coins.
struct RetrieveAndDestroyWinParameters {
    double winamount = 0;
    double newJackpot = 0;
};

// The reply of "CheckJackpot".
struct LambdaJsonObject {
    int statusCode = 0;
    double body = 0; // The pool, in coins.
    QString error;   // Empty when the call worked.

    static std::optional<LambdaJsonObject> CreateFromJSON(const QString& jsonString);
};

// The serverless functions behind the jackpot and the winners lists. An error callback gets the error's message.
namespace KXAWSLambda {

// One attempt. The reply is read as ASCII: any other byte becomes "?".
void ExecuteLambdaFunction(const QString& functionName, const QString& parameters, InvocationType invocation,
                           Callback<QString> onSuccess, Callback<QString> onError);
void GetLambdaFunctionsAsync(Callback<QStringList> onSuccess, Callback<QString> onError);

// Up to three tries of ten seconds each, all with the same body, by which the server knows a repeat.
void ClaimJackpotWebRequest(const QString& gamemode, DateTime timestamp,
                            Callback<RetrieveAndDestroyWinParameters> onSuccess, Callback<QString> onError);

} // namespace KXAWSLambda
