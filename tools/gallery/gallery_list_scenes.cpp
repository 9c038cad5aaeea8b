/*
 * Builds the gallery scenes for list-like components: a data grid of 10,000 generated jobs, a grid
 * grouped by day, search list panels, a tabbed panel, list cards in five data states, date bars
 * and a month calendar. Every page takes its rows from jobAt, which derives each field from the
 * row index by modulo, so the same index always gives the same job and nothing is stored. Labels
 * go through pick, which chooses by the active language each time a page or scene is built.
 * addBothForms turns each page builder into a wide scene and a narrow scene.
 */
#include "gallery_list_scenes.h"

#include "l10n/l10n.h"
#include "ui_kit/calendar/brantel_calendar.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/calendar/brantel_calendar_header.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/panels/app_search_list_panel.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace {

// Window size of every narrow scene this file adds: width 420, height 760. The wide scene sets no
// size here.
const QSize narrowWindow{420, 760};

// Returns the German text only when the active language code is exactly "de", and the English text
// otherwise. Both are read as UTF-8 so umlauts survive. The choice is made at call time, so text
// built before a language switch keeps the old language.
QString pick(const char *german, const char *english) {
    return QString::fromUtf8(ActiveLanguage::instance().code() == QLatin1String("de") ? german : english);
}

// Wraps content in a new holder widget with the same margin on all four sides. Callers place the
// holder, not content, into a scaffold or layout.
QWidget *padded(QWidget *content, int margin = 16) {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
    return holder;
}

// One generated job. Every field comes from jobAt and none is kept between calls.
struct Job {
    QString number;
    QString subject;
    QString client;
    QString address;
    QDate date;
    QString time;
    bool urgent;
};

// Derives a job from its index alone. Subject and client cycle through four entries (row % 4), the
// house number runs 1–90, the last postcode digit runs 0–9, date and hour repeat every nine rows,
// and every fifth row starting at 1 is urgent. Row 1 gives A-24001, the second subject and client,
// Hafenstraße 2, postcode 20451, 13 May 2025, 08:00 and urgent.
Job jobAt(int row) {
    static const char *const subjects[][2] = {{"Wartung Kältetechnik", "Refrigeration maintenance"},
                                              {"Störung Förderband", "Conveyor belt fault"},
                                              {"Inspektion Brandschutz", "Fire protection inspection"},
                                              {"Montage Steuerung", "Control unit installation"}};
    static const char *const clients[] = {"Müller Logistik GmbH", "Weber & Söhne KG", "Stadtwerke Nordhafen",
                                          "Bäckerei Schmidt"};
    // Each subjects entry holds the German and the English text, so subject[0] and subject[1] are
    // the two languages passed to pick.
    const auto *subject = subjects[row % 4];
    // The hour is zero-padded to two digits, so row 0 gives 07:00 and row 3 gives 10:00.
    return Job{QStringLiteral("A-%1").arg(24000 + row, 5, 10, QLatin1Char('0')),
               pick(subject[0], subject[1]),
               QString::fromUtf8(clients[row % 4]),
               QStringLiteral("Hafenstraße %1\n2045%2 Hamburg").arg(row % 90 + 1).arg(row % 10),
               QDate(2025, 5, 12).addDays(row % 9),
               QStringLiteral("%1:00").arg(7 + row % 9, 2, 10, QLatin1Char('0')),
               row % 5 == 1};
}

// Five columns in the order of the cells jobCells builds: number, job, client, appointment, and an
// untitled last column for the urgent mark.
QList<AppGridColumn> jobColumns() {
    return {{pick("Nr.", "No."), 1, 80},
            {pick("Auftrag", "Job"), 3},
            {pick("Kunde", "Client"), 3},
            {pick("Termin", "Appointment"), 2},
            {QString(), 1, 28}};
}

