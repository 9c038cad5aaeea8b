/*
 * Builds the gallery's form scenes: a notes list with a floating action button, multi-line fields
 * in several states, and switches in several states. All text is German or English, depending on
 * the active language. Each page is registered twice, once for a wide and once for a narrow
 * window, and both entries share the same builder and optional hook. The hook runs on the built
 * page and focuses a control found by its object name.
 */
#include "gallery_form_scenes.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_switch.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

#include <iterator>

namespace {

// These are the window sizes for the wide and narrow variant of every scene.
const QSize formWideWindow{1280, 800};
const QSize formNarrowWindow{480, 820};

// Chooses the German text when the language code is "de" and the English text otherwise. Both are
// read as UTF-8, so umlauts survive.
QString pick(const char *german, const char *english) {
    return QString::fromUtf8(ActiveLanguage::instance().code() == QLatin1String("de") ? german : english);
}

// Stacks a light caption 6 pixels above the control, with no outer margin.
QWidget *captionedControl(const QString &caption, QWidget *control) {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new AppText(caption, AppTextVariant::light));
    layout->addWidget(control);
    return holder;
}

// The floating action button is parented to the host but not added to its layout, so it sits over
// the scrolling list.
QWidget *floatingActionPage() {
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QWidget *> rows;
    const char *const notes[][2] = {{"Angebot Müller nachfassen", "Follow up offer Müller"},
                                    {"Rückruf Weber wegen Wartung", "Call back Weber about maintenance"},
                                    {"Ersatzteile bestellen", "Order spare parts"},
                                    {"Prüfprotokoll Halle 3 ablegen", "File inspection report hall 3"},
                                    {"Termin Stadtwerke bestätigen", "Confirm appointment with the utility"},
                                    {"Schlüssel bei Bäckerei Schmidt abholen", "Collect keys at Bäckerei Schmidt"},
                                    {"Urlaubsantrag einreichen", "Hand in leave request"},
                                    {"Werkzeugkoffer auffüllen", "Restock tool case"},
                                    {"Rechnung 24017 prüfen", "Check invoice 24017"},
                                    {"Fahrtenbuch nachtragen", "Update the logbook"},
                                    {"Kältemittel nachbestellen", "Reorder refrigerant"},
                                    {"Schulung Brandschutz planen", "Plan fire safety training"}};
    // The day is 12 plus i modulo 7, so the dates cycle through days 12 to 18; for example, the
    // ninth note (i = 8) gets day 13.
    for (int i = 0; i < int(std::size(notes)); ++i)
        rows.append(new AppListRow({MaterialIcons::note, {}, pick(notes[i][0], notes[i][1]),
                                    {QStringLiteral("%1.05.2025").arg(12 + i % 7)}, {}}));
    QWidget *list = scrollingColumn(rows);
    layout->addWidget(list);
    new AppFloatingActionButton(MaterialIcons::add, pick("Neue Notiz", "New note"), host);
    return new AppScaffold(pick("Notizen", "Notes"), host);
}

QWidget *multiLinePage() {
    // A single-line field comes first, for comparison with the multi-line fields below it.
    auto *single = new AppFormTextField(appFieldDecoration(pick("Betreff (einzeilig)", "Subject (one line)")));
    single->setText(pick("Wartung Kältetechnik", "Refrigeration maintenance"));
    auto *empty = new AppMultiLineField(pick("Bemerkungen", "Remarks"));
    // focusField later finds this field by its object name.
    empty->setObjectName(QStringLiteral("focusedField"));
    auto *counted = new AppMultiLineField(pick("Bericht", "Report"));
    counted->setMaxLength(200);
    counted->setText(pick("Kältemittel nachgefüllt, Dichtung am Verdampfer getauscht.\nAnlage läuft wieder im "
                          "Normalbetrieb. Nächste Wartung im Herbst, Ersatzfilter liegen im Lager bereit.",
                          "Refrigerant topped up, evaporator seal replaced.\nThe system runs normally again. Next "
                          "service in autumn, spare filters are ready in the store."));
    auto *scrolling = new AppMultiLineField(pick("Notiz (höchstens 4 Zeilen)", "Note (at most 4 lines)"));
    // Six lines of text with a range of 2 to 4 lines leave more text than room, which makes the
    // field scroll.
    scrolling->setLineRange(2, 4);
    scrolling->setText(pick("Zeile 1\nZeile 2\nZeile 3\nZeile 4\nZeile 5\nZeile 6",
                            "Line 1\nLine 2\nLine 3\nLine 4\nLine 5\nLine 6"));
    auto *full = new AppMultiLineField(pick("Kurzbeschreibung", "Summary"));
    full->setLineRange(1, 3);
    // A maximum length of 40 with text written to fill it shows the state when the limit is
    // reached.
    full->setMaxLength(40);
    full->setText(pick("Vierzig Zeichen sind hier schon erreicht!", "Forty characters have been reached here."));
    auto *disabled = new AppMultiLineField(pick("Interne Notiz", "Internal note"));
    disabled->setText(pick("Nur für das Büro.", "Office only."));
    disabled->setMaxLength(100);
    disabled->setLineRange(1, 3);
    // The field is disabled after its text, limit and range are set, so it shows as a filled,
    // locked field.
    disabled->setEnabled(false);
    return new AppScaffold(
        pick("Mehrzeilige Felder", "Multi-line fields"),
        scrollingColumn({captionedControl(QStringLiteral("AppFormTextField"), single),
                         captionedControl(pick("AppMultiLineField, leer, mit Fokus", "AppMultiLineField, empty, focused"), empty),
                         captionedControl(pick("mit Zähler", "with counter"), counted),
                         captionedControl(pick("mehr Zeilen als Platz: scrollt", "more lines than room: scrolls"),
                                          scrolling),
                         captionedControl(pick("Höchstlänge erreicht", "maximum length reached"), full),
                         captionedControl(pick("gesperrt", "disabled"), disabled)}));
}

