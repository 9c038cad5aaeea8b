#include "platform/known_secrets.h"

namespace {

// Both quotes and the apostrophe, since a secret may sit in an attribute as well as in text.
QString knownSecretXmlEscaped(const QString &text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\'', QStringLiteral("&apos;"));
    return escaped;
}

} // namespace

void KnownSecrets::remember(const QString &secret) {
    if (secret.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    if (!m_secrets.contains(secret))
        m_secrets.append(secret);
}

QStringList KnownSecrets::forms() const {
    std::lock_guard lock(m_mutex);
    return formsLocked();
}

std::optional<QStringList> KnownSecrets::formsIfFree() const {
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return std::nullopt;
    return formsLocked();
}

QStringList KnownSecrets::formsLocked() const {
    QStringList forms = m_secrets;
    for (const QString &secret : m_secrets) {
        const QString escaped = knownSecretXmlEscaped(secret);
        if (escaped != secret)
            forms.append(escaped);
        // The numeric form of the apostrophe, which some writers prefer.
        if (secret.contains(u'\''))
            forms.append(QString(escaped).replace(QStringLiteral("&apos;"), QStringLiteral("&#39;")));
    }
    return forms;
}

const std::shared_ptr<KnownSecrets> &runSecrets() {
    static const std::shared_ptr<KnownSecrets> secrets = std::make_shared<KnownSecrets>();
    return secrets;
}