// Builds the cells of one job row. There are always four cells, plus a custom fifth cell only for
// urgent jobs, so a non-urgent row has one cell fewer than jobColumns has columns. The technician
// line is the same fixed text on every row.
AppGridRow::Cells jobCells(int row) {
    const Job job = jobAt(row);
    AppGridRow::Cells cells{
        AppGridCell::Content(job.number).setBold(),
        {job.subject, pick("Techniker: M. Brandt", "Technician: M. Brandt")},
        {job.client, job.address},
        AppGridCell::Content(job.date.toString(QStringLiteral("dd.MM.yyyy")), job.time)
            .setLabels(pick("Datum", "Date"), pick("Uhrzeit", "Time")),
    };
    if (job.urgent) {
        // The custom cell gets a factory instead of a widget, so each call of it creates a new
        // IconLabel. The accessible name gives the icon-only mark a readable label.
        cells.append(AppGridCell::Content::custom([] {
            auto *mark = new IconLabel(MaterialIcons::priority_high, 20, BrantelColors::accent);
            mark->setAccessibleName(pick("Dringend", "Urgent"));
            return static_cast<QWidget *>(mark);
        }));
    }
    return cells;
}

// The grid gets the row count and the jobCells function, not prebuilt rows, so 10,000 cell lists
// are never assembled here.
QWidget *gridPage() {
    auto *grid = new AppDataGrid(jobColumns());
    grid->setRows(10000, jobCells);
    auto *search = new AppSearchRow(pick("Auftrag, Kunde oder Ort", "Job, client or place"));
    auto *panel = new AppSearchListPanel(search, grid, pick("Aufträge (10.000)", "Jobs (10,000)"));
    return new AppScaffold(pick("Aufträge", "Jobs"), padded(panel, 12));
}

// Shows the same contact rows as contactList(0), but the panel is built without a title, which is
// the point of this scene.
QWidget *plainPanelPage() {
    auto *list = new LazyListView;
    list->setItems(60, [](int index, QWidget *reuse) -> QWidget * {
        // reuse may hold a widget used before. qobject_cast gives null when reuse is null or is
        // not an AppListRow, and only then is a new row created. Its content is then overwritten
        // for index either way.
        auto *row = qobject_cast<AppListRow *>(reuse);
        if (!row)
            row = new AppListRow;
        const Job job = jobAt(index);
        row->setContent(
            {MaterialIcons::person, {}, job.client, {job.address.split(QLatin1Char('\n'))}, job.number});
        return row;
    });
    auto *panel = new AppSearchListPanel(new AppSearchRow(pick("Name oder Ort", "Name or place")), list);
    return new AppScaffold(pick("CRM-Kontakte", "CRM Contacts"), padded(panel, 12));
}

// Jobs in groups of five by day, each day headed by its date.
constexpr int groupedJobsPerDay = 5;

// Every sixth grid row (row % 6 == 0) is a day heading and the five rows after it are jobs. The
// heading's date is 12 May 2025 plus row / 6 days, in the active locale's long format: row 0 heads
// 12 May, row 6 heads 13 May. Other rows get no heading.
std::optional<QString> jobDayHeading(int row) {
    if (row % (groupedJobsPerDay + 1) != 0)
        return std::nullopt;
    const QDate day = QDate(2025, 5, 12).addDays(row / (groupedJobsPerDay + 1));
    return ActiveLanguage::instance().locale().toString(day, QLocale::LongFormat);
}

// Maps a job row of the grouped grid to a job index by subtracting the headings at and above it.
// Row 5 gives 5 - 0 - 1 = 4, row 7 gives 7 - 1 - 1 = 5 and row 13 gives 13 - 2 - 1 = 10, so job
// indices continue without gaps across days.
AppGridRow::Cells groupedJobCells(int row) {
    return jobCells(row - row / (groupedJobsPerDay + 1) - 1);
}

QWidget *groupedGridPage() {
    auto *grid = new AppDataGrid(jobColumns());
    // 60 days, each one heading plus five jobs, makes 360 grid rows. jobDayHeading decides which
    // rows are headings.
    grid->setRows(60 * (groupedJobsPerDay + 1), groupedJobCells, jobDayHeading);
    auto *search = new AppSearchRow(pick("Auftrag, Kunde oder Ort", "Job, client or place"));
    auto *panel = new AppSearchListPanel(search, grid, pick("Aufträge nach Tag", "Jobs by day"));
    return new AppScaffold(pick("Aufträge", "Jobs"), padded(panel, 12));
}

// offset shifts the job index, so lists with offsets 0 and 7 show the same 60-row pattern starting
// at different jobs.
LazyListView *contactList(int offset) {
    auto *list = new LazyListView;
    list->setItems(60, [offset](int index, QWidget *reuse) -> QWidget * {
        auto *row = qobject_cast<AppListRow *>(reuse);
        if (!row)
            row = new AppListRow;
        const Job job = jobAt(index + offset);
        row->setContent(
            {MaterialIcons::person, {}, job.client, {job.address.split(QLatin1Char('\n'))}, job.number});
        return row;
    });
    return list;
}

