/*
 * Keeps one text for each id, chosen for the running platform when `Init` fills the table, so a
 * later lookup needs no platform check.
 */
#include "services/framework/PlatformStringManager.h"

#include "services/framework/CurrentPlatform.h"

#include <stdexcept>

PlatformStringManager PlatformStringManager::instance;

void PlatformStringManager::Init(const PlatformStringConfiguration& configuration)
{
    // Starting empty lets a second `Init` replace the table instead of failing on its own ids.
    platformStrings.clear();
    for (const PlatformStringData& data : configuration.stringData) {
        if (platformStrings.contains(data.id))
            throw std::invalid_argument("stringID " + data.id.toStdString() + " is configured twice.");
        platformStrings[data.id] = CurrentPlatform::Pick(data.stringIOS, data.stringAndroid, data.stringFireOS);
    }
}

QString PlatformStringManager::GetString(const QString& stringID) const
{
    // QHash would return an empty text for an unknown id; the check turns that into an error.
    if (!platformStrings.contains(stringID))
        throw std::invalid_argument("stringID " + stringID.toStdString() +
                                    " not found. Check PlatformStringConfiguration.");
    return platformStrings[stringID];
}
