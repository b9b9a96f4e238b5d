#pragma once

#include <QString>

namespace FeedbackMail {

// Opens the player's mail program on a message that tells support who writes, and from which device.
void Compose(const QString& recipient);

} // namespace FeedbackMail
