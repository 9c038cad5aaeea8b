/*
 * Maps activities, their types and their members to translated display strings. Blank names and
 * unknown type keys become placeholders, and the owner helpers treat system messages apart from
 * other activities. Each result is translated when it is called, so it follows the language active
 * at that moment.
 */
#include "features/records/activity_texts_display.h"

#include "infrastructure/utils/activity_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The maker's name is the same in every language.
const QString activityTextsMaker = QStringLiteral("Brantel");

} // namespace

QString activityTypeName(const ActivityType &type) {
    // Any key not matched by a case below yields "Unknown".
    switch (type.key) {
    case 1:
        return QCoreApplication::translate("ActivityTexts", "note");
    case 2:
        return QCoreApplication::translate("ActivityTexts", "appointment");
    case 3:
        return QCoreApplication::translate("ActivityTexts", "task");
    case 4:
        return QCoreApplication::translate("ActivityTexts", "phone call");
    case 5:
        // The same word in both languages.
        return QStringLiteral("E-Mail");
    case 8:
        return QCoreApplication::translate("ActivityTexts", "social message");
    case 11:
        return QCoreApplication::translate("ActivityTexts", "Circular");
    case 12:
        return QCoreApplication::translate("ActivityTexts", "Announcement");
    case Activity::systemMessageType:
        return QCoreApplication::translate("ActivityTexts", "System Message");
    default:
        return QCoreApplication::translate("ActivityTexts", "Unknown");
    }
}

QString activityMemberName(const ActivityMember &member) {
    return member.hasName() ? member.memberName
                            : QCoreApplication::translate("ActivityTexts", "not specified");
}

QString date1ToDate2Readable(const Activity &activity) {
    // At most a start and an end, or the creation time alone.
    const QStringList parts = activity.date1ToDate2Parts();
    // With one part, such as the creation time alone, that part is returned. With none, value(0)
    // gives an empty string instead of indexing out of range.
    if (parts.size() < 2)
        return parts.value(0);
    return QCoreApplication::translate("ActivityTexts", "%1 until %2").arg(parts[0], parts[1]);
}

QString ownerDisplayName(const Activity &activity) {
    // System messages show the fixed maker name whatever the owner field holds.
    return activity.isSystemMessage() ? activityTextsMaker : activityMemberName(activity.owner);
}

QString ownerAsFrom(const Activity &activity) {
    if (activity.isSystemMessage())
        return QCoreApplication::translate("ActivityTexts", "by Brantel");
    // Activities not owned by a user get no "by" line at all, rather than "by not specified".
    if (!activity.isOwnedByUser())
        return {};
    return QCoreApplication::translate("ActivityTexts", "by %1").arg(activityMemberName(activity.owner));
}

QString regardingsDisplayName(const Activity &activity) {
    QStringList names;
    for (const ActivityMember &member : activity.regardings)
        names.append(activityMemberName(member));
    // An empty regardings list gives an empty string. Blank member names appear as "not specified"
    // between the commas.
    return names.join(QStringLiteral(", "));
}

QString activityListTitle(const Activity &activity) {
    // activityTitle yields an optional, and the placeholder appears only when it holds no value.
    return activityTitle(activity).value_or(QCoreApplication::translate("ActivityTexts", "(no subject)"));
}
