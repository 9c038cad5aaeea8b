#pragma once

// The texts of records in both languages: each case starts in German, switches with use(), and
// leaves German active for the next.

#include "l10n/l10n.h"
#include "support/qstring_printing.h"

#include <QString>

#include <gtest/gtest.h>

class RecordTextsTest : public ::testing::Test {
protected:
    void SetUp() override { use("de"); }
    void TearDown() override { use("de"); }

    static void use(const char *languageCode) {
        ActiveLanguage::instance().set(QString::fromLatin1(languageCode));
    }
};
