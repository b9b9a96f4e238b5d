/*
 * Defines each token field with its default value, which FireOS later overwrites.
 */
#include "services/analytics/AnalyticsHandlerAdjust.h"

#define TOKEN(field, token, fireOSToken, echo) QString AnalyticsHandlerAdjust::field = QStringLiteral(token);
#include "services/analytics/AttributionTokens.def"
#undef TOKEN
