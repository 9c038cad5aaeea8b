/*
 * Drives the job, report and file services against the simulated server set up by RecordsFixture,
 * and checks both the fields each call sends and how each service reads the answer. Each test
 * calls a service through runTask, then reads back the most recent request of a given name with
 * sent or sentText to check its fields. Faults armed through sim.faults() before a call show how
 * each service treats an answer without data (an empty list, nullopt or a fresh report) and a
 * refusal (an exception, or false for a saved report part). Tests that need parts or check
 * instructions pick their job through jobWithParts, so they depend on the simulator holding such a
 * job for today.
 */
#include "records_fixture.h"

#include "infrastructure/network/server_exceptions.h"
#include "infrastructure/services/file_storage_service.h"
#include "infrastructure/services/job_service.h"
#include "infrastructure/services/report_service.h"
#include "platform/xml/xml_values.h"

#include <algorithm>

namespace records_testing {
namespace {

// Gives each test its own job, report and file services, all built on the fixture's api, so every
// call reaches the same simulator whose requests sent() reads back.
class ServiceJobsTest : public RecordsFixture {
protected:
    // A scheduled job of today that has parts, read with them.
    Job jobWithParts() {
        // The day's list is requested without parts (iswithparts 0, as the first test checks), so
        // each listed job is read again through getJob4Service to see its parts; the first job
        // that has both parts and check instructions is returned.
        for (const Job &listed : runTask(jobs.getJobListEx(today, false)).jobList.jobs) {
            const std::optional<Job> job = runTask(jobs.getJob4Service(listed.id));
            if (job && !job->parts.isEmpty() && !job->checkInstructions.isEmpty())
                return *job;
        }
        // Failing here stops the calling test with an error instead of letting it call first() on
        // an empty parts or instructions list.
        throw std::runtime_error("no job with parts and instructions");
    }

    // Read once when the test object is built, so every request within one test names the same day
    // even if the clock passes midnight.
    const QDate today = QDate::currentDate();
    JobService jobs{api};
    ReportService reports{api};
    FileStorageService files{api};
};

TEST_F(ServiceJobsTest, TheDaysJobsWithScheduleInformation) {
    const JobLists all = runTask(jobs.getJobListEx(today, false));
    // The most recent GET_ZRWKP_JOBLIST request, here the one getJobListEx just sent; the later
    // tests rely on the same lookup picking up the newest call.
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_JOBLIST");
    EXPECT_EQ(text(request.text("currentdate")), xmlDay(today));
    // The unfiltered call sends isonlyscheduled 0 but still asks for schedule information, and it
    // never asks for parts.
    EXPECT_EQ(request.text("isonlyscheduled"), "0");
    EXPECT_EQ(request.text("iswithscheduleinfo"), "1");
    EXPECT_EQ(request.text("iswithparts"), "0");
    EXPECT_EQ(request.text("isonlywithparts"), "0");
    EXPECT_EQ(request.text("filterjobid"), "0");
    EXPECT_EQ(request.text("objectbasetype"), "job");
    ASSERT_FALSE(all.jobList.jobs.isEmpty());

    const JobLists scheduled = runTask(jobs.getJobListEx(today, true));
    EXPECT_EQ(sentText("GET_ZRWKP_JOBLIST", "isonlyscheduled"), "1");
    ASSERT_FALSE(scheduled.jobList.jobs.isEmpty());
    // The scheduled list must be strictly shorter, which needs the flag to reach the server and
    // the simulator to hold unscheduled jobs for today.
    EXPECT_LT(scheduled.jobList.jobs.size(), all.jobList.jobs.size());
    EXPECT_TRUE(std::any_of(scheduled.jobList.jobs.begin(), scheduled.jobList.jobs.end(),
                            [](const Job &job) { return job.scheduled == "1"; }));

    // A 200 answer that carries no data must give an empty list rather than an exception.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "200", "", 1);
    EXPECT_TRUE(runTask(jobs.getJobListEx(today, false)).jobList.jobs.isEmpty());
    // A code that is not a number is still a refusal: the exception carries code 0 and the
    // server's message text.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "abc", "Kaputt", 1);
    try {
        runTask(jobs.getJobListEx(today, false));
        // Reached only if getJobListEx returned normally despite the refusal.
        ADD_FAILURE() << "a refusal raised nothing";
    } catch (const PlanoCloudException &error) {
        EXPECT_EQ(error.code(), 0);
        EXPECT_EQ(error.message(), "Kaputt");
    }
}

TEST_F(ServiceJobsTest, OneJobWithItsParts) {
    // The test relies on today's list holding at least one job that jobsWorkClient keeps.
    const Job listed = runTask(jobs.getJobListEx(today, false)).jobList.jobsWorkClient().first();
    const std::optional<Job> job = runTask(jobs.getJob4Service(listed.id));
    // getJob4Service sends the same GET_ZRWKP_JOBLIST request as the list, narrowed by filterjobid
    // to the one id and now asking for parts.
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_JOBLIST");
    EXPECT_EQ(text(request.text("currentdate")), xmlDay(today));
    EXPECT_EQ(text(request.text("filterjobid")), QString::number(listed.id));
    EXPECT_EQ(request.text("iswithparts"), "1");
    EXPECT_EQ(request.text("iswithscheduleinfo"), "1");
    EXPECT_EQ(request.text("isonlyscheduled"), "0");
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->id, listed.id);
    EXPECT_EQ(job->jobNumber, listed.jobNumber);

