#pragma once

#include "platform/core/Event.h"

#include "platform/scene/GameLoop.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>

// What the stand-ins for the outside services share: their record, their faults and their files.
class Sandbox {
    Q_GADGET

public:
    enum class Fault {
        StoreStart,
        StorePayment,
        StoreDelivery, // paid for, but not delivered until the next start
        StoreRenewal,
        StoreRestore,
        AdFill,
        AdShow,
        AdLateReward, // a video's reward comes after its close
        Analytics,
        Push,
        Review,
        Share,
        AdvertisingId,
        SocialStart,
        SocialRequest, // the profile and pictures
    };
    Q_ENUM(Fault)

    struct Entry {
        QString service;
        QString name;
        QJsonObject details;
    };

    static inline QSet<Fault> faults;
    static bool Fails(Fault fault) { return faults.contains(fault); }

    // What a stand-in is told goes to services.log in the profile, which is kept small, and never leaves the machine.
    static inline Event<Entry> OnRecorded;
    static void Record(const QString& service, const QString& name, const QJsonObject& details = {});

    // What a real service would keep on its own side. A missing or damaged file reads as empty.
    static QJsonObject Load(const QString& fileName);
    static bool Save(const QString& fileName, const QJsonObject& contents);
};

template <class Value>
void AnswerLater(const Callback<Value>& callback, const std::type_identity_t<Value>& value)
{
    GameLoop::Post({NO_OWNER, [callback, value] { callback(value); }});
}

inline size_t qHash(Sandbox::Fault fault, size_t seed = 0)
{
    return qHash(static_cast<int>(fault), seed);
}
