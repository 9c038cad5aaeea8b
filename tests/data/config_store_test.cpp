/*
 * Tests ConfigStore's typed getters over one fixed map. getBool takes the default only for an
 * absent key: " TRUE " and "1" count as true, while an empty value or "yes" counts as false.
 * getInt trims " 7 " to 7 and gives 0 for absent, empty or mixed values. getString tells an empty
 * value from an absent key.
 */
#include "data/config_store.h"

#include <gtest/gtest.h>

namespace {

const ConfigStore store(QMap<QString, QString>{
    {"zero", "0"}, {"empty", ""}, {"upper", " TRUE "}, {"one", "1"}, {"yes", "yes"},
    {"seven", " 7 "}, {"mixed", "12a"}, {"text", "wert"}});

} // namespace

TEST(ConfigStore, GetBool) {
    struct Case { const char *key; bool def; bool expected; };
    const Case cases[] = {
        {"absent", true, true},   {"absent", false, false}, {"zero", true, false},
        {"empty", true, false},   {"upper", false, true},   {"one", false, true},
        {"yes", true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.getBool(c.key, c.def), c.expected) << c.key << " def " << c.def;
}

TEST(ConfigStore, GetInt) {
    EXPECT_EQ(store.getInt("seven"), 7);
    EXPECT_EQ(store.getInt("mixed"), 0);
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("empty"), 0);
}

TEST(ConfigStore, GetStringKeepsEmptyValuesApartFromAbsentKeys) {
    EXPECT_EQ(store.getString("absent"), QString());
    EXPECT_EQ(store.getString("absent", "ersatz"), "ersatz");
    EXPECT_EQ(store.getString("empty", "ersatz"), "");
    EXPECT_EQ(store.getString("text", "ersatz"), "wert");
}
