/*
 * Checks AppSnackbar's fixed durations and its queue. Each show call puts a message in a
 * SnackbarView child of the given window. Messages appear one at a time, stretched across the
 * window's bottom edge, and each goes away when its duration runs out.
 */
#include "ui_kit/components/app_snackbar.h"

#include "ui_kit/test_window.h"

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

// Returns the first visible SnackbarView, or null if none is showing, so views that have finished
// and are hidden do not count.
SnackbarView *shownSnackbar(const QWidget &window) {
    for (SnackbarView *view : window.findChildren<SnackbarView *>()) {
        if (view->isVisible())
            return view;
    }
    return nullptr;
}

TEST(AppSnackbarTest, DurationsAreFourAndTenSeconds) {
    EXPECT_EQ(AppSnackbar::defaultDuration, std::chrono::seconds(4));
    EXPECT_EQ(AppSnackbar::longDuration, std::chrono::seconds(10));
}

TEST(AppSnackbarTest, ShowsMessagesOneAfterTheOtherAtTheBottom) {
    TestWindow window(400, 300);
    AppSnackbar::show(&window, QStringLiteral("Gespeichert."), std::chrono::milliseconds(100));
    AppSnackbar::show(&window, QStringLiteral("Fehler."), std::chrono::milliseconds(100));
    SnackbarView *first = shownSnackbar(window);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->message(), QStringLiteral("Gespeichert."));
    EXPECT_EQ(first->geometry().bottom(), window.rect().bottom());
    EXPECT_EQ(first->width(), 400);

    // The second message shows only after the first one's 100 milliseconds run out, and after its
    // own 100 milliseconds no snackbar is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const SnackbarView *shown = shownSnackbar(window);
        return shown && shown->message() == QStringLiteral("Fehler.");
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownSnackbar(window) == nullptr; }));
}

} // namespace
