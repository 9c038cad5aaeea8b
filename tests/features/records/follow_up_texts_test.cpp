/*
 * Checks the follow-up texts in German and English: the name of an item's state, its comment, and
 * the status line that counts the items.
 */
#include "features/records/follow_up_texts.h"

#include "record_texts_fixture.h"

#include <tuple>

namespace {

class FollowUpTextsTest : public RecordTextsTest {};

TEST_F(FollowUpTextsTest, StateNames) {
    // State keys match regardless of letter case but are not trimmed, so " read" and an empty key
    // both give an empty name.
    const std::tuple<const char *, const char *, const char *> states[] = {
        {"waitingread", "Wartet auf Lesebestätigung", "Awaiting read confirmation"},
        {"WAITINGSIGNATURE", "Wartet auf Inhaltsbestätigung", "Awaiting content confirmation"},
        {"Read", "Gelesen", "Read"},
        {"signed", "Unterzeichnet", "Signed"},
        {" read", "", ""},
        {"", "", ""},
    };
    for (const auto &[key, de, en] : states) {
        FollowUpItem item;
        item.followUpStateKey = key;
        use("en");
        EXPECT_EQ(followUpStateName(item), QString::fromUtf8(en)) << key;
        use("de");
        EXPECT_EQ(followUpStateName(item), QString::fromUtf8(de)) << key;
    }
}

TEST_F(FollowUpTextsTest, Comments) {
    // The comment is trimmed, and a blank one gives a word meaning none.
    FollowUpItem item;
    item.comment = " Bitte lesen ";
    EXPECT_EQ(followUpCommentReadable(item), "Bitte lesen");
    item.comment = "  ";
    use("en");
    EXPECT_EQ(followUpCommentReadable(item), "None");
    use("de");
    EXPECT_EQ(followUpCommentReadable(item), "Keiner");
}

TEST_F(FollowUpTextsTest, StatusCountsTheItems) {
    // Zero and one item get their own sentences. Larger counts show the number itself, with no
    // thousands separator at 1234.
    const std::tuple<int, const char *, const char *> cases[] = {
        {0, "Es sind keine Elemente auf Wiedervorlage.", "There are no items on follow-up."},
        {1, "Es ist ein Element auf Wiedervorlage.", "There is one item on follow-up."},
        {2, "2 Elemente auf Wiedervorlage.", "2 items on follow-up."},
        {1234, "1234 Elemente auf Wiedervorlage.", "1234 items on follow-up."},
    };
    for (const auto &[count, de, en] : cases) {
        FollowUpItemList list;
        // Only the count matters, so default items are enough.
        list.items.resize(count);
        use("en");
        EXPECT_EQ(followupStatusInfo(list).text, en) << count;
        use("de");
        EXPECT_EQ(followupStatusInfo(list).text, de) << count;
    }
}

} // namespace
