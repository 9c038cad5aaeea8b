// LOGIN, LOGINDATA, PING and LOGOUT: the session's life.
#include "handlers/handler.h"

#include "store/sessions.h"
#include "util/crypto.h"
#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

namespace {

// Reads the user joined to its tenant by tenant code and appends one element per column to data.
// The boolean columns are written as flags where any nonzero value counts as set. If no row
// matches, nothing is appended.
void writeUser(store::Database &db, std::int64_t userId, pugi::xml_node data) {
    db.query("SELECT u.id, u.client_user_id, u.user_type, u.username, u.full_name, u.is_client_user, "
             "u.allow_planotime, u.allow_sales, u.presence_cost_carrier_enabled, u.presence_cost_carrier, "
             "u.allow_service, t.company_name, t.company_logo, t.database_key "
             "FROM users u JOIN tenants t ON t.code = u.tenant WHERE u.id = ?",
             {userId}, [&](const store::Row &row) {
                 xml::add(data, "userid", row.integer(0));
                 xml::add(data, "clientuserid", row.integer(1));
                 xml::add(data, "usertype", row.text(2));
                 xml::add(data, "username", row.text(3));
                 xml::add(data, "fullname", row.text(4));
                 xml::addFlag(data, "isclientuser", row.integer(5) != 0);
                 xml::addFlag(data, "allowplanotime", row.integer(6) != 0);
                 xml::addFlag(data, "allowsales", row.integer(7) != 0);
                 xml::addFlag(data, "presencecostcarrierenabled", row.integer(8) != 0);
                 xml::add(data, "presencecostcarrier", row.integer(9));
                 xml::addFlag(data, "allowservice", row.integer(10) != 0);
                 xml::add(data, "clientcompanyname", row.text(11));
                 xml::add(data, "clientcompanylogo", row.text(12));
                 xml::add(data, "defaultdatabasekey", row.text(13));
             });
}

// Checks the tenant, then the user, then the password, and only then issues a token. Each failure
// throws before any session state is written.
void login(HandlerContext &context, Reply &reply) {
    const pugi::xml_node credentials = context.root().child("data");
    if (!credentials)
        missingField("data");
    // The username and client code are trimmed and the code is lowercased, but the password is
    // used exactly as sent. For example, a client code of " Nord " becomes "nord".
    const std::string username = text::trim(xml::text(credentials, "username"));
    const std::string password = xml::text(credentials, "password");
    const std::string clientCode = text::lower(text::trim(xml::text(credentials, "clientcode")));
    // A blank client code falls back to the request's tenant, so at least one of the two must name
    // a known tenant.
    const std::string tenant = clientCode.empty() ? context.tenant : clientCode;
    // The request is refused only when both tenants are given and they differ; either one alone is
    // accepted.
    if (!context.tenant.empty() && !clientCode.empty() && clientCode != context.tenant)
        throw RequestError("400", "Der Mandant der Anmeldedaten passt nicht zum Mandanten der Anfrage.");
    if (!store::tenantExists(context.db, tenant))
        throw RequestError("404", "Der Mandant \"" + tenant + "\" ist nicht bekannt.");
    const auto userId = store::findUser(context.db, tenant, username);
    if (!userId) {
        // An unknown user costs as much as a wrong password, so that the answer time tells nothing.
        crypto::hashPassword(password, context.settings.passwordHashIterations);
        throw RequestError("403", "Benutzername oder Passwort ist falsch.");
    }
    // The stored hash is read only after the user is found, so the password check always has a row
    // to compare against.
    const std::string storedHash = context.db.scalarText("SELECT password_hash FROM users WHERE id = ?", {*userId});
    if (!crypto::verifyPassword(password, storedHash))
        throw RequestError("403", "Benutzername oder Passwort ist falsch.");
    // The new token goes into data2 and the user's details into the data element of the same
    // reply.
    reply.data2 = store::issueToken(context.db, tenant, *userId, context.settings.tokenLifetime);
    reply.message = "Anmeldung erfolgreich.";
    writeUser(context.db, *userId, reply.data());
}

// Answers with the token the request already carries and the details of the session's user; no new
// token is issued.
void loginData(HandlerContext &context, Reply &reply) {
    reply.data2 = context.request.token;
    writeUser(context.db, context.session.userId, reply.data());
}

void ping(HandlerContext &, Reply &reply) {
    reply.message = "pong";
}

void logout(HandlerContext &context, Reply &reply) {
    // Revokes the token that was sent with this request.
    store::revokeToken(context.db, context.request.token);
    reply.message = "Abmeldung erfolgreich.";
}

} // namespace

void registerLoginHandlers(HandlerRegistry &registry) {
    // LOGIN alone passes false as the third argument; the other handlers use the default.
    registry.add("LOGIN", login, false);
    registry.add("LOGINDATA", loginData);
    registry.add("PING", ping);
    registry.add("LOGOUT", logout);
}

} // namespace planocloud
