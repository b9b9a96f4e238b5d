/*
 * Declares two backend reads that return nothing themselves and deliver their answer or error
 * through the given callbacks.
 */
#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"

namespace PlayFabInfoQuery {

// Answers in UTC.
void GetServerTime(Callback<DateTime> onResult, Callback<BackendError> onError);
void GetPlayfabFriends(Callback<QList<FriendInfo>> onResult, Callback<BackendError> onError);

} // namespace PlayFabInfoQuery
