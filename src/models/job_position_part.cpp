#include "models/job_position_part.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

JobPositionPart JobPositionPart::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .partNumber1 = childText(node, "partnumber1"),
        .partNumber2 = childText(node, "partnumber2"),
        .description = childText(node, "description"),
        .errorDetails = childList<JobErrorDetail>(node, "errordetails", "errordetail"),
    };
}

QString JobPositionPart::displayName(const AppLocalizations &l10n) const {
    return partDisplayName(partNumber1, partNumber2, description, l10n);
}

std::optional<JobPositionPart> JobPositionPart::getBindable(const QString &guid,
                                                            const QList<JobPositionPart> &parts) {
    for (const JobPositionPart &part : parts) {
        if (part.guid == guid)
            return part;
    }
    return std::nullopt;
}

QString partDisplayName(const QString &partNumber1, const QString &partNumber2, const QString &description,
                        const AppLocalizations &l10n) {
    QString name = joinTrimmed(partNumber1, partNumber2, u" - ");
    if (name.isEmpty())
        name = l10n.pick(QStringLiteral("Keine Teilenummer"), QStringLiteral("No part number"));
    if (hasText(description))
        name += QStringLiteral(" (") + description.trimmed() + u')';
    return name;
}
