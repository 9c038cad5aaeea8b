/*
 * Builds the gallery's two signature scenes, a page whose signature pad already holds a drawn
 * signature, shown in a wide window and in a narrow one. signaturePage creates a controller, draws
 * strokes into it, hands it to a pad that becomes its parent, and names the pad.
 * saveGallerySignatureCapture finds the pad by that name. It runs the controller's asynchronous
 * PNG capture and pumps events until the capture ends or five seconds pass, writing
 * signature_capture.png into the given folder. Only the wide scene carries this saveBeside step.
 */
#include "gallery_signature_scene.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_pad.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// German only when the active language code is exactly "de", English for any other code; the
// language is read at each call, so scenes built after a switch follow it.
QString signaturePick(const char *german, const char *english) {
    return QString::fromUtf8(ActiveLanguage::instance().code() == QLatin1String("de") ? german : english);
}

// A made-up signature: a looping stroke, a second stroke across it, and a dot.
void drawGallerySignature(SignatureController &controller) {
    controller.startStroke(QPointF(30, 110));
    // t runs from 1/120 to 1, so x moves from about 30 to 290 plus a wobble of up to 18, and y
    // swings around 100 with an amplitude that shrinks to 0; at t = 1 the point is (290 + 18·sin
    // 18, 100).
    for (int step = 1; step <= 120; ++step) {
        const qreal t = step / 120.0;
        controller.appendPoint(QPointF(30 + 260 * t + 18 * std::sin(t * 18), 100 - 40 * std::sin(t * 9) * (1 - t)));
    }
    controller.startStroke(QPointF(60, 128));
    controller.appendPoint(QPointF(180, 122));
    controller.appendPoint(QPointF(300, 132));
    // A stroke started with no further point is what forms the dot.
    controller.startStroke(QPointF(312, 70));
}

QWidget *signaturePage() {
    auto *controller = new SignatureController;
    drawGallerySignature(*controller);
    auto *pad = new SignaturePad(controller);
    // Parenting ties the controller's lifetime to the pad, so deleting the page frees it too.
    controller->setParent(pad);
    // saveGallerySignatureCapture looks the pad up by this exact name; if the two differ, the
    // capture is skipped without a word.
    pad->setObjectName(QStringLiteral("gallerySignaturePad"));
    return new AppScaffold(signaturePick("Unterschrift", "Signature"),
                           scrollingColumn({new AppText(signaturePick("Bitte hier unterschreiben", "Please sign here"),
                                                        AppTextVariant::light),
                                            pad}));
}

// Waits for the capture as the app would await it, then writes it beside the screenshots.
void saveGallerySignatureCapture(QWidget *page, const QDir &folder) {
    auto *pad = page->findChild<SignaturePad *>(QStringLiteral("gallerySignaturePad"));
    if (!pad || !pad->controller())
        return;
    bool done = false;
    // The path is taken by value so that it outlives the suspension at co_await.
    auto capture = [](SignatureController *controller, QString path, bool &finished) -> QCoro::Task<> {
        QCoro::Task<std::optional<QByteArray>> capturing = controller->toPngBytes();
        const std::optional<QByteArray> png = co_await capturing;
        QFile file(path);
        // Without bytes or an openable file nothing is written, but finished is still set so the
        // wait below ends at once.
        if (png && file.open(QIODevice::WriteOnly))
            file.write(*png);
        finished = true;
    };
    auto running = capture(pad->controller(), folder.filePath(QStringLiteral("signature_capture.png")), done);
    // Pumps events in slices of up to 10 ms for at most 5000 ms so the coroutine can resume; the
    // function returns either way and does not report whether the file was written.
    QDeadlineTimer deadline(5000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

QList<GalleryScene> gallerySignatureScenes() {
    // No openOver, and a 1280×800 window; only this scene gets saveBeside below.
    GalleryScene wide{QStringLiteral("signature"), signaturePick("Unterschrift", "Signature"), signaturePage, {},
                      QSize(1280, 800)};
    wide.saveBeside = saveGallerySignatureCapture;
    GalleryScene narrow{QStringLiteral("signature-narrow"),
                        signaturePick("Unterschrift, schmales Fenster", "Signature, narrow window"), signaturePage, {},
                        QSize(480, 820)};
    return {wide, narrow};
}
