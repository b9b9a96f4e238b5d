#pragma once

#include <QByteArray>
#include <QString>

namespace server {

struct Request {
    QByteArray method = "POST";
    QString target; // The path and its query.
    QByteArray body = {};
    QString ticket = {}; // The bearer token of the Authorization header.
};

struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

} // namespace server
