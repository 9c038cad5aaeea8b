#include "models/report_person_detail_result.h"

#include "platform/xml/xml_reader.h"

ReportPersonDetailResult ReportPersonDetailResult::fromXml(const pugi::xml_node &node) {
    return {childText(node, "resultkey")};
}

QString ReportPersonDetailResult::resultName(const AppLocalizations &l10n) const {
    if (resultKey == QLatin1String("ok"))
        return l10n.pick(QStringLiteral("Keine Mängel sind aufgetreten"),
                         QStringLiteral("No defects were found"));
    if (resultKey == QLatin1String("notok"))
        return l10n.pick(QStringLiteral("Folgende Mängel sind aufgetreten"),
                         QStringLiteral("The following defects have occurred"));
    return l10n.notSpecified();
}
