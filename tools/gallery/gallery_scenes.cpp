/*
 * Builds the main list of gallery scenes and the shared scrollingColumn helper. Component pages
 * are put together from small layout helpers and wrapped in an AppScaffold. Dialog scenes instead
 * build a plain settings page as a backdrop and open their dialog over it in the scene's second
 * callback. galleryScenes returns everything in a fixed order: component pages, dialogs, the
 * support overlay, then the list, form, rich text and signature scenes from the other files.
 */
#include "gallery_scenes.h"

#include "gallery_form_scenes.h"
#include "gallery_list_scenes.h"
#include "gallery_rich_text_scenes.h"
#include "gallery_signature_scene.h"

#include "ui_kit/components/app_error_widget.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_card.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/pickers/app_date_field.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_round_action.h"
#include "ui_kit/components/app_safe_bottom.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/pickers/app_time_field.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/button_text.h"
#include "ui_kit/components/dots_progress.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/dialogs/debug_inspector_host.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// German only when the active language code is de, evaluated at each call.
QString pick(const char *german, const char *english) {
    return QString::fromUtf8(ActiveLanguage::instance().code() == QLatin1String("de") ? german : english);
}

// A page of the gallery: the title bar and a scrolling column of components.
AppScaffold *page(const QString &title, const QList<QWidget *> &items) {
    QWidget *scroll = scrollingColumn(items);
    auto *scaffold = new AppScaffold(title, scroll);
    // Every page built here gets the same menu button and settings action in its title bar, with
    // localized labels.
    scaffold->titleBar()->setLeadingButton(MaterialIcons::menu, pick("Menü", "Menu"));
    scaffold->titleBar()->addActionButton(MaterialIcons::settings, pick("Einstellungen", "Settings"));
    return scaffold;
}

// Lays the widgets side by side with no outer margins, so a row lines up with the other items of
// the column.
QWidget *row(const QList<QWidget *> &widgets, int spacing = 12) {
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return holder;
}

// Puts the caption in light text above the widget. The alignment applies only to the widget; an
// empty alignment, as buttonsPage passes, lets the widget fill the width.
QWidget *captioned(const QString &caption, QWidget *widget, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new AppText(caption, AppTextVariant::light));
    layout->addWidget(widget, 0, alignment);
    return holder;
}

QWidget *textsPage() {
    return page(pick("Texte", "Texts"),
                {new AppHeading(pick("Überschrift (AppHeading)", "Heading (AppHeading)")),
                 new AppText(pick("Titeltext (AppText title)", "Title text (AppText title)"), AppTextVariant::title),
                 new AppText(pick("Fließtext in 14 Punkt, dunkel. Lange Texte brechen an Wortgrenzen um, so dass "
                                  "auch eine ausführliche Beschreibung vollständig lesbar bleibt.",
                                  "Body text in 14 points, dark. Long texts wrap at word boundaries, so that even a "
                                  "detailed description stays readable in full.")),
                 new AppText(pick("Heller Hinweistext (AppText light)", "Light hint text (AppText light)"),
                             AppTextVariant::light),
                 new AppMessage(pick("Keine Einträge gefunden", "No entries found")),
                 captioned(QStringLiteral("AppLoading"), new AppLoading),
                 captioned(QStringLiteral("DotsProgress"), new DotsProgress)});
}

// Three AppPrimaryButtons show the normal, busy and disabled states. The busy and disabled ones
// are set up before they are placed.
QWidget *buttonsPage() {
    auto *busy = new AppPrimaryButton(pick("Anmelden", "Log In"));
    busy->setBusy(true);
    auto *disabled = new AppPrimaryButton(pick("Speichern", "Save"));
    disabled->setEnabled(false);
    return page(pick("Schaltflächen", "Buttons"),
                {captioned(QStringLiteral("AppPrimaryButton"), new AppPrimaryButton(pick("Anmelden", "Log In")), {}),
                 captioned(pick("AppPrimaryButton, beschäftigt", "AppPrimaryButton, busy"), busy, {}),
                 captioned(pick("AppPrimaryButton, gesperrt", "AppPrimaryButton, disabled"), disabled, {}),
                 captioned(QStringLiteral("AppSecondaryButton"), new AppSecondaryButton(pick("Einsätze & Aufträge", "Assignments & Jobs")), {}),
                 captioned(QStringLiteral("AppRoundAction"),
                           row({new AppRoundAction(MaterialIcons::play_arrow, QColor(0x2E7D32), pick("Starten", "Start")),
                                new AppRoundAction(MaterialIcons::stop, QColor(0xC62828), pick("Stoppen", "Stop")),
                                new AppRoundAction(MaterialIcons::add, BrantelColors::accent, pick("Neu", "New"))}))});
}

