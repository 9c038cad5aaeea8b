#include "models/activity_type.h"

#include "platform/xml/xml_reader.h"

ActivityType ActivityType::fromXml(const pugi::xml_node &node) {
    return {childInt64(node, "key")};
}

QString ActivityType::displayName(const AppLocalizations &l10n) const {
    switch (key) {
    case 1:
        return l10n.pick(QStringLiteral("Notiz"), QStringLiteral("note"));
    case 2:
        return l10n.pick(QStringLiteral("Termin"), QStringLiteral("appointment"));
    case 3:
        return l10n.pick(QStringLiteral("Aufgabe"), QStringLiteral("task"));
    case 4:
        return l10n.pick(QStringLiteral("Telefonanruf"), QStringLiteral("phone call"));
    case 5:
        return QStringLiteral("E-Mail");
    case 8:
        return l10n.pick(QStringLiteral("Soziale Nachricht"), QStringLiteral("social message"));
    case 11:
        return l10n.pick(QStringLiteral("Rundschreiben"), QStringLiteral("Circular"));
    case 12:
        return l10n.pick(QStringLiteral("Ankündigung"), QStringLiteral("Announcement"));
    case 1000:
        return l10n.pick(QStringLiteral("Systemnachricht"), QStringLiteral("System Message"));
    default:
        return l10n.pick(QStringLiteral("Unbekannt"), QStringLiteral("Unknown"));
    }
}