QWidget *headerPanelPage() {
    auto *header = new AppText(pick("42 Kontakte in Ihrer Nähe · zuletzt aktualisiert 09:30",
                                    "42 contacts near you · last updated 09:30"),
                               AppTextVariant::light);
    header->setContentsMargins(12, 10, 12, 0);
    auto *panel = new AppSearchListPanel(new AppSearchRow(pick("Name oder Ort", "Name or place")), contactList(0),
                                         pick("CRM-Kontakte", "CRM Contacts"));
    // Unlike plainPanelPage, this panel has a title and a light text header above its list.
    panel->setHeader(header);
    return new AppScaffold(pick("CRM-Kontakte", "CRM Contacts"), padded(panel, 12));
}

// A separate 10,000-job grid sits in the middle tab between two contact lists. Index 1 opens the
// scene on that Jobs tab.
QWidget *tabbedPanelPage() {
    auto *grid = new AppDataGrid(jobColumns());
    grid->setRows(10000, jobCells);
    auto *panel = new AppTabbedListPanel;
    panel->addTab(contactList(0), pick("Kontakte", "Contacts"));
    panel->addTab(grid, pick("Aufträge", "Jobs"));
    panel->addTab(contactList(7), pick("Termine & Aufgaben", "Appointments & tasks"));
    panel->setCurrentIndex(1);
    return new AppScaffold(pick("Vertrieb", "Sales"), panel);
}

// A note row with no icon colour and no trailing text. when is its only subtitle line.
QWidget *noteRow(const QString &title, const QString &when) {
    return new AppListRow({MaterialIcons::note, {}, title, {when}, {}});
}

// Five CockpitListCards show different states with the same filter and builder: all three notes, a
// search for Weber, empty data, loading, and a failure.
QWidget *cardsPage() {
    const QList<QString> notes{pick("Angebot Müller nachfassen", "Follow up offer Müller"),
                               pick("Rückruf Weber wegen Wartung", "Call back Weber about maintenance"),
                               pick("Ersatzteile bestellen", "Order spare parts")};
    const auto build = [](const QString &note) { return noteRow(note, QStringLiteral("12.05.2025")); };
    // A case-insensitive substring match. The query Weber on the filtered card leaves only the
    // second note, in either language.
    const auto filter = [](const QString &note, const QString &query) {
        return note.contains(query, Qt::CaseInsensitive);
    };

    auto *loaded = new CockpitListCard(pick("Notizen", "Notes"), pick("Keine Einträge gefunden", "No entries found"));
    loaded->showValue<QString>(AsyncValue<QList<QString>>::data(notes), filter, build);

    auto *filtered = new CockpitListCard(pick("Termine & Aufgaben", "Appointments & tasks"), pick("Keine Einträge gefunden", "No entries found"));
    filtered->showValue<QString>(AsyncValue<QList<QString>>::data(notes), filter, build);
    filtered->setSearchShown(true);
    filtered->setQuery(pick("Weber", "Weber"));

    auto *empty =
        new CockpitListCard(pick("Dokumente", "Documents"), pick("Keine offenen Dokumente.", "No open documents."));
    // Empty data rather than loading. This card gets its own no-documents text instead of the "no
    // entries found" text the others use.
    empty->showValue<QString>(AsyncValue<QList<QString>>::data({}), filter, build);
    auto *loading = new CockpitListCard(pick("Aktuelles", "What's New"), pick("Keine Einträge gefunden", "No entries found"));
    loading->showValue<QString>(AsyncValue<QList<QString>>::loading(), filter, build);
    auto *failed = new CockpitListCard(pick("Fehlzeiten", "Absences"), pick("Keine Einträge gefunden", "No entries found"));
    // The failure carries an exception_ptr to a runtime_error. "offline" is only that exception's
    // message.
    failed->showValue<QString>(
        AsyncValue<QList<QString>>::failure(std::make_exception_ptr(std::runtime_error("offline"))), filter,
        build);
    auto *rowWithTrailing = new AppListRow(
        {MaterialIcons::event,
         BrantelColors::primary,
         pick("Teambesprechung", "Team meeting"),
         {pick("Besprechungsraum 2", "Meeting room 2"), pick("Mit M. Brandt", "With M. Brandt")},
         QStringLiteral("09:30")});
    // scrollingColumn, defined in gallery_scenes.cpp, stacks the five cards, a plain row with a
    // trailing time, and a search row.
    return new AppScaffold(pick("Business-Cockpit", "Business Cockpit"),
                           scrollingColumn({loaded, filtered, empty, loading, failed, rowWithTrailing,
                                            new AppSearchRow(pick("Suchen", "Search"))}));
}

