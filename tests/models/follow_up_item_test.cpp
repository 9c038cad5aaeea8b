/*
 * Tests FollowUpItem: reading items from a <followuplist>, writing one back, turning its type and
 * state keys into enums, and confirm(). confirm() moves a waiting item to read or signed and may
 * attach signature data. The withState helper gives each confirmation case a known state and a
 * prior signature.
 */
#include "models/follow_up_item.h"
#include "models/follow_up_item_list.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

// The signature starts as 'old' so the tests can see whether confirm() replaced it.
FollowUpItem withState(QString state) {
    FollowUpItem item;
    item.followUpStateKey = std::move(state);
    item.signatureData = "old";
    return item;
}

} // namespace

TEST(FollowUpItemTest, ReadsAndWritesEveryFieldInOrder) {
    // The second <followup/> is empty, yet it still adds an item.
    const auto list = readXml<FollowUpItemList>(R"(<data><followuplist><followup>
        <guid>f-1</guid><followuptype>fileshare</followuptype><activitytype>0</activitytype>
        <followupstate>WaitingRead</followupstate><date>2025-05-05T08:00:00</date><datechanged>c</datechanged>
        <datecreated>d</datecreated><name>Handbuch</name><extension>pdf</extension><owner>HR</owner>
        <comment> Bitte lesen </comment><version_major>2</version_major><version_minor>1</version_minor>
        <signature_data/></followup><followup/></followuplist></data>)");
    ASSERT_EQ(list.items.size(), 2);
    const FollowUpItem &item = list.items[0];
    EXPECT_EQ(item.followUpType(), FollowUpType::fileshare);
    EXPECT_EQ(item.followUpState(), FollowUpState::waitingRead);
    EXPECT_EQ(item.versionMajor, 2);
    // The date is read without any shift, so its time stays 08:00.
    EXPECT_EQ(item.dateValue()->time(), QTime(8, 0));
    EXPECT_EQ(item.comment, " Bitte lesen ");
    EXPECT_TRUE(item.hasComment());

    // The item is written under <followupitem>, not the <followup> it was read from. Every field
    // appears in read order, the comment keeps its spaces and an empty signature is written as a
    // self-closing tag.
    EXPECT_EQ(
        writtenXml([&](XmlBuilder &xml) { item.buildInto(xml); }),
        "<followupitem><guid>f-1</guid><followuptype>fileshare</followuptype><activitytype>0</activitytype>"
        "<followupstate>WaitingRead</followupstate><date>2025-05-05T08:00:00</date><datechanged>c</"
        "datechanged>"
        "<datecreated>d</datecreated><name>Handbuch</name><extension>pdf</extension><owner>HR</owner>"
        "<comment> Bitte lesen </comment><version_major>2</version_major><version_minor>1</version_minor>"
        "<signature_data/></followupitem>");
    EXPECT_TRUE(readXml<FollowUpItemList>("<data/>").items.isEmpty());
}

TEST(FollowUpItemTest, TypesStatesAndComments) {
    // State keys match regardless of case, but not with surrounding spaces (' read'). Unknown or
    // empty keys map to none.
    const std::pair<const char *, FollowUpState> states[] = {
        {"waitingread", FollowUpState::waitingRead},
        {"WAITINGSIGNATURE", FollowUpState::waitingSignature},
        {"Read", FollowUpState::read},
        {"signed", FollowUpState::signed_},
        {" read", FollowUpState::none},
        {"", FollowUpState::none},
    };
    for (const auto &[key, state] : states)
        EXPECT_EQ(withState(key).followUpState(), state) << key;
    // Type keys also ignore case. A key that is not listed, such as 'file', maps to unknown rather
    // than to a near match.
    const std::pair<const char *, FollowUpType> types[] = {{"FileShare", FollowUpType::fileshare},
                                                           {"activity", FollowUpType::activity},
                                                           {"file", FollowUpType::unknown}};
    for (const auto &[key, type] : types) {
        FollowUpItem item;
        item.followUpTypeKey = key;
        EXPECT_EQ(item.followUpType(), type) << key;
    }
    FollowUpItem item;
    // A whitespace-only comment does not count as a comment.
    item.comment = "  ";
    EXPECT_FALSE(item.hasComment());
}

TEST(FollowUpItemTest, Confirmation) {
    FollowUpItem read = withState("WaitingRead");
    // Confirming a read request sets the lowercase key 'read' and leaves the signature alone, even
    // when data is passed.
    read.confirm(QStringLiteral("ignored"));
    EXPECT_EQ(read.followUpStateKey, "read");
    EXPECT_EQ(read.signatureData, "old");

    FollowUpItem signedWith = withState("waitingsignature");
    // Signing stores the data behind a 'data:image/jpg;base64,' prefix and sets the key to
    // 'signed'.
    signedWith.confirm(QStringLiteral("AAAA"));
    EXPECT_EQ(signedWith.followUpStateKey, "signed");
    EXPECT_EQ(signedWith.signatureData, "data:image/jpg;base64,AAAA");

    FollowUpItem signedWithout = withState("waitingsignature");
    // Signing without data still marks the item signed but keeps the earlier signature.
    signedWithout.confirm();
    EXPECT_EQ(signedWithout.followUpStateKey, "signed");
    EXPECT_EQ(signedWithout.signatureData, "old");

    // Items already read or signed, or with no state, cannot be confirmed. confirm() throws
    // std::logic_error and leaves the key unchanged.
    for (const char *state : {"read", "signed", ""}) {
        FollowUpItem done = withState(state);
        EXPECT_THROW(done.confirm(), std::logic_error) << state;
        EXPECT_EQ(done.followUpStateKey, state);
    }
}
