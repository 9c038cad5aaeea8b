/*
 * Performs administrative edits on the simulator's store: tenant configuration, user accounts and
 * their rights, closed accounting months, the portal address and files attached to check
 * instructions. Tenant names from callers are trimmed and lowercased before every query, so "
 * ACME " and "acme" address the same rows. Most methods first verify the tenant, directly through
 * requireTenant or through userId, which throws std::invalid_argument for an unknown tenant or
 * user. The read-only config and isMonthClosed skip that check and simply find nothing for an
 * unknown tenant.
 */
#include "planocloud_sim/admin.h"

#include "store/database.h"
#include "util/crypto.h"
#include "util/text.h"

#include <cstdio>
#include <stdexcept>

namespace planocloud {

namespace {

// Canonical tenant code used as the tenant column value in every table. Whitespace is trimmed
// before lowercasing, so lookups agree however the caller spelled the tenant.
std::string code(const std::string &tenant) {
    return text::lower(text::trim(tenant));
}

// Builds the "YYYY-MM" text stored in closed_months. For example, year 123 and month 4 give
// "0123-04". Months outside 1..12 throw before any query runs.
std::string monthKey(int year, int month) {
    if (month < 1 || month > 12)
        throw std::invalid_argument("month out of range: " + std::to_string(month));
    // Sixteen bytes hold even an eleven-character negative int year plus "-MM" and the terminator;
    // snprintf would truncate rather than write past the end.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d", year, month);
    return buffer;
}

} // namespace

// Only a reference to the database is kept, so the database must outlive this object. The
// iteration count is handed to crypto::hashPassword for every password that addUser stores.
AdminApi::AdminApi(store::Database &database, int passwordHashIterations)
    : m_database(database), m_passwordHashIterations(passwordHashIterations) {}

// The lookup uses the normalised code, but the error message repeats the caller's original
// spelling.
void AdminApi::requireTenant(const std::string &tenant) const {
    if (!m_database.exists("SELECT 1 FROM tenants WHERE code = ?", {code(tenant)}))
        throw std::invalid_argument("unknown tenant: " + tenant);
}

// The tenant is matched on its normalised code and the username case-insensitively through COLLATE
// NOCASE. A missing row yields the default 0, which is read as "unknown user"; this works because
// addUser never allocates id 0.
int AdminApi::userId(const std::string &tenant, const std::string &username) const {
    requireTenant(tenant);
    const auto id = m_database.scalarInt("SELECT id FROM users WHERE tenant = ? AND username = ? COLLATE NOCASE",
                                         {code(tenant), username}, 0);
    if (id == 0)
        throw std::invalid_argument("unknown user " + username + " of tenant " + tenant);
    // The 64-bit scalar is narrowed to int for callers.
    return static_cast<int>(id);
}

// The ON CONFLICT clause needs a uniqueness constraint on (tenant, key) and turns a second write
// of the same key into a value replacement instead of a duplicate row. Empty keys are rejected,
// but empty values are accepted.
void AdminApi::setConfig(const std::string &tenant, const std::string &key, const std::string &value) {
    requireTenant(tenant);
    if (key.empty())
        throw std::invalid_argument("empty configuration key");
    m_database.execute("INSERT INTO config (tenant, key, value) VALUES (?, ?, ?) "
                       "ON CONFLICT (tenant, key) DO UPDATE SET value = excluded.value",
                       {code(tenant), key, value});
}

// Removing a key that does not exist is not an error, because the DELETE simply matches no rows.
void AdminApi::removeConfig(const std::string &tenant, const std::string &key) {
    requireTenant(tenant);
    m_database.execute("DELETE FROM config WHERE tenant = ? AND key = ?", {code(tenant), key});
}

// Returns nullopt when no row matches, which includes an unknown tenant because there is no
// requireTenant check here. If several rows were delivered, the last one would win.
std::optional<std::string> AdminApi::config(const std::string &tenant, const std::string &key) const {
    std::optional<std::string> value;
    m_database.query("SELECT value FROM config WHERE tenant = ? AND key = ?", {code(tenant), key},
                     [&](const store::Row &row) { value = row.text(0); });
    return value;
}

// userId runs while the parameter list is built, so an unknown tenant or user throws before the
// UPDATE is executed.
void AdminApi::setRights(const std::string &tenant, const std::string &username, Rights rights) {
    m_database.execute("UPDATE users SET allow_planotime = ?, allow_sales = ?, allow_service = ? WHERE id = ?",
                       {rights.planoTime, rights.sales, rights.service, userId(tenant, username)});
}

// Returns a default-constructed Rights if the query yields no row. Each stored column becomes true
// for any non-zero value.
Rights AdminApi::rights(const std::string &tenant, const std::string &username) const {
    Rights rights;
    m_database.query("SELECT allow_planotime, allow_sales, allow_service FROM users WHERE id = ?",
                     {userId(tenant, username)}, [&](const store::Row &row) {
                         rights = {row.integer(0) != 0, row.integer(1) != 0, row.integer(2) != 0};
                     });
    return rights;
}

// Resolves the user the same way setRights does, so the tenant and the user must both exist.
void AdminApi::setPresenceCostCarrierEnabled(const std::string &tenant, const std::string &username, bool enabled) {
    m_database.execute("UPDATE users SET presence_cost_carrier_enabled = ? WHERE id = ?",
                       {enabled, userId(tenant, username)});
}

// Creates a user or, when the tenant already has one with that name ignoring case, overwrites its
// password hash, full name and rights. The existing row's id, guid, client_user_id and stored
// username spelling are kept.
void AdminApi::addUser(const std::string &tenant, const std::string &username, const std::string &password,
                       const std::string &fullName, Rights rights) {
    requireTenant(tenant);
    // Whitespace-only names are rejected, but the untrimmed name is the one that gets stored.
    if (text::trim(username).empty())
        throw std::invalid_argument("empty user name");
    // The costly hash is computed before the guard below is taken.
    const std::string hash = crypto::hashPassword(password, m_passwordHashIterations);
    // The guard returned by lock() lives until the method returns, so it spans the existence
    // check, the id allocation and the insert.
    auto guard = m_database.lock();
    const auto existing = m_database.scalarInt("SELECT id FROM users WHERE tenant = ? AND username = ? COLLATE NOCASE",
                                               {code(tenant), username}, 0);
    if (existing != 0) {
        m_database.execute("UPDATE users SET password_hash = ?, full_name = ?, allow_planotime = ?, allow_sales = ?, "
                           "allow_service = ? WHERE id = ?",
                           {hash, fullName, rights.planoTime, rights.sales, rights.service, existing});
        return;
    }
    // Ids are one above the highest id across all tenants, and 1 for an empty table. For example,
    // a highest id of 41 gives id 42.
    const auto id = m_database.scalarInt("SELECT COALESCE(MAX(id), 0) + 1 FROM users", {});
    // client_user_id is derived as id + 1000, so id 42 gets client user id 1042. The guid is a
    // fresh random UUID.
    m_database.execute("INSERT INTO users (id, tenant, username, password_hash, full_name, client_user_id, guid, "
                       "allow_planotime, allow_sales, allow_service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {id, code(tenant), username, hash, fullName, id + 1000, crypto::randomUuid(), rights.planoTime,
                        rights.sales, rights.service});
}

