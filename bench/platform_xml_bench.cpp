// Reading a large response the way the record readers do: parse the text, then every field of
// every record through the reading helpers. The plain pugixml read (first text child only,
// converted to QString) is the baseline the helpers are compared with.

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_reader.h"

#include "support/figures.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// Built once: the record is appended until the text reaches 20 * 1024 * 1024 UTF-16 code units, so
// it ends at or just above that length, before the closing tags.
const QString &largeResponse() {
    static const QString text = [] {
        QString record = QStringLiteral(
            "<activity><guid>0f8fad5b-d9cb-469f-a165-70867728950e</guid><subject>Kundenbesuch "
            "Müller</subject>"
            "<description><![CDATA[<p>Besprechung der Wartung, Angebot folgt.</p>]]></description>"
            "<date>2024-03-07T09:30:00</date><duration> 90 </duration><done>true</done>"
            "<amount>1234,50</amount><contactguid>7c9e6679-7425-40de-944b-e07fc1f90ae7</contactguid>"
            "<type>3</type><owner>Schmidt, Anna</owner><private>0</private><note>Rückruf erbeten</note>"
            "</activity>");
        QString text = QStringLiteral("<response><response_code>200</response_code><data><activitylist>");
        while (text.size() < 20 * 1024 * 1024)
            text += record;
        text += QStringLiteral("</activitylist></data></response>");
        return text;
    }();
    return text;
}

// The fields of one record, filled by either reader below so that both do the same work.
struct Activity {
    QString guid, subject, description, date, contactGuid, owner, note;
    int duration = 0, type = 0;
    bool done = false, isPrivate = false;
    double amount = 0;
};

// Reads each field through the reading helpers, by child name.
Activity readWithHelpers(const pugi::xml_node &node) {
    Activity a;
    a.guid = childText(node, "guid");
    a.subject = childText(node, "subject");
    a.description = childText(node, "description");
    a.date = childText(node, "date");
    a.duration = childInt(node, "duration");
    a.done = childFlag(node, "done");
    a.amount = childDecimal(node, "amount");
    a.contactGuid = childText(node, "contactguid");
    a.type = childInt(node, "type");
    a.owner = childText(node, "owner");
    a.isPrivate = childFlag(node, "private");
    a.note = childText(node, "note");
    return a;
}

// Takes each child's first text as UTF-8 and converts by hand. " 90 " gives 90, and "1234,50"
// becomes "1234.50", so 1234.5. done holds only for "true" in any case, and private only for "1".
Activity readPlain(const pugi::xml_node &node) {
    const auto text = [&](const char *name) { return QString::fromUtf8(node.child_value(name)); };
    Activity a;
    a.guid = text("guid");
    a.subject = text("subject");
    a.description = text("description");
    a.date = text("date");
    a.duration = text("duration").trimmed().toInt();
    a.done = text("done").trimmed().toLower() == QStringLiteral("true");
    a.amount = text("amount").trimmed().replace(u',', u'.').toDouble();
    a.contactGuid = text("contactguid");
    a.type = text("type").trimmed().toInt();
    a.owner = text("owner");
    a.isPrivate = text("private").trimmed() == QStringLiteral("1");
    a.note = text("note");
    return a;
}

// Counts UTF-8 bytes, which exceed the QChar count because the record has non-ASCII letters. It is
// called after the loop, so the conversion is not timed.
void setBytes(benchmark::State &state) {
    state.SetBytesProcessed(state.iterations() * largeResponse().toUtf8().size());
}

void BM_ParseXmlText(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parseXml(largeResponse()));
    setBytes(state);
}
// MinTime(2) repeats for at least 2 seconds and adds /min_time:2.000 to the run name the figures
// look up.
BENCHMARK(BM_ParseXmlText)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ParseXmlBytes(benchmark::State &state) {
    // Converted once outside the loop, so only parsing is timed here.
    const QByteArray bytes = largeResponse().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseXml(bytes));
    setBytes(state);
}
BENCHMARK(BM_ParseXmlBytes)->Unit(benchmark::kMillisecond)->MinTime(2);

// Parses once outside the loop, so only the record reading is timed, with the reader chosen at
// compile time.
template<Activity (*read)(const pugi::xml_node &)> void readAll(benchmark::State &state) {
    const auto doc = parseXml(largeResponse());
    const pugi::xml_node data = doc.child("response").child("data");
    for (auto _ : state)
        benchmark::DoNotOptimize(childList<Activity>(data, "activitylist", "activity", read));
}

void BM_ReadRecordsWithHelpers(benchmark::State &state) {
    readAll<readWithHelpers>(state);
}
BENCHMARK(BM_ReadRecordsWithHelpers)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ReadRecordsPlain(benchmark::State &state) {
    readAll<readPlain>(state);
}
BENCHMARK(BM_ReadRecordsPlain)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BRANTEL_FIGURE("xml_parse_20mb_text", "ms",
               [](const bench::Results &r) { return r.milliseconds("BM_ParseXmlText/min_time:2.000"); });
BRANTEL_FIGURE("xml_parse_throughput", "MB/s", [](const bench::Results &r) {
    return r.counter("BM_ParseXmlText/min_time:2.000", "bytes_per_second") / 1e6;
});
// Above 1 means parsing from the QString costs more than parsing from bytes. A non-positive
// baseline reports 0 instead of dividing.
BRANTEL_FIGURE("xml_parse_text_vs_bytes", "ratio", [](const bench::Results &r) {
    const double bytes = r.milliseconds("BM_ParseXmlBytes/min_time:2.000");
    return bytes > 0 ? r.milliseconds("BM_ParseXmlText/min_time:2.000") / bytes : 0.0;
});
BRANTEL_FIGURE("xml_read_records_20mb", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_ReadRecordsWithHelpers/min_time:2.000");
});
// Above 1 means the helpers cost more than the plain reading. A non-positive baseline reports 0.
BRANTEL_FIGURE("xml_read_helpers_vs_plain_pugixml", "ratio", [](const bench::Results &r) {
    const double plain = r.milliseconds("BM_ReadRecordsPlain/min_time:2.000");
    return plain > 0 ? r.milliseconds("BM_ReadRecordsWithHelpers/min_time:2.000") / plain : 0.0;
});
