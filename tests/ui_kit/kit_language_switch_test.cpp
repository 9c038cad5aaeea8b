// Every kit widget shows the new language once the screen's retranslate function has given its
// texts again: labels, placeholders, titles, tabs, dropdown items and the grid's and lists' rows
// that were built before the switch.

#include "l10n/l10n.h"
#include "l10n/navigation_texts.h"
#include "support/run_task.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_cell.h"
#include "ui_kit/grid/app_grid_group_row.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/panels/app_search_list_panel.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"

#include "ui_kit/test_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

QString nav(const char *key) {
    // If the key is missing, this returns an empty string, and shownTexts later drops empty
    // strings.
    return navigationText(QString::fromLatin1(key)).value_or(QString());
}

// The navigation keys the page shows, each with a German label other than its English one.
const char *const switchKeys[] = {"crm_contacts", "jobs_nav",       "offers",         "notes_nav",
                                  "documents",    "calendar",       "sales_nav",      "opportunities",
                                  "time_recording", "work_reports", "away_times_nav", "settings",
                                  "home",         "working_time",   "whats_new_nav"};

// A screen's page holding one of each kind of kit widget, its texts given by its retranslate
// function and by the row sources, which look them up whenever a row is filled.
struct LanguagePage {
    // The grid's column labels start empty; the retranslate function below fills them.
    LanguagePage() : window(1000, 800) {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        titleBar = new AppTitleBar;
        layout->addWidget(titleBar);

        grid = new AppDataGrid({{QString(), 1, 120}, {QString(), 2}, {QString(), 2}});
        grid->setRows(
            40,
            [](int row) -> AppGridRow::Cells {
                // The texts are looked up through nav() whenever a row is filled, not stored, so
                // rows refilled after the switch read the new language.
                return {{QString::number(row)}, {nav("work_reports"), nav("away_times_nav")}, {nav("offers")}};
            },
            [](int row) -> std::optional<QString> {
                // Of the 40 rows, indexes 0, 8, 16, 24 and 32 are headings.
                if (row % 8 != 0)
                    return std::nullopt;
                return nav("time_recording");
            });
        tabs = new AppTabbedListPanel;
        tabs->addTab(grid);
        tabs->addTab(new QLabel);

        list = new LazyListView;
        list->setItems(100, [](int index, QWidget *reuse) -> QWidget * {
            // A passed-in AppListRow is reused and refilled; otherwise a new one is built. Either
            // way, its content is set again from nav().
            auto *row = qobject_cast<AppListRow *>(reuse);
            if (!row)
                row = new AppListRow;
            row->setContent({{}, {}, nav("home"), {nav("working_time")}, QString::number(index)});
            return row;
        });
        search = new AppSearchRow;
        panel = new AppSearchListPanel(search, list, QStringLiteral("-"));

        auto *lists = new QHBoxLayout;
        lists->addWidget(tabs, 1);
        lists->addWidget(panel, 1);
        layout->addLayout(lists, 1);

        dropdown = new AppDropdown;
        // The value is set before any choices exist. After the switch, the test checks that it is
        // still 1 and that its text follows item 1.
        dropdown->setValue(QVariant(1));
        field = new AppFormTextField;
        card = new CockpitListCard(QString(), QString());
        auto *fields = new QHBoxLayout;
        fields->addWidget(dropdown);
        fields->addWidget(field);
        fields->addWidget(card);
        layout->addLayout(fields);

        // The test expects these texts to be present after the first settle and given again after
        // each language switch.
        retranslateWith(&window, [this] {
            titleBar->setTitle(nav("crm_contacts"));
            panel->setTitle(nav("jobs_nav"));
            search->setHint(nav("offers"));
            tabs->setTabText(0, nav("notes_nav"));
            tabs->setTabText(1, nav("documents"));
            grid->setLabels({nav("calendar"), nav("sales_nav"), nav("opportunities")});
            dropdown->setLabel(nav("settings"));
            dropdown->setChoices(QList<int>{0, 1, 2}, [](int item) {
                // Item 2 maps to "dashboard", which is not in switchKeys; its English text is
                // still checked after the switch.
                return nav(item == 0 ? "home" : item == 1 ? "calendar" : "dashboard");
            });
            field->setDecoration(appFieldDecoration(nav("working_time")));
            card->setCardTitle(nav("whats_new_nav"));
        });
        settle();
    }

    TestWindow window;
    AppTitleBar *titleBar;
    AppDataGrid *grid;
    AppTabbedListPanel *tabs;
    LazyListView *list;
    AppSearchRow *search;
    AppSearchListPanel *panel;
    AppDropdown *dropdown;
    AppFormTextField *field;
    CockpitListCard *card;
};

