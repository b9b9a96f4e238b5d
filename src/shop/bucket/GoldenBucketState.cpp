/*
 * Builds a snapshot from the handler's current values; it does not follow later changes, so a view
 * has to ask again.
 */
#include "shop/bucket/GoldenBucketState.h"

#include "foundation/text/NumberExtensions.h"
#include "platform/text/Format.h"
#include "shop/bucket/GoldenBucketHandler.h"

GoldenBucketState GoldenBucketState::Current()
{
    const double coins = GoldenBucketHandler::BucketCoinValue();
    // Matched to the struct's fields by position, so both orders must agree.
    return {Format::Coins(coins), ShortNumberConverter::FloatToString(coins) + "<sprite=0>",
            GoldenBucketHandler::BucketCoinIconID(), GoldenBucketHandler::BucketMaxedOut()};
}
