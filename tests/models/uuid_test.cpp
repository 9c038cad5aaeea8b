/*
 * Checks that generated identifiers are lower-case version 4 UUIDs, with 4 as the version digit
 * and 8, 9, a or b as the variant digit, and that 2000 calls give 2000 distinct values.
 */
#include "models/uuid.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(GenerateUuidV4, IsALowerCaseVersion4IdentifierThatNeverRepeats) {
    const QRegularExpression form(
        QStringLiteral(R"(^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\z)"));
    QSet<QString> seen;
    QSet<QChar> variants;
    for (int i = 0; i < 2000; ++i) {
        const QString id = generateUuidV4();
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        variants.insert(id.at(19));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000);
    // The variant digit keeps two random bits: all four values turn up.
    EXPECT_EQ(variants.size(), 4);
}
