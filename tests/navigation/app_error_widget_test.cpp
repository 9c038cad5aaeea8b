/*
 * Tests that a view or page whose construction throws is replaced by AppErrorWidget and reported,
 * and that the widget's text follows the active language. RecordingReporter collects the hint of
 * each reported error. The ViewGuardTest fixture installs it before each test and removes it
 * afterwards, so the global reporter never outlives the fixture.
 */
#include "ui_kit/components/app_error_widget.h"
#include "navigation/view_guard.h"

#include "l10n/l10n.h"
#include "platform/error_reporter.h"
#include "navigation/navigator.h"
#include "navigation/page.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class RecordingReporter final : public ErrorReporter {
public:
    QStringList hints;

    // Only the hint is kept; the tests expect it to be build: followed by the view name.
    QCoro::Task<> reportError(std::exception_ptr, QString hint, QString) override {
        hints.append(hint);
        co_return;
    }
    QCoro::Task<> reportServerError(QString, QString, QString) override { co_return; }
};

class ViewGuardTest : public testing::Test {
protected:
    void SetUp() override { installErrorReporter(reporter); }
    void TearDown() override { installErrorReporter(nullptr); }

    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
};

TEST(AppErrorWidgetTest, SaysWhatHappenedInTheActiveLanguage) {
    AppErrorWidget widget;
    EXPECT_EQ(widget.text(), QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten."));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(widget.text(), QStringLiteral("An unexpected error occurred."));
    // Sets the language back so that later tests, which share the process-wide language, start in
    // German again.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST_F(ViewGuardTest, AFailedViewBecomesTheErrorWidgetAndIsReported) {
    std::unique_ptr<QWidget> view(buildViewOrError(QStringLiteral("ContactPage"), []() -> QWidget * {
        throw std::runtime_error("no contact");
    }));
    EXPECT_NE(qobject_cast<AppErrorWidget *>(view.get()), nullptr);
    EXPECT_EQ(reporter->hints, QStringList{QStringLiteral("build:ContactPage")});
}

TEST_F(ViewGuardTest, AWorkingViewIsKept) {
    auto *label = new QLabel;
    std::unique_ptr<QWidget> view(buildViewOrError(QStringLiteral("Label"), [label] { return label; }));
    EXPECT_EQ(view.get(), label);
    EXPECT_TRUE(reporter->hints.isEmpty());
}

TEST_F(ViewGuardTest, AFailedPageBecomesAnErrorPageOfTheSameName) {
    const auto create = pageOrError(QStringLiteral("SettingsScreen"), []() -> Page * { throw std::logic_error("broken"); });
    std::unique_ptr<Page> page(create());
    // The replacement page carries the requested name and holds the error widget among its
    // children.
    EXPECT_EQ(page->pageName(), QStringLiteral("SettingsScreen"));
    EXPECT_NE(page->findChild<AppErrorWidget *>(), nullptr);
    EXPECT_EQ(reporter->hints, QStringList{QStringLiteral("build:SettingsScreen")});
}

} // namespace
