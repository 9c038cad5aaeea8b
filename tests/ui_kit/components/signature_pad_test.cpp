/*
 * Drives a signature pad with mouse, pen and touch input, and reads back the strokes kept by its
 * controller. A fixture puts a pad in a test window. For the pen, it sends both the tablet event
 * and the mouse event Qt derives from it, to prove each point is recorded once. The strokes live
 * in the controller rather than the pad: the controller keeps them when its pad is hidden, deleted
 * or rebuilt, and it renders them to PNG bytes through whichever pad is currently bound to it.
 */
#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_pad.h"

#include "support/run_task.h"
#include "ui_kit/test_window.h"

#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace ui_kit_testing;
using testing_support::runTask;

namespace {

using Stroke = SignatureController::Stroke;

// Lays the pad out above a stretch in a 400×300 window, so the pad gets the full width and its own
// height rather than the whole window.
struct PadFixture {
    PadFixture() : window(400, 300) {
        auto *layout = new QVBoxLayout(&window);
        pad = new SignaturePad(&controller);
        layout->addWidget(pad);
        layout->addStretch(1);
        settle();
    }

    // Pressure is 0.5 while a button is held and 0 otherwise, so a hovering pen reads as pressure
    // 0. Move events carry no button of their own, only the held ones.
    void sendTablet(QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        const QPointF global = pad->mapToGlobal(position);
        QTabletEvent tablet(type, stylus.get(), position, global, buttons ? 0.5 : 0.0, 0, 0, 0, 0, 0, Qt::NoModifier,
                            type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, buttons);
        QApplication::sendEvent(pad, &tablet);
    }

    // The mouse event Qt would make from a pen event nobody accepted: it names the pen.
    void sendMouseFromPen(QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        QMouseEvent mouse(type, position, pad->mapToGlobal(position),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier,
                          stylus.get());
        QApplication::sendEvent(pad, &mouse);
    }

    // Sends the pen event and then the derived mouse event of the matching kind, the same pair the
    // pad would see from a real stylus.
    void pen(QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        sendTablet(type, position, buttons);
        const QEvent::Type mouse = type == QEvent::TabletPress     ? QEvent::MouseButtonPress
                                   : type == QEvent::TabletRelease ? QEvent::MouseButtonRelease
                                                                   : QEvent::MouseMove;
        sendMouseFromPen(mouse, position, buttons);
    }