    // An id the server does not know and a 200 answer without data both give nullopt, not an
    // exception.
    EXPECT_FALSE(runTask(jobs.getJob4Service(987654)).has_value());
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "200", "", 1);
    EXPECT_FALSE(runTask(jobs.getJob4Service(listed.id)).has_value());
}

TEST_F(ServiceJobsTest, AClientsJobsAndOffers) {
    const Job listed = runTask(jobs.getJobListEx(today, false)).jobList.jobsWorkClient().first();
    ASSERT_FALSE(listed.clientGuid.isEmpty());
    // The job type and client guid are sent as given; the listed job must come back among its own
    // client's jobs.
    const QList<Job> clientJobs = runTask(jobs.getJobList4Object(QStringLiteral("job"), listed.clientGuid));
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4OBJECT", "jobtype"), "job");
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4OBJECT", "clientguid"), listed.clientGuid);
    EXPECT_TRUE(std::any_of(clientJobs.begin(), clientJobs.end(),
                            [&](const Job &job) { return job.id == listed.id; }));

    const QList<Job> offers = runTask(jobs.getJobList4Object(QStringLiteral("offer"), listed.clientGuid));
    // all_of holds on an empty list, so this checks the offer flag only if the client has offers.
    EXPECT_TRUE(std::all_of(offers.begin(), offers.end(), [](const Job &job) { return job.isOffer(); }));

    // As with the job list, a 200 answer without data gives an empty list.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBS4OBJECT", "200", "", 1);
    EXPECT_TRUE(runTask(jobs.getJobList4Object(QStringLiteral("job"), listed.clientGuid)).isEmpty());
}

TEST_F(ServiceJobsTest, AReportIsLoadedAndItsPartsSavedAndDeleted) {
    const Job job = jobWithParts();
    const Shift late = Shift::of(Shifts::late);
    // The shift goes out as its number, 2 for the late shift, and the date as the day with a
    // midnight time part, while the saved part below sends the bare day.
    const Report empty = runTask(reports.loadOrCreateReport(job.id, today, late));
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_PLANOTIME_REPORT");
    EXPECT_EQ(text(request.text("jobid")), QString::number(job.id));
    EXPECT_EQ(request.text("shift"), "2");
    EXPECT_EQ(text(request.text("date")), xmlDay(today) + "T00:00:00");
    EXPECT_EQ(empty.shift, late);

    const JobPositionPart &jobPart = job.parts.first();
    // A new part that points at the job's first position part, with a fixed guid so it can be
    // found again after the server has stored it.
    ReportPart part;
    part.guid = QStringLiteral("0c9b5a3e-1f2d-4e6a-8b7c-9d0e1f2a3b4c");
    part.partGuid = jobPart.guid;
    part.partNumber1 = jobPart.partNumber1;
    part.shift = late;
    part.dateStart = QStringLiteral("08:15");
    part.countChecked = 12;
    part.countOk = 10;
    part.countNotOk = 2;
    // Error details are copied only when the job part has a catalogue entry to take them from;
    // otherwise the part is saved with none, and the size check further down compares against
    // that.
    if (!jobPart.errorDetails.isEmpty())
        part.errorDetails = {ErrorDetail{jobPart.errorDetails.first().catalogueNumber,
                                         jobPart.errorDetails.first().errorDescription, 2, 0, 0, 0, "Riss",
                                         true}};
    // first() is safe here because jobWithParts only returns jobs with check instructions.
    part.checkInstructions = {job.checkInstructions.first()};
    EXPECT_TRUE(runTask(reports.setReportPart(part, job.id, today)));
    const planocloud::ReceivedRequest saved = sent("SET_ZRWKP_PLANOTIME_REPORTPART");
    EXPECT_EQ(text(saved.text("request_xml/jobid")), QString::number(job.id));
    EXPECT_EQ(text(saved.text("request_xml/date")), xmlDay(today));
    EXPECT_EQ(saved.text("request_xml/isdeleted"), "0");
    // No end time was set, so the saved XML must leave dateend out rather than send an empty
    // element.
    EXPECT_FALSE(saved.has("request_xml/reportpart/dateend"));

    // Matches by the guid set above, since the server assigns the part's id.
    const auto findPart = [&](const Report &report) -> std::optional<ReportPart> {
        for (const ReportPart &candidate : report.parts) {
            if (candidate.guid == part.guid)
                return candidate;
        }
        return std::nullopt;
    };
    const Report stored = runTask(reports.loadOrCreateReport(job.id, today, late));
    // Exactly one part more than in the report loaded before the save.
    EXPECT_EQ(stored.parts.size(), empty.parts.size() + 1);
    const std::optional<ReportPart> read = findPart(stored);
    ASSERT_TRUE(read.has_value());
    // The stored part gets a non-zero id from the server.
    EXPECT_NE(read->id, 0);
    EXPECT_EQ(read->dateStart, QString("08:15"));
    EXPECT_FALSE(read->dateEnd.has_value());
    EXPECT_EQ(read->countNotOk, 2);
    EXPECT_EQ(read->errorDetails.size(), part.errorDetails.size());
    // The part belongs to the late shift only; the early shift's report for the same job and day
    // must not contain it.
    EXPECT_FALSE(findPart(runTask(reports.loadOrCreateReport(job.id, today, Shift::of(Shifts::early)))));

    // The part read back, carrying its server id, is sent again with the trailing true, which sets
    // isdeleted to 1 and removes it from the late shift's report.
    EXPECT_TRUE(runTask(reports.setReportPart(*read, job.id, today, true)));
    EXPECT_EQ(sentText("SET_ZRWKP_PLANOTIME_REPORTPART", "request_xml/isdeleted"), "1");
    EXPECT_FALSE(findPart(runTask(reports.loadOrCreateReport(job.id, today, late))));
}

