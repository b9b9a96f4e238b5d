#pragma once

// The local notifications that call the player back.
namespace ReturnReminders {

// Replaces the daily reminders, the free gift's and the golden bucket's.
void Schedule();
// Also those of the free gift and the golden bucket.
void CancelAll();

} // namespace ReturnReminders
