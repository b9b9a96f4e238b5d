/*
 * Starts the services scene and gathers what it does into two lists that tests compare. Entries
 * announced by the sandbox go into one list, which Told and Last search by service and name;
 * raised events go into the other, which TakeEvents empties. Preferences and hooks that the start
 * depends on have to be set before Start is called.
 */
#pragma once

#include "foundation/time/KXNetwork.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"
#include "platform/standins/Sandbox.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/framework/SVB.h"
#include "services/framework/ServiceHooks.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

using Adjust = AnalyticsHandlerAdjust;

// The real services over the stand-ins, on a clock that the test moves.
class ServicesFixture : public QObject, public testing::Test {
protected:
    ServicesFixture()
    {
        // The source reads a member of this fixture, so the destructor must replace it before the
        // object is gone.
        DeviceClock::SetSource([this] { return now.ToUnixMilliseconds(); });
        Sandbox::OnRecorded.AddListener(this, [this](const Sandbox::Entry& entry) { record.append(entry); });
        Prefs::SetString("PrivacyConsentGiven", "NotNeeded");
        KXNetwork::InternetReachable = true;
    }

    ~ServicesFixture() override { DeviceClock::SetSource({}); }

    static void Start(DeviceKind kind = DeviceKind::Android)
    {
        // The kind has to be set first, because the services are created for the device they find.
        Device::kind = kind;
        Stage::Instantiate(Stage::View("Services", "ServiceObjects"), Stage::PersistentLayer());
        RunFrames(3);
    }

    QList<QJsonObject> Told(const QString& service, const QString& name) const
    {
        QList<QJsonObject> details;
        for (const Sandbox::Entry& entry : record) {
            if (entry.service == service && entry.name == name)
                details.append(entry.details);
        }
        return details;
    }

    QVariant Last(const QString& service, const QString& name, const QString& key) const
    {
        const auto told = Told(service, name);
        // An entry that was not recorded gives an invalid QVariant, so a comparison fails instead
        // of the test crashing on an empty list.
        return told.isEmpty() ? QVariant() : told.last()[key].toVariant();
    }

    // Notes each raise of the event in `events`.
    template <class... Args>
    void Watch(Event<Args...>& event, const QString& name)
    {
        event.AddListener(this, [this, name] { events.append(name); });
    }

    // Leaves the list empty, so each check covers only the events since the last one.
    QString TakeEvents() { return std::exchange(events, {}).join(' '); }

    DateTime now{2027, 3, 7, 12};
    QList<Sandbox::Entry> record;
    QStringList events;
};
