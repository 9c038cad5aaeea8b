#pragma once

#include "store/database.h"
#include "store/sessions.h"
#include "util/dates.h"
#include "xml/envelope.h"

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace planocloud {

// A refusal that the portal answers as an envelope with this code and message.
class RequestError : public std::runtime_error {
public:
    RequestError(std::string code, const std::string &message)
        : std::runtime_error(message), m_code(std::move(code)) {}
    const std::string &code() const { return m_code; }

private:
    std::string m_code;
};

struct ServerSettings {
    std::chrono::seconds tokenLifetime{12 * 3600};
    int passwordHashIterations = 100000;
};

struct HandlerContext {
    store::Database &db;
    const RequestEnvelope &request;
    const ServerSettings &settings;
    Session session;       // filled for every request that needs a token
    std::string tenant;    // the envelope's tenant code, trimmed and lower case

    pugi::xml_node root() const { return request.root; }
};

using Handler = std::function<void(HandlerContext &, Reply &)>;

struct HandlerEntry {
    Handler handler;
    bool needsSession = true;
};

class HandlerRegistry {
public:
    void add(const std::string &requestType, Handler handler, bool needsSession = true);
    const HandlerEntry *find(const std::string &requestType) const;

private:
    std::map<std::string, HandlerEntry> m_entries;
};

// Each area registers its request kinds.
void registerLoginHandlers(HandlerRegistry &registry);
void registerConfigHandlers(HandlerRegistry &registry);
void registerActivityHandlers(HandlerRegistry &registry);
void registerContactHandlers(HandlerRegistry &registry);
void registerSalesHandlers(HandlerRegistry &registry);
void registerJobHandlers(HandlerRegistry &registry);
void registerReportHandlers(HandlerRegistry &registry);
void registerPlanoTimeHandlers(HandlerRegistry &registry);
void registerPlanoTimeWeekHandlers(HandlerRegistry &registry);
void registerAbsenceHandlers(HandlerRegistry &registry);
void registerFollowUpHandlers(HandlerRegistry &registry);
void registerFileHandlers(HandlerRegistry &registry);

// The registry with every request kind.
HandlerRegistry allHandlers();

// Refusals shared by the areas.
[[noreturn]] void missingField(const std::string &element);
[[noreturn]] void notFound(const std::string &what);
void requireRight(const Session &session, bool right, const std::string &module);
// The day at the start of a required element's text ("yyyy-MM-dd", a time part may follow).
Date requiredDay(pugi::xml_node parent, const char *element);

} // namespace planocloud
