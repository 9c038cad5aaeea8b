// The entry editor over an answer of 2,000 jobs, each with three activities of four employees:
// from opening the page to the form shown, with the server's answers arriving at once (wall
// time: the answer is parsed off the UI thread). The window is offscreen, painted with the app's
// theme.

#include "support/figures.h"

#include "data/plano_time_providers.h"
#include "data/storage_providers.h"
#include "features/planotime/plano_time_edit_page.h"
#include "infrastructure/network/api_client.h"
#include "navigation/navigator.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

// 2,000 jobs times 3 activities times 4 employees gives 6,000 person groups and 24,000 persons in
// the answer.
constexpr int planoEditorBenchJobs = 2000;

// Wraps the data in the response envelope with code 200 and an empty message.
QByteArray planoEditorBenchAnswer(const QByteArray &data) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><response><response_code>200</response_code>"
           "<response_message/><data>" +
           data + "</data></response>";
}

// Built once on the first call and kept for the process. Job ids run from 1000 to 2999, and job
// numbers and guids use the loop index n.
const QByteArray &planoEditorBenchJobList() {
    static const QByteArray answer = [] {
        QByteArray jobs = "<joblist>";
        for (int i = 0; i < planoEditorBenchJobs; ++i) {
            const QByteArray n = QByteArray::number(i);
            jobs += "<job><id>" + QByteArray::number(1000 + i) + "</id><jobnumber>A-2026-" + n +
                    "</jobnumber><jobtitle>Wartung Druckluftanlage Halle " + n +
                    "</jobtitle><objectbasetype>job</objectbasetype><clientname>Stadtwerke Rheinau GmbH</clientname>"
                    "<locationname>Kl\xC3\xA4rwerk</locationname><isinternal>0</isinternal><ispresence>0</ispresence>"
                    "<is_projectperson>1</is_projectperson><persongroups>";
            for (int g = 0; g < 3; ++g) {
                // Group guids have the form g-n-g, so they are unique across the whole list.
                jobs += "<persongroup><guid>g-" + n + "-" + QByteArray::number(g) + "</guid><name>T\xC3\xA4tigkeit " +
                        QByteArray::number(g) + "</name><ccmitemname>Instandhaltung</ccmitemname>"
                        "<showalways>0</showalways><persongrouppersons>";
                // Person guids are numbered g * 4 + p, 0 to 11, unique within a job. Ids 17 to 20
                // repeat in every group, and 17 is the current user id the ready benchmark
                // configures.
                for (int p = 0; p < 4; ++p)
                    jobs += "<persongroupperson><guid>p-" + n + "-" + QByteArray::number(g * 4 + p) + "</guid><id>" +
                            QByteArray::number(17 + p) + "</id><name>Mitarbeiter " + QByteArray::number(p) +
                            "</name><scheduled>1</scheduled></persongroupperson>";
                jobs += "</persongrouppersons></persongroup>";
            }
            jobs += "</persongroups></job>";
        }
        return planoEditorBenchAnswer(jobs + "</joblist>");
    }();
    return answer;
}

// Two service types: one with a date-time editor and one with a value and km-selector editor.
const QByteArray &planoEditorBenchTypes() {
    static const QByteArray answer = planoEditorBenchAnswer(
        "<detailtypes><detailtype><key>work_time</key><name>Arbeitszeit</name><editortype>;editdatetime;</editortype>"
        "</detailtype><detailtype><key>travel_km</key><name>Fahrtkilometer</name>"
        "<editortype>;editvalue;editkmselector;</editortype></detailtype></detailtypes>");
    return answer;
}

// Answers the job list and the service types at once.
class PlanoEditorBenchHttp final : public HttpClient {
public:
    // A post whose body names the job-list call gets the job list, and any other post gets the
    // types. Both answer at once with status 200.
    QCoro::Task<HttpResponse> post(QUrl, QByteArray body, HttpHeaders) override {
        co_return HttpResponse{200, {}, body.contains("GET_ZRWKP_JOBLIST") ? planoEditorBenchJobList()
                                                                           : planoEditorBenchTypes()};
    }
    // get always answers with a default-constructed response.
    QCoro::Task<HttpResponse> get(QUrl, HttpQuery, HttpHeaders) override { co_return HttpResponse{}; }
};

void planoEditorBenchTheme() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

void BM_PlanoTimeEditor2000JobsReady(benchmark::State &state) {
    planoEditorBenchTheme();
    // Builds the static job list before the loop so its construction is not timed.
    benchmark::DoNotOptimize(planoEditorBenchJobList().size());
    for (auto _ : state) {
        // A fresh container, session, client and service per iteration, so nothing loaded in one
        // run serves the next. The container is declared before the window, so it outlives the
        // page.
        ProviderContainer container;
        container.overrideWith(configStoreProvider,
                               ConfigStore({{QStringLiteral("login.currentuserid"), QStringLiteral("17")}}));
        container.overrideWith(planoTimeServiceProvider,
                               std::make_shared<PlanoTimeService>(std::make_shared<ApiClient>(
                                   std::make_shared<AppSession>(), std::make_shared<PlanoEditorBenchHttp>())));
        QWidget window;
        window.resize(1000, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Wall time rather than thread CPU time, because the answer is parsed on another thread
        // and that time counts toward the page being ready.
        QElapsedTimer clock;
        clock.start();
        auto *page = new PlanoTimeEditPage(container, PlanoEditMode::workInsert, QDate(2026, 3, 10), std::nullopt);
        layout->addWidget(page);
        window.show();
        // WaitForMoreEvents blocks until the next event instead of spinning. The loop ends once
        // the page reports it is no longer loading.
        while (page->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A synchronous paint, so the timed span ends with the form drawn.
        window.repaint();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(page->jobs().size());
    }
}
BENCHMARK(BM_PlanoTimeEditor2000JobsReady)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The answer alone, read by the service to the list of jobs: what the page waits for before it
// builds anything.
void BM_PlanoTimeEditor2000JobsAnswerOnly(benchmark::State &state) {
    // One service serves every iteration, and each iteration calls it afresh.
    const auto service = std::make_shared<PlanoTimeService>(
        std::make_shared<ApiClient>(std::make_shared<AppSession>(), std::make_shared<PlanoEditorBenchHttp>()));
    benchmark::DoNotOptimize(planoEditorBenchJobList().size());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        qsizetype count = 0;
        // The lambda captures nothing because a coroutine copies its parameters into its frame,
        // while captures live in the closure. The references point at locals that outlive the wait
        // loop below.
        auto run = [](std::shared_ptr<PlanoTimeService> from, bool &finished, qsizetype &jobs) -> QCoro::Task<> {
            auto reading = from->getJobsWorkAvailable(QDate(2026, 3, 10), false);
            jobs = (co_await reading).size();
            finished = true;
        };
        // The task is held until done turns true, which keeps the coroutine frame alive while the
        // answer is read.
        auto task = run(service, done, count);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PlanoTimeEditor2000JobsAnswerOnly)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("planotime_editor_2000_jobs_ready_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_PlanoTimeEditor2000JobsReady/iterations:5/manual_time");
});
BRANTEL_FIGURE("planotime_editor_2000_jobs_answer_read_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_PlanoTimeEditor2000JobsAnswerOnly/iterations:5/manual_time");
});
