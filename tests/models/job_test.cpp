/*
 * Tests the Job record and its lists. It covers reading every field and nested list from XML, the
 * defaults when lists are absent, the choice between job and offer number, and blank texts
 * counting as missing. It also covers the getBindable fallbacks and how person groups and their
 * persons are filtered, taken once and sorted. JobList's presence, work and client views are
 * checked last. The helpers at the top build jobs, persons and groups without XML, so each test
 * sets only the fields it depends on.
 */
#include "models/job.h"
#include "models/job_list.h"
#include "models/job_lists.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

// Sets only the number, title, base type and offer number; every other field keeps its default.
Job jobWith(QString number, QString title, QString baseType = QString(), QString offerNumber = QString()) {
    Job job;
    job.jobNumber = std::move(number);
    job.jobTitle = std::move(title);
    job.objectBaseType = std::move(baseType);
    job.offerNumber = std::move(offerNumber);
    return job;
}

// Values are guid, id, name and the scheduled flag text.
PersonGroupPerson person(QString guid, qint64 id, QString name, QString scheduled) {
    return {std::move(guid), id, std::move(name), std::move(scheduled)};
}

// The guid is the lower-cased name, so a lookup by "alpha" finds "Alpha"; the third text is left
// empty.
PersonGroup group(QString name, QString showAlways, QList<PersonGroupPerson> persons) {
    return {name.toLower(), name, QString(), std::move(showAlways), std::move(persons)};
}

// Collects the name field of any list of items, used for both groups and persons.
QStringList names(const auto &items) {
    QStringList result;
    for (const auto &item : items)
        result.append(item.name);
    return result;
}

} // namespace

TEST(JobTest, ReadsEveryFieldAndItsLists) {
    // Ids and flags are read after trimming (" 4711 ", " TRUE "), while texts such as jobtitle
    // keep their spaces.
    const Job job = readXml<Job>(R"(<job>
        <id> 4711 </id><jobnumber>A-100</jobnumber><offernumber>O-7</offernumber>
        <jobtitle> Wartung </jobtitle><objectbasetype>job</objectbasetype>
        <start>2025-05-01</start><end>2025-05-31</end>
        <clientguid>c-1</clientguid><clientname>Rheintal</clientname>
        <clientpersonguid>cp-1</clientpersonguid><clientpersonname>Frau Berg</clientpersonname>
        <workflowstatename>Offen</workflowstatename><workflowstate>3</workflowstate>
        <locationguid>l-1</locationguid><locationname>Werk Süd</locationname><scheduled>1</scheduled>
        <locationpersonguid>lp-1</locationpersonguid><locationpersonname>Herr Tal</locationpersonname>
        <isinternal>0</isinternal><ispresence>1</ispresence><is_projectperson> TRUE </is_projectperson>
        <timereadable>08:00 - 12:00</timereadable><ccmitemname>Montage</ccmitemname>
        <persongroupname>Team A</persongroupname><workname>Prüfen</workname>
        <clientstreet>ignored</clientstreet>
        <persongroups><persongroup><guid>g-1</guid><name>Prüfung</name><ccmitemname>QS</ccmitemname>
          <showalways>1</showalways><suppressworktimeinreports>1</suppressworktimeinreports>
          <persongrouppersons><persongroupperson><guid>p-1</guid><id>12</id><name>Keller</name>
            <scheduled>1</scheduled></persongroupperson></persongrouppersons></persongroup></persongroups>
        <parts><part><guid>pt-1</guid><partnumber1>N1</partnumber1><partnumber2>N2</partnumber2>
          <description>Ventil</description><errordetails><errordetail><cataloguenumber>E1</cataloguenumber>
          <errordescription>Kratzer</errordescription></errordetail></errordetails></part></parts>
        <checkinstructions><checkinstruction><description>D</description><guid>ci-1</guid><name>N</name>
          <name2>N2</name2><instructiontype>checkinstruction</instructiontype><id>9</id>
          </checkinstruction></checkinstructions>
        </job>)");

    EXPECT_EQ(job.id, 4711);
    EXPECT_EQ(job.jobNumber, "A-100");
    EXPECT_EQ(job.offerNumber, "O-7");
    EXPECT_EQ(job.jobTitle, " Wartung ");
    EXPECT_EQ(job.objectBaseType, "job");
    EXPECT_EQ(job.start, "2025-05-01");
    EXPECT_EQ(job.end, "2025-05-31");
    EXPECT_EQ(job.clientGuid, "c-1");
    EXPECT_EQ(job.clientName, "Rheintal");
    EXPECT_EQ(job.clientPersonGuid, "cp-1");
    EXPECT_EQ(job.clientPersonName, "Frau Berg");
    EXPECT_EQ(job.workflowStateName, "Offen");
    EXPECT_EQ(job.workflowState, 3);
    EXPECT_EQ(job.locationGuid, "l-1");
    EXPECT_EQ(job.locationName, "Werk Süd");
    EXPECT_EQ(job.scheduled, "1");
    EXPECT_EQ(job.locationPersonGuid, "lp-1");
    EXPECT_EQ(job.locationPersonName, "Herr Tal");
    EXPECT_EQ(job.isInternal, 0);
    EXPECT_EQ(job.isPresence, 1);
    // is_projectperson is trimmed and read without regard to case, so " TRUE " is true.
    EXPECT_TRUE(job.isProjectPerson);
    EXPECT_EQ(job.timeReadable, "08:00 - 12:00");
    EXPECT_EQ(job.ccmItemName, "Montage");
    EXPECT_EQ(job.personGroupName, "Team A");
    EXPECT_EQ(job.workName, "Prüfen");

    ASSERT_EQ(job.personGroups.size(), 1);
    const PersonGroup &group = job.personGroups[0];
    EXPECT_EQ(group.guid, "g-1");
    // nameAndCcmName puts the ccm item name in parentheses after the group name.
    EXPECT_EQ(group.nameAndCcmName(), "Prüfung (QS)");
    EXPECT_TRUE(group.isShownAlways());
    ASSERT_EQ(group.persons.size(), 1);
    EXPECT_EQ(group.persons[0].id, 12);
    EXPECT_EQ(group.persons[0].name, "Keller");
    EXPECT_TRUE(group.persons[0].isScheduled());

    ASSERT_EQ(job.parts.size(), 1);
    EXPECT_EQ(job.parts[0].guid, "pt-1");
    EXPECT_EQ(job.parts[0].partNumber1, "N1");
    EXPECT_EQ(job.parts[0].partNumber2, "N2");
    ASSERT_EQ(job.parts[0].errorDetails.size(), 1);
    // An error detail's display name joins the catalogue number and the description with " - ".
    EXPECT_EQ(job.parts[0].errorDetails[0].displayName(), "E1 - Kratzer");

    ASSERT_EQ(job.checkInstructions.size(), 1);
    EXPECT_EQ(job.checkInstructions[0].guid, "ci-1");
    EXPECT_EQ(job.checkInstructions[0].id, 9);
    EXPECT_TRUE(job.checkInstructions[0].isCheckInstruction());
}