QWidget *switchesPage() {
    auto *off = new AppSwitch(pick("Benachrichtigungen", "Notifications"));
    auto *on = new AppSwitch(pick("Anmeldedaten speichern", "Save login data"));
    on->setChecked(true);
    auto *focused = new AppSwitch(pick("Einsätze nur als Tageseinsätze", "Assignments as daily assignments only"));
    // focusSwitch later finds this switch by its object name.
    focused->setObjectName(QStringLiteral("focusedSwitch"));
    auto *disabledOff = new AppSwitch(pick("Biometrie (nicht verfügbar)", "Biometrics (unavailable)"));
    disabledOff->setEnabled(false);
    auto *disabledOn = new AppSwitch(pick("Synchronisierung (vom Mandanten festgelegt)", "Sync (set by the tenant)"));
    disabledOn->setChecked(true);
    disabledOn->setEnabled(false);
    return new AppScaffold(pick("Schalter", "Switches"),
                           scrollingColumn({captionedControl(pick("aus", "off"), off),
                                            captionedControl(pick("an", "on"), on),
                                            captionedControl(pick("mit Fokus", "focused"), focused),
                                            captionedControl(pick("gesperrt, aus", "disabled, off"), disabledOff),
                                            captionedControl(pick("gesperrt, an", "disabled, on"), disabledOn)}));
}

void focusField(QWidget *page) {
    // If no field with that name exists, nothing happens. TabFocusReason sets focus as keyboard
    // navigation would.
    if (auto *field = page->findChild<AppMultiLineField *>(QStringLiteral("focusedField")))
        field->setFocus(Qt::TabFocusReason);
}

void focusSwitch(QWidget *page) {
    if (auto *control = page->findChild<AppSwitch *>(QStringLiteral("focusedSwitch")))
        control->setFocus(Qt::TabFocusReason);
}

void addFormScenes(QList<GalleryScene> &scenes, const QString &id, const QString &title,
                   std::function<QWidget *()> build, std::function<void(QWidget *)> openOver = {}) {
    // The wide entry keeps the id, and the narrow entry adds "-narrow" to the id and a suffix to
    // the title. Both share the builder and the hook.
    scenes.append(GalleryScene{id, title, build, openOver, formWideWindow});
    scenes.append(GalleryScene{id + QStringLiteral("-narrow"), title + pick(", schmales Fenster", ", narrow window"),
                               build, openOver, formNarrowWindow});
}

} // namespace

QList<GalleryScene> galleryFormScenes() {
    QList<GalleryScene> scenes;
    // The floating-action scene has no hook, so nothing gets focus after building.
    addFormScenes(scenes, QStringLiteral("floating-action"), pick("Schwebende Aktion", "Floating action button"),
                  floatingActionPage);
    addFormScenes(scenes, QStringLiteral("multi-line"), pick("Mehrzeilige Felder", "Multi-line fields"),
                  multiLinePage, focusField);
    addFormScenes(scenes, QStringLiteral("switches"), pick("Schalter", "Switches"), switchesPage, focusSwitch);
    return scenes;
}
