#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    // The body decoded as UTF-8; malformed sequences become replacement characters.
    QString text() const { return QString::fromUtf8(body); }

    // The first header of that name, compared without regard to case; empty when absent.
    QByteArray header(const QByteArray &name) const {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};
