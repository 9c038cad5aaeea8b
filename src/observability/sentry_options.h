#pragma once

#include <QString>

// How the error reporter is set up. An empty (or malformed) DSN switches reporting off.
struct SentryOptions {
    QString dsn;
    QString environment = QStringLiteral("production");
    // "brantel_mobile@<version>+<build number>"
    QString release;
    double tracesSampleRate = 0.2;
    // Where reports of uncaught errors are written, to be sent at the next start; empty: not kept.
    QString crashFolder;

    // The build settings, with the DSN overridable by "--error-dsn=" or BRANTEL_ERROR_DSN, and the
    // crash folder inside the app-data folder.
    static SentryOptions fromBuild();
};

// The trace sample rate setting: 0.2 when empty or not a number, otherwise clamped to 0..1.
double parseTraceSampleRate(const QString &text);

QString releaseName(const QString &versionName, const QString &buildNumber);
