#include "models/travel_km_selector_type.h"

#include "platform/xml/xml_reader.h"

TravelKmSelectorType TravelKmSelectorType::fromXml(const pugi::xml_node &node) {
    if (!node.child("key"))
        return {};
    return {childText(node, "key")};
}

QString TravelKmSelectorType::displayName(const AppLocalizations &l10n) const {
    if (key == QLatin1String("kmc"))
        return l10n.pick(QStringLiteral("Fahrer Firmenfahrzeug"), QStringLiteral("Driver company vehicle"));
    if (key == QLatin1String("kmp"))
        return l10n.pick(QStringLiteral("Fahrer Privatfahrzeug"), QStringLiteral("Driver private vehicle"));
    if (key == QLatin1String("kma"))
        return l10n.pick(QStringLiteral("Beifahrer"), QStringLiteral("Passenger"));
    return {};
}
