/*
 * Converts one avatar's progress to and from its stored JSON text, and moves it towards its
 * target. Steps add up until the target is reached, which leads to Unlock and its timestamp. The
 * description is not stored but looked up by id.
 */
#include "progression/avatars/UnlockableAvatarData.h"

#include "backend/functions/Json.h"
#include "foundation/time/KXTime.h"
#include "platform/text/Format.h"
#include "progression/avatars/UnlockAvatarTasksHandler.h"

std::optional<UnlockableAvatarData> UnlockableAvatarData::FromJson(const QString& text)
{
    const auto json = Json::ParseObject(text);
    if (!json)
        return std::nullopt;
    // A missing key reads as 0, false or an empty string and does not reject the record.
    return UnlockableAvatarData{.id = json->value("id").toInt(),
                                .currentSteps = json->value("currentSteps").toDouble(),
                                .targetSteps = json->value("targetSteps").toDouble(),
                                .isUnlocked = json->value("isUnlocked").toBool(),
                                .timestamp = json->value("timestamp").toString()};
}

QString UnlockableAvatarData::ToJson() const
{
    // The stored form has its keys in this order, and a QJsonObject would sort them.
    const QString ending = Json::ToText({{"timestamp", timestamp}}).mid(1);
    // The ending has lost its opening brace but kept the closing one, which completes the object.
    return QString(R"({"id":%1,"currentSteps":%2,"targetSteps":%3,"isUnlocked":%4,%5)")
        .arg(QString::number(id), Format::G17(currentSteps), Format::G17(targetSteps), isUnlocked ? "true" : "false",
             ending);
}

double UnlockableAvatarData::Progress() const
{
    // 50 of 200 steps give 0.25; a target of 0 counts as done, which also avoids the division.
    return targetSteps > 0 ? std::clamp(currentSteps / targetSteps, 0.0, 1.0) : 1;
}

QString UnlockableAvatarData::TaskDescription() const
{
    const UnlockAvatarTask* task = UnlockAvatarTasksHandler::GetTaskForId(id);
    return task ? task->GetDescription() : QString();
}

// With 195 of 200 done, 10 more steps end at 200, as Unlock discards the excess. On an unlocked
// record this would renew the timestamp.
void UnlockableAvatarData::AddSteps(double steps)
{
    currentSteps += steps;
    if (currentSteps >= targetSteps)
        Unlock();
}

void UnlockableAvatarData::Unlock()
{
    currentSteps = targetSteps;
    isUnlocked = true;
    timestamp = KXTime::Now().ToString();
}
