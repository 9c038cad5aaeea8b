/*
 * Checks the display texts of an activity in German and English: its date range, its owner and
 * regarding names, its type name and its list title. Activities are built through a small helper.
 * The fixture's use switches the language, so each case asserts both languages on the same
 * activity.
 */
#include "features/records/activity_texts_display.h"

#include "record_texts_fixture.h"

namespace {

// Designated initializers leave every other Activity field at its default, so each case sets only
// what it tests.
Activity activityTextsOfType(qint64 key, QString date1 = {}, QString date2 = {}, QString created = {}) {
    return {.date1 = std::move(date1),
            .date2 = std::move(date2),
            .dateCreated = std::move(created),
            .activityType = {key}};
}

class ActivityTextsTest : public RecordTextsTest {};

TEST_F(ActivityTextsTest, DateRanges) {
    struct Case {
        qint64 type;
        const char *date1, *date2, *created;
        const char *german, *english;
    };
    // A range on one day repeats only the end time, and a range over two days repeats the full
    // date. The creation date in the first case is ignored. An unparsable start gives an empty
    // text, and a missing start shows just the end. The type 1000 case has no dates and shows its
    // creation date, with the year 999 written without a leading zero.
    const Case cases[] = {
        {2, "2025-03-05T10:00", "2025-03-05T11:30", "2025-01-01", "05.03.2025 10:00 bis 11:30",
         "05.03.2025 10:00 until 11:30"},
        {2, "2025-03-05T10:00", "2025-03-06T09:05", "", "05.03.2025 10:00 bis 06.03.2025 09:05",
         "05.03.2025 10:00 until 06.03.2025 09:05"},
        {3, "", "2025-03-06T09:05", "", "06.03.2025 09:05", "06.03.2025 09:05"},
        {2, "nie", "", "", "", ""},
        {1000, "", "", "0999-12-24T18:00", "24.12.999 18:00", "24.12.999 18:00"},
    };
    for (const Case &c : cases) {
        const Activity activity = activityTextsOfType(c.type, c.date1, c.date2, c.created);
        use("en");
        EXPECT_EQ(date1ToDate2Readable(activity), c.english) << c.type << " " << c.date1;
        use("de");
        EXPECT_EQ(date1ToDate2Readable(activity), c.german) << c.type << " " << c.date1;
    }
}

TEST_F(ActivityTextsTest, OwnerAndRegardingTexts) {
    struct Case {
        qint64 type;
        ActivityMember owner;
        const char *nameDe, *nameEn, *fromDe, *fromEn;
    };
    // An owner with object id 0 has no "by" text, and a blank member name becomes the
    // not-specified text. The type 1000 case shows a fixed name instead of its member name.
    const Case cases[] = {
        {1, {.objectId = 12, .memberName = "Keller"}, "Keller", "Keller", "von Keller", "by Keller"},
        {1, {.objectId = 0, .memberName = "Keller"}, "Keller", "Keller", "", ""},
        {1,
         {.objectId = 12, .memberName = "  "},
         "Nicht angegeben",
         "not specified",
         "von Nicht angegeben",
         "by not specified"},
        {1000, {.objectId = 0, .memberName = "System"}, "Brantel", "Brantel", "von Brantel", "by Brantel"},
    };
    for (const Case &c : cases) {
        Activity activity = activityTextsOfType(c.type);
        activity.owner = c.owner;
        use("en");
        EXPECT_EQ(ownerDisplayName(activity), c.nameEn) << c.type;
        EXPECT_EQ(ownerAsFrom(activity), c.fromEn) << c.type;
        use("de");
        EXPECT_EQ(ownerDisplayName(activity), c.nameDe) << c.type;
        EXPECT_EQ(ownerAsFrom(activity), c.fromDe) << c.type;
    }

    // The loop ends in German, so the first joined text is checked in German before switching.
    // Names are joined with a comma and a space in order, and an empty name becomes the
    // placeholder.
    Activity activity;
    activity.regardings = {{.memberName = "Rheintal"}, {.memberName = ""}, {.memberName = "Berg"}};
    EXPECT_EQ(regardingsDisplayName(Activity{}), "");
    EXPECT_EQ(regardingsDisplayName(activity), "Rheintal, Nicht angegeben, Berg");
    use("en");
    EXPECT_EQ(regardingsDisplayName(activity), "Rheintal, not specified, Berg");
}

TEST_F(ActivityTextsTest, TypeNames) {
    struct Case {
        qint64 key;
        const char *german, *english;
    };
    // Keys not in the table, such as 0, 6 and 10, get the unknown name.
    const Case cases[] = {
        {1, "Notiz", "note"},
        {2, "Termin", "appointment"},
        {3, "Aufgabe", "task"},
        {4, "Telefonanruf", "phone call"},
        {5, "E-Mail", "E-Mail"},
        {8, "Soziale Nachricht", "social message"},
        {11, "Rundschreiben", "Circular"},
        {12, "Ankündigung", "Announcement"},
        {1000, "Systemnachricht", "System Message"},
        {0, "Unbekannt", "Unknown"},
        {6, "Unbekannt", "Unknown"},
        {10, "Unbekannt", "Unknown"},
    };
    for (const Case &c : cases) {
        use("en");
        EXPECT_EQ(activityTypeName(ActivityType{c.key}), QString::fromUtf8(c.english)) << c.key;
        use("de");
        EXPECT_EQ(activityTypeName(ActivityType{c.key}), QString::fromUtf8(c.german)) << c.key;
    }
}

TEST_F(ActivityTextsTest, ListTitlesFallBackOnAPlaceholder) {
    struct Case {
        qint64 type;
        QString subject, text, german, english;
    };
    // A subject that is not blank is returned untouched, spaces included. Only the type 1000 case
    // falls back to its trimmed text. Type 1 with a blank subject gets the placeholder even though
    // its text has a line, so the text fallback depends on the type.
    const Case cases[] = {
        {2, " Abnahme ", "Text", " Abnahme ", " Abnahme "},
        {1000, "", " Wartung heute \r\n", "Wartung heute", "Wartung heute"},
        {8, "", " \r\n\t\n", "(ohne Betreff)", "(no subject)"},
        {1, " ", "Erste Zeile", "(ohne Betreff)", "(no subject)"},
    };
    for (const Case &c : cases) {
        const Activity activity{.activityType = {c.type}, .subject = c.subject, .text = c.text};
        use("en");
        EXPECT_EQ(activityListTitle(activity), c.english) << c.type;
        use("de");
        EXPECT_EQ(activityListTitle(activity), c.german) << c.type;
    }
}

} // namespace
