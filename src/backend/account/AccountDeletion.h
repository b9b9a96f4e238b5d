#pragma once

#include "platform/core/Callback.h"

// Flags the account for deletion, unlinks every identity from it and marks it deleted on this device. It belongs to
// no screen, so once begun it runs to its end.
namespace AccountDeletion {

bool IsRunning();
// `onEnded` also runs when the backend could not flag the account, in which case nothing has changed.
void Start(Action onEnded);

} // namespace AccountDeletion