TEST(JobTest, AJobWithoutListsHasEmptyListsAndAListWithoutJoblistHasNoJobs) {
    const Job job = readXml<Job>("<job><id>1</id></job>");
    EXPECT_TRUE(job.personGroups.isEmpty());
    EXPECT_TRUE(job.parts.isEmpty());
    EXPECT_TRUE(job.checkInstructions.isEmpty());

    // Only the joblist element fills jobList, so jobs under joblistfuture are not taken in; empty
    // job elements still count, giving 2.
    EXPECT_TRUE(
        readXml<JobLists>("<data><joblistfuture><job/></joblistfuture></data>").jobList.jobs.isEmpty());
    EXPECT_EQ(readXml<JobLists>("<data><joblist><job/><job/></joblist></data>").jobList.jobs.size(), 2);
}

TEST(JobTest, NumberIsTheOfferNumberOnlyForTheExactTypeOffer) {
    // number() gives the offer number only when objectBaseType is exactly "offer"; "Offer" and
    // "job" fall back to the job number.
    EXPECT_EQ(jobWith("A-1", "", "offer", "O-1").number(), "O-1");
    EXPECT_EQ(jobWith("A-1", "", "Offer", "O-1").number(), "A-1");
    EXPECT_EQ(jobWith("A-1", "", "job", "O-1").number(), "A-1");
    EXPECT_TRUE(jobWith("", "", "offer").isOffer());
    EXPECT_FALSE(jobWith("", "", "Offer").isOffer());
}

TEST(JobTest, BlankNamesAndTitlesAreMissing) {
    Job job;
    job.clientName = " ";
    job.locationName = "Werk";
    job.clientPersonName = "";
    job.locationPersonName = "Herr Tal";
    // A client name of only blanks counts as missing, and a default job has no workflow state.
    EXPECT_FALSE(job.hasClient());
    EXPECT_TRUE(job.hasLocation());
    EXPECT_FALSE(job.hasWorkflowState());
    EXPECT_FALSE(job.hasClientPerson());
    EXPECT_TRUE(job.hasLocationPerson());
    // A title with a leading blank still counts, but a title of only blanks does not.
    EXPECT_TRUE(jobWith("", " Wartung").hasJobTitle());
    EXPECT_FALSE(jobWith("A-1", "  ").hasJobTitle());
}

