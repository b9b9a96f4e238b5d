/*
 * Calls serverless functions through ServerlessClient and turns their raw replies into text or
 * numbers. ExecuteLambdaFunction makes a general call and leaves the meaning of the reply to its
 * caller. A jackpot claim takes another path: ClaimJackpotWebRequest builds the body, and
 * PostClaim sends it, calling itself after a failure until the tries are used up.
 */
#include "backend/functions/KXAWSLambda.h"

#include "backend/functions/Json.h"
#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/LogManager.h"

namespace {

constexpr int CLAIM_TRIES = 3;
constexpr int CLAIM_TIMEOUT_SECONDS = 10;

QString DecodeAscii(QByteArray bytes)
{
    // The cast matters where char is signed: bytes above 127 are negative there and would pass the
    // test unchanged.
    std::ranges::replace_if(
        bytes, [](char byte) { return static_cast<unsigned char>(byte) > 127; }, '?');
    return QString::fromLatin1(bytes);
}

void LogClaim(const QString& line)
{
    Log::Info("JACKPOT CLAIM WEB REQUEST..." + line);
}

// The attempt counts from 1. After the first and second failure the next try follows at once, and
// the third failure goes to onError, so three timeouts take about 30 seconds.
void PostClaim(const QByteArray& body, int attempt, Callback<RetrieveAndDestroyWinParameters> onSuccess,
               Callback<QString> onError)
{
    const auto answered = [=](const QByteArray& reply) {
        LogClaim("SUCCESS =  " + reply);
        const QJsonObject win = Json::ParseObject(reply).value_or(QJsonObject());
        // A reply without a numeric "winamount" is reported at once with no further try, since the
        // server has answered. A missing "newJackpot" reads as 0.
        if (win["winamount"].isDouble())
            onSuccess({win["winamount"].toDouble(), win["newJackpot"].toDouble()});
        else
            onError("The claim's reply cannot be read");
    };
    const auto failed = [=](const QString& error) {
        if (attempt < CLAIM_TRIES) {
            PostClaim(body, attempt + 1, onSuccess, onError);
            return;
        }
        LogClaim("ERROR =  " + error);
        onError(error);
    };
    LogClaim("TRY " + QString::number(attempt));
    LogClaim("TIMEOUT =  " + QString::number(CLAIM_TIMEOUT_SECONDS));
    ServerlessClient::Get().PostJackpotClaim(body, CLAIM_TIMEOUT_SECONDS, {NO_OWNER, answered}, {NO_OWNER, failed});
}

} // namespace

std::optional<LambdaJsonObject> LambdaJsonObject::CreateFromJSON(const QString& jsonString)
{
    // Only a text that is not an object gives none. Absent or wrongly typed members become 0 or
    // empty, so "{}" reads as status 0 with a pool of 0 and no error.
    const auto json = Json::ParseObject(jsonString);
    if (!json)
        return std::nullopt;
    return LambdaJsonObject{json->value("statusCode").toInt(), json->value("body").toDouble(),
                            json->value("error").toString()};
}

void KXAWSLambda::ExecuteLambdaFunction(const QString& functionName, const QString& parameters,
                                        InvocationType invocation, Callback<QString> onSuccess,
                                        Callback<QString> onError)
{
    const QString callLine = "Call AWS Lambda Function " + functionName;
    const QString resultLine = "Got InvokeAsync result from " + functionName;
    const auto answered = [=](const QByteArray& reply) {
        LogManager::Log(resultLine, 1);
        onSuccess(DecodeAscii(reply));
    };
    const auto failed = [=](const QString& error) {
        LogManager::Log(resultLine, 1);
        LogManager::Log("Got InvokeAsync error from " + functionName, 1);
        Log::Error("AWS Lambdafunction " + functionName + "error - " + error);
        onError(error);
    };
    LogManager::Log(callLine, 1);
    Log::Info(callLine);
    ServerlessClient::Get().Invoke(functionName, parameters, invocation, {NO_OWNER, answered}, {NO_OWNER, failed});
}

void KXAWSLambda::GetLambdaFunctionsAsync(Callback<QStringList> onSuccess, Callback<QString> onError)
{
    ServerlessClient::Get().ListFunctions(std::move(onSuccess), std::move(onError));
}

void KXAWSLambda::ClaimJackpotWebRequest(const QString& gamemode, DateTime timestamp,
                                         Callback<RetrieveAndDestroyWinParameters> onSuccess, Callback<QString> onError)
{
    // Built once, before the first try, so a name or avatar changed between tries does not alter
    // the body. The ticks go as text, which keeps all their digits; a reader that takes JSON
    // numbers as doubles is exact only up to 2^53.
    const QString claim = Json::Ordered({{"playfabId", PlayFabUserData::PlayFabID()},
                                         {"playername", PlayFabUserData::DisplayName()},
                                         {"gamemode", gamemode},
                                         {"avatar", PlayFabUserData::AvatarId()},
                                         {"timestamp", QString::number(timestamp.Ticks())}});
    PostClaim(claim.toUtf8(), 1, std::move(onSuccess), std::move(onError));
}
