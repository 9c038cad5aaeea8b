#pragma once

#include <QString>

#include <pugixml.hpp>

// The travel role of a time entry: "kmc" driver of a company vehicle, "kmp" driver of a private
// vehicle, "kma" passenger.
struct TravelKmSelectorType {
    QString key = QStringLiteral("kmc");

    // Reads `key` inside the given `employee_way_kmselector` element; "kmc" without one.
    static TravelKmSelectorType fromXml(const pugi::xml_node &node);

    bool isCompanyVehicleDriver() const { return key == QLatin1String("kmc"); }
    bool isPrivateVehicleDriver() const { return key == QLatin1String("kmp"); }
    bool isPassenger() const { return key == QLatin1String("kma"); }

    bool operator==(const TravelKmSelectorType &) const = default;
};
