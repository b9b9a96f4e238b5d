/*
 * Answers questions about the device from Qt, the C library, the stored secrets and a few values
 * held in this namespace, and hands clipboard text and addresses to the system. The current kind
 * picks a row of KINDS for the default model. What SetReachable, SetModel and SetUrlOpener store
 * is read by later calls, and the system's own reachability arrives through the same SetReachable.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/storage/Secrets.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QUrl>

#include <malloc.h>

namespace {

struct KindInfo {
    const char* name;
    const char* model;
};

// In the order of DeviceKind.
constexpr std::array KINDS{KindInfo{"android", "Android device"}, KindInfo{"fireos", "Amazon Fire tablet"},
                           KindInfo{"ios", "iOS device"}, KindInfo{"editor", "Desktop"}};

constexpr auto UNIQUE_ID_SECRET = "uniqueId";

bool networkReachable = true;
QString reportedModel;
std::function<void(const QString&)> urlOpener;

} // namespace

std::optional<DeviceKind> Device::KindNamed(const QString& name)
{
    for (size_t index = 0; index < KINDS.size(); ++index) {
        // The match is case-sensitive, and the row number becomes the kind: "ios" is row 2,
        // DeviceKind::IOS.
        if (name == KINDS[index].name)
            return static_cast<DeviceKind>(index);
    }
    return std::nullopt;
}

QString Device::Model()
{
    if (!reportedModel.isEmpty())
        return reportedModel;
    return QString("%1 (%2)").arg(KINDS[static_cast<size_t>(kind)].model, QSysInfo::currentCpuArchitecture());
}

void Device::SetModel(const QString& model)
{
    reportedModel = model;
}

QString Device::OperatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString Device::AppVersion()
{
    return FELMARSH_VERSION;
}

qint64 Device::HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted apart from the rest, so the total
    // needs both.
    return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}

QString Device::UniqueId()
{
    if (Secrets::Get(UNIQUE_ID_SECRET).isEmpty()) {
        // Made on first use, from the system's generator: 4 words of 4 bytes are 16 bytes, or 32
        // hexadecimal digits. Later calls find the stored one.
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        Secrets::Set(UNIQUE_ID_SECRET, QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
    }
    return Secrets::Get(UNIQUE_ID_SECRET);
}

bool Device::IsReachable()
{
    return networkReachable;
}

void Device::SetReachable(bool reachable)
{
    networkReachable = reachable;
}

void Device::FollowSystemReachability()
{
    // A system that cannot tell counts as connected: the requests will find out.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only Disconnected counts as offline; a merely local or unknown network still lets requests
    // try.
    const auto follow = [](QNetworkInformation::Reachability state) {
        SetReachable(state != QNetworkInformation::Reachability::Disconnected);
    };
    // The signal tells only of changes, so the present state is applied first.
    follow(network->reachability());
    QObject::connect(network, &QNetworkInformation::reachabilityChanged, qApp, follow);
}

QString Device::Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

void Device::SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void Device::OpenUrl(const QString& url)
{
    const QUrl address(url);
    // The check comes before `urlOpener`, so a replacement too gets only these three schemes. An
    // address without a scheme is refused.
    if (!QStringList{"https", "http", "mailto"}.contains(address.scheme()))
        Log::Warning("Refused to open " + address.toString(QUrl::RemoveQuery));
    else if (urlOpener)
        urlOpener(url);
    else if (!QDesktopServices::openUrl(address))
        Log::Warning("Nothing on this device opens " + address.toString(QUrl::RemoveQuery));
}

void Device::SetUrlOpener(std::function<void(const QString&)> opener)
{
    urlOpener = std::move(opener);
}