TEST_F(ServiceJobsTest, ReportAnswersWithoutDataAndRefusals) {
    sim.faults().failRequest("demo", "GET_ZRWKP_PLANOTIME_REPORT", "200", "", 1);
    // An answer without data still yields a report built from the arguments: the night shift
    // (shiftValue 4) and no parts.
    const Report fresh = runTask(reports.loadOrCreateReport(1, today, Shift::of(Shifts::night)));
    EXPECT_EQ(fresh.shift.shiftValue, 4);
    EXPECT_TRUE(fresh.parts.isEmpty());

    sim.faults().failRequest("demo", "GET_ZRWKP_PLANOTIME_REPORT", "404", "Unbekannt", 1);
    // An error code in the report answer throws, unlike the empty answer above.
    EXPECT_THROW(runTask(reports.loadOrCreateReport(1, today, Shift{})), PlanoCloudException);

    // A refused save is an answer, not a failure.
    sim.faults().failRequest("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", "500", "Fehler", 1);
    // setReportPart reports the refusal by returning false.
    EXPECT_FALSE(runTask(reports.setReportPart(ReportPart{}, 1, today)));
}

TEST_F(ServiceJobsTest, CheckInstructionDocumentsAreListedAndDownloaded) {
    const Job job = jobWithParts();
    QList<StoredFile> documents;
    QString instruction;
    // Tries each check instruction in turn and keeps the first with documents; if none has any,
    // instruction holds the last guid tried and the assertion below fails.
    for (const CheckInstruction &candidate : job.checkInstructions) {
        documents = runTask(files.getFiles(candidate.guid, job.id));
        instruction = candidate.guid;
        if (!documents.isEmpty())
            break;
    }
    // The loop stops right after the kept instruction's request, so this is the file list sent for
    // it.
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_FILELIST");
    EXPECT_EQ(request.text("scope"), "checkinstructions");
    EXPECT_EQ(text(request.text("scopedata1")), QString::number(job.id));
    EXPECT_EQ(text(request.text("scopedata2")), instruction);
    // scopedata3 only has to be present; its value is not checked.
    EXPECT_TRUE(request.has("scopedata3"));
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_FALSE(documents.first().name.isEmpty());

    const QByteArray bytes =
        runTask(files.getCheckInstructionFileBytes(job.id, instruction, documents.first()));
    // The downloaded bytes must begin with the PDF signature, and the request must name the file
    // by its guid.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(text(sent("GET_ZRWKP_FILE").text("guid")), documents.first().guid);

    // A refused download raises DownloadException, while a file list without data is simply empty
    // and an unknown instruction guid raises PlanoCloudException.
    sim.faults().failRequest("demo", "GET_ZRWKP_FILE", "404", "Datei fehlt", 1);
    EXPECT_THROW(runTask(files.getCheckInstructionFileBytes(job.id, instruction, documents.first())),
                 DownloadException);
    sim.faults().failRequest("demo", "GET_ZRWKP_FILELIST", "200", "", 1);
    EXPECT_TRUE(runTask(files.getFiles(instruction, job.id)).isEmpty());
    EXPECT_THROW(runTask(files.getFiles(QStringLiteral("unbekannt"), job.id)), PlanoCloudException);
}

} // namespace
} // namespace records_testing
