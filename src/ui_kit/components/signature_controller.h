#pragma once

// The strokes of a signature and their image. A `SignaturePad` bound to the controller draws
// them and feeds them; the controller keeps them whatever happens to the pad (hidden, resized,
// rebuilt for another width: a new pad bound to it shows them), and only clear() removes them.
//
// Callers that send a signature (proof of activity, follow-up signing) own the controller and:
// - check isEmpty() first: an empty pad still gives a white image;
// - capture with toPngBytes() for every send attempt;
// - clear nothing when the send fails, so the user can try again with the same signature.
//
//     auto *signature = new SignatureController(this);
//     layout->addWidget(new SignaturePad(signature));
//     if (signature->isEmpty()) { ...ask for a signature...; co_return; }
//     std::optional<QByteArray> png = co_await signature->toPngBytes();

#include "ui_kit/components/signature_pad.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

class SignatureController : public QObject {
    Q_OBJECT
public:
    // Points in logical pixels from the pad's top-left corner, in drawing order.
    using Stroke = QList<QPointF>;

    explicit SignatureController(QObject *parent = nullptr);

    const QList<Stroke> &strokes() const { return m_strokes; }
    // A new stroke holding only the point.
    void startStroke(QPointF point);
    // Adds the point to the last stroke (a first stroke is created when there is none).
    void appendPoint(QPointF point);
    void clear();
    // True when no stroke holds a point.
    bool isEmpty() const;

    // The pad that draws this controller now; null when none is bound.
    SignaturePad *pad() const { return m_pad; }

    // The strokes as the pad shows them, at twice its width by twice its height, encoded as PNG
    // off the UI thread; none without a bound pad or when encoding fails. Leaves the strokes as
    // they are, and gives the same bytes for the same strokes and width.
    QCoro::Task<std::optional<QByteArray>> toPngBytes() const;

signals:
    void changed();

private:
    friend class SignaturePad;
    // The pad built last for this controller; QPointer lets go of it when it ends.
    void bind(SignaturePad *pad);

    QList<Stroke> m_strokes;
    QPointer<SignaturePad> m_pad;
};