// INSERT OR IGNORE makes closing an already closed month a no-op. An invalid month throws from
// monthKey before anything is written.
void AdminApi::closeMonth(const std::string &tenant, int year, int month) {
    requireTenant(tenant);
    m_database.execute("INSERT OR IGNORE INTO closed_months (tenant, month) VALUES (?, ?)",
                       {code(tenant), monthKey(year, month)});
}

// Reopening a month that is not closed changes nothing.
void AdminApi::openMonth(const std::string &tenant, int year, int month) {
    requireTenant(tenant);
    m_database.execute("DELETE FROM closed_months WHERE tenant = ? AND month = ?", {code(tenant), monthKey(year, month)});
}

// There is no tenant check, so a month of an unknown tenant reads as open.
bool AdminApi::isMonthClosed(const std::string &tenant, int year, int month) const {
    return m_database.exists("SELECT 1 FROM closed_months WHERE tenant = ? AND month = ?",
                             {code(tenant), monthKey(year, month)});
}

// The address is stored as given, without validation. The UPDATE affects only the tenants row with
// the normalised code.
void AdminApi::setPortalAddress(const std::string &tenant, const std::string &address) {
    requireTenant(tenant);
    m_database.execute("UPDATE tenants SET portal_address = ? WHERE code = ?", {address, code(tenant)});
}

// Attaches a file to the check instruction with this name on the given job and returns the new
// file's guid. A missing instruction, or one whose stored guid is empty, throws
// std::invalid_argument before anything is stored.
std::string AdminApi::addInstructionDocument(const std::string &tenant, long long jobId,
                                            const std::string &instructionName, const std::string &fileName,
                                            const std::string &bytes) {
    requireTenant(tenant);
    std::string instructionGuid;
    m_database.query("SELECT guid FROM check_instructions WHERE tenant = ? AND job_id = ? AND name = ?",
                     {code(tenant), jobId, instructionName},
                     [&](const store::Row &row) { instructionGuid = row.text(0); });
    if (instructionGuid.empty())
        throw std::invalid_argument("job " + std::to_string(jobId) + " has no instruction " + instructionName);
    // Generates a new random identifier for the stored file, independent of the instruction's
    // guid.
    const std::string guid = crypto::randomHex(16);
    // Scope is fixed to 'checkinstructions', with the job id as text in scope_data1 and the
    // instruction guid in scope_data2. The content is bound as a store::Blob so the bytes are
    // stored as binary data.
    m_database.execute("INSERT INTO stored_files (guid, tenant, scope, scope_data1, scope_data2, name, content) "
                       "VALUES (?, ?, 'checkinstructions', ?, ?, ?, ?)",
                       {guid, code(tenant), std::to_string(jobId), instructionGuid, fileName, store::Blob{bytes}});
    return guid;
}

} // namespace planocloud
