/*
 * Checks the shell's section table and its lookups. appSections gives the sections in a fixed
 * order, sectionAt finds one by path or gives null, navLabel turns a key into text in the active
 * language, and sectionVisible decides from an optional user and an optional right. The label
 * tests switch the process-wide ActiveLanguage and set it back to German at the end, so tests that
 * run after them start in the language they expect.
 */
#include "features/shell/app_section.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

TEST(AppSectionTest, SectionsAreListedInTheirOrderWithTheirPaths) {
    QStringList paths;
    for (const AppSection &section : appSections())
        paths << section.path;
    // The paths are compared as a whole list, so a changed order fails just as a changed path
    // does.
    EXPECT_EQ(paths, (QStringList{"/business", "/zeiterfassung", "/vertrieb", "/service"}));
    ASSERT_NE(sectionAt(QStringLiteral("/vertrieb")), nullptr);
    EXPECT_EQ(sectionAt(QStringLiteral("/vertrieb"))->key, QStringLiteral("sales_nav"));
    // /settings is not a section path, so the lookup gives null rather than some default section.
    EXPECT_EQ(sectionAt(QStringLiteral("/settings")), nullptr);
}

TEST(AppSectionTest, EveryKeyHasALabelInBothLanguages) {
    for (const char *language : {"de", "en"}) {
        ActiveLanguage::instance().set(QString::fromLatin1(language));
        // Home, dashboard and calendar have labels but are not in the section table, so they are
        // added by hand.
        QStringList keys{QString::fromLatin1(homeKey), QStringLiteral("dashboard"), QStringLiteral("calendar")};
        for (const AppSection &section : appSections()) {
            keys << section.key;
            for (const AppTab &tab : section.tabs)
                keys << tab.key;
        }
        // navLabel gives an unknown key back unchanged, so a label equal to its key means that
        // language has no entry for it.
        for (const QString &key : keys)
            EXPECT_NE(navLabel(key), key) << language << " " << key.toStdString();
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST(AppSectionTest, NavLabelsInTheActiveLanguageAndUnknownKeysAsThemselves) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(navLabel(QStringLiteral("sales_nav")), QStringLiteral("Vertrieb"));
    EXPECT_EQ(navLabel(QStringLiteral("business_cockpit")), QStringLiteral("Business-Cockpit"));
    EXPECT_EQ(navLabel(QStringLiteral("no_such_key")), QStringLiteral("no_such_key"));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(navLabel(QStringLiteral("sales_nav")), QStringLiteral("Sales"));
    EXPECT_EQ(navLabel(QStringLiteral("home")), QStringLiteral("Home"));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST(AppSectionTest, SectionVisibleFollowsTheMatchingRight) {
    CurrentUser none;
    CurrentUser planoTimeOnly;
    planoTimeOnly.allowPlanoTime = true;
    CurrentUser salesOnly;
    salesOnly.allowSales = true;
    CurrentUser serviceOnly;
    serviceOnly.allowService = true;

    struct Case {
        std::optional<CurrentUser> user;
        std::optional<AppRight> right;
        bool visible;
    };
    // Without a right, a section is visible to anyone, even with no user. With a right, it is
    // visible only to a user who holds that right, and not to one who holds a different one.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},       {std::nullopt, AppRight::planoTime, false},
        {none, std::nullopt, true},               {none, AppRight::sales, false},
        {planoTimeOnly, AppRight::planoTime, true}, {planoTimeOnly, AppRight::sales, false},
        {salesOnly, AppRight::sales, true},       {salesOnly, AppRight::service, false},
        {serviceOnly, AppRight::service, true},   {serviceOnly, AppRight::planoTime, false},
    };
    // The message prints the right as its enum value, or -1 for none, so a failing case can be
    // told apart from the others.
    for (const Case &c : cases)
        EXPECT_EQ(sectionVisible(c.user, c.right), c.visible)
            << "user " << (c.user ? 1 : 0) << " right " << (c.right ? int(*c.right) : -1);
}

} // namespace
