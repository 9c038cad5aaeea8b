/*
 * Keeps login tokens and loads the user behind them. issueToken stores only the SHA-256 hex of a
 * fresh random token, and findToken and revokeToken hash the given text the same way to reach that
 * row. findToken reports expiry and revocation as flags and leaves the decision to the caller;
 * loadSession reads the name and rights fresh from users for a user id.
 */
#include "store/sessions.h"

#include "store/database.h"
#include "util/crypto.h"
#include "util/dates.h"

namespace planocloud::store {

std::string issueToken(Database &db, const std::string &tenant, std::int64_t userId, std::chrono::seconds lifetime) {
    // 32 random bytes give a 64-character hex token; the plain text goes back to the caller and
    // only its hash is inserted.
    const std::string token = crypto::randomHex(32);
    const std::int64_t now = nowMicros();
    // Expiry is the issue time plus the lifetime in microseconds; a 3600-second lifetime adds
    // 3,600,000,000.
    db.execute("INSERT INTO tokens (token_hash, tenant, user_id, issued_us, expires_us) VALUES (?, ?, ?, ?, ?)",
               {crypto::sha256Hex(token), tenant, userId, now,
                now + std::chrono::duration_cast<std::chrono::microseconds>(lifetime).count()});
    return token;
}

std::optional<TokenRecord> findToken(Database &db, const std::string &token) {
    // An empty token is rejected before any hashing or query.
    if (token.empty())
        return std::nullopt;
    std::optional<TokenRecord> record;
    db.query("SELECT tenant, user_id, issued_us, expires_us, revoked FROM tokens WHERE token_hash = ?",
             {crypto::sha256Hex(token)}, [&](const Row &row) {
                 TokenRecord found;
                 found.tenant = row.text(0);
                 found.userId = row.integer(1);
                 found.issued = std::chrono::system_clock::time_point(std::chrono::microseconds(row.integer(2)));
                 // Expiry is judged at lookup time, and a row whose expires_us equals the current
                 // time already counts as expired.
                 found.expired = row.integer(3) <= nowMicros();
                 found.revoked = row.integer(4) != 0;
                 record = found;
             });
    return record;
}

void revokeToken(Database &db, const std::string &token) {
    db.execute("UPDATE tokens SET revoked = 1 WHERE token_hash = ?", {crypto::sha256Hex(token)});
}

std::optional<Session> loadSession(Database &db, std::int64_t userId) {
    std::optional<Session> session;
    db.query("SELECT tenant, id, client_user_id, username, full_name, allow_planotime, allow_sales, allow_service "
             "FROM users WHERE id = ?",
             {userId}, [&](const Row &row) {
                 Session found;
                 found.tenant = row.text(0);
                 found.userId = row.integer(1);
                 found.clientUserId = row.integer(2);
                 found.username = row.text(3);
                 found.fullName = row.text(4);
                 found.rights = {row.integer(5) != 0, row.integer(6) != 0, row.integer(7) != 0};
                 session = found;
             });
    return session;
}

std::optional<std::int64_t> findUser(Database &db, const std::string &tenant, const std::string &username) {
    std::optional<std::int64_t> id;
    // The NOCASE collation makes "ADMIN" and "admin" the same user, matching the UNIQUE (tenant,
    // username) key.
    db.query("SELECT id FROM users WHERE tenant = ? AND username = ? COLLATE NOCASE", {tenant, username},
             [&](const Row &row) { id = row.integer(0); });
    return id;
}

bool tenantExists(Database &db, const std::string &tenant) {
    return db.exists("SELECT 1 FROM tenants WHERE code = ?", {tenant});
}

} // namespace planocloud::store
