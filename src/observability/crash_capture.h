#pragma once

// Uncaught errors end the process before a report could be sent: std::terminate (an exception
// that escaped an event handler or a thread, or a noexcept function) and Qt's fatal messages.
// Their reports are written to disk through the service and sent at the next start.

class SentryService;

// The last service installed receives the reports; the handlers are installed once per process
// and pass on to the ones they replaced.
void installCrashCapture(SentryService *service);
// Stops handing reports to this service (when it goes away).
void removeCrashCapture(const SentryService *service);
