/*
 * Checks failureText, which turns any captured exception into a message for the user in German or
 * English. Each case stores a factory, not an exception_ptr, and calls it once per language, so
 * the failure is rebuilt for every check. Server messages are passed through trimmed. Transport
 * and parsing failures map to fixed texts that leave out their technical details.
 */
#include "features/records/failure_text.h"
#include "infrastructure/network/response_parser.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/http/http_errors.h"

#include "record_texts_fixture.h"

#include <functional>
#include <stdexcept>

namespace {

class FailureTextTest : public RecordTextsTest {};

// The lambda holds a copy of the failure, so each call makes a fresh exception_ptr. Being a
// template, it can also throw values that are not exceptions, such as an int.
template<typename Failure> std::function<std::exception_ptr()> failureTextThrown(Failure failure) {
    return [failure] { return std::make_exception_ptr(failure); };
}

TEST_F(FailureTextTest, EachFailureInBothLanguages) {
    struct Case {
        const char *what;
        std::function<std::exception_ptr()> failure;
        QString german, english;
    };
    // A server refusal with a message shows that message trimmed in both languages, and with an
    // empty message it shows a generic refusal. The HTTP status code is kept in the text. The
    // URLs, limits and raw responses carried by the stall, size, encryption and format failures do
    // not appear.
    const Case cases[] = {
        {"refusal", failureTextThrown(PlanoCloudException(423, QStringLiteral(" Der Monat ist gesperrt. "))),
         "Der Monat ist gesperrt.", "Der Monat ist gesperrt."},
        {"refusal without message", failureTextThrown(PlanoCloudException(500, QString())),
         "Der Server hat die Anfrage abgelehnt.", "The server refused the request."},
        {"login refusal", failureTextThrown(PlanoCloudLoginException(QStringLiteral("Falsches Passwort"))),
         "Falsches Passwort", "Falsches Passwort"},
        {"download refusal", failureTextThrown(DownloadException(404, QStringLiteral("Datei fehlt"))),
         "Datei fehlt", "Datei fehlt"},
        {"accounting lock", failureTextThrown(AccountingLockedException()),
         "Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr erfasst, geändert oder gelöscht werden.",
         "This month has already been accounted for. Times can no longer be recorded, changed or deleted."},
        {"no presence carrier", failureTextThrown(NoPresenceCostCarriersException()),
         "Es ist kein Anwesenheits-Kostenträger verfügbar.", "No attendance cost object available."},
        {"unreadable answer",
         failureTextThrown(ResponseFormatException(QStringLiteral("no element || ROH: <response><code>"))),
         "Die Antwort des Servers konnte nicht gelesen werden.", "The server's answer could not be read."},
        {"http status", failureTextThrown(HttpStatusException(503, QStringLiteral("Service Unavailable"))),
         "Der Server hat mit einem Fehler geantwortet (HTTP 503).", "The server answered with an error (HTTP 503)."},
        {"stall", failureTextThrown(TransferStalledException(QStringLiteral("No data for 60000 ms: http://x"))),
         "Der Server hat nicht rechtzeitig geantwortet.", "The server did not answer in time."},
        {"time limit", failureTextThrown(TransferTimeLimitException(QStringLiteral("Longer than 600000 ms"))),
         "Der Server hat nicht rechtzeitig geantwortet.", "The server did not answer in time."},
        {"too large", failureTextThrown(ResponseTooLargeException(QStringLiteral("Larger than 67108864 bytes"))),
         "Die Antwort des Servers ist zu groß.", "The server's answer is too large."},
        {"unencrypted", failureTextThrown(InsecureConnectionException(QStringLiteral("http://portal.example.com"))),
         "Die Verbindung zum Portal ist nicht verschlüsselt.", "The connection to the portal is not encrypted."},
        {"no connection", failureTextThrown(TransportException(QStringLiteral("Connection refused"))),
         "Keine Verbindung zum Server.", "No connection to the server."},
        {"unknown exception", failureTextThrown(std::runtime_error("at frame #3 in secret.cpp")),
         "Es ist ein unerwarteter Fehler aufgetreten.", "An unexpected error occurred."},
        {"not an exception", failureTextThrown(42), "Es ist ein unerwarteter Fehler aufgetreten.",
         "An unexpected error occurred."},
        {"nothing", [] { return std::exception_ptr(); }, "Es ist ein unerwarteter Fehler aufgetreten.",
         "An unexpected error occurred."},
    };
    // An unknown std exception, a thrown int and a null exception_ptr all give the same
    // unexpected-error text, so the unknown exception's own message is not shown.
    for (const Case &c : cases) {
        use("de");
        EXPECT_EQ(failureText(c.failure()), c.german) << c.what;
        use("en");
        EXPECT_EQ(failureText(c.failure()), c.english) << c.what;
    }
}

} // namespace