// Fields are pre-filled so the scene shows content rather than placeholders. The exception is
// plain, which shows its placeholder.
QWidget *inputsPage() {
    auto *user = new AppInputField(pick("Benutzername", "Username"), MaterialIcons::person);
    user->setText(QStringLiteral("m.mustermann"));
    auto *password = new AppInputField(pick("Kennwort", "Password"), MaterialIcons::key, true);
    password->setText(QStringLiteral("geheim123"));
    auto *remarks = new AppFormTextField(appFieldDecoration(pick("Bemerkungen", "Remarks")));
    remarks->setText(pick("Anlage geprüft", "System checked"));
    auto *delay = new AppDropdown(pick("PIN-Abfrage", "Ask for PIN"));
    // Choices are minutes with a label function: 0 shows Immediately and 3 shows After 3 minutes.
    // setValue(3) selects the third choice.
    delay->setChoices(QList<int>{0, 1, 3, 5}, [](int minutes) {
        return minutes == 0 ? pick("Sofort", "Immediately")
                            : pick("Nach ", "After ") + QString::number(minutes) + pick(" Minuten", " minutes");
    });
    delay->setValue(3);
    // Two identical entries and the value A show how the dropdown deals with a value that matches
    // more than one choice.
    auto *ambiguous = new AppDropdown(pick("Zwei gleiche Einträge", "Two equal items"));
    ambiguous->setChoices(QStringList{QStringLiteral("A"), QStringLiteral("A")}, [](const QString &item) { return item; });
    ambiguous->setValue(QStringLiteral("A"));
    // Shows 5 March 2024 inside the allowed range from 1 January 2020 to 31 December 2030.
    auto *date = new AppDateField(pick("Datum", "Date"), QDate(2024, 3, 5), QDate(2020, 1, 1), QDate(2030, 12, 31));
    auto *from = new AppTimeField(pick("Von", "From"), QTime(7, 30));
    // No time and disabled: the empty, locked state beside the filled From field.
    auto *end = new AppTimeField(pick("Ende", "End"), std::nullopt);
    end->setEnabled(false);
    auto *checked = new QCheckBox(pick("Anmeldedaten speichern", "Save login data"));
    checked->setChecked(true);
    auto *unchecked = new QCheckBox(pick("Einsätze nur als Tageseinsätze", "Assignments as daily assignments only"));
    auto *plain = new QLineEdit;
    plain->setPlaceholderText(pick("Suchbegriff", "Search term"));
    plain->setAccessibleName(pick("Suchen", "Search"));
    return page(pick("Eingaben", "Inputs"),
                {new AppInputField(QStringLiteral("Mandant"), MaterialIcons::work), user, password,
                 row({remarks, delay, ambiguous}), row({date, from, end}), row({checked, unchecked}), plain});
}

// A card; a box with a long title, twelve lines and a fixed box height of 220; and a box with a
// search field as its extra header. The Cancel and Save bar sits outside the scrolling column as
// the scaffold's bottom bar.
QWidget *containersPage() {
    auto *card = new AppCard(new AppText(pick("Inhalt einer Karte (AppCard)", "Content of a card (AppCard)")));
    auto *list = new QWidget;
    auto *lines = new QVBoxLayout(list);
    lines->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 12; ++i)
        lines->addWidget(new AppText(pick("Termin ", "Appointment ") + QString::number(i)));
    auto *box = new AppContainerWithTitle(pick("Heutige Einsätze mit einem sehr langen Titel, der abgeschnitten wird",
                                               "Todays assignments with a very long title that gets cut off"),
                                          list);
    box->setTrailingButton(MaterialIcons::refresh, pick("Aktualisieren", "Refresh"));
    box->setFixedBoxHeight(220);
    auto *search = new QLineEdit;
    search->setPlaceholderText(pick("Suchen", "Search"));
    search->setAccessibleName(pick("Suchen", "Search"));
    auto *extra = new QWidget;
    auto *extraLayout = new QHBoxLayout(extra);
    extraLayout->setContentsMargins(8, 8, 8, 8);
    extraLayout->addWidget(search);
    auto *documents =
        new AppContainerWithTitle(pick("Dokumente", "Documents"), new AppText(pick("Keine Dokumente.", "No documents.")));
    documents->setExtraHeader(extra);
    auto *scaffold = static_cast<AppScaffold *>(page(pick("Container", "Containers"), {card, box, documents}));
    auto *bar = new AppBottomActionBar({new AppSecondaryButton(pick("Abbrechen", "Cancel")), new AppPrimaryButton(pick("Speichern", "Save"))},
                                       1.0, 600);
    scaffold->setBottomBar(new AppSafeBottom(bar));
    return scaffold;
}

