/*
 * Builds the JSON of exception, message and transaction events and adds the scope and build
 * details. It replaces secrets in the event's strings with "[Filtered]" and wraps the event as an
 * envelope of three lines. When applyScope runs before scrubSecrets, the scope's user, tags and
 * breadcrumbs are scrubbed too.
 */
#include "observability/sentry_event.h"

#include "brantel_build_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace {

// Identifiers and times are not free text; a short secret must not mangle them.
const QSet<QString> structuralKeys = {QStringLiteral("event_id"),        QStringLiteral("timestamp"),
                                      QStringLiteral("start_timestamp"), QStringLiteral("trace_id"),
                                      QStringLiteral("span_id"),         QStringLiteral("type")};

QString isoTimestamp(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString randomHex(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    // The buffer is filled in 32-bit words, bytes / 4 of them: 16 bytes give 4 words and 32 hex
    // characters, and 8 bytes give 2 words and 16.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(random.data()), bytes / 4);
    return QString::fromLatin1(random.toHex());
}

QJsonObject newEvent(const QString &level) {
    // event_id is the UUID as 32 hex digits with no braces or dashes; the timestamp is the moment
    // of creation.
    return {
        {QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128)},
        {QStringLiteral("timestamp"), isoTimestamp(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("platform"), QStringLiteral("native")},
        {QStringLiteral("level"), level},
    };
}

QJsonArray framesOf(const QString &stack) {
    QJsonArray frames;
    // Empty lines are dropped and each line is trimmed: for "inner\nmiddle\n\nouter", the frames
    // are outer, middle, inner.
    const QStringList lines = stack.split(u'\n', Qt::SkipEmptyParts);
    // Sentry lists the outermost frame first.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        frames.append(QJsonObject{{QStringLiteral("function"), line->trimmed()}});
    return frames;
}

// Rebuilds the value with each secret replaced at any depth. Numbers, booleans and object keys
// stay as they are. For the secret "abc", "x abc y" becomes "x [Filtered] y".
QJsonValue scrubbed(const QJsonValue &value, const QStringList &secrets) {
    if (value.isString()) {
        QString text = value.toString();
        for (const QString &secret : secrets)
            text.replace(secret, QStringLiteral("[Filtered]"));
        return text;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(scrubbed(item, secrets));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A structural key is skipped at every level along with everything under it, so the
            // "type" of an exception or of a breadcrumb is kept as well.
            if (!structuralKeys.contains(it.key()))
                it.value() = scrubbed(it.value(), secrets);
        }
        return object;
    }
    return value;
}

} // namespace

QJsonObject exceptionEvent(const ErrorDescription &error, const QString &stack, const QString &mechanism,
                           bool handled) {
    QJsonObject exception{
        {QStringLiteral("type"), error.type},
        {QStringLiteral("value"), error.message},
        {QStringLiteral("mechanism"),
         QJsonObject{{QStringLiteral("type"), mechanism}, {QStringLiteral("handled"), handled}}},
    };
    const QJsonArray frames = framesOf(stack);
    // An empty stack gives no frames, so the stacktrace key is left out.
    if (!frames.isEmpty())
        exception.insert(QStringLiteral("stacktrace"), QJsonObject{{QStringLiteral("frames"), frames}});
    // An unhandled error is reported at level fatal and a handled one at error.
    QJsonObject event = newEvent(handled ? QStringLiteral("error") : QStringLiteral("fatal"));
    event.insert(QStringLiteral("exception"), QJsonObject{{QStringLiteral("values"), QJsonArray{exception}}});
    return event;
}

QJsonObject messageEvent(const QString &message) {
    QJsonObject event = newEvent(QStringLiteral("info"));
    event.insert(QStringLiteral("message"), QJsonObject{{QStringLiteral("formatted"), message}});
    return event;
}

