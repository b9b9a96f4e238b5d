#pragma once

#include "backend/functions/AzureServerBase.h"

// The cloud functions by name. A failed call is retried, and the sixth failure in a row of one function is reported.
// A new call replaces a call of the same function that waits for its retry; the replaced one is never answered,
// unless noted here.

namespace AzureAdapterPlayer {

using AzureServerBase::OnError, AzureServerBase::OnSuccess;

void GetPlayerData(const QString& playfabID, OnSuccess onSuccess, OnError onError);
void GetAdSegment(OnSuccess onSuccess, OnError onError);
void GetPurchaseSegment(OnSuccess onSuccess, OnError onError);
void DeactivateAbandonedAccount(const QString& oldPlayfabID, OnSuccess onSuccess = {}, OnError onError = {});
void GetNextLiveOpsOffer(int oldOfferID, OnSuccess onSuccess, OnError onError = {});

} // namespace AzureAdapterPlayer

namespace AzureAdapterTournament {

using AzureServerBase::OnError, AzureServerBase::OnSuccess;

// The load chain and the tournament both ask for these two when the game comes to the front, and both wait: a
// replaced call gets the new call's answer.
void GetTournamentData(OnSuccess onSuccess, OnError onError);
void GetPlayerTournamentData(OnSuccess onSuccess, OnError onError);

void StartPlayerSession(OnSuccess onSuccess, OnError onError);
void UpdatePlayerSession(double score, double coins, OnSuccess onSuccess, OnError onError);
// The server knows a repeat by `claimKey`, or without one by the login.
void ClaimPrize(OnSuccess onSuccess, OnError onError, const QString& claimKey = {});

} // namespace AzureAdapterTournament

namespace AzureAdapterJackpot {

void JackpotWinnerCheck(AzureServerBase::OnSuccess onSuccess, AzureServerBase::OnError onError);

} // namespace AzureAdapterJackpot
