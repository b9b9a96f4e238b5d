/*
 * Gives cloud functions their entry points and repeats failed calls behind them. Each entry point
 * owns a static CloudFunction, so the failure count and the waiting requests are kept per function
 * and live on between calls. A request goes from Call to Attempt and then to Succeeded or Failed;
 * Failed hands it to Retry, which waits and attempts it again. Callers hear nothing of the
 * failures in between.
 */
#include "backend/functions/AzureAdapters.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/RoutineHelper.h"

namespace {

using AzureServerBase::OnError, AzureServerBase::OnSuccess;

// One cloud function with its retries. All calls of it share the count of failures.
class CloudFunction {
public:
    // Asked at every attempt, since the player's id may change between them.
    using Parameters = std::function<QJsonObject()>;
    // What becomes of a call that waits for its retry when a new one is made.
    enum class Replaced { Dropped, Joins };

    explicit CloudFunction(QString name, Replaced replaced = Replaced::Dropped, bool logsErrors = true)
        : name(std::move(name)), replaced(replaced), logsErrors(logsErrors)
    {}

    // Takes over only from requests that wait for a retry; one already on its way goes on and
    // answers its own callers. The failure count is not reset here: after three failures in a row,
    // a new call has three attempts left before its error is reported.
    void Call(Parameters parameters, OnSuccess onSuccess, OnError onError)
    {
        const auto request = std::make_shared<Request>();
        request->parameters = std::move(parameters);
        for (const auto& earlier : std::exchange(waiting, {})) {
            // Without the stop, the replaced request would still be attempted after its delay.
            earlier->retry.Stop();
            if (replaced == Replaced::Joins)
                request->callers += earlier->callers;
        }
        request->callers.append({std::move(onSuccess), std::move(onError)});
        Attempt(request);
    }

private:
    struct Caller {
        OnSuccess onSuccess;
        OnError onError;
    };
    // Shared by the callbacks, the waiting list and the retry routine, so it has no single owner.
    struct Request {
        Parameters parameters;
        QList<Caller> callers;
        RoutineHandle retry;
    };
    using RequestPtr = std::shared_ptr<Request>;

    void Attempt(const RequestPtr& request)
    {
        // The callbacks hold this, so a CloudFunction has to outlive its requests; the statics
        // below do.
        AzureServerBase::CallAzureFunction(
            name, {NO_OWNER, [this, request](const QString& result) { Succeeded(request, result); }},
            {NO_OWNER, [this, request](const BackendError& error) { Failed(request, error); }}, request->parameters());
    }

    void Succeeded(const RequestPtr& request, const QString& result)
    {
        failures = 0;
        for (const Caller& caller : request->callers)
            caller.onSuccess(result);
    }

    void Failed(const RequestPtr& request, const BackendError& error)
    {
        if (logsErrors)
            Log::Error(name + " Error: " + error.message);
        // Failures one to five lead to a retry, the sixth is reported. For a single call the
        // delays are 0.5, 1, 1.5, 1.5 and 1.5 seconds, 6 in all.
        if (++failures <= AzureServerBase::MaximumRetries) {
            waiting.append(request);
            request->retry = RoutineHelper::StartGlobalRoutine(Retry(request));
            return;
        }
        // Reset before the callers run, so that a call made from onError starts with a new count.
        failures = 0;
        for (const Caller& caller : request->callers)
            caller.onError(error);
    }

    // Takes the pointer by value: the coroutine's frame keeps it across the wait, where a
    // reference could dangle.
    Routine Retry(RequestPtr request)
    {
        co_await Seconds(AzureServerBase::GetRetryDelayTime(failures));
        // From here the request is on its way, and a new call must no longer take it over.
        waiting.removeOne(request);
        Attempt(request);
    }

    QString name;
    Replaced replaced;
    bool logsErrors;
    int failures = 0;
    QList<RequestPtr> waiting;
};

CloudFunction::Parameters ForPlayer(const QString& playerID)
{
    return [playerID] { return QJsonObject{{"playerID", playerID}}; };
}

// The own id is read when the returned function runs, so at each attempt, and replaces a
// "playerID" given in others.
CloudFunction::Parameters ForOwnId(const QJsonObject& others = {})
{
    return [others] {
        QJsonObject parameters = others;
        parameters["playerID"] = PlayFabUserData::PlayFabID();
        return parameters;
    };
}

} // namespace

void AzureAdapterPlayer::GetPlayerData(const QString& playfabID, OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetPlayerData");
    // Replacing does not look at the parameters: a request for another player also drops the one
    // that waits.
    function.Call(ForPlayer(playfabID), onSuccess, onError);
}

void AzureAdapterPlayer::GetAdSegment(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetAdSegment");
    function.Call(ForOwnId(), onSuccess, onError);
}

void AzureAdapterPlayer::GetPurchaseSegment(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetPurchaseSegment");
    function.Call(ForOwnId(), onSuccess, onError);
}

void AzureAdapterPlayer::DeactivateAbandonedAccount(const QString& oldPlayfabID, OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("DeactivateAbandonedAccount");
    const auto answered = [onSuccess](const QString& result) {
        Log::Info("DeactivateAbandonedAccount result = " + result);
        onSuccess(result);
    };
    function.Call(ForPlayer(oldPlayfabID), {NO_OWNER, answered}, onError);
}

void AzureAdapterPlayer::GetNextLiveOpsOffer(int oldOfferID, OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetNextLiveOpsOffer");
    function.Call(ForOwnId({{"oldOfferID", oldOfferID}}), onSuccess, onError);
}

void AzureAdapterTournament::GetTournamentData(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetTournamentData", CloudFunction::Replaced::Joins, false);
    function.Call([] { return QJsonObject(); }, onSuccess, onError);
}

void AzureAdapterTournament::GetPlayerTournamentData(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("GetPlayerTournamentData", CloudFunction::Replaced::Joins);
    function.Call(ForOwnId(), onSuccess, onError);
}

void AzureAdapterTournament::StartPlayerSession(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("StartPlayerSession");
    function.Call(ForOwnId(), onSuccess, onError);
}

void AzureAdapterTournament::UpdatePlayerSession(double score, double coins, OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("UpdatePlayerSession");
    // Score and coins are fixed at the call, while the id is not. A newer update drops an older
    // one that waits for its retry.
    function.Call(ForOwnId({{"score", score}, {"coins", coins}}), onSuccess, onError);
}

void AzureAdapterTournament::ClaimPrize(OnSuccess onSuccess, OnError onError, const QString& claimKey)
{
    static CloudFunction function("ClaimPrize");
    // Without a key the parameter is left out, not sent as an empty text.
    function.Call(claimKey.isEmpty() ? ForOwnId() : ForOwnId({{"claimKey", claimKey}}), onSuccess, onError);
}

void AzureAdapterJackpot::JackpotWinnerCheck(OnSuccess onSuccess, OnError onError)
{
    static CloudFunction function("JackpotWinnerCheck");
    function.Call(ForOwnId(), onSuccess, onError);
}
