/*
 * FaultSwitches holds the fault rules and the token expiries under one mutex. Rules are added
 * either by the typed helpers or by add directly. take hands out, for a tenant and request type,
 * every matching fault and counts down its uses. Tenant codes are stored lowercased, and an empty
 * tenant or type is a wildcard. sleep waits on a condition variable that interrupt wakes and
 * resume re-arms.
 */
#include "planocloud_sim/faults.h"

#include "server/request_types.h"
#include "util/text.h"

#include <stdexcept>

namespace planocloud {

namespace {

void requireKnownType(const std::string &requestType) {
    // An empty type, the discovery type and the known request types are accepted; anything else
    // throws.
    if (!requestType.empty() && requestType != discoveryRequestType && !isKnownRequestType(requestType))
        throw std::invalid_argument("unknown request type: " + requestType);
}

bool matches(const std::string &pattern, const std::string &value) {
    return pattern.empty() || pattern == value;
}

} // namespace

void FaultSwitches::expireTokens(const std::string &tenant) {
    std::lock_guard guard(m_mutex);
    // Stamps the current time; tokenExpired treats tokens issued at or before it as expired.
    m_expiries.push_back({text::lower(tenant), std::chrono::system_clock::now()});
}

void FaultSwitches::failRequest(const std::string &tenant, const std::string &requestType, const std::string &code,
                                const std::string &message, int times) {
    // The Fault fields go in order: kind, code, message, HTTP status, delay, times, and for the
    // long-token fault a length. The value 500 fills the status where it is unused.
    add(tenant, requestType, Fault{FaultKind::envelope, code, message, 500, {}, times});
}

void FaultSwitches::loginWithoutToken(const std::string &tenant, int times) {
    add(tenant, "LOGIN", Fault{FaultKind::loginWithoutToken, {}, {}, 500, {}, times});
}

void FaultSwitches::loginWithLongToken(const std::string &tenant, std::size_t length, int times) {
    add(tenant, "LOGIN", Fault{FaultKind::longToken, {}, {}, 500, {}, times, length});
}

void FaultSwitches::htmlEscaped(const std::string &tenant, const std::string &requestType, int times) {
    add(tenant, requestType, Fault{FaultKind::htmlEscaped, {}, {}, 500, {}, times});
}

void FaultSwitches::malformedXml(const std::string &tenant, const std::string &requestType, int times) {
    add(tenant, requestType, Fault{FaultKind::malformedXml, {}, {}, 500, {}, times});
}

void FaultSwitches::trailingText(const std::string &tenant, const std::string &requestType, int times) {
    add(tenant, requestType, Fault{FaultKind::trailingText, {}, {}, 500, {}, times});
}

void FaultSwitches::httpStatus(const std::string &tenant, const std::string &requestType, int status, int times) {
    add(tenant, requestType, Fault{FaultKind::httpStatus, {}, {}, status, {}, times});
}

void FaultSwitches::emptyBody(const std::string &tenant, const std::string &requestType, int times) {
    add(tenant, requestType, Fault{FaultKind::emptyBody, {}, {}, 500, {}, times});
}

void FaultSwitches::delay(const std::string &tenant, const std::string &requestType,
                          std::chrono::milliseconds duration, int times) {
    add(tenant, requestType, Fault{FaultKind::delay, {}, {}, 500, duration, times});
}

void FaultSwitches::loseAnswer(const std::string &tenant, const std::string &requestType, int status, int times) {
    add(tenant, requestType, Fault{FaultKind::lostAnswer, {}, {}, status, {}, times});
}

void FaultSwitches::add(const std::string &tenant, const std::string &requestType, Fault fault) {
    requireKnownType(requestType);
    // A rule with times 0 would never apply, so it is not stored; a negative count means
    // unlimited.
    if (fault.times == 0)
        return;
    std::lock_guard guard(m_mutex);
    m_rules.push_back({text::lower(tenant), requestType, std::move(fault)});
}

void FaultSwitches::clear(const std::string &tenant) {
    std::lock_guard guard(m_mutex);
    if (tenant.empty()) {
        m_rules.clear();
        m_expiries.clear();
        return;
    }
    const std::string code = text::lower(tenant);
    std::erase_if(m_rules, [&](const Rule &rule) { return rule.tenant == code; });
    std::erase_if(m_expiries, [&](const Expiry &expiry) { return expiry.tenant == code; });
}

std::vector<Fault> FaultSwitches::take(const std::string &tenant, const std::string &requestType) {
    std::lock_guard guard(m_mutex);
    std::vector<Fault> applying;
    // The incoming tenant is trimmed and lowercased before matching. Every matching rule adds its
    // fault in insertion order, so several faults can apply to one request.
    const std::string code = text::lower(text::trim(tenant));
    for (Rule &rule : m_rules) {
        if (!matches(rule.tenant, code) || !matches(rule.requestType, requestType))
            continue;
        applying.push_back(rule.fault);
        // Only positive counts go down. A rule with times 2 applies twice and is then erased
        // below.
        if (rule.fault.times > 0)
            --rule.fault.times;
    }
    std::erase_if(m_rules, [](const Rule &rule) { return rule.fault.times == 0; });
    return applying;
}

bool FaultSwitches::tokenExpired(const std::string &tenant, std::chrono::system_clock::time_point issued) const {
    std::lock_guard guard(m_mutex);
    for (const Expiry &expiry : m_expiries)
        if (matches(expiry.tenant, tenant) && issued <= expiry.before)
            return true;
    return false;
}

void FaultSwitches::sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(m_mutex);
    // Waits up to the duration but returns at once while m_interrupted is set. The lock is
    // released during the wait, so other calls can proceed.
    m_wake.wait_for(lock, duration, [this] { return m_interrupted; });
}

void FaultSwitches::interrupt() {
    {
        std::lock_guard guard(m_mutex);
        // The flag is set under the lock before notify_all, so a waiter cannot miss it. It stays
        // set until resume, so later sleeps return at once.
        m_interrupted = true;
    }
    m_wake.notify_all();
}

void FaultSwitches::resume() {
    std::lock_guard guard(m_mutex);
    m_interrupted = false;
}

} // namespace planocloud
