#pragma once

#include <QString>

// What is known when the cloud's save has been read.
struct SaveSituation {
    // The backend's data version that this device last uploaded or adopted (0 for none), and the present one.
    int localVersion = 0;
    int cloudVersion = 0;
    // When each side last saved; empty when it never did.
    QString localTime;
    QString cloudTime;
    // This device wrote the cloud's save.
    bool sameDevice = false;
    // 1 when this device's last upload was confirmed, -1 when it was not, 0 before the first.
    int lastUpload = 0;
    // The local save belongs to another account, so the versions say nothing.
    bool accountChanged = false;
    bool loadedThisSession = false;
    bool firstStart = false;
    // The player has paid for something that only the local save holds.
    bool unsavedPurchase = false;
};

struct SaveVerdict {
    enum class Choice { KeepLocal, AdoptCloud, AskPlayer };

    Choice choice;
    const char* reason; // For the log.
};

SaveVerdict DecideSave(const SaveSituation& situation);