TEST(JobTest, GetBindableFallsBackToTheFirstJob) {
    Job first;
    first.id = 1;
    Job second;
    second.id = 2;
    // getBindable picks the job with the given id and falls back to the first job when none
    // matches; it gives no value only for an empty list.
    EXPECT_EQ(Job::getBindable(2, {first, second})->id, 2);
    EXPECT_EQ(Job::getBindable(99, {first, second})->id, 1);
    EXPECT_FALSE(Job::getBindable(1, {}).has_value());

    const QList<PersonGroupPerson> persons{person("p-1", 1, "A", "1"), person("p-2", 2, "B", "0")};
    // Person lookup has no fallback, so id 3 gives no value.
    EXPECT_EQ(Job::getBindablePersonGroupPerson(2, persons)->guid, "p-2");
    EXPECT_FALSE(Job::getBindablePersonGroupPerson(3, persons).has_value());

    const QList<PersonGroup> groups{group("Zeta", "0", {}), group("Alpha", "0", {})};
    // Groups are found by guid and fall back to the first group in list order (Zeta), not the
    // alphabetically first one.
    EXPECT_EQ(PersonGroup::getBindable("alpha", groups)->name, "Alpha");
    EXPECT_EQ(PersonGroup::getBindable("none", groups)->name, "Zeta");
    EXPECT_FALSE(PersonGroup::getBindable("alpha", {}).has_value());
}

TEST(JobTest, PersonGroupsOfAPerson) {
    Job job;
    job.personGroups = {
        group("Montage", "0", {person("a", 7, "Keller", "0")}),
        group("Prüfung", "1", {}),
        group("Aufbau", "0", {person("b", 7, "Keller", "1")}),
        group("Bereitschaft", "0", {person("c", 8, "Wagner", "1")}),
    };
    // Person 7 is in Montage and Aufbau, and Prüfung has showalways 1, so it is always included;
    // Bereitschaft holds only person 8. The result is sorted by name.
    EXPECT_EQ(names(job.getPersonGroups(7)), QStringList({"Aufbau", "Montage", "Prüfung"}));
    // With the scheduled filter, Montage drops out because person 7 has scheduled 0 there, while
    // the always-shown group stays.
    EXPECT_EQ(names(job.getPersonGroups(7, true)), QStringList({"Aufbau", "Prüfung"}));
    // An unknown person gets only the always-shown group.
    EXPECT_EQ(names(job.getPersonGroups(99)), QStringList({"Prüfung"}));

    // For an internal job, every group is returned, even for an unknown person and with the
    // scheduled filter.
    job.isInternal = 1;
    EXPECT_EQ(names(job.getPersonGroups(99, true)),
              QStringList({"Aufbau", "Bereitschaft", "Montage", "Prüfung"}));
}

TEST(JobTest, PersonsOfAJobAreTakenOnceAndSortedByName) {
    Job job;
    job.personGroups = {
        group("G1", "0", {person("a", 7, "Keller", "0"), person("b", 8, "Wagner", "1")}),
        group("G2", "0",
              {person("c", 7, "Keller", "1"), person("d", 8, "Wagner", "1"), person("e", 9, "Braun", "0")}),
    };
    // Persons are taken once per id and sorted by name; the first occurrence wins, so Keller is
    // the entry with guid a from G1.
    const QList<PersonGroupPerson> all = job.getPersonGroupPersons();
    EXPECT_EQ(names(all), QStringList({"Braun", "Keller", "Wagner"}));
    EXPECT_EQ(all[1].guid, "a");

    // Keller is not scheduled in G1 but is in G2, so the second entry is taken.
    const QList<PersonGroupPerson> scheduled = job.getPersonGroupPersons(true);
    // Braun drops out with scheduled 0, and Wagner, scheduled in both groups, still appears once.
    EXPECT_EQ(names(scheduled), QStringList({"Keller", "Wagner"}));
    EXPECT_EQ(scheduled[0].guid, "c");
}

TEST(JobListTest, ViewsSplitPresenceInternalAndClientJobs) {
    const JobList list = readXml<JobList>(R"(<data><joblist>
        <job><id>1</id><ispresence>1</ispresence></job>
        <job><id>2</id><isinternal>1</isinternal></job>
        <job><id>3</id></job>
        <job><id>4</id><ispresence>1</ispresence><isinternal>1</isinternal></job>
        <job><id>5</id><ispresence>2</ispresence></job>
        </joblist></data>)");
    const auto ids = [](const QList<Job> &jobs) {
        QList<qint64> result;
        for (const Job &job : jobs)
            result.append(job.id);
        return result;
    };
    // jobsPresence takes jobs with ispresence 1 whether internal or not, so job 5 with ispresence
    // 2 is not among them; jobsWork holds the rest, and jobsWorkClient also removes the internal
    // job 2.
    EXPECT_EQ(ids(list.jobsPresence()), QList<qint64>({1, 4}));
    EXPECT_EQ(ids(list.jobsWork()), QList<qint64>({2, 3, 5}));
    EXPECT_EQ(ids(list.jobsWorkClient()), QList<qint64>({3, 5}));
}
