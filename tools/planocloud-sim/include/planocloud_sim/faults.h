#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace planocloud {

// What a fault does to an answer.
enum class FaultKind {
    envelope,          // answer an envelope with the given response code and message
    loginWithoutToken, // answer a login with "200" but no token in response_data2
    htmlEscaped,       // send the real answer with every markup character HTML-escaped
    malformedXml,      // send a broken, truncated XML text
    httpStatus,        // answer the given HTTP status with a short text body
    emptyBody,         // answer HTTP 200 with an empty body
    delay,             // wait before answering (then the next matching fault or the real answer)
    lostAnswer,        // run the request (a save is stored), then answer the given HTTP status instead
    trailingText,      // send the real answer followed by a script's warning, which no XML parser takes
    longToken,         // answer a login with its token padded to tokenLength characters
};

struct Fault {
    FaultKind kind = FaultKind::envelope;
    std::string code;                    // envelope: the response code
    std::string message;                 // envelope: the response message
    int httpStatus = 500;                // httpStatus, lostAnswer: the status to answer
    std::chrono::milliseconds delay{0};  // delay: how long to wait
    int times = -1;                      // how many answers it changes; -1 = until cleared
    std::size_t tokenLength = 0;         // longToken: the length of the token
};

// Switches that make the server misbehave, per tenant and request type. A tenant or request
// type of "" matches every tenant or type. Request types are wire names ("GET_ZRWKP_JOBLIST");
// "DISCOVERY" names the portal discovery. Thread-safe; takes effect with the next request.
class FaultSwitches {
public:
    // Every token issued so far for the tenant ("" = all tenants) counts as expired.
    void expireTokens(const std::string &tenant);

    void failRequest(const std::string &tenant, const std::string &requestType,
                     const std::string &code, const std::string &message, int times = -1);
    void loginWithoutToken(const std::string &tenant, int times = -1);
    void loginWithLongToken(const std::string &tenant, std::size_t length, int times = -1);
    void htmlEscaped(const std::string &tenant, const std::string &requestType, int times = -1);
    void malformedXml(const std::string &tenant, const std::string &requestType, int times = -1);
    void httpStatus(const std::string &tenant, const std::string &requestType, int status = 500,
                    int times = -1);
    void emptyBody(const std::string &tenant, const std::string &requestType, int times = -1);
    void delay(const std::string &tenant, const std::string &requestType,
               std::chrono::milliseconds duration, int times = -1);
    // The request runs as usual, but its answer is replaced by the status: the client sees a
    // failure for a request the server carried out, as when an answer is lost on the way.
    void loseAnswer(const std::string &tenant, const std::string &requestType, int status = 500,
                    int times = -1);

    // The real answer, then a second element after the envelope, as a portal script that prints a
    // warning after its output sends it.
    void trailingText(const std::string &tenant, const std::string &requestType, int times = -1);

    void add(const std::string &tenant, const std::string &requestType, Fault fault);
    // Removes the faults of a tenant ("" = every fault).
    void clear(const std::string &tenant = "");

    // For the server: the faults that apply to one answer, in the order they were added; each
    // one's count of remaining answers is used up.
    std::vector<Fault> take(const std::string &tenant, const std::string &requestType);
    // For the server: whether tokens of the tenant issued at the given moment have expired.
    bool tokenExpired(const std::string &tenant, std::chrono::system_clock::time_point issued) const;
    // For the server: waits for the duration or until interrupt() is called.
    void sleep(std::chrono::milliseconds duration);
    void interrupt();
    void resume();

private:
    struct Rule {
        std::string tenant;
        std::string requestType;
        Fault fault;
    };
    struct Expiry {
        std::string tenant;
        std::chrono::system_clock::time_point before;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_interrupted = false;
    std::vector<Rule> m_rules;
    std::vector<Expiry> m_expiries;
};

} // namespace planocloud