    TestWindow window;
    SignatureController controller;
    SignaturePad *pad = nullptr;
    // The stylus belongs to the fixture, so every event that names it must be sent while the
    // fixture is alive.
    std::unique_ptr<QPointingDevice> stylus = std::make_unique<QPointingDevice>(
        QStringLiteral("test stylus"), 4711, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
};

// Creates one touch device on first use and hands the same device to every touch event in this
// file, so repeated calls never register a second screen.
QPointingDevice *signatureTestTouchScreen() {
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Each call that adds or clears points emits changed once: three additions give 3, and the clear
// brings it to 4.
TEST(SignatureControllerTest, StrokesGrowPointByPointAndOnlyClearEmptiesThem) {
    SignatureController controller;
    QSignalSpy changed(&controller, &SignatureController::changed);
    EXPECT_TRUE(controller.isEmpty());

    // With no stroke open, appendPoint starts one, so (1, 2) becomes a stroke of its own.
    controller.appendPoint(QPointF(1, 2));
    controller.startStroke(QPointF(3, 4));
    controller.appendPoint(QPointF(5, 6));
    EXPECT_EQ(controller.strokes(), (QList<Stroke>{{QPointF(1, 2)}, {QPointF(3, 4), QPointF(5, 6)}}));
    EXPECT_FALSE(controller.isEmpty());
    EXPECT_EQ(changed.count(), 3);

    controller.clear();
    EXPECT_TRUE(controller.isEmpty());
    EXPECT_EQ(changed.count(), 4);
}

TEST(SignaturePadTest, MousePenAndFingerEachDrawOneStrokeWithEveryPoint) {
    {
        PadFixture mouse;
        QTest::mousePress(mouse.pad, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseMove(mouse.pad, QPoint(30, 40));
        // Held outside the pad: kept, the painting clips it.
        QTest::mouseMove(mouse.pad, QPoint(30, 200));
        QTest::mouseRelease(mouse.pad, Qt::LeftButton, {}, QPoint(30, 200));
        EXPECT_EQ(mouse.controller.strokes(), (QList<Stroke>{{QPointF(10, 20), QPointF(30, 40), QPointF(30, 200)}}));
    }
    {
        PadFixture pen;
        // Quarter-pixel positions show that tablet input keeps fractional coordinates that mouse
        // input would round away.
        pen.pen(QEvent::TabletPress, QPointF(10.25, 20.5), Qt::LeftButton);
        pen.pen(QEvent::TabletMove, QPointF(10.5, 20.75), Qt::LeftButton);
        pen.pen(QEvent::TabletMove, QPointF(11.75, 21), Qt::LeftButton);
        pen.pen(QEvent::TabletRelease, QPointF(11.75, 21), Qt::NoButton);
        EXPECT_EQ(pen.controller.strokes(),
                  (QList<Stroke>{{QPointF(10.25, 20.5), QPointF(10.5, 20.75), QPointF(11.75, 21)}}))
            << "sub-pixel positions, and nothing twice from the mouse events made of the pen";
    }
    {
        PadFixture finger;
        QTest::touchEvent(&finger.window, signatureTestTouchScreen()).press(0, QPoint(10, 20), finger.pad);
        QTest::touchEvent(&finger.window, signatureTestTouchScreen()).move(0, QPoint(30, 40), finger.pad);
        QTest::touchEvent(&finger.window, signatureTestTouchScreen()).release(0, QPoint(30, 40), finger.pad);
        settle();
        // Only one stroke may result from the touch sequence, even though Qt may also turn touches
        // into mouse events.
        ASSERT_EQ(finger.controller.strokes().size(), 1) << "nothing twice from the mouse events made of the touch";
        EXPECT_EQ(finger.controller.strokes().first().first(), QPointF(10, 20));
        EXPECT_EQ(finger.controller.strokes().first().last(), QPointF(30, 40));
    }
}

// A hovering pen, the right button and a buttonless mouse move must add no stroke. The pad also
// suppresses its context menu and shows a cross cursor.
TEST(SignaturePadTest, InputThatIsNoDrawingLeavesThePadAlone) {
    PadFixture pad;
    // The pen hovering above the surface.
    pad.sendTablet(QEvent::TabletMove, QPointF(20, 20), Qt::NoButton);
    pad.sendTablet(QEvent::TabletMove, QPointF(40, 20), Qt::NoButton);
    // The right button, and a mouse moving without a button.
    QTest::mousePress(pad.pad, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseMove(pad.pad, QPoint(60, 60));
    QTest::mouseRelease(pad.pad, Qt::RightButton, {}, QPoint(60, 60));
    EXPECT_TRUE(pad.controller.strokes().isEmpty());
    EXPECT_EQ(pad.pad->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(pad.pad->cursor().shape(), Qt::CrossCursor);
}

// A click with no movement still leaves a one-point stroke, and that stroke alone makes the pad
// non-empty.
TEST(SignaturePadTest, ATapIsADotAndOnlyTheFirstFingerOrThePenDraws) {
    PadFixture tap;
    QTest::mouseClick(tap.pad, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(tap.controller.strokes(), (QList<Stroke>{{QPointF(50, 50)}}));
    EXPECT_FALSE(tap.controller.isEmpty());

    PadFixture twoFingers;
    // The second finger presses while the first is held. Only the first finger's points are kept,
    // so the stroke ends at (20, 20).
    QTest::touchEvent(&twoFingers.window, signatureTestTouchScreen()).press(0, QPoint(10, 10), twoFingers.pad);
    QTest::touchEvent(&twoFingers.window, signatureTestTouchScreen())
        .stationary(0)
        .press(1, QPoint(100, 100), twoFingers.pad);
    QTest::touchEvent(&twoFingers.window, signatureTestTouchScreen())
        .move(0, QPoint(20, 20), twoFingers.pad)
        .move(1, QPoint(120, 120), twoFingers.pad);
    QTest::touchEvent(&twoFingers.window, signatureTestTouchScreen())
        .release(0, QPoint(20, 20), twoFingers.pad)
        .release(1, QPoint(120, 120), twoFingers.pad);
    settle();
    EXPECT_EQ(twoFingers.controller.strokes(), (QList<Stroke>{{QPointF(10, 10), QPointF(20, 20)}}));

    PadFixture palm;
    // A touch that lands during a pen stroke is treated as a resting palm and ignored, so the
    // pen's two points make up the whole stroke.
    palm.pen(QEvent::TabletPress, QPointF(10, 10), Qt::LeftButton);
    QTest::touchEvent(&palm.window, signatureTestTouchScreen()).press(0, QPoint(150, 100), palm.pad);
    QTest::touchEvent(&palm.window, signatureTestTouchScreen()).move(0, QPoint(160, 110), palm.pad);
    palm.pen(QEvent::TabletMove, QPointF(30, 30), Qt::LeftButton);
    QTest::touchEvent(&palm.window, signatureTestTouchScreen()).release(0, QPoint(160, 110), palm.pad);
    palm.pen(QEvent::TabletRelease, QPointF(30, 30), Qt::NoButton);
    settle();
    EXPECT_EQ(palm.controller.strokes(), (QList<Stroke>{{QPointF(10, 10), QPointF(30, 30)}}));
}

QRgb signaturePixel(const QImage &image, int x, int y) {
    return image.pixel(x, y);
}

// The pad is 160 high, so the image is 2 × width by 320. Pad points scale by 2: the line at y 80
// lands on image row 160, and being 5 wide it covers row 158 but not 156. The dot drawn at (50,
// 40) lands on (100, 80).
TEST(SignaturePadTest, TheImageIsTwiceThePadWithRoundedTransparentCornersBorderAndInk) {
    struct Case {
        int padWidth;
    };
    for (const Case &c : {Case{120}, Case{333}, Case{1000}}) {
        SCOPED_TRACE(c.padWidth);
        PadFixture fixture;
        fixture.pad->setFixedWidth(c.padWidth);
        settle();
        // A run under QT_SCALE_FACTOR (see tests/CMakeLists.txt) draws the pad at that scale.
        ASSERT_DOUBLE_EQ(fixture.pad->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        fixture.controller.startStroke(QPointF(20, 80));
        fixture.controller.appendPoint(QPointF(80, 80));
        // A stroke with only its start point is the tap's dot.
        fixture.controller.startStroke(QPointF(50, 40));

        const std::optional<QByteArray> png = runTask(fixture.controller.toPngBytes());
        ASSERT_TRUE(png.has_value());
        const QImage image = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(2 * c.padWidth, 320));
        EXPECT_EQ(qAlpha(signaturePixel(image, 0, 0)), 0) << "outside the rounded corner";
        EXPECT_EQ(qAlpha(signaturePixel(image, image.width() - 1, image.height() - 1)), 0);
        EXPECT_EQ(signaturePixel(image, image.width() - 10, 300), qRgb(255, 255, 255)) << "white inside";
        EXPECT_EQ(signaturePixel(image, image.width() / 2, 0), qRgb(0xCC, 0xCC, 0xCC)) << "the border, 2 wide";
        EXPECT_EQ(signaturePixel(image, image.width() / 2, 1), qRgb(0xCC, 0xCC, 0xCC));
        EXPECT_EQ(signaturePixel(image, image.width() / 2, 2), qRgb(255, 255, 255));
        EXPECT_EQ(signaturePixel(image, 100, 160), qRgb(0x1A, 0x23, 0x7E)) << "the line, 5 wide";
        EXPECT_EQ(signaturePixel(image, 100, 158), qRgb(0x1A, 0x23, 0x7E));
        EXPECT_EQ(signaturePixel(image, 100, 156), qRgb(255, 255, 255));
        EXPECT_EQ(signaturePixel(image, 100, 80), qRgb(0x1A, 0x23, 0x7E)) << "the tap's dot";
    }
}

// Rendering twice gives identical bytes. Hiding the pad leaves the result unchanged, and so does
// replacing the pad with a new one of the same size.
TEST(SignaturePadTest, CaptureNeverLosesOrChangesTheSignature) {
    PadFixture fixture;
    fixture.controller.startStroke(QPointF(10, 10));
    fixture.controller.appendPoint(QPointF(90, 60));
    const QList<Stroke> drawn = fixture.controller.strokes();

    const std::optional<QByteArray> first = runTask(fixture.controller.toPngBytes());
    const std::optional<QByteArray> second = runTask(fixture.controller.toPngBytes());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, second) << "the same bytes for the same strokes";

    fixture.pad->hide();
    EXPECT_EQ(runTask(fixture.controller.toPngBytes()), first) << "a hidden pad still gives its signature";

    // Rebuilt, as for another window width: the new pad shows and captures the same strokes.
    const int width = fixture.pad->width();
    // Deleting the pad unbinds it from the controller: capture then yields nullopt while the
    // strokes stay in the controller.
    delete fixture.pad;
    EXPECT_EQ(runTask(fixture.controller.toPngBytes()), std::nullopt) << "no pad bound";
    // Constructing a pad with the controller binds it, as controller.pad() confirms below.
    auto *rebuilt = new SignaturePad(&fixture.controller, &fixture.window);
    rebuilt->setGeometry(0, 0, width, 160);
    EXPECT_EQ(fixture.controller.pad(), rebuilt);
    EXPECT_EQ(runTask(fixture.controller.toPngBytes()), first);
    EXPECT_EQ(fixture.controller.strokes(), drawn);
}

} // namespace
