/*
 * Assembles tel:, mailto: and map URLs from raw contact data by setting each piece through QUrl's
 * setters, never by parsing a joined string. Dial and mail URLs carry the value only as their
 * path. Map URLs take their scheme and host from the configured host and put the address into one
 * encoded query value. The map host comes from the runtime setting chain.
 */
#include "infrastructure/links/contact_addresses.h"

#include "brantel_build_config.h"
#include "infrastructure/network/app_arguments.h"

namespace {

QUrl contactAddressWithPath(const QString &scheme, const QString &path) {
    // An empty path yields a default-constructed QUrl, which isValid() reports as invalid.
    if (path.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    // Decoded: "?", "#" and "%" are characters of the path, percent-encoded when written out.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QUrl contactMapUrl(const QString &host, const QString &path, const QString &key, const QString &address) {
    QUrl url(host.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    // Path, query and fragment of the configured host are all overwritten below, so only its
    // scheme and authority are kept.
    url.setPath(path);
    // One URI component: "&", "#", "?" and "=" of the address stay inside the one value.
    const QByteArray value = QUrl::toPercentEncoding(address, "!~*'()");
    url.setQuery(QStringLiteral("api=1&") + key + u'=' + QString::fromLatin1(value), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

} // namespace

QString dialableNumber(const QString &number) {
    QString dialable;
    dialable.reserve(number.size());
    // QChar::isSpace also matches tabs, line breaks and no-break spaces; "+49 30 12" becomes
    // "+493012".
    for (const QChar c : number) {
        if (!c.isSpace())
            dialable.append(c);
    }
    return dialable;
}

QUrl dialUrl(const QString &number) { return contactAddressWithPath(QStringLiteral("tel"), dialableNumber(number)); }

QUrl mailUrl(const QString &address) { return contactAddressWithPath(QStringLiteral("mailto"), address.trimmed()); }

QUrl mapSearchUrl(const QString &host, const QString &address) {
    return contactMapUrl(host, QStringLiteral("/maps/search/"), QStringLiteral("query"), address);
}

QUrl mapDirectionsUrl(const QString &host, const QString &address) {
    return contactMapUrl(host, QStringLiteral("/maps/dir/"), QStringLiteral("destination"), address);
}

QString configuredMapHost() {
    return runtimeSetting(QStringLiteral("map-host"), "BRANTEL_MAP_HOST", buildconfig::mapHost).trimmed();
}
