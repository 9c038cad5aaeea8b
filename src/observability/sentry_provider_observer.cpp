/*
 * Filters provider failures. Errors of the listed transport, server, response-format, XML and
 * disposal types are skipped; any other error is reported with a "provider:" hint naming the
 * provider, and the report runs detached so the provider never waits for it.
 */
#include "observability/sentry_provider_observer.h"

#include "infrastructure/network/response_parser.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/async/start_detached.h"
#include "platform/http/http_errors.h"
#include "platform/providers/provider_errors.h"
#include "platform/xml/xml_document.h"

bool SentryProviderObserver::isReportedElsewhere(std::exception_ptr error) {
    // Rethrowing is how the dynamic type behind an exception_ptr is tested; the final catch-all
    // makes every other type, including non-std ones, reportable.
    try {
        std::rethrow_exception(error);
    } catch (const TransportException &) {
        return true;
    } catch (const PlanoCloudException &) {
        return true;
    } catch (const DownloadException &) {
        return true;
    } catch (const ResponseFormatException &) {
        return true;
    } catch (const XmlParseError &) {
        return true;
    } catch (const ProviderDisposedError &) {
        return true;
    } catch (...) {
        return false;
    }
}

void SentryProviderObserver::providerDidFail(const QString &providerName, std::exception_ptr error) {
    // A null error is skipped before rethrowing, since std::rethrow_exception needs a non-null
    // pointer.
    if (!error || isReportedElsewhere(error))
        return;
    startDetached(errorReporter()->reportError(error, QStringLiteral("provider:") + providerName, QString()),
                  DetachedErrorHandler());
}
