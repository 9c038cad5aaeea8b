#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <pugixml.hpp>

// The work result of a time entry: "ok", "notok", or empty when not given.
struct ReportPersonDetailResult {
    QString resultKey;

    // Reads `resultkey` inside the given `result` element.
    static ReportPersonDetailResult fromXml(const pugi::xml_node &node);

    QString resultName(const AppLocalizations &l10n) const;

    bool operator==(const ReportPersonDetailResult &) const = default;
};
