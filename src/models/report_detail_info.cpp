/*
 * Computes one user's daily time totals from report entries. IntervalReader turns each timed entry
 * into an interval, which goes into attendance or job time, and travel also into commute. unionOf
 * merges each kind so that overlaps count once. lengthOutside walks the merged job and attendance
 * lists together to find job time outside attendance. Every running entry ends at the same now.
 */
#include "models/report_detail_info.h"

#include "models/clock.h"
#include "models/entry_moment.h"
#include "models/report_persons_detail_list.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Milliseconds since the epoch; `end` after `begin`.
struct Interval {
    qint64 begin;
    qint64 end;
};

// Only detail types keyed work_ or travel_ that also carry a date and time become intervals.
bool isTimed(const ReportPersonDetail &entry) {
    const QString &key = entry.detailType.key;
    return (key.startsWith(QLatin1String("work_")) || key.startsWith(QLatin1String("travel_"))) &&
           entry.detailType.hasDateTime();
}

// Of the timed entries, those that count as commute.
bool isTravel(const ReportPersonDetail &entry) {
    return entry.detailType.key.startsWith(QLatin1String("travel_"));
}

// Truncates toward zero, so 2999 ms gives 2 s. Each merged piece is truncated on its own, so a sum
// can lose up to a second per piece.
qint64 wholeSeconds(const Interval &interval) {
    return (interval.end - interval.begin) / 1000;
}

// Turns entries into intervals; a running entry ends now.
class IntervalReader {
public:
    explicit IntervalReader(const QDateTime &now)
        : m_now(now.toMSecsSinceEpoch()), m_moments(now.toLocalTime().date()) {}

    std::optional<Interval> intervalOf(const ReportPersonDetail &entry) {
        const std::optional<qint64> begin = m_moments.parse(entry.employeeBegin);
        const std::optional<qint64> end = entry.isRunning ? m_now : m_moments.parse(entry.employeeEnd);
        // An unreadable begin or end, zero length or an end before the begin drops the entry. This
        // includes a running entry that starts after now.
        if (!begin || !end || *end <= *begin)
            return std::nullopt;
        return Interval{*begin, *end};
    }

private:
    qint64 m_now;
    EntryMoments m_moments;
};

// Sorted and merged; intervals that touch become one.
std::vector<Interval> unionOf(std::vector<Interval> intervals) {
    // Sorting by begin lets each interval merge only with the last merged one. For [9:00,10:00],
    // [9:30,11:00] and [11:00,12:00], the second extends to 11:00, and the third touches it (its
    // begin is not after that end) and extends to 12:00.
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval &a, const Interval &b) { return a.begin < b.begin; });
    std::vector<Interval> merged;
    for (const Interval &next : intervals) {
        if (merged.empty() || next.begin > merged.back().end)
            merged.push_back(next);
        else
            merged.back().end = std::max(merged.back().end, next.end);
    }
    return merged;
}

qint64 lengthOf(const std::vector<Interval> &merged) {
    qint64 seconds = 0;
    for (const Interval &interval : merged)
        seconds += wholeSeconds(interval);
    return seconds;
}

// The pieces of the merged `work` intervals that no merged `presence` interval covers. Both
// lists are sorted and disjoint, so one pass over each suffices.
qint64 lengthOutside(const std::vector<Interval> &work, const std::vector<Interval> &presence) {
    qint64 seconds = 0;
    std::size_t first = 0;
    for (const Interval &interval : work) {
        // Work is sorted, so a presence interval that ends at or before this begin cannot cover
        // later work either. `first` therefore only moves forward.
        while (first < presence.size() && presence[first].end <= interval.begin)
            ++first;
        qint64 from = interval.begin;
        // Adds each uncovered gap before an overlapping presence interval and moves `from` past
        // its end. Work 8:00–12:00 with presence 9:00–10:00 and 11:00–13:00 adds 8:00–9:00 and
        // 10:00–11:00, two hours in all.
        for (std::size_t i = first; i < presence.size() && presence[i].begin < interval.end; ++i) {
            if (presence[i].begin > from)
                seconds += wholeSeconds({from, presence[i].begin});
            from = std::max(from, presence[i].end);
        }
        if (interval.end > from)
            seconds += wholeSeconds({from, interval.end});
    }
    return seconds;
}

} // namespace

ReportDetailInfo ReportDetailInfo::of(const ReportPersonsDetailList &list) {
    return of(list, Clock::now());
}

ReportDetailInfo ReportDetailInfo::of(const ReportPersonsDetailList &list, const QDateTime &now) {
    IntervalReader read(now);
    std::vector<Interval> presence;
    std::vector<Interval> work;
    std::vector<Interval> travel;
    work.reserve(std::size_t(list.details.size()));
    for (const ReportPersonDetail &entry : list.details) {
        if (entry.staffId != list.userId || !isTimed(entry))
            continue;
        // Attendance counts even when the server marked it deleted; job time does not.
        if (!entry.isPresence && entry.cacheIsDeleted)
            continue;
        const std::optional<Interval> interval = read.intervalOf(entry);
        if (!interval)
            continue;
        if (entry.isPresence) {
            presence.push_back(*interval);
            continue;
        }
        work.push_back(*interval);
        // Commute is also job time, so a travel interval counts in workSeconds and again in
        // travelSeconds.
        if (isTravel(entry))
            travel.push_back(*interval);
    }
    const std::vector<Interval> mergedWork = unionOf(std::move(work));
    const std::vector<Interval> mergedPresence = unionOf(std::move(presence));
    ReportDetailInfo info;
    info.workSeconds = lengthOf(mergedWork);
    info.presenceSeconds = lengthOf(mergedPresence);
    info.travelSeconds = lengthOf(unionOf(std::move(travel)));
    info.workOutsidePresenceSeconds = lengthOutside(mergedWork, mergedPresence);
    return info;
}

double ReportDetailInfo::workOutsidePresenceHours() const {
    // For example, 5400 s gives 1.5, and 100 s gives 0.0278, which rounds to 0.03.
    return std::round(double(workOutsidePresenceSeconds) / 3600 * 100) / 100;
}

QString ReportDetailInfo::makeTimeString(qint64 seconds) {
    // Rounds to whole minutes first: 5430 s is 90.5 minutes, which rounds to 91 and gives "01:31".
    const qint64 minutes = qint64(std::round(double(seconds) / 60));
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