// Every text the shown widgets under `root` show or name themselves with.
QStringList shownTexts(const QWidget &root) {
    QStringList texts;
    // findChildren searches recursively, and only widgets visible relative to root count. A dialog
    // parented to the window is therefore included, while a hidden header or tab page is not.
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        texts.append(widget->accessibleName());
        // ElidedLabel is tested before QLabel so that it contributes its full text rather than
        // text().
        if (const auto *elided = qobject_cast<const ElidedLabel *>(widget))
            texts.append(elided->fullText());
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts += {edit->text(), edit->placeholderText()};
        if (const auto *field = qobject_cast<const AppFormTextField *>(widget))
            texts.append(field->decoration().label);
        if (const auto *dropdown = qobject_cast<const AppDropdown *>(widget)) {
            texts += {dropdown->label(), dropdown->currentText()};
            for (int i = 0; i < dropdown->count(); ++i)
                texts.append(dropdown->itemText(i));
        }
        if (const auto *bar = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts += {bar->tabText(i), bar->accessibleTabName(i)};
        }
        if (const auto *header = qobject_cast<const AppGridHeader *>(widget)) {
            for (const AppGridColumn &column : header->columns())
                texts.append(column.label);
        }
        if (const auto *cell = qobject_cast<const AppGridCell *>(widget))
            texts += QStringList{cell->shownTitle()} + cell->shownSubtitleLines(1000);
        if (const auto *heading = qobject_cast<const AppGridGroupRow *>(widget))
            texts.append(heading->label());
        if (const auto *row = qobject_cast<const AppListRow *>(widget))
            texts += QStringList{row->content().title} + row->content().subtitleLines;
    }
    // Empty entries are dropped, so unnamed widgets and missing keys add nothing.
    texts.removeAll(QString());
    return texts;
}

bool mentions(const QStringList &texts, const QString &word) {
    // This is a substring match, so a word still counts when it sits inside a longer text.
    return std::any_of(texts.begin(), texts.end(), [&](const QString &text) { return text.contains(word); });
}

TEST(KitLanguageSwitchTest, EveryWidgetShowsTheNewLanguageAfterTheSwitch) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    LanguagePage page;
    // Rows built, scrolled away and back: the lists hold widgets filled in German in view and aside.
    page.list->verticalScrollBar()->setValue(page.list->verticalScrollBar()->maximum());
    page.grid->view()->verticalScrollBar()->setValue(page.grid->view()->verticalScrollBar()->maximum());
    settle();
    page.list->verticalScrollBar()->setValue(0);
    page.grid->view()->verticalScrollBar()->setValue(0);
    settle();
    // The dialog stays open during the switch so its texts are checked too. The returned task is
    // kept until the end, where it is run to completion.
    auto discard = AppDialog::confirmDiscard(&page.window);
    settle();

    QStringList german;
    for (const char *key : switchKeys)
        german.append(nav(key));
    german += {QStringLiteral("Suchen"), QStringLiteral("Suche leeren"), QStringLiteral("Ja"),
               QStringLiteral("Nein"), QStringLiteral("Möchten Sie die Bearbeitung wirklich abbrechen?")};
    // First it proves that every German word is really shown, so the absence check after the
    // switch is meaningful.
    const QStringList before = shownTexts(page.window);
    for (const QString &word : german)
        ASSERT_TRUE(mentions(before, word)) << "the German page shows " << word.toStdString();

    ActiveLanguage::instance().set(QStringLiteral("en"));
    settle();
    const QStringList after = shownTexts(page.window);
    for (const QString &word : german)
        EXPECT_FALSE(mentions(after, word)) << "still shows " << word.toStdString();
    // QStringList::contains matches whole entries, so these English texts must appear exactly.
    for (const char *english :
         {"CRM Contacts", "Jobs", "Offers", "Notes", "Documents", "Calendar", "Sales", "Opportunities",
          "Time Recording", "Work Reports", "Absences", "Settings", "Home", "Working time", "What's New (0)",
          "Dashboard", "Search", "Clear search", "Yes", "No", "Do you really want to cancel the Processing?"})
        EXPECT_TRUE(after.contains(QString::fromUtf8(english))) << "does not show " << english;
    // The dropdown's items were given again and its choice stayed.
    EXPECT_EQ(page.dropdown->currentText(), QStringLiteral("Calendar"));
    EXPECT_EQ(page.dropdown->value(), QVariant(1));

    // Escape goes to the focused widget to close the open dialog, and the task is then run to its
    // end. German is restored last because the other tests assert German texts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    testing_support::runTask(std::move(discard));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
