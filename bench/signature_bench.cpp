// The signature pad holding 5,000 points: the repaint after one more point was drawn, as while a
// person signs (the figure), and, beside it, the repaint from scratch a resize needs. And the
// capture of a 1,000-wide pad holding a signature of 600 points as PNG, from the call to the
// bytes. The repaints count the UI thread's CPU time; the capture the time the caller waits.

#include "support/figures.h"

#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_pad.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace {

constexpr int signaturePaintPoints = 5000;
constexpr int signatureCapturePoints = 600;
constexpr int signaturePadWidth = 1000;

qint64 signatureThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Strokes of 100 points each, wandering over the whole pad.
void drawSignaturePoints(SignatureController &controller, int points) {
    for (int i = 0; i < points; ++i) {
        const qreal t = i / qreal(points);
        const QPointF point(10 + (signaturePadWidth - 20) * t + 15 * std::sin(i * 0.3), 80 + 60 * std::sin(i * 0.05));
        if (i % 100 == 0)
            controller.startStroke(point);
        else
            controller.appendPoint(point);
    }
}

struct SignatureWindow {
    explicit SignatureWindow(int points) {
        static const bool themed = [] {
            BrantelTheme::build().applyTo(*qApp);
            return true;
        }();
        benchmark::DoNotOptimize(themed);
        window.resize(signaturePadWidth, 200);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        pad = new SignaturePad(&controller);
        pad->setFixedWidth(signaturePadWidth);
        layout->addWidget(pad);
        drawSignaturePoints(controller, points);
        window.show();
        QCoreApplication::processEvents();
    }

    SignatureController controller;
    QWidget window;
    SignaturePad *pad = nullptr;
};

void BM_SignaturePadPaint5000Points(benchmark::State &state) {
    SignatureWindow signature(signaturePaintPoints);
    signature.pad->repaint();
    int next = 0;
    for (auto _ : state) {
        const qint64 start = signatureThreadCpuNs();
        signature.controller.appendPoint(QPointF(500 + 100 * std::sin(next * 0.1), 80 + 40 * std::cos(next * 0.1)));
        signature.pad->repaint();
        state.SetIterationTime(double(signatureThreadCpuNs() - start) / 1e9);
        ++next;
    }
}
BENCHMARK(BM_SignaturePadPaint5000Points)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// A width that changes by a pixel each time, so that every repaint starts from nothing.
void BM_SignaturePadRepaintAll5000Points(benchmark::State &state) {
    SignatureWindow signature(signaturePaintPoints);
    int width = signaturePadWidth;
    for (auto _ : state) {
        width = width == signaturePadWidth ? signaturePadWidth - 1 : signaturePadWidth;
        signature.pad->setFixedWidth(width);
        const qint64 start = signatureThreadCpuNs();
        signature.pad->repaint();
        state.SetIterationTime(double(signatureThreadCpuNs() - start) / 1e9);
    }
}
BENCHMARK(BM_SignaturePadRepaintAll5000Points)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignaturePng(benchmark::State &state) {
    SignatureWindow signature(signatureCapturePoints);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        auto capture = [](SignatureController *controller, bool &finished) -> QCoro::Task<> {
            QCoro::Task<std::optional<QByteArray>> capturing = controller->toPngBytes();
            benchmark::DoNotOptimize(co_await capturing);
            finished = true;
        };
        auto running = capture(&signature.controller, done);
        // Sleeps until the worker's answer arrives, so that waiting takes no core from the worker.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_SignaturePng)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("signature_pad_paint_5000_points_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_SignaturePadPaint5000Points/iterations:100/manual_time");
});
BRANTEL_FIGURE("signature_pad_repaint_all_5000_points_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_SignaturePadRepaintAll5000Points/iterations:20/manual_time");
});
BRANTEL_FIGURE("signature_png_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_SignaturePng/iterations:20/manual_time");
});
