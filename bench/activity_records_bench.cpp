// Reading a long activity list (the "all activities" list of a busy tenant) and the start times
// of a month of appointments, which the calendar asks for once per appointment and day shown.

#include "models/activity_list.h"
#include "platform/xml/xml_document.h"

#include "support/figures.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

// Builds one member element under the given tag. The id fills both guids and the object id, so
// member("owner", 12, ...) yields memberguid "m-12", objectid 12 and objectguid "o-12".
QByteArray member(const char *element, int id, const char *type, const char *name) {
    return QByteArray("<") + element + "><memberguid>m-" + QByteArray::number(id) +
           "</memberguid><membertype>1</membertype><objecttype>" + type + "</objecttype><objectid>" +
           QByteArray::number(id) + "</objectid><objectguid>o-" + QByteArray::number(id) +
           "</objectguid><displayname>" + name + "</displayname></" + element + ">";
}

// Each activity carries a 600-character text, a nested category with its own activity type, an
// owner and two regardings, so a read walks many nested elements per entry.
QByteArray activityList(int count) {
    QByteArray xml = "<data><activitylist>";
    for (int i = 0; i < count; ++i) {
        // i % 18 spreads activities over days 10 to 27 of one month; i = 20 lands on day 12.
        const QByteArray day = "2025-03-" + QByteArray::number(10 + i % 18);
        xml += "<activity><id>" + QByteArray::number(i + 1) + "</id><guid>a-" + QByteArray::number(i) +
               "</guid><date1>" + day + "T09:30:00+01:00</date1><date2>" + day +
               "T11:00:00+01:00</date2><datecreated>2025-03-01T08:00:00Z</datecreated>"
               "<activitytype><key>" + QByteArray::number(1 + i % 3) + "</key></activitytype>"
               "<activitycategory><id>3</id><category>Wartung vor Ort</category><color>16008478</color>"
               "<activitytype><key>2</key></activitytype><typekey>2</typekey><objecttype/></activitycategory>"
               "<subject>Wartung Anlage " + QByteArray::number(i) + "</subject><text>" +
               QByteArray(600, 'x') + "</text><text_searchable/><phonenumber/><flagtype/><flagsent>0</flagsent>"
               "<flagclosed>0</flagclosed><flagfollowup>0</flagfollowup><workstate>0</workstate>" +
               member("owner", 12, "user", "Markus Keller") + "<regardings>" +
               member("regarding", 40 + i % 9, "contact", "Kessler Automotive AG") +
               member("regarding", 12, "user", "Markus Keller") + "</regardings><likes><like>u-3</like></likes>"
               "</activity>";
    }
    return xml + "</activitylist></data>";
}

void BM_ReadActivityList2000(benchmark::State &state) {
    // Parsing happens once, outside the loop, so each iteration times only ActivityList::fromXml
    // walking the 2000 parsed activities.
    const pugi::xml_document document = parseXml(activityList(2000));
    for (auto _ : state)
        benchmark::DoNotOptimize(ActivityList::fromXml(document.document_element()));
}
// MinTime(1) repeats the read for at least one second and adds "/min_time:1.000" to the run name,
// which the figure below must match.
BENCHMARK(BM_ReadActivityList2000)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_StartTimesOfAMonth(benchmark::State &state) {
    const pugi::xml_document document = parseXml(activityList(300));
    // The list is read once; each iteration then asks all 300 appointments for their start time.
    const QList<Activity> appointments = ActivityList::fromXml(document.document_element()).activities;
    for (auto _ : state) {
        for (const Activity &appointment : appointments)
            benchmark::DoNotOptimize(appointment.date1Value());
    }
}
BENCHMARK(BM_StartTimesOfAMonth)->Unit(benchmark::kMicrosecond)->MinTime(1);

} // namespace

BRANTEL_FIGURE("activity_list_read_2000_ms", "ms",
               [](const bench::Results &r) { return r.milliseconds("BM_ReadActivityList2000/min_time:1.000"); });
// The run's time is read in milliseconds and multiplied by 1000 to match the figure's "us" unit;
// one iteration covers all 300 appointments, so 0.2 ms becomes 200 us.
BRANTEL_FIGURE("activity_start_times_300_us", "us", [](const bench::Results &r) {
    return r.milliseconds("BM_StartTimesOfAMonth/min_time:1.000") * 1000;
});
