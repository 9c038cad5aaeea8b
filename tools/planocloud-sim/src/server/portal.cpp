/*
 * Turns one posted request envelope into an HttpAnswer. handle() parses and records the envelope,
 * then takes the fault switches for its tenant and request type. Some faults end the request at
 * once with a fixed answer; others only set flags that shape the answer afterwards. run()
 * validates the envelope, checks the session when the handler needs one and runs the handler in a
 * transaction, turning exceptions into reply codes. checkSession() resolves the token into the
 * context's session.
 */
#include "server/portal.h"

#include "planocloud_sim/faults.h"
#include "server/request_log.h"
#include "store/sessions.h"
#include "util/dates.h"
#include "util/text.h"

#include <cstddef>
#include <optional>
#include <string>

namespace planocloud {

Portal::Portal(store::Database &db, FaultSwitches &faults, RequestLog &requests, ServerSettings settings,
               std::function<void(const std::string &)> log)
    : m_db(db), m_faults(faults), m_requests(requests), m_settings(settings), m_log(std::move(log)),
      m_handlers(allHandlers()) {}

HttpAnswer Portal::handle(std::string_view body, const std::string &pathTenant) {
    // Taken once, so an error envelope and a normal reply carry the same time.
    const std::string date = nowLocalIso();
    RequestEnvelope envelope;
    try {
        envelope = parseRequestEnvelope(body);
    } catch (const EnvelopeError &error) {
        if (m_log)
            m_log("(malformed request) 400");
        // A malformed body still gets HTTP 200 with a code-400 envelope, and is never recorded,
        // since recording follows parsing.
        return {200, errorEnvelope("400", error.what(), date)};
    }
    m_requests.record({envelope.requestType, envelope.tenant, envelope.token, std::string(body)});

    bool escape = false;
    bool dropToken = false;
    bool trailing = false;
    std::size_t tokenLength = 0;
    std::optional<int> lostStatus;
    for (const Fault &fault : m_faults.take(envelope.tenant, envelope.requestType)) {
        // Faults listed after a lost-answer fault are not applied.
        if (lostStatus)
            break;
        switch (fault.kind) {
        case FaultKind::delay:
            m_faults.sleep(fault.delay);
            continue;
        case FaultKind::envelope:
            return {200, errorEnvelope(fault.code, fault.message, date)};
        case FaultKind::httpStatus:
            return {fault.httpStatus, "Interner Serverfehler", "text/plain; charset=utf-8"};
        case FaultKind::emptyBody:
            return {200, std::string()};
        case FaultKind::malformedXml:
            return {200, malformedAnswer};
        case FaultKind::htmlEscaped:
            escape = true;
            continue;
        case FaultKind::loginWithoutToken:
            dropToken = true;
            continue;
        case FaultKind::longToken:
            tokenLength = fault.tokenLength;
            continue;
        case FaultKind::lostAnswer:
            lostStatus = fault.httpStatus;
            continue;
        case FaultKind::trailingText:
            trailing = true;
            continue;
        }
    }

    Reply reply = run(envelope, pathTenant);
    // Only LOGIN replies are changed. Padding fills with 'x': a 32-character token with
    // tokenLength 256 grows to 256, while an empty token or a zero length stays as is.
    if (dropToken && envelope.requestType == "LOGIN")
        reply.data2.clear();
    if (envelope.requestType == "LOGIN" && !reply.data2.empty() && reply.data2.size() < tokenLength)
        reply.data2.resize(tokenLength, 'x');
    // Logged before the lost-answer return, so the log shows the handler's reply code even when
    // the client gets only an HTTP error.
    if (m_log)
        m_log(envelope.requestType + " " + text::lower(text::trim(envelope.tenant)) + " " + reply.code +
              (lostStatus ? " (answer lost: HTTP " + std::to_string(*lostStatus) + ")" : std::string()));
    // The handler has already run and committed, so its effects stay although the client sees only
    // the error status.
    if (lostStatus)
        return {*lostStatus, "Interner Serverfehler", "text/plain; charset=utf-8"};
    // File bytes go out raw only on success; any error code falls through to an XML envelope.
    if (reply.fileBytes && reply.code == "200")
        return {200, *reply.fileBytes, "application/octet-stream"};
    std::string xml = reply.toXml(date);
    // Appended before escaping, so an escape fault escapes the warning too.
    if (trailing)
        xml += trailingWarning;
    return {200, escape ? text::htmlEscape(xml) : std::move(xml)};
}

Reply Portal::run(const RequestEnvelope &envelope, const std::string &pathTenant) {
    Reply reply;
    try {
        const std::string tenant = text::lower(text::trim(envelope.tenant));
        if (envelope.requestType.empty())
            throw RequestError("400", "Das Element request_type fehlt oder ist leer.");
        const HandlerEntry *entry = m_handlers.find(envelope.requestType);
        if (!entry)
            throw RequestError("400", "Unbekannter Anfragetyp: " + envelope.requestType);
        if (envelope.tokenType != "SIMPLE")
            throw RequestError("400", "Nicht unterstützter Tokentyp: " + envelope.tokenType);
        // The default portal passes an empty path tenant and so accepts any tenant.
        if (!pathTenant.empty() && pathTenant != tenant)
            throw RequestError("400", "Der Mandant der Anfrage passt nicht zu diesem Portal.");
        // Held over the session check and the handler, so both see one database state.
        auto guard = m_db.lock();
        HandlerContext context{m_db, envelope, m_settings, {}, tenant};
        if (entry->needsSession)
            checkSession(context);
        // A refusal after some writes leaves nothing behind.
        m_db.transaction([&] { entry->handler(context, reply); });
    } catch (const RequestError &error) {
        // Reset so that data a handler had already filled in is not sent with the error.
        reply = Reply();
        reply.code = error.code();
        reply.message = error.what();
    } catch (const std::exception &error) {
        reply = Reply();
        reply.code = "500";
        reply.message = std::string("Interner Fehler: ") + error.what();
    }
    return reply;
}

void Portal::checkSession(HandlerContext &context) {
    const auto token = store::findToken(m_db, context.request.token);
    // Besides stored revocation and expiry, the fault switches can expire a token by its tenant
    // and issue time.
    if (!token || token->revoked || token->expired || m_faults.tokenExpired(token->tenant, token->issued))
        throw RequestError("401", "Die Sitzung ist abgelaufen oder ungültig. Bitte erneut anmelden.");
    if (token->tenant != context.tenant)
        throw RequestError("401", "Das Token gehört nicht zu diesem Mandanten.");
    const auto session = store::loadSession(m_db, token->userId);
    if (!session)
        throw RequestError("401", "Der Benutzer dieser Sitzung existiert nicht mehr.");
    context.session = *session;
}

} // namespace planocloud
