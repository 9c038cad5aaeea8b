/*
 * Holds the map from request type to handler and session flag, fills it by calling each area's
 * register function, and supplies the shared refusals. Each refusal throws RequestError with a
 * portal code: 400 for a missing or invalid field, 403 for a missing right, 404 for something not
 * found. requiredDay turns a mandatory element into a Date, or refuses with 400.
 */
#include "handlers/handler.h"

#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

void HandlerRegistry::add(const std::string &requestType, Handler handler, bool needsSession) {
    // Registering a type again replaces the earlier entry, so the last register call wins.
    m_entries[requestType] = HandlerEntry{std::move(handler), needsSession};
}

const HandlerEntry *HandlerRegistry::find(const std::string &requestType) const {
    const auto found = m_entries.find(requestType);
    // An unknown type yields nullptr, and the caller decides how to answer it.
    return found == m_entries.end() ? nullptr : &found->second;
}

HandlerRegistry allHandlers() {
    HandlerRegistry registry;
    registerLoginHandlers(registry);
    registerConfigHandlers(registry);
    registerActivityHandlers(registry);
    registerContactHandlers(registry);
    registerSalesHandlers(registry);
    registerJobHandlers(registry);
    registerReportHandlers(registry);
    registerPlanoTimeHandlers(registry);
    registerAbsenceHandlers(registry);
    registerFollowUpHandlers(registry);
    registerFileHandlers(registry);
    return registry;
}

void missingField(const std::string &element) {
    throw RequestError("400", "Pflichtfeld fehlt: " + element);
}

void notFound(const std::string &what) {
    throw RequestError("404", what + " wurde nicht gefunden.");
}

void requireRight(const Session &session, bool right, const std::string &module) {
    // Returns normally when right is true; only a missing right throws.
    if (!right)
        throw RequestError("403", "Benutzer " + session.username + " hat keine Berechtigung für " + module + ".");
}

Date requiredDay(pugi::xml_node parent, const char *element) {
    const std::string value = text::trim(xml::text(parent, element));
    // Blank text, after trimming, is reported as the missing element; text that is present but not
    // a date gets its own 400 that quotes the value.
    if (value.empty())
        missingField(element);
    const auto day = Date::parse(value);
    if (!day)
        throw RequestError("400", std::string("Ungültiges Datum in ") + element + ": " + value);
    return *day;
}

} // namespace planocloud
