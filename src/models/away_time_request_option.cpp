/*
 * Turns the three configured category texts into the absence request options the user can file.
 * Each option is tagged with its text's group and verb, in the order holiday, azk, sickness.
 */
#include "models/away_time_request_option.h"

#include "platform/xml/xml_reader.h"

namespace {

// Example: "3#Leave; x ;7# " gives one option, with id 3 and name "Leave"; " x " has no "#", and
// "7# " has no name. Pieces after a second "#" are ignored.
void appendOptions(QList<AwayTimeRequestOption> &options, const QString &categories, const QString &group,
                   const QString &verb) {
    for (const QString &part : categories.split(u';')) {
        const QStringList pieces = part.trimmed().split(u'#');
        if (pieces.size() < 2)
            continue;
        const QString name = pieces[1].trimmed();
        if (name.isEmpty())
            continue;
        options.append({group, parseXmlInt64(pieces[0]), name, verb});
    }
}

} // namespace

QList<AwayTimeRequestOption> parseAwayTimeRequestOptions(const QString &vacations, const QString &azk,
                                                         const QString &sickness) {
    const QString apply = QStringLiteral("beantragen");
    QList<AwayTimeRequestOption> options;
    appendOptions(options, vacations, QStringLiteral("holiday"), apply);
    appendOptions(options, azk, QStringLiteral("azk"), apply);
    // Sickness options get the other verb, while the first two groups share "beantragen".
    appendOptions(options, sickness, QStringLiteral("sickness"), QStringLiteral("einreichen"));
    return options;
}
