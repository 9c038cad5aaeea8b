// Reading a 20 MB list response the way a list service does: the response text goes through
// parseResponse (the client's parse, on the worker) and every record is read from its data
// element with the reading helpers. Beside it, in the same run, the plain pugixml baseline: parse
// the same bytes and walk every record's fields. A third benchmark sends the same response
// through ApiClient::sendAndRead and records the most CPU time the UI thread spent in one turn of
// its event loop meanwhile.

#include "infrastructure/network/api_client.h"
#include "infrastructure/network/api_response.h"
#include "infrastructure/network/requests/request_get_activity_list.h"
#include "infrastructure/network/response_parser.h"
#include "platform/xml/xml_reader.h"

#include "support/figures.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

const QByteArray &largeResponse() {
    static const QByteArray bytes = [] {
        const QByteArray record(
            "<activity><guid>0f8fad5b-d9cb-469f-a165-70867728950e</guid><subject>Kundenbesuch "
            "M\xC3\xBCller</subject>"
            "<description><![CDATA[<p>Besprechung der Wartung, Angebot folgt.</p>]]></description>"
            "<date>2024-03-07T09:30:00</date><duration> 90 </duration><done>true</done>"
            "<amount>1234,50</amount><contactguid>7c9e6679-7425-40de-944b-e07fc1f90ae7</contactguid>"
            "<type>3</type><owner>Schmidt, Anna</owner><private>0</private><note>R\xC3\xBC"
            "ckruf erbeten</note></activity>");
        QByteArray text(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><response><response_code>200</response_code>"
            "<response_message/><data><activitylist>");
        while (text.size() < 20 * 1024 * 1024)
            text += record;
        text += "</activitylist></data></response>";
        return text;
    }();
    return bytes;
}

struct Activity {
    QString guid, subject, description, date, contactGuid, owner, note;
    int duration = 0, type = 0;
    bool done = false, isPrivate = false;
    double amount = 0;

    static Activity fromXml(const pugi::xml_node &node) {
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
};

QList<Activity> readActivities(const ApiResponse &response) {
    return childList<Activity>(response.dataElement().node(), "activitylist", "activity");
}

// The plain reading: first text child only, converted to QString.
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

void setBytes(benchmark::State &state) {
    state.SetBytesProcessed(state.iterations() * largeResponse().size());
}

void BM_ResponseParseAndRead(benchmark::State &state) {
    for (auto _ : state) {
        // What the worker does with the body: decode, parse, read the records.
        const ApiResponse response(parseResponse(QString::fromUtf8(largeResponse())));
        benchmark::DoNotOptimize(readActivities(response));
    }
    setBytes(state);
}
BENCHMARK(BM_ResponseParseAndRead)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RawPugixmlParseAndWalk(benchmark::State &state) {
    const QByteArray &bytes = largeResponse();
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(bytes.constData(), std::size_t(bytes.size()));
        QList<Activity> activities;
        for (const pugi::xml_node &node :
             document.child("response").child("data").child("activitylist").children("activity"))
            activities.append(readPlain(node));
        benchmark::DoNotOptimize(activities);
    }
    setBytes(state);
}
BENCHMARK(BM_RawPugixmlParseAndWalk)->Unit(benchmark::kMillisecond)->MinTime(2);

// CPU time of the calling thread: the UI thread's own work, whatever else the machine is doing.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Answers every post with the large response at once.
class CannedHttpClient final : public HttpClient {
public:
    QCoro::Task<HttpResponse> post(QUrl, QByteArray, HttpHeaders) override {
        co_return HttpResponse{200, {}, largeResponse()};
    }
    QCoro::Task<HttpResponse> get(QUrl, HttpQuery, HttpHeaders) override { co_return HttpResponse{}; }
};

void BM_SendAndReadUiThreadStall(benchmark::State &state) {
    const ApiClient client(std::make_shared<AppSession>(), std::make_shared<CannedHttpClient>());
    benchmark::DoNotOptimize(largeResponse().size());
    double worstStallMs = 0;
    for (auto _ : state) {
        bool done = false;
        // Kept beyond the measurement, as a provider keeps a list it loaded.
        QList<Activity> received;
        auto run = [](const ApiClient &api, bool &finished, QList<Activity> &out) -> QCoro::Task<> {
            const RequestGetActivityList request(QList<int>() << 1, true);
            out = co_await api.sendAndRead(request, readActivities);
            finished = true;
        };
        const qint64 callStart = threadCpuNs();
        auto task = run(client, done, received);
        // The time until control first returns to the loop counts as a stall too.
        qint64 longest = threadCpuNs() - callStart;
        while (!done) {
            const qint64 turnStart = threadCpuNs();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            longest = std::max(longest, threadCpuNs() - turnStart);
        }
        worstStallMs = std::max(worstStallMs, double(longest) / 1e6);
        state.PauseTiming();
        benchmark::DoNotOptimize(received);
        received = {};
        state.ResumeTiming();
    }
    state.counters["worst_stall_ms"] = worstStallMs;
}
BENCHMARK(BM_SendAndReadUiThreadStall)->Unit(benchmark::kMillisecond)->Iterations(5);

const char *const parseRun = "BM_ResponseParseAndRead/min_time:2.000";
const char *const rawRun = "BM_RawPugixmlParseAndWalk/min_time:2.000";

} // namespace

BRANTEL_FIGURE("response_parse_mbps", "MB/s",
               [](const bench::Results &r) { return r.counter(parseRun, "bytes_per_second") / 1e6; });
BRANTEL_FIGURE("raw_pugixml_mbps", "MB/s",
               [](const bench::Results &r) { return r.counter(rawRun, "bytes_per_second") / 1e6; });
BRANTEL_FIGURE("response_parse_vs_raw", "ratio", [](const bench::Results &r) {
    const double raw = r.counter(rawRun, "bytes_per_second");
    return raw > 0 ? r.counter(parseRun, "bytes_per_second") / raw : 0.0;
});
BRANTEL_FIGURE("response_parse_ui_thread_longest_turn", "ms", [](const bench::Results &r) {
    return r.counter("BM_SendAndReadUiThreadStall/iterations:5", "worst_stall_ms");
});
