/*
 * Checks the German and English texts for jobs, their parts and check instructions: number and
 * title, client and location names, offer or job kind, part names and instruction type. Job fields
 * are set through a helper for the title and kind tests, and directly for the name tests.
 */
#include "features/records/job_texts.h"
#include "features/records/report_texts.h"

#include "record_texts_fixture.h"

namespace {

// Only number, title and base type are set; every other field stays at its default.
Job jobTextsJob(QString number, QString title, QString baseType = QString()) {
    Job job;
    job.jobNumber = std::move(number);
    job.jobTitle = std::move(title);
    job.objectBaseType = std::move(baseType);
    return job;
}

class JobTextsTest : public RecordTextsTest {};

TEST_F(JobTextsTest, TitleTexts) {
    struct Case {
        QString number, title, numberAndTitleDe, numberAndTitleEn, titleOrPlaceholderDe, titleOrPlaceholderEn;
    };
    // The number is trimmed, but the title is kept as given unless blank. Both are joined with " -
    // ". A blank title is left out, and a blank number becomes a placeholder, so " " and "
    // Wartung" give the placeholder, " - " and " Wartung" with its leading space.
    const Case cases[] = {
        {"A-1", "Wartung", "A-1 - Wartung", "A-1 - Wartung", "Wartung", "Wartung"},
        {"  A-1 ", "  ", "A-1", "A-1", "Kein Titel", "No title"},
        {" ", " Wartung", "(keine Nummer) -  Wartung", "(no number) -  Wartung", " Wartung", " Wartung"},
        {"", "", "(keine Nummer)", "(no number)", "Kein Titel", "No title"},
    };
    for (const Case &c : cases) {
        const Job job = jobTextsJob(c.number, c.title);
        use("en");
        EXPECT_EQ(jobNumberAndTitle(job), c.numberAndTitleEn) << c.number.toStdString();
        EXPECT_EQ(jobTitleOrPlaceholder(job), c.titleOrPlaceholderEn) << c.number.toStdString();
        use("de");
        EXPECT_EQ(jobNumberAndTitle(job), c.numberAndTitleDe) << c.number.toStdString();
        EXPECT_EQ(jobTitleOrPlaceholder(job), c.titleOrPlaceholderDe) << c.number.toStdString();
    }
}

// Blank means empty or only spaces. The location names fall back to the same texts as the client
// names.
TEST_F(JobTextsTest, ReadableNamesFallBackOnBlankNames) {
    Job job;
    job.clientName = " ";
    job.locationName = "Werk";
    job.clientPersonName = "";
    job.locationPersonName = "Herr Tal";
    use("en");
    EXPECT_EQ(clientNameReadable(job), "No business contact");
    EXPECT_EQ(locationNameReadable(job), "Werk");
    EXPECT_EQ(clientPersonNameReadable(job), "No contact person");
    EXPECT_EQ(locationPersonNameReadable(job), "Herr Tal");
    use("de");
    EXPECT_EQ(clientNameReadable(job), "Kein Geschäftskontakt");
    EXPECT_EQ(clientPersonNameReadable(job), "Kein Ansprechpartner");

    // The language stays German, so after the location fields are cleared only the German
    // fallbacks are checked.
    job.locationName = "";
    job.locationPersonName = " ";
    EXPECT_EQ(locationNameReadable(job), "Kein Geschäftskontakt");
    EXPECT_EQ(locationPersonNameReadable(job), "Kein Ansprechpartner");
}

TEST_F(JobTextsTest, OffersAndJobs) {
    // Only the exact type "offer" is an offer.
    use("en");
    EXPECT_EQ(objectBaseTypeReadable(jobTextsJob("", "", "offer")), "Offer");
    EXPECT_EQ(objectBaseTypeReadable(jobTextsJob("", "", "Offer")), "Job");
    use("de");
    EXPECT_EQ(objectBaseTypeReadable(jobTextsJob("", "", "offer")), "Angebot");
    EXPECT_EQ(objectBaseTypeReadable(jobTextsJob("", "", "Offer")), "Auftrag");
}

TEST_F(JobTextsTest, PartNames) {
    struct Case {
        QString number1, number2, description, nameDe, nameEn;
    };
    // The two part numbers are joined with " - " when neither is blank; otherwise the one left is
    // used alone, and a placeholder stands in when both are blank. A description that is not blank
    // is added in brackets. Reported and offered parts must give the same name.
    const Case cases[] = {
        {"N1", "N2", "D", "N1 - N2 (D)", "N1 - N2 (D)"},
        {" ", "P", "D", "P (D)", "P (D)"},
        {"N1", " ", " ", "N1", "N1"},
        {"", "", "", "Keine Teilenummer", "No part number"},
        {"", "", "D", "Keine Teilenummer (D)", "No part number (D)"},
    };
    for (const Case &c : cases) {
        ReportPart reported;
        reported.partNumber1 = c.number1;
        reported.partNumber2 = c.number2;
        reported.description = c.description;
        const JobPositionPart offered{.guid = "pt-1",
                                      .partNumber1 = c.number1,
                                      .partNumber2 = c.number2,
                                      .description = c.description,
                                      .errorDetails = {}};
        use("en");
        EXPECT_EQ(reportPartName(reported), c.nameEn);
        EXPECT_EQ(jobPositionPartName(offered), c.nameEn);
        use("de");
        EXPECT_EQ(reportPartName(reported), c.nameDe);
        EXPECT_EQ(jobPositionPartName(offered), c.nameDe);
    }
}

TEST_F(JobTextsTest, InstructionTypes) {
    // The positional initializer follows CheckInstruction's field order, and the later assignment
    // shows the fifth field is the instruction type. Matching is exact, so changing only the case
    // of that value turns it into a work instruction.
    CheckInstruction instruction{" Beschreibung ", "ci-1", " Sicht ", "", "checkinstruction", 1};
    use("en");
    EXPECT_EQ(instructionTypeName(instruction), "Check instruction");
    use("de");
    EXPECT_EQ(instructionTypeName(instruction), "Prüfanweisung");

    instruction.instructionType = "Checkinstruction";
    use("en");
    EXPECT_EQ(instructionTypeName(instruction), "Work instruction");
    use("de");
    EXPECT_EQ(instructionTypeName(instruction), "Arbeitsanweisung");
}

} // namespace
