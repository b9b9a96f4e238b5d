/*
 * Builds a message from the device, the player's id if there is one, the app's version and, with
 * custom logs on, the log, and opens it as a mailto link.
 */
#include "shell/settings/FeedbackMail.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/device/Device.h"
#include "platform/text/Format.h"

void FeedbackMail::Compose(const QString& recipient)
{
    const QString rule(31, '-');
    QStringList facts{Device::Model(), Device::OperatingSystem()};
    if (const QString id = PlayFabHandler::PlayerIdWithState(); !id.isEmpty())
        facts += id;
    facts += "v" + Device::AppVersion();

    QString body = "\n\n" + rule + "\nDevice Info:\n" + facts.join(" | ") + "\n" + rule;
    if (PlayFabHandler::useCustomLogs)
        body += "\nLogs\n" + rule + "\n" + LogManager::GetLogs();
    // Escaped, since a space, line break or & in the text would break the link.
    Device::OpenUrl("mailto:" + recipient + "?subject=" + Format::EscapeUrl("Felmarsh Feedback") +
                    "&body=" + Format::EscapeUrl(body));
}
