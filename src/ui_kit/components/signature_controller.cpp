#include "ui_kit/components/signature_controller.h"

#include "platform/async/future.h"
#include "ui_kit/components/signature_pad.h"
#include "ui_kit/components/signature_painting.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace {

std::optional<QByteArray> signaturePngOf(const QList<SignatureController::Stroke> &strokes, int padWidth) {
    const QImage image = SignaturePainting::render(strokes, padWidth);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "PNG");
    // Qt's PNG writer takes a quality of 80 as zlib's fastest level: about half the time of the
    // default for a signature, at a few kilobytes more.
    writer.setQuality(80);
    if (!writer.write(image) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// The strokes and the width are copies: the pad may change or go while the image is encoded.
QCoro::Task<std::optional<QByteArray>> encodeSignaturePng(QList<SignatureController::Stroke> strokes,
                                                          std::optional<int> padWidth) {
    if (!padWidth)
        co_return std::nullopt;
    const int width = *padWidth;
    auto job = [strokes = std::move(strokes), width] { return signaturePngOf(strokes, width); };
    QCoro::Task<std::optional<QByteArray>> encoding = runConcurrent(std::move(job));
    co_return co_await encoding;
}

} // namespace

SignatureController::SignatureController(QObject *parent) : QObject(parent) {
}

void SignatureController::startStroke(QPointF point) {
    m_strokes.append(Stroke{point});
    emit changed();
}

void SignatureController::appendPoint(QPointF point) {
    if (m_strokes.isEmpty())
        m_strokes.append(Stroke{});
    m_strokes.last().append(point);
    emit changed();
}

void SignatureController::clear() {
    m_strokes.clear();
    emit changed();
}

bool SignatureController::isEmpty() const {
    return std::all_of(m_strokes.cbegin(), m_strokes.cend(), [](const Stroke &stroke) { return stroke.isEmpty(); });
}

QCoro::Task<std::optional<QByteArray>> SignatureController::toPngBytes() const {
    return encodeSignaturePng(m_strokes, m_pad ? std::optional<int>(m_pad->width()) : std::nullopt);
}

void SignatureController::bind(SignaturePad *pad) {
    m_pad = pad;
}