QJsonObject transactionEvent(const QString &name, const QDateTime &start, const QDateTime &end) {
    QJsonObject event = newEvent(QStringLiteral("info"));
    event.insert(QStringLiteral("type"), QStringLiteral("transaction"));
    event.insert(QStringLiteral("transaction"), name);
    event.insert(QStringLiteral("start_timestamp"), isoTimestamp(start));
    // Replaces the creation time that newEvent set, so the event ends when the transaction did.
    event.insert(QStringLiteral("timestamp"), isoTimestamp(end));
    // Each transaction gets a new random trace of its own; its list of spans stays empty.
    event.insert(QStringLiteral("contexts"),
                 QJsonObject{{QStringLiteral("trace"),
                              QJsonObject{{QStringLiteral("trace_id"), randomHex(16)},
                                          {QStringLiteral("span_id"), randomHex(8)},
                                          {QStringLiteral("op"), QStringLiteral("navigation")},
                                          {QStringLiteral("status"), QStringLiteral("ok")}}}});
    event.insert(QStringLiteral("spans"), QJsonArray());
    return event;
}

void applyScope(QJsonObject &event, const SentryScope &scope, const SentryOptions &options) {
    event.insert(QStringLiteral("release"), options.release);
    event.insert(QStringLiteral("environment"), options.environment);
    event.insert(QStringLiteral("sdk"),
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("brantel.native")},
                             {QStringLiteral("version"), QString::fromUtf8(buildconfig::versionName)}});
    // contexts is read back and extended, so a transaction's trace context stays beside os.
    QJsonObject contexts = event.value(QStringLiteral("contexts")).toObject();
    contexts.insert(QStringLiteral("os"),
                    QJsonObject{{QStringLiteral("name"), QSysInfo::productType()},
                                {QStringLiteral("version"), QSysInfo::productVersion()}});
    event.insert(QStringLiteral("contexts"), contexts);
    // The user field appears only when the scope has one, and the same value fills both username
    // and email.
    if (scope.user)
        event.insert(QStringLiteral("user"), QJsonObject{{QStringLiteral("username"), *scope.user},
                                                         {QStringLiteral("email"), *scope.user}});
    QJsonObject tags = event.value(QStringLiteral("tags")).toObject();
    for (auto it = scope.tags.cbegin(); it != scope.tags.cend(); ++it) {
        // A tag the event already has wins over the scope's tag of the same name; with no tags at
        // all, no tags key is added.
        if (!tags.contains(it.key()))
            tags.insert(it.key(), it.value());
    }
    if (!tags.isEmpty())
        event.insert(QStringLiteral("tags"), tags);
    // Breadcrumbs keep the scope's order, each with its category as both type and category.
    if (!scope.breadcrumbs.empty()) {
        QJsonArray values;
        for (const Breadcrumb &crumb : scope.breadcrumbs) {
            values.append(QJsonObject{{QStringLiteral("timestamp"), isoTimestamp(crumb.timestamp)},
                                      {QStringLiteral("type"), crumb.category},
                                      {QStringLiteral("category"), crumb.category},
                                      {QStringLiteral("message"), crumb.message},
                                      {QStringLiteral("data"), crumb.data}});
        }
        event.insert(QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), values}});
    }
}

void scrubSecrets(QJsonObject &event, const QStringList &secrets) {
    QStringList present;
    for (const QString &secret : secrets)
        if (!secret.isEmpty())
            present.append(secret);
    // A secret that contains another is replaced first, so that no part of it is left.
    std::sort(present.begin(), present.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Longest first: for the secrets "ab" and "abcd", "xabcdx" becomes "x[Filtered]x", while
    // replacing "ab" first would leave "x[Filtered]cdx".
    if (!present.isEmpty())
        event = scrubbed(event, present).toObject();
}

QByteArray envelopeOf(const QJsonObject &event) {
    // The payload is encoded once, so the length in the item header is its exact size in bytes.
    const QByteArray payload = QJsonDocument(event).toJson(QJsonDocument::Compact);
    // Transactions carry the type "transaction"; every other event has no type key and is sent as
    // "event".
    const QString itemType = event.value(QStringLiteral("type")).toString(QStringLiteral("event"));
    const QJsonObject header{{QStringLiteral("event_id"), event.value(QStringLiteral("event_id"))},
                             {QStringLiteral("sent_at"), isoTimestamp(QDateTime::currentDateTimeUtc())}};
    const QJsonObject itemHeader{{QStringLiteral("type"), itemType},
                                 {QStringLiteral("length"), payload.size()},
                                 {QStringLiteral("content_type"), QStringLiteral("application/json")}};
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' +
           QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + payload + '\n';
}
