#pragma once

// Every secret this run of the app has seen: the login password, each session token (the
// current and every earlier one) and the app-lock PIN. The places where secrets pass (the secure
// store, the login) remember them; the error reporter removes them from every report before it
// leaves the process or is written to disk. Nothing is ever forgotten during the run, since an
// old token may still sit in a text that is reported later.

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

class KnownSecrets {
public:
    // Thread-safe; an empty text is not a secret.
    void remember(const QString &secret);
    // Each secret as it is and, where that differs, as it stands in XML text.
    QStringList forms() const;
    // The same without waiting: none while another call holds the holder (a crash in its midst).
    std::optional<QStringList> formsIfFree() const;

private:
    QStringList formsLocked() const;

    mutable std::mutex m_mutex;
    QStringList m_secrets;
};

// The holder of this run, shared by the secure store, the login and the error reporter.
const std::shared_ptr<KnownSecrets> &runSecrets();
