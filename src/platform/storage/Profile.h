#pragma once

#include <QString>

// The folder that holds everything of one player on this device. One game at a time may use it.
class Profile {
public:
    // Creates and locks the folder (the user's data folder when `directory` is empty), then opens its Settings,
    // Secrets and Prefs. Throws std::runtime_error with one line for the player.
    static void Open(const QString& directory = {});
    // Stores what is left and releases the folder.
    static void Close();

    // Where the file `name` belongs. While no profile is open, that is a folder that ends with the process.
    static QString Path(const QString& name);
};
