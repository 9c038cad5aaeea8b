/*
 * Tests three records read from XML through readXml or written through writtenXml. For JobPosition
 * it covers the defaults of its decimal texts, the order of its written fields, its display name
 * and its price copy. For CheckInstruction it covers the display text, the case-sensitive type
 * check and lookup by guid. For StoredFileList it covers reading the file entries.
 */
#include "models/check_instruction.h"
#include "models/job_position.h"
#include "models/stored_file_list.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

TEST(JobPositionTest, DecimalTextsDefaultWhenMissingOrBlank) {
    // count and factor default to 1, and value1 defaults to 0, when their elements are absent.
    const JobPosition missing = readXml<JobPosition>("<jobposition><guid>g</guid></jobposition>");
    EXPECT_EQ(missing.count, "1");
    EXPECT_EQ(missing.factor, "1");
    EXPECT_EQ(missing.value1, "0");

    // Decimal texts are trimmed but kept as text, so the comma in 2,5 stays; a blank factor falls
    // back to 1, and objectid is read as a trimmed integer.
    const JobPosition given = readXml<JobPosition>(
        "<jobposition><count> 2,5 </count><factor> </factor><value1>19.90</value1><objectid> 12 </objectid>"
        "</jobposition>");
    EXPECT_EQ(given.count, "2,5");
    EXPECT_EQ(given.factor, "1");
    EXPECT_EQ(given.value1, "19.90");
    EXPECT_EQ(given.objectId, 12);
}

TEST(JobPositionTest, WritesItsFieldsInOrderWithADefaultChangeDate) {
    // The values follow the written field order, so the eighth one is the change date; being
    // blank, it is written as 0001-01-01T00:00:00 between name2 and description.
    JobPosition position{"g",  "pt",   "pst", "article", 42,  "Name", "Name 2",
                         "  ", "Text", "A-1", "2",       "1", "9.5"};
    EXPECT_EQ(
        writtenXml([&](XmlBuilder &xml) { xml.element("jobposition", [&] { position.buildFields(xml); }); }),
        "<jobposition><guid>g</guid><positiontype>pt</positiontype><positionsubtype>pst</positionsubtype>"
        "<objecttype>article</objecttype><objectid>42</objectid><name>Name</name><name2>Name 2</name2>"
        "<changedate>0001-01-01T00:00:00</changedate><description>Text</description>"
        "<articlenr>A-1</articlenr><count>2</count><factor>1</factor><value1>9.5</value1></jobposition>");

    // A non-blank change date is written exactly as stored.
    position.changeDate = "2025-05-05T10:00:00";
    EXPECT_TRUE(writtenXml([&](XmlBuilder &xml) {
                    xml.element("p", [&] { position.buildFields(xml); });
                }).contains("<changedate>2025-05-05T10:00:00</changedate>"));
}

TEST(JobPositionTest, DisplayNameAndPriceCopy) {
    JobPosition position;
    position.articleNr = "A-1";
    // displayName uses the article number while both names are empty, the trimmed second name
    // alone, and then both names joined by a space once the first is set.
    EXPECT_EQ(position.displayName(), "A-1");
    position.name2 = " Zwei ";
    EXPECT_EQ(position.displayName(), "Zwei");
    position.name = "Eins";
    EXPECT_EQ(position.displayName(), "Eins Zwei");

    // copyWithValue1 trims the new price and turns a blank one into 0; the other fields of the
    // copy, such as name, stay as they were.
    EXPECT_EQ(position.copyWithValue1(" 12,50 ").value1, "12,50");
    EXPECT_EQ(position.copyWithValue1("  ").value1, "0");
    EXPECT_EQ(position.copyWithValue1("7").name, "Eins");
}

TEST(CheckInstructionTest, TextsAndLookupByGuid) {
    // Values are description, guid, name, name2, instruction type and id; displayName trims name
    // and description and joins them with " - ".
    CheckInstruction instruction{" Beschreibung ", "ci-1", " Sicht ", "", "checkinstruction", 1};
    EXPECT_EQ(instruction.displayName(), "Sicht - Beschreibung");
    // Only the exact lower-case type text counts, so "Checkinstruction" does not.
    EXPECT_TRUE(instruction.isCheckInstruction());
    instruction.instructionType = "Checkinstruction";
    EXPECT_FALSE(instruction.isCheckInstruction());
    instruction.name = " ";
    EXPECT_EQ(instruction.displayName(), "Beschreibung");

    const QList<CheckInstruction> list{{"a", "ci-0", "A", "", "", 0}, {"b", "ci-1", "B", "", "", 0}};
    // getBindable matches on guid, so ci-1 selects B; a default-constructed instruction matches
    // none. The hashes agree even though description, name, type and id differ.
    EXPECT_EQ(CheckInstruction::getBindable(instruction, list)->name, "B");
    EXPECT_FALSE(CheckInstruction::getBindable(CheckInstruction{}, list).has_value());
    EXPECT_EQ(qHash(instruction), qHash(list[1]));
}

TEST(StoredFileListTest, ReadsTheFilesOfTheFileList) {
    // An empty file element still becomes an entry, giving two files; an empty filelist or no
    // filelist gives an empty list.
    const StoredFileList files = readXml<StoredFileList>(
        "<data><filelist><file><name>a.pdf</name><guid>f-1</guid></file><file/></filelist></data>");
    ASSERT_EQ(files.files.size(), 2);
    EXPECT_EQ(files.files[0].name, "a.pdf");
    EXPECT_EQ(files.files[0].guid, "f-1");
    EXPECT_TRUE(readXml<StoredFileList>("<data><filelist/></data>").files.isEmpty());
    EXPECT_TRUE(readXml<StoredFileList>("<data/>").files.isEmpty());
}
