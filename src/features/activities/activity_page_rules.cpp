/*
 * Holds the activity page's rules that need no widget: matching the owner by id or by name, the
 * fixed date formats, which type keys carry formatted text, and building the activity a save
 * stores from the stored copy and the edits.
 */
#include "features/activities/activity_page_rules.h"

#include <QRegularExpression>
#include <QSet>

namespace {

QSet<QString> activityNameTokens(const QString &name) {
    // Built once. Runs of white space and commas split the name, and SkipEmptyParts drops the
    // empty piece that a leading or trailing separator would leave.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = name.toLower().split(separators, Qt::SkipEmptyParts);
    return QSet<QString>(parts.begin(), parts.end());
}

} // namespace

bool isOwnedByCurrentUser(const Activity &activity, const std::optional<CurrentUser> &user) {
    if (!user)
        return false;
    const ActivityMember &owner = activity.owner;
    // An owner id of 0 never matches by id, so such an owner falls through to the name test.
    if (owner.objectType == QLatin1String("user") && owner.objectId != 0 && owner.objectId == user->clientUserId)
        return true;
    const QSet<QString> ownerWords = activityNameTokens(owner.memberName);
    const QSet<QString> userWords = activityNameTokens(user->fullName);
    if (ownerWords.isEmpty() || userWords.isEmpty())
        return false;
    const qsizetype shared = QSet<QString>(ownerWords).intersect(userWords).size();
    // True when the smaller word set lies wholly in the larger one: owner "Markus Keller" and user
    // "Dr. Markus Keller" share 2 words, and 2 equals min(2, 3).
    return shared == qMin(ownerWords.size(), userWords.size());
}

QString activityServerTime(const QDateTime &time) { return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

QString activityDateText(const std::optional<QDateTime> &time) {
    return time ? time->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("—");
}

QString activityTimeText(const std::optional<QDateTime> &time) {
    return time ? time->toString(QStringLiteral("HH:mm")) : QStringLiteral("—");
}

bool activityHasRichText(const Activity &activity) {
    const qint64 key = activity.activityType.key;
    return key == 5 || key == 11 || key == 12;
}

Activity activityToSave(const Activity &stored, const std::optional<NewActivityIdentity> &identity,
                        const ActivityEdits &edits, const QDateTime &now) {
    // A picked value always wins. Otherwise a new activity gets now, and an existing one keeps its
    // stored string unchanged.
    const auto date = [&](const std::optional<QDateTime> &picked, const QString &kept) {
        if (picked)
            return activityServerTime(*picked);
        return identity ? activityServerTime(now) : kept;
    };
    ActivityChanges changes;
    changes.activityCategory = edits.category;
    changes.date1 = date(edits.start, stored.date1);
    changes.date2 = date(edits.end, stored.date2);
    changes.dateCreated = identity ? identity->created : stored.dateCreated;
    changes.guid = identity ? identity->guid : stored.guid;
    changes.owner = edits.owner;
    changes.subject = edits.subject;
    changes.text = edits.text;
    return stored.copyWith(changes);
}
