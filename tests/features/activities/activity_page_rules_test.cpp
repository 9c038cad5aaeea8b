/*
 * Tests the pure rules behind the activity pages with no widgets involved. They cover whether the
 * current user owns an activity, how an activity is built for saving, and how a company logo is
 * decoded from text. A new activity gets its guid and creation time from one identity that is
 * fixed before saving. Saving the same edits again therefore yields the same record, while an
 * existing activity keeps its own identity.
 */
#include "features/activities/activity_page_rules.h"
#include "features/activities/company_logo.h"
#include "features/activities/start_create_activity.h"

#include <gtest/gtest.h>

namespace {

Activity ownedBy(const QString &name, qint64 objectId = 0) {
    Activity activity;
    activity.owner.objectType = QStringLiteral("user");
    activity.owner.objectId = objectId;
    activity.owner.memberName = name;
    return activity;
}

// Client user id 7 by default, so an owner whose objectId is 7 matches by id whatever its name.
CurrentUser activityUser(const QString &fullName, int clientUserId = 7) {
    CurrentUser user;
    user.fullName = fullName;
    user.clientUserId = clientUserId;
    return user;
}

TEST(ActivityOwnershipTest, ByIdOrByTheWordsOfTheName) {
    struct Case {
        QString owner;
        qint64 ownerId;
        QString user;
        bool owned;
    };
    const QList<Case> cases{
        {QStringLiteral("Someone Else"), 7, QStringLiteral("Markus Keller"), true},
        {QStringLiteral("keller, markus"), 99, QStringLiteral("Markus Keller"), true},
        {QStringLiteral("Keller"), 0, QStringLiteral("Markus Keller"), true},
        {QStringLiteral("Keller-Braun, Markus"), 0, QStringLiteral("Markus Keller"), false},
        {QStringLiteral("Braun, Lena"), 0, QStringLiteral("Markus Keller"), false},
        {QStringLiteral(" , "), 0, QStringLiteral("Markus Keller"), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isOwnedByCurrentUser(ownedBy(c.owner, c.ownerId), activityUser(c.user)), c.owned)
            << c.owner.toStdString();
    }
    // Without a logged-in user nothing is owned, even when both the name and the id would match.
    EXPECT_FALSE(isOwnedByCurrentUser(ownedBy(QStringLiteral("Markus Keller"), 7), std::nullopt));
}

TEST(ActivityToSaveTest, ANewActivityKeepsOneIdentityAndAnExistingOneItsOwn) {
    const QDateTime now(QDate(2024, 3, 5), QTime(9, 7, 31));
    // The time 08:00:00.250 keeps its milliseconds in date1, and the guid stays empty until the
    // activity is saved.
    Activity note = newActivity(ActivityTypeKey::note, activityUser(QStringLiteral("Markus Keller")),
                                QDateTime(QDate(2024, 3, 5), QTime(8, 0, 0, 250)));
    EXPECT_EQ(note.date1, QStringLiteral("2024-03-05T08:00:00.250"));
    EXPECT_TRUE(note.guid.isEmpty());
    EXPECT_EQ(note.owner.objectId, 7);

    // The identity is fixed once, so a retry 30 seconds later keeps the guid and the creation time
    // of the first attempt.
    const NewActivityIdentity identity{QStringLiteral("guid-1"), activityServerTime(now)};
    const ActivityEdits edits{QStringLiteral(" typed "), QStringLiteral("body"), std::nullopt, std::nullopt,
                              note.owner, noActivityCategory};
    const Activity first = activityToSave(note, identity, edits, now);
    const Activity retried = activityToSave(note, identity, edits, now.addSecs(30));
    EXPECT_EQ(first.guid, retried.guid);
    EXPECT_EQ(first.dateCreated, QStringLiteral("2024-03-05T09:07:31"));
    EXPECT_EQ(retried.dateCreated, first.dateCreated);
    // Without a picked start, date1 falls back to the time of saving.
    EXPECT_EQ(first.date1, QStringLiteral("2024-03-05T09:07:31")) << "a new activity without dates starts now";
    // The subject is saved as typed, with no trimming.
    EXPECT_EQ(first.subject, QStringLiteral(" typed "));

    Activity stored = note;
    stored.guid = QStringLiteral("stored");
    stored.dateCreated = QStringLiteral("2020-01-01T00:00:00");
    ActivityEdits picked = edits;
    picked.start = QDateTime(QDate(2024, 4, 1), QTime(10, 0));
    // No identity is passed for an activity that is already stored: guid and dateCreated stay as
    // stored, date1 takes the picked start, and date2 is kept because no end was picked.
    const Activity existing = activityToSave(stored, std::nullopt, picked, now);
    EXPECT_EQ(existing.guid, QStringLiteral("stored"));
    EXPECT_EQ(existing.dateCreated, QStringLiteral("2020-01-01T00:00:00"));
    EXPECT_EQ(existing.date1, QStringLiteral("2024-04-01T10:00:00"));
    EXPECT_EQ(existing.date2, stored.date2);
}

TEST(CompanyLogoTest, DecodesDataUrlsWithLineBreaksOnceAndRefusesWhatIsNoBase64) {
    const QByteArray png("\x89PNG\r\n\x1a\n-logo-bytes", 20);
    const QString base64 = QString::fromLatin1(png.toBase64());
    // Leading spaces, a line break inside the base64 text and a trailing newline must all be
    // tolerated.
    const QString dataUrl =
        QStringLiteral("  data:image/png;base64,") + base64.left(8) + QStringLiteral("\r\n ") + base64.mid(8) + QStringLiteral("\n");
    const QByteArray first = decodeCompanyLogo(dataUrl);
    EXPECT_EQ(first, png);
    // Same data pointer: a repeated identical text returns the earlier result instead of decoding
    // anew.
    EXPECT_EQ(decodeCompanyLogo(dataUrl).constData(), first.constData()) << "the same text is not decoded again";
    EXPECT_EQ(decodeCompanyLogo(base64), png);
    // Text that is not base64, and blank text, both give an empty result.
    EXPECT_TRUE(decodeCompanyLogo(QStringLiteral("not base64 at all!")).isEmpty());
    EXPECT_TRUE(decodeCompanyLogo(QStringLiteral("   ")).isEmpty());
}

} // namespace
