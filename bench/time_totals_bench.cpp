// The day's time totals over a long day list: job time, travel and attendance of the user
// between entries of other employees, with begin and end in every form the server sends (times
// of day, local date-times, date-times with a zone), overlapping and running entries.

#include "models/report_detail_info.h"
#include "models/report_persons_detail_list.h"

#include "support/figures.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 user = 17;
const QDate day(2025, 5, 5);

QString moment(int minuteOfDay, int form) {
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    switch (form) {
    case 0:
        return time.toString(QStringLiteral("HH:mm:ss"));
    case 1:
        return day.toString(Qt::ISODate) + u'T' + time.toString(QStringLiteral("HH:mm"));
    default:
        return day.toString(Qt::ISODate) + u'T' + time.toString(QStringLiteral("HH:mm:ss")) +
               QStringLiteral(".250+02:00");
    }
}

ReportPersonsDetailList dayList(int entries) {
    static const char *const keys[] = {"work_time", "travel_time", "work_time_netto", "pause"};
    ReportPersonsDetailList list;
    list.userId = user;
    for (int i = 0; i < entries; ++i) {
        ReportPersonDetail entry;
        entry.staffId = i % 5 == 4 ? user + 1 : user;
        entry.isPresence = i % 7 == 0;
        entry.isRunning = i % 97 == 0;
        entry.detailType.key = QString::fromLatin1(keys[i % 4]);
        entry.detailType.editorType = QStringLiteral(";editdatetime;editkmselector;");
        const int begin = (i * 37) % (22 * 60);
        entry.employeeBegin = moment(begin, i % 3);
        entry.employeeEnd = entry.isRunning ? QString() : moment(begin + 5 + i % 90, (i + 1) % 3);
        list.details.append(entry);
    }
    return list;
}

void BM_TimeTotals5000(benchmark::State &state) {
    const ReportPersonsDetailList list = dayList(5000);
    const QDateTime now(day, QTime(23, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportDetailInfo::of(list, now));
}
BENCHMARK(BM_TimeTotals5000)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

BRANTEL_FIGURE("time_totals_5000_ms", "ms",
               [](const bench::Results &r) { return r.milliseconds("BM_TimeTotals5000/min_time:1.000"); });