QWidget *dateBarsPage() {
    auto *week = new AppDateBar;
    week->setTitle(pick("KW 20 · 12.–18. Mai", "Week 20 · May 12–18"));
    // Empty actions, so pressing either arrow changes nothing in the scene.
    week->setPreviousAction([] {}, pick("Vorherige Woche", "Previous week"));
    week->setNextAction([] {}, pick("Nächste Woche", "Next week"));
    week->addTrailing(new AppDateBarButton(pick("Heute", "Today")));
    // The day bar gets only a title, showing the bare form next to the fully equipped week bar.
    auto *day = new AppDateBar;
    day->setTitle(QStringLiteral("14.05.2025"));
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(week);
    layout->addWidget(day);
    layout->addStretch(1);
    return new AppScaffold(pick("Leistungserfassung", "Time Recording"), body);
}

QWidget *calendarPage() {
    // today is fixed through the lambda instead of the system clock, so the scene looks the same
    // on whatever day it is rendered.
    const QDate today(2025, 5, 14);
    auto *body = new QWidget;
    auto *controller = new BrantelCalendarController(QDate(2025, 5, 20), body, [today] { return today; });
    auto *calendar = new BrantelCalendar(controller);
    // Markers fall on every Tuesday and on the 2nd of each month. Only 26 to 28 May 2025 get a
    // colour of their own; every other day gets nullopt.
    calendar->setMarkerTest([](QDate day) { return day.dayOfWeek() == Qt::Tuesday || day.day() == 2; });
    calendar->setMarkerColor([](QDate day) -> std::optional<QColor> {
        if (day >= QDate(2025, 5, 26) && day <= QDate(2025, 5, 28))
            return QColor(0x4CAF50);
        return std::nullopt;
    });
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new BrantelCalendarHeader(controller));
    layout->addWidget(padded(calendar, 8));
    layout->addStretch(1);
    return new AppScaffold(pick("Kalender", "Calendar"), body);
}

// Appends the wide scene with no window size, then the narrow one. The narrow id gains -narrow,
// its title gains the localized suffix, and its size is narrowWindow. Both share build and have no
// setup callback.
void addBothForms(QList<GalleryScene> &scenes, const QString &id, const QString &title,
                  std::function<QWidget *()> build) {
    scenes.append(GalleryScene{id, title, build, {}});
    GalleryScene narrow{
        id + QStringLiteral("-narrow"), title + pick(", schmales Fenster", ", narrow window"), build, {}};
    narrow.windowSize = narrowWindow;
    scenes.append(narrow);
}

} // namespace

// Eight pages, each added as a wide scene then a narrow scene: 16 scenes in this order.
QList<GalleryScene> galleryListScenes() {
    QList<GalleryScene> scenes;
    addBothForms(scenes, QStringLiteral("grid"), pick("Datenraster mit Suche", "Data grid with search"),
                 gridPage);
    addBothForms(scenes, QStringLiteral("search-list"),
                 pick("Suchliste ohne Titel", "Search list without title"), plainPanelPage);
    addBothForms(scenes, QStringLiteral("grid-groups"),
                 pick("Datenraster mit Gruppenzeilen", "Data grid with group rows"), groupedGridPage);
    addBothForms(scenes, QStringLiteral("search-list-header"),
                 pick("Suchliste mit Kopfzeile", "Search list with header"), headerPanelPage);
    addBothForms(scenes, QStringLiteral("tabbed-list"), pick("Liste mit Reitern", "List with tabs"),
                 tabbedPanelPage);
    addBothForms(scenes, QStringLiteral("list-cards"),
                 pick("Listen und Listenkarten", "Lists and list cards"), cardsPage);
    addBothForms(scenes, QStringLiteral("date-bars"), pick("Datumsleisten", "Date bars"), dateBarsPage);
    addBothForms(scenes, QStringLiteral("calendar"), pick("Monatskalender", "Month calendar"), calendarPage);
    return scenes;
}
