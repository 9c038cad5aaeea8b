#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char **argv) {
    // Every case runs under the same conditions, whoever starts it: widget tests on the offscreen
    // platform (no display needed), dates in a zone with daylight saving, UTF-8 text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "C.UTF-8");
    tzset();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the tests left to the event loop (openers resumed after their navigator ended, deferred
    // deletions) runs before the process ends, so that the leak check sees only real leaks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
