#pragma once

#include "platform/core/Callback.h"

// Content bundles are Qt resource files. One is loaded at a time, and its files appear under ":/bundle".
namespace AssetBundleExtension {

// A relative path starts at the program's folder. Unloads the previous bundle; false if this one does not load.
bool Load(const QString& path);
// The same on a later frame.
void LoadAsync(const QString& path, Callback<bool> onDone);
bool IsLoaded(const QString& path);
void Unload();

} // namespace AssetBundleExtension
