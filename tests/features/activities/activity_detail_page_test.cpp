/*
 * Tests the activity detail page as a whole: who may edit an activity, which categories the edit
 * view offers, and how picked values show in its fields. The fixture logs a user in and overrides
 * the category provider with a fixed list. Each test then opens a page for an appointment and
 * waits until it has loaded. Ownership here turns only on the owner's name, since every
 * appointment carries the same owner id.
 */
#include "data/activity_providers.h"
#include "features/activities/activity_detail_page.h"
#include "features/activities/activity_picker_field.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "ui_kit/components/app_form_text_field.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Builds an appointment (type key 2) starting 2024-03-05 10:00 whose owner is user 99; only the
// owner's name varies between tests.
Activity pageAppointment(const QString &ownerName) {
    Activity activity;
    activity.guid = QStringLiteral("appointment-1");
    activity.activityType.key = 2;
    activity.subject = QStringLiteral("Abnahme");
    activity.date1 = QStringLiteral("2024-03-05T10:00:00");
    activity.owner.objectType = QStringLiteral("user");
    activity.owner.objectId = 99;
    activity.owner.memberName = ownerName;
    return activity;
}

// Type key 0 together with an empty object type makes a category meant for any type and not bound
// to any object.
ActivityCategory pageCategory(qint64 id, qint64 type, const QString &objectType = {}) {
    ActivityCategory category;
    category.id = id;
    category.name = QStringLiteral("Kategorie %1").arg(id);
    category.activityType.key = type;
    category.objectType = objectType;
    return category;
}

struct ActivityPageFixture {
    explicit ActivityPageFixture(QList<ActivityCategory> categories) {
        shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, true, true));
        shell.container.overrideWith(activityCategoriesProvider, ActivityCategoryList{std::move(categories)});
    }

    // Waits until loading has finished before returning, so the test reads the fields as filled
    // from the loaded data.
    std::unique_ptr<ActivityDetailPage> open(const Activity &activity) {
        auto page = std::make_unique<ActivityDetailPage>(shell.container, activity);
        page->resize(900, 800);
        page->show();
        feature_testing::waitUntil([&] { return !page->isLoading(); });
        return page;
    }

    shell_testing::ShellContainer shell;
};

TEST(ActivityDetailPageTest, OnlyTheOwnerMayEditAndTheEditViewShowsWhatIsPicked) {
    ActivityPageFixture f({pageCategory(1, 2), pageCategory(2, 3), pageCategory(3, 0, QStringLiteral("contact")),
                           pageCategory(4, 0)});
    // "Braun, Lena" shares no name words with the logged-in Markus Keller, so the page stays
    // read-only.
    EXPECT_FALSE(f.open(pageAppointment(QStringLiteral("Braun, Lena")))->editButton()->isVisible());

    const std::unique_ptr<ActivityDetailPage> page = f.open(pageAppointment(QStringLiteral("Keller, Markus")));
    ASSERT_TRUE(page->editButton()->isVisible());
    page->startEditing();
    ASSERT_TRUE(page->isEditing());
    EXPECT_FALSE(page->editButton()->isVisible());
    QList<qint64> offered;
    for (const ActivityCategory &category : page->offeredCategories())
        offered << category.id;
    // Category 2 is for type 3 and category 3 is bound to contacts, so only 1 (appointments) and 4
    // (any type, unbound) remain, in the order given.
    EXPECT_EQ(offered, (QList<qint64>{1, 4})) << "for appointments and any type, none bound to contacts";
    EXPECT_TRUE(page->categoryField()->isVisibleTo(page.get()));
    // An em dash stands for a field with nothing picked, and clearing the start shows it as well.
    EXPECT_EQ(page->categoryField()->text(), QStringLiteral("—"));
    EXPECT_EQ(page->startDateField()->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(page->startTimeField()->text(), QStringLiteral("10:00"));
    page->setStart(std::nullopt);
    EXPECT_EQ(page->startDateField()->text(), QStringLiteral("—"));
    page->setCategory(page->offeredCategories().first());
    EXPECT_EQ(page->categoryField()->text(), QStringLiteral("Kategorie 1"));
}

// With only a type-3 category there is nothing to offer an appointment, so the field is hidden
// rather than left empty.
TEST(ActivityDetailPageTest, NoCategoryFieldWhenNoneIsOffered) {
    ActivityPageFixture f({pageCategory(2, 3)});
    const std::unique_ptr<ActivityDetailPage> page = f.open(pageAppointment(QStringLiteral("Markus Keller")));
    page->startEditing();
    EXPECT_FALSE(page->categoryField()->isVisibleTo(page.get()));
}

} // namespace
