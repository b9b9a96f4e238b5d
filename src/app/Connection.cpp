/*
 * Picks the server's address, starts a server of the game's own when none is named, and hands the
 * address to ConnectToServer. A flag wins over the setting, and only an address that was named
 * goes through CheckedAddress.
 */
#include "app/Connection.h"

#include "app/GameOptions.h"
#include "platform/backend/ServerLink.h"
#include "platform/storage/Profile.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/Settings.h"
#include "server/Embedded.h"
#include "server/storage/StorageError.h"

namespace {

std::unique_ptr<server::Embedded> StartOwnServer(const GameOptions& options)
{
    const QString database =
        options.serverDatabase.isEmpty() ? Profile::Path(server::Embedded::FILE_NAME) : options.serverDatabase;
    try {
        return std::make_unique<server::Embedded>(database, options.serverClock);
    } catch (const server::DamagedDatabase&) {
        // The preferences still hold the player's progress, and the first login uploads it again.
        SetAside(database, {"-wal", "-shm"});
        // This second attempt is outside the try, so if the fresh database fails too, the
        // exception goes on to the caller.
        return std::make_unique<server::Embedded>(database, options.serverClock);
    }
}

QString CheckedAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        throw std::runtime_error("The server's address is not like https://host:port.");
    if (url.scheme() == "http" && !Http::IsLoopback(url))
        throw std::runtime_error("A server on another machine must be reached by https://.");
    QString address = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    if (address.endsWith('/'))
        address.chop(1);
    return address;
}

} // namespace

Connection::Connection(const GameOptions& options)
{
    const QString named = options.serverUrl.isEmpty() ? Settings::Get("server.url") : options.serverUrl;
    if (named.isEmpty())
        ownServer = StartOwnServer(options);

    const QString url = ownServer ? ownServer->Url() : CheckedAddress(named);
    if (!Http::IsLoopback(url))
        Device::FollowSystemReachability();
    Settings::Set("server.url", url);
    ConnectToServer(url);
}

// Defined here because the header only declares server::Embedded, and unique_ptr needs the
// complete type to delete it.
Connection::~Connection() = default;