// A bare QTabBar with no pages behind it. The body is a single message, and the title joins the
// section name to the selected tab's name.
QWidget *tabsPage() {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *tabs = new QTabBar;
    tabs->setAccessibleName(pick("Reiter", "Tabs"));
    // Tabs keep their natural width instead of stretching across the bar.
    tabs->setExpanding(false);
    tabs->setIconSize(QSize(18, 18));
    tabs->addTab(MaterialIcons::local_fire_department.icon(BrantelColors::iconGrey), pick("Aktuelles", "What's New"));
    // This is the only tab title containing an ampersand and the only one passed through
    // literalButtonText. QTabBar otherwise treats & as a mnemonic marker.
    tabs->addTab(MaterialIcons::event_note.icon(BrantelColors::iconGrey), literalButtonText(pick("Termine & Aufgaben", "Appointments & tasks")));
    tabs->addTab(MaterialIcons::note.icon(BrantelColors::iconGrey), pick("Notizen", "Notes"));
    tabs->addTab(MaterialIcons::description.icon(BrantelColors::iconGrey), pick("Dokumente", "Documents"));
    // Index 1 selects Appointments & tasks, which matches the scaffold title.
    tabs->setCurrentIndex(1);
    layout->addWidget(tabs);
    layout->addWidget(new AppMessage(pick("Dieses Modul ist aktuell für Sie nicht verfügbar.", "This module is currently unavailable to you.")), 1);
    return new AppScaffold(pick("Business-Cockpit", "Business Cockpit") + QStringLiteral(" - ") + pick("Termine & Aufgaben", "Appointments & tasks"), holder);
}

// The settings page that every dialog scene and the support overlay are built on. The names the
// overlay scene enters use this box's German title, Mein Profil.
QWidget *backdrop() {
    return page(pick("Einstellungen", "Settings"), {new AppContainerWithTitle(pick("Mein Profil", "My Profile"),
                                                              new AppText(pick("Angemeldet als", "Logged in as"),
                                                                          AppTextVariant::light))});
}

// Hands each dialog's returned task to startDetached under the fixed name gallery. The scene
// callbacks never read the dialog's result.
template<typename Task>
void openDetached(Task task) {
    startDetached(std::move(task), QStringLiteral("gallery"));
}

// A dialog scene always builds backdrop as its page. open receives the widget the dialog is shown
// over.
GalleryScene dialogScene(const QString &id, const QString &title, std::function<void(QWidget *)> open) {
    return GalleryScene{id, title, backdrop, std::move(open)};
}

} // namespace

// Stacks the items top to bottom with 16 margins and spacing, then adds a stretch so short content
// stays at the top. setWidgetResizable makes the column follow the scroll area's size. It sits
// outside the anonymous namespace because the list scenes use it too.
QWidget *scrollingColumn(const QList<QWidget *> &items) {
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    for (QWidget *item : items)
        layout->addWidget(item);
    layout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(column);
    return scroll;
}

