/*
 * Converts the server's activity XML to and from Activity and derives the dates shown for it.
 * fromXml and buildInto use the same element names, but buildInto writes only the type's key and
 * the category's id, name and colour, and it puts the owner last. copyWith replaces just the
 * fields an ActivityChanges sets. The date getters parse the stored ISO texts into local time, and
 * date1ToDate2Parts formats them with the helpers below, choosing which dates to show by the type
 * key.
 */
#include "models/activity.h"

#include "models/iso_date_time.h"
#include "platform/xml/xml_reader.h"

namespace {

// None when parseIsoDateTime rejects the text; otherwise the moment is converted to local time, so
// the day and hour shown are the user's.
std::optional<QDateTime> localMoment(const QString &text) {
    const auto moment = parseIsoDateTime(text);
    return moment ? std::optional(moment->toLocalTime()) : std::nullopt;
}

// Pads to at least two digits with zeros: 5 gives "05", and 12 stays "12".
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// "05.03.2025 09:30"; the year unpadded.
QString longForm(const QDateTime &moment) {
    const QDate day = moment.date();
    const QTime time = moment.time();
    return twoDigits(day.day()) + u'.' + twoDigits(day.month()) + u'.' + QString::number(day.year()) + u' ' +
           twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

// Hour and minute only, used for an end that falls on the start's day.
QString shortForm(const QDateTime &moment) {
    return twoDigits(moment.time().hour()) + u':' + twoDigits(moment.time().minute());
}

// Keys 2 and 3 are appointment and task in ActivityType's numbering.
bool isAppointmentOrTask(qint64 key) {
    return key == 2 || key == 3;
}

} // namespace

// A missing `activitytype`, `activitycategory` or `owner` child reaches the nested fromXml as an
// empty pugixml node.
Activity Activity::fromXml(const pugi::xml_node &node) {
    return {
        .id = childInt64(node, "id"),
        .guid = childText(node, "guid"),
        .date1 = childText(node, "date1"),
        .date2 = childText(node, "date2"),
        .dateCreated = childText(node, "datecreated"),
        .activityType = ActivityType::fromXml(node.child("activitytype")),
        .activityCategory = ActivityCategory::fromXml(node.child("activitycategory")),
        .subject = childText(node, "subject"),
        .text = childText(node, "text"),
        .textSearchable = childText(node, "text_searchable"),
        .phoneNumber = childText(node, "phonenumber"),
        .flagType = childText(node, "flagtype"),
        .flagSent = childInt64(node, "flagsent"),
        .flagClosed = childInt64(node, "flagclosed"),
        .flagFollowup = childInt64(node, "flagfollowup"),
        .workState = childInt64(node, "workstate"),
        .owner = ActivityMember::fromXml(node.child("owner")),
        .regardings = childList<ActivityMember>(node, "regardings", "regarding"),
        .likes = childList<QString>(node, "likes", "like", innerText),
    };
}

// Only the category's id, name and colour are written, not its activity type or object type, so
// those are not kept when the element is read back.
void Activity::buildInto(XmlBuilder &builder) const {
    builder.element("activity", [&] {
        builder.element("id", id);
        builder.element("guid", guid);
        builder.element("date1", date1);
        builder.element("date2", date2);
        builder.element("datecreated", dateCreated);
        builder.element("activitytype", [&] { builder.element("key", activityType.key); });
        builder.element("activitycategory", [&] {
            builder.element("id", activityCategory.id);
            builder.element("category", activityCategory.name);
            builder.element("color", activityCategory.colorInternal);
        });
        builder.element("subject", subject);
        builder.element("text", text);
        builder.element("text_searchable", textSearchable);
        builder.element("phonenumber", phoneNumber);
        builder.element("flagtype", flagType);
        builder.element("flagsent", flagSent);
        builder.element("flagclosed", flagClosed);
        builder.element("flagfollowup", flagFollowup);
        builder.element("workstate", workState);
        builder.element("likes", [&] {
            for (const QString &like : likes)
                builder.element("like", like);
        });
        builder.element("regardings", [&] {
            for (const ActivityMember &member : regardings)
                builder.element("regarding", [&] { member.buildFields(builder); });
        });
        builder.element("owner", [&] { owner.buildFields(builder); });
    });
}

// Only the eight fields in ActivityChanges can change; id, type, flags, regardings and likes
// always come from this activity. An optional holding an empty string still replaces the field.
Activity Activity::copyWith(const ActivityChanges &changes) const {
    Activity copy = *this;
    copy.activityCategory = changes.activityCategory.value_or(activityCategory);
    copy.date1 = changes.date1.value_or(date1);
    copy.date2 = changes.date2.value_or(date2);
    copy.dateCreated = changes.dateCreated.value_or(dateCreated);
    copy.guid = changes.guid.value_or(guid);
    copy.owner = changes.owner.value_or(owner);
    copy.subject = changes.subject.value_or(subject);
    copy.text = changes.text.value_or(text);
    return copy;
}

std::optional<QDateTime> Activity::date1Value() const {
    return localMoment(date1);
}

std::optional<QDateTime> Activity::date2Value() const {
    return localMoment(date2);
}

std::optional<QDateTime> Activity::dateCreatedValue() const {
    return localMoment(dateCreated);
}

// Key 4 is the phone call, which has a start but no end.
bool Activity::hasDate1() const {
    return isAppointmentOrTask(activityType.key) || activityType.key == 4;
}

bool Activity::hasDate2() const {
    return isAppointmentOrTask(activityType.key);
}

// Key 8 is the social message.
bool Activity::hasSubject() const {
    return activityType.key != 8 && activityType.key != systemMessageType;
}

// Trace: an appointment from 05.03.2025 09:30 to 11:00 on the same day gives ["05.03.2025 09:30",
// "11:00"]; if it ends on the next day, the end is in the long form too. A note (key 1) shows only
// its creation time.
QStringList Activity::date1ToDate2Parts() const {
    QStringList parts;
    const auto start = date1Value();
    if (hasDate1() && start)
        parts.append(longForm(*start));
    if (isAppointmentOrTask(activityType.key)) {
        if (const auto end = date2Value()) {
            // Without a parsed start the days cannot be compared, so the end takes the long form.
            const bool sameDay = hasDate1() && start && start->date() == end->date();
            parts.append(sameDay ? shortForm(*end) : longForm(*end));
        }
    }
    // Only types with neither date fall back to the creation time, so a phone call whose start
    // does not parse yields an empty list.
    if (!hasDate1() && !hasDate2()) {
        if (const auto created = dateCreatedValue())
            parts.append(longForm(*created));
    }
    return parts;
}

QString Activity::dateCreatedReadable() const {
    const auto created = dateCreatedValue();
    return created ? longForm(*created) : QString();
}
