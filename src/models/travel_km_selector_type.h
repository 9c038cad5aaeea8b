#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <pugixml.hpp>

// The travel role of a time entry: "kmc" driver of a company vehicle, "kmp" driver of a private
// vehicle, "kma" passenger.
struct TravelKmSelectorType {
    QString key = QStringLiteral("kmc");

    // Reads `key` inside the given `employee_way_kmselector` element; "kmc" without one.
    static TravelKmSelectorType fromXml(const pugi::xml_node &node);

    // Empty for an unknown key.
    QString displayName(const AppLocalizations &l10n) const;

    bool operator==(const TravelKmSelectorType &) const = default;
};
