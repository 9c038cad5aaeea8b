#include "support/figures.h"

#include "infrastructure/utils/quoted_printable.h"
#include "infrastructure/utils/rich_text_codec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// A newsletter-like message of about 1 MB: a quoted-printable plain part and a quoted-printable
// HTML part with a style sheet, tables, paragraphs, inline styles, font tags, links and references.
QString htmlEmail() {
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Monatsbericht</title>\n"
        "<style>body { font-family: 'Segoe UI', Arial; } td { padding: 4px; text-align: left; }</style>\n"
        "</head>\n<body style=\"font-family: Calibri, sans-serif; font-size: 11pt; color: #1f1f1f\">\n");
    QString plain;
    int section = 0;
    while (html.size() < 1024 * 1024) {
        ++section;
        const QString n = QString::number(section);
        html += QStringLiteral(
                    "<div style=\"margin: 0 0 8px 0\"><p style=\"text-align: justify\">Abschnitt %1: Die Wartung der "
                    "Anlage <b>K&auml;ltetechnik %1</b> wurde am <span style=\"color: rgb(192, 0, 0); font-weight: 700\">"
                    "%1.03.2024</span> abgeschlossen &ndash; Details siehe <a href=\"https://example.com/report?id=%1&amp;v=2\">"
                    "Bericht&nbsp;%1</a>.<br>\n<font face=\"Verdana, Geneva\" color=\"#336699\">Hinweis: <i>Filter "
                    "tauschen</i> &amp; <u>Dichtung pr&#252;fen</u>.</font></p>\n"
                    "<table><tr><td><span style=\"font-size: 9pt\">Position %1</span></td><td><strong>%1 Std.</strong>"
                    "</td><td><em>erledigt</em></td></tr></table>\n<p>&lt;Ende&gt; des Abschnitts %1 &mdash; "
                    "Gr&uuml;&szlig;e aus dem Service-Team, Stra&szlig;e %1, 70173 Stuttgart.</p></div>\n")
                    .arg(n);
        plain += QStringLiteral("Abschnitt %1: Die Wartung der Anlage Kältetechnik %1 wurde am %1.03.2024 "
                                "abgeschlossen – Details siehe Bericht %1.\nHinweis: Filter tauschen & Dichtung prüfen.\n\n")
                     .arg(n);
    }
    html += QStringLiteral("</body></html>\n");
    return QStringLiteral("MIME-Version: 1.0\r\nFrom: Service <service@example.com>\r\nSubject: Monatsbericht\r\n"
                          "Content-Type: multipart/alternative;\r\n\tboundary=\"----=_NextPart_000_0012\"\r\n\r\n"
                          "------=_NextPart_000_0012\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n"
                          "Content-Transfer-Encoding: quoted-printable\r\n\r\n")
        + richtext::encodeQuotedPrintable(plain).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        + QStringLiteral("\r\n------=_NextPart_000_0012\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
                         "Content-Transfer-Encoding: quoted-printable\r\n\r\n")
        + richtext::encodeQuotedPrintable(html).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        + QStringLiteral("\r\n------=_NextPart_000_0012--\r\n");
}

const QString &message() {
    static const QString email = htmlEmail();
    return email;
}

// CPU time of this thread, page faults included: on a machine shared with builds, wall time
// measures the neighbours as much as the codec.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Google Benchmark reports means; the figures are medians of the individual iterations.
template <typename Operation>
void measureMedian(benchmark::State &state, Operation operation) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        operation();
        milliseconds.push_back(threadMilliseconds() - start);
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + qsizetype(milliseconds.size() / 2), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["message_bytes"] = double(message().toUtf8().size());
}

void BM_mimeToRuns(benchmark::State &state) {
    const QString &email = message();
    measureMedian(state, [&] { benchmark::DoNotOptimize(mimeToRuns(email)); });
}
BENCHMARK(BM_mimeToRuns)->Unit(benchmark::kMillisecond);

void BM_mimeWithReplacedRuns(benchmark::State &state) {
    const QString &email = message();
    QList<FormatRun> runs = mimeToRuns(email);
    runs.first().style.bold = !runs.first().style.bold;
    measureMedian(state, [&] { benchmark::DoNotOptimize(mimeWithReplacedRuns(email, runs, RunAlign::justify)); });
}
BENCHMARK(BM_mimeWithReplacedRuns)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("codec_mime_to_runs_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_mimeToRuns", "median_ms"); });
BRANTEL_FIGURE("codec_replace_runs_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_mimeWithReplacedRuns", "median_ms"); });
