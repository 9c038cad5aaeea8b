/*
 * Tests how an activity's display text and title are derived. The activity helper builds an
 * Activity from a type number, subject and text, and mimeMessage is a minimal quoted-printable
 * multipart used to see which types decode MIME. Types 5, 11 and 12 show the MIME body as plain
 * text, while the other types tried return the stored text unchanged. Titles come either from the
 * subject or from the first non-blank text line.
 */
#include "infrastructure/utils/activity_texts.h"

#include "support/qstring_printing.h"

#include <gtest/gtest.h>

namespace {

Activity activity(qint64 type, QString subject, QString text) {
    return {.activityType = {type}, .subject = std::move(subject), .text = std::move(text)};
}

const QString mimeMessage = QStringLiteral("MIME-Version: 1.0\r\n"
                                           "Content-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n"
                                           "--b1\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                           "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                           "Gr=C3=BC=C3=9Fe aus K=C3=B6ln\r\n"
                                           "--b1--\r\n");

} // namespace

TEST(ActivityTextsTest, MimeBodiesAreShownAsPlainTextForMailsCircularsAndAnnouncements) {
    // Trimmed so only the decoded words are compared, not the line breaks around them.
    for (const qint64 type : {5, 11, 12})
        EXPECT_EQ(activityDisplayText(activity(type, {}, mimeMessage)).trimmed(), "Grüße aus Köln") << type;
    for (const qint64 type : {1, 2, 8, 1000})
        EXPECT_EQ(activityDisplayText(activity(type, {}, mimeMessage)), mimeMessage) << type;
}

TEST(ActivityTextsTest, Titles) {
    const QString line80(80, u'x');
    const QString line100 = QString(79, u'y') + QStringLiteral("zabc") + QString(17, u'w');
    struct Case {
        qint64 type;
        QString subject, text;
        std::optional<QString> title;
    };
    // line100 keeps its first 80 characters, 79 'y' and a 'z', plus an ellipsis, while line80 fits
    // exactly and stays whole; blank leading lines are skipped and the chosen line is trimmed, but
    // a subject used as title keeps its blanks, and a blank subject on type 8 falls through to the
    // text.
    const Case cases[] = {
        {2, " Abnahme ", "Text", " Abnahme "},
        {8, "   ", "\n \r\n" + line100 + "\nzweite", QString(79, u'y') + "z…"},
        {8, "", "\r\n  " + line80 + "  \r\nzweite", line80},
        {1000, "", " Wartung heute \r\n", "Wartung heute"},
        {8, "", " \r\n\t\n", std::nullopt},
        // Types with a subject line never take their title from the text.
        {1, " ", "Erste Zeile", std::nullopt},
        {5, "", mimeMessage, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(activityTitle(activity(c.type, c.subject, c.text)), c.title) << c.type;
}
