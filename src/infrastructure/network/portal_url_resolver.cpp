/*
 * Builds the discovery and default portal addresses from the configured API host. It then asks the
 * discovery endpoint, through an injected or default HTTP client, which portal a tenant code
 * belongs to. Both addresses and the server's answer go through applyVersions, so placeholders in
 * the reply are filled too.
 */
#include "infrastructure/network/portal_url_resolver.h"

#include "brantel_build_config.h"
#include "infrastructure/network/app_arguments.h"
#include "platform/http/network_http_client.h"

namespace {

constexpr const char *discoveryPath = "/interfaces/planocloud_zrwkp_url.php";
constexpr const char *defaultPortalPath = "/interfaces/planocloud_zrwkp_v%iv%.php";

QString withoutTrailingSlashes(QString host) {
    while (host.endsWith(u'/'))
        host.chop(1);
    return host;
}

QCoro::Task<HttpResponse> ask(HttpClient &http, const QString &discoveryUrl, const QString &code) {
    return http.get(QUrl(discoveryUrl), {{QStringLiteral("code"), code}}, {});
}

} // namespace

QString configuredApiHost() {
    return withoutTrailingSlashes(
        runtimeSetting(QStringLiteral("api-host"), "BRANTEL_API_HOST", buildconfig::apiHost).trimmed());
}

PortalUrlResolver::PortalUrlResolver(std::shared_ptr<HttpClient> http, QString apiHost)
    : m_http(http ? std::move(http) : std::make_shared<NetworkHttpClient>()),
      m_apiHost(apiHost.isEmpty() ? configuredApiHost() : withoutTrailingSlashes(std::move(apiHost))) {
}

QString PortalUrlResolver::applyVersions(QString text) {
    return text.replace(QStringLiteral("%iv%"), QStringLiteral("1"))
        .replace(QStringLiteral("%pv%"), QStringLiteral("2"));
}

QString PortalUrlResolver::discoveryUrl() const {
    return applyVersions(m_apiHost + QLatin1String(discoveryPath));
}

QString PortalUrlResolver::defaultPortalUrl() const {
    return applyVersions(m_apiHost + QLatin1String(defaultPortalPath));
}

QCoro::Task<QString> PortalUrlResolver::resolve(QString code) const {
    // Held by the call, so that a resolver dropped meanwhile does not take the client along.
    const std::shared_ptr<HttpClient> http = m_http;
    // Both addresses are built before the suspension. After the await, only locals and the static
    // applyVersions are used, not the resolver's members.
    const QString fallback = defaultPortalUrl();
    // Built by a plain function: g++ 12 rejects a braced list inside an awaited expression.
    QCoro::Task<HttpResponse> discovery = ask(*http, discoveryUrl(), code);
    const HttpResponse response = co_await discovery;
    const QString address = response.text().trimmed();
    // A blank or whitespace-only reply falls back to the default portal.
    co_return address.isEmpty() ? fallback : applyVersions(address);
}
