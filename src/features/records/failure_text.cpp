/*
 * Turns a captured exception into one translated sentence. It rethrows the exception_ptr and lets
 * the first matching handler choose the text: server refusals pass their message through, while
 * transport and format failures get fixed sentences. A null pointer or any unlisted type gives the
 * generic sentence.
 */
#include "features/records/failure_text.h"

#include "infrastructure/network/response_parser.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/http/http_errors.h"

#include <QCoreApplication>

namespace {

QString failureTextGeneric() {
    return QCoreApplication::translate("FailureTexts", "An unexpected error occurred.");
}

// A refusal without a message still says who refused.
QString failureTextServerMessage(const QString &message) {
    // Trimmed so that a message of only whitespace counts as missing and gets the fallback
    // sentence.
    const QString trimmed = message.trimmed();
    return trimmed.isEmpty() ? QCoreApplication::translate("FailureTexts", "The server refused the request.")
                             : trimmed;
}

} // namespace

QString failureText(std::exception_ptr failure) {
    if (!failure)
        return failureTextGeneric();
    // Rethrowing is the only way to test which type an exception_ptr holds. Handlers are tried
    // from top to bottom, so if one listed type derives from another, the one listed first wins.
    try {
        std::rethrow_exception(failure);
    } catch (const PlanoCloudException &refusal) {
        return failureTextServerMessage(refusal.message());
    } catch (const PlanoCloudLoginException &refusal) {
        return failureTextServerMessage(refusal.message());
    } catch (const DownloadException &refusal) {
        return failureTextServerMessage(refusal.message());
    } catch (const AccountingLockedException &) {
        return QCoreApplication::translate("FailureTexts", "This month has already been accounted for. Times can "
                                                           "no longer be recorded, changed or deleted.");
    } catch (const NoPresenceCostCarriersException &) {
        return QCoreApplication::translate("FailureTexts", "No attendance cost object available.");
    } catch (const ResponseFormatException &) {
        return QCoreApplication::translate("FailureTexts", "The server's answer could not be read.");
    } catch (const HttpStatusException &status) {
        // The numeric status code fills %1, so 503 gives "The server answered with an error (HTTP
        // 503)."
        return QCoreApplication::translate("FailureTexts", "The server answered with an error (HTTP %1).")
            .arg(status.statusCode());
    } catch (const InsecureConnectionException &) {
        return QCoreApplication::translate("FailureTexts", "The connection to the portal is not encrypted.");
    } catch (const ResponseTooLargeException &) {
        return QCoreApplication::translate("FailureTexts", "The server's answer is too large.");
    } catch (const TransferStalledException &) {
        return QCoreApplication::translate("FailureTexts", "The server did not answer in time.");
    } catch (const TransferTimeLimitException &) {
        return QCoreApplication::translate("FailureTexts", "The server did not answer in time.");
    } catch (const TransportException &) {
        return QCoreApplication::translate("FailureTexts", "No connection to the server.");
    } catch (...) {
        return failureTextGeneric();
    }
}