QList<GalleryScene> galleryScenes() {
    // Six plain page scenes with no setup callback come first. error builds a bare AppErrorWidget.
    QList<GalleryScene> scenes{
        {QStringLiteral("texts"), pick("Texte", "Texts"), textsPage, {}},
        {QStringLiteral("buttons"), pick("Schaltflächen", "Buttons"), buttonsPage, {}},
        {QStringLiteral("inputs"), pick("Eingaben", "Inputs"), inputsPage, {}},
        {QStringLiteral("containers"), pick("Container", "Containers"), containersPage, {}},
        {QStringLiteral("tabs"), pick("Titelleiste und Reiter", "Title bar and tabs"), tabsPage, {}},
        {QStringLiteral("error"), QStringLiteral("AppErrorWidget"), [] { return new AppErrorWidget; }, {}},
    };
    scenes.append(dialogScene(QStringLiteral("confirm"), QStringLiteral("AppDialog.confirm"), [](QWidget *over) {
        ConfirmOptions options;
        options.title = pick("Abmelden", "Log out");
        options.icon = MaterialIcons::logout;
        options.yesLabel = pick("Ja, jetzt abmelden", "Yes, log out now");
        openDetached(AppDialog::confirm(over, pick("Möchten Sie sich wirklich abmelden?", "Do you really want to log out?"),
                                        options));
    }));
    // The plain confirm without options, in a 300 by 600 window, narrower than narrowWindow in the
    // list scenes.
    GalleryScene narrow = dialogScene(QStringLiteral("confirm-narrow"), pick("confirm, schmales Fenster", "confirm, narrow window"),
                                      [](QWidget *over) { openDetached(AppDialog::confirm(over, pick("Möchten Sie die Bearbeitung wirklich abbrechen?", "Do you really want to cancel the Processing?"))); });
    narrow.windowSize = QSize(300, 600);
    scenes.append(narrow);
    scenes.append(dialogScene(QStringLiteral("confirm-discard"), QStringLiteral("AppDialog.confirmDiscard"),
                              [](QWidget *over) { openDetached(AppDialog::confirmDiscard(over, pick("Notizen", "Notes"))); }));
    scenes.append(dialogScene(QStringLiteral("info"), QStringLiteral("AppDialog.info"), [](QWidget *over) {
        openDetached(AppDialog::info(over, pick("Fehler bei der Anmeldung", "Login error"),
                                     pick("Sie haben kein Kennwort angegeben.", "You have not provided a password.")));
    }));
    scenes.append(dialogScene(QStringLiteral("prompt"), QStringLiteral("AppDialog.prompt"), [](QWidget *over) {
        openDetached(AppDialog::prompt(over, pick("PIN (4–8 Ziffern)", "PIN (4–8 digits)"), pick("Neue PIN setzen", "Set New PIN")));
    }));
    scenes.append(dialogScene(QStringLiteral("action-dialog"), QStringLiteral("AppActionDialog"), [](QWidget *over) {
        openDetached(AppActionDialog::show(
            over, MaterialIcons::edit_note, pick("Aktionen", "Actions"),
            QList<AppActionGroup>{{{pick("Bearbeiten", "Edit"), MaterialIcons::edit, {}}, {pick("Kopieren", "Copy"), MaterialIcons::content_copy, {}}},
                                  {{pick("Löschen", "Delete"), MaterialIcons::delete_, {}}}}));
    }));
    scenes.append(dialogScene(QStringLiteral("action-sheet"), QStringLiteral("AppActionSheet"), [](QWidget *over) {
        openDetached(AppActionSheet::show(over,
                                          AppActionGroup{{pick("Anrufen", "Call"), MaterialIcons::phone, {}},
                                                         {pick("E-Mail schreiben", "Write e-mail"), MaterialIcons::email, {}},
                                                         {pick("Route planen", "Plan route"), MaterialIcons::directions, {}}},
                                          pick("Kontakt", "Contact")));
    }));
    scenes.append(dialogScene(QStringLiteral("date-picker"), pick("Datumsauswahl", "Date picker"), [](QWidget *over) {
        openDetached(pickDate(over, QDate(2024, 3, 5), QDate(2024, 1, 1), QDate(2024, 12, 31)));
    }));
    scenes.append(dialogScene(QStringLiteral("time-picker"), pick("Zeitauswahl", "Time picker"),
                              [](QWidget *over) { openDetached(pickTime(over, QTime(7, 30))); }));
    scenes.append(dialogScene(QStringLiteral("snackbar"), pick("Kurzmeldung", "Snackbar"), [](QWidget *over) {
        // The snackbar is shown directly with the long duration. Unlike the dialogs, it is not
        // passed to openDetached.
        AppSnackbar::show(over, pick("Speichern fehlgeschlagen.", "Save failed."), AppSnackbar::longDuration);
    }));
    // Builds the backdrop inside a DebugInspectorHost, and in its setup presses F1 on that host.
    scenes.append(GalleryScene{
        QStringLiteral("support-overlay"), pick("Support-Overlay (F1)", "Support overlay (F1)"),
        [] {
            auto *host = new DebugInspectorHost(backdrop());
            return static_cast<QWidget *>(host);
        },
        [](QWidget *host) {
            // Stands in for the pointer resting on a field inside a titled box.
            DebugInspector::entered(QStringLiteral("AppContainerWithTitle \"Mein Profil\""));
            // The outer box is entered first, then its header, so both are entered when F1
            // arrives. They are left in reverse order afterwards.
            DebugInspector::entered(QStringLiteral("CardHeader \"Mein Profil\""));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            // sendEvent delivers the key press synchronously, so whatever the host does with F1
            // runs before the two left calls.
            QCoreApplication::sendEvent(host, &press);
            DebugInspector::left(QStringLiteral("CardHeader \"Mein Profil\""));
            DebugInspector::left(QStringLiteral("AppContainerWithTitle \"Mein Profil\""));
        }});
    // The scenes of the other gallery files follow in this order: lists, forms, rich text,
    // signature.
    scenes.append(galleryListScenes());
    scenes.append(galleryFormScenes());
    scenes.append(galleryRichTextScenes());
    scenes.append(gallerySignatureScenes());
    return scenes;
}
