#pragma once

#include "models/activity_category.h"
#include "models/activity_member.h"
#include "models/activity_type.h"
#include "platform/xml/xml_builder.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <optional>

struct ActivityChanges;

// The server's record of an appointment, task, note, phone call, e-mail, social message, circular,
// announcement or system message. Dates stay the server's texts; the *Value getters parse them.
// The texts that need the MIME codec (display text, list title) are in
// infrastructure/utils/activity_texts.h; the texts in the user's language in
// features/records/activity_texts_display.h.
struct Activity {
    // Every field has an initializer, so that a designated initializer may name any of them.
    // 0 for an activity the server has not stored yet.
    qint64 id = 0;
    // Empty until the activity is first stored.
    QString guid{};
    // The start of an appointment, task or phone call.
    QString date1{};
    // The end of an appointment, the due date of a task.
    QString date2{};
    QString dateCreated{};
    ActivityType activityType{};
    ActivityCategory activityCategory = noActivityCategory;
    QString subject{};
    // For e-mails, circulars and announcements a MIME message.
    QString text{};
    // The server's plain text for searching.
    QString textSearchable{};
    QString phoneNumber{};
    QString flagType{};
    qint64 flagSent = 0;
    qint64 flagClosed = 0;
    qint64 flagFollowup = 0;
    qint64 workState = 0;
    // The responsible user.
    ActivityMember owner{};
    // What the activity is about, for example a contact.
    QList<ActivityMember> regardings{};
    QStringList likes{};

    // Reads the fields from the element's children; the `data` element of GET_ZRWKP_ACTIVITY
    // holds them directly.
    static Activity fromXml(const pugi::xml_node &node);
    // Writes one `activity` element.
    void buildInto(XmlBuilder &builder) const;

    // The same activity with the given fields replaced.
    Activity copyWith(const ActivityChanges &changes) const;

    // In local time; none when the text is not an ISO date or date-time.
    std::optional<QDateTime> date1Value() const;
    std::optional<QDateTime> date2Value() const;
    std::optional<QDateTime> dateCreatedValue() const;

    // Appointments, tasks and phone calls have a start; appointments and tasks an end.
    bool hasDate1() const;
    bool hasDate2() const;
    // Social and system messages have no subject line.
    bool hasSubject() const;

    // The start ("05.03.2025 10:00") and the end (its time only when it is on the start's day)
    // or, for types without dates, the creation time; only those that parse, so at most two.
    QStringList date1ToDate2Parts() const;
    // The creation time in the long form, or empty.
    QString dateCreatedReadable() const;
    // System messages come from the app's maker, whoever the server names as owner.
    bool isSystemMessage() const { return activityType.key == systemMessageType; }
    // False when the owner is no user (an object id of 0).
    bool isOwnedByUser() const { return owner.objectId != 0; }

    bool operator==(const Activity &) const = default;

    static constexpr qint64 systemMessageType = 1000;
};

// The fields copyWith may replace; absent ones are kept.
struct ActivityChanges {
    std::optional<ActivityCategory> activityCategory{};
    std::optional<QString> date1{};
    std::optional<QString> date2{};
    std::optional<QString> dateCreated{};
    std::optional<QString> guid{};
    std::optional<ActivityMember> owner{};
    std::optional<QString> subject{};
    std::optional<QString> text{};
};
