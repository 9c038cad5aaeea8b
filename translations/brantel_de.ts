<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActivityDetailPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Remove category</source>
        <translation>Kategorie entfernen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Responsible</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Datum Beginn</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Uhrzeit Beginn</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Datum Ende</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Uhrzeit Ende</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Your changes will be lost.</source>
        <translation>Deine Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Members could not be loaded.</source>
        <translation>Mitglieder konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ActivityReadView</name>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(ohne Betreff)</translation>
    </message>
    <message>
        <source>Related to</source>
        <translation>Bezogen auf</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ActivityTexts</name>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>appointment</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>phone call</source>
        <translation>Telefonanruf</translation>
    </message>
    <message>
        <source>social message</source>
        <translation>Soziale Nachricht</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Rundschreiben</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>Systemnachricht</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>by Brantel</source>
        <translation>von Brantel</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(ohne Betreff)</translation>
    </message>
</context>
<context>
    <name>ActivityTypeHeader</name>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>AppDateBar</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to cancel the Processing?</source>
        <translation>Möchten Sie die Bearbeitung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppDrawer</name>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>AppErrorWidget</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Es ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>AppInputField</name>
    <message>
        <source>Show password</source>
        <translation>Kennwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Kennwort verbergen</translation>
    </message>
</context>
<context>
    <name>AppLoading</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>AppLockRecommendation</name>
    <message>
        <source>Your login credentials are stored on this device. For security reasons we recommend setting up an app lock with a PIN. You can do this at any time in the settings under “App lock”.</source>
        <translation>Ihre Anmeldedaten sind auf diesem Gerät gespeichert. Aus Sicherheitsgründen empfehlen wir, eine App-Sperre mit PIN einzurichten. Dies können Sie jederzeit in den Einstellungen unter „App-Sperre“ durchführen.</translation>
    </message>
    <message>
        <source>App lock recommended</source>
        <translation>App-Sperre empfohlen</translation>
    </message>
    <message>
        <source>Set up PIN now</source>
        <translation>PIN jetzt einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppSearchRow</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>AppShellScaffold</name>
    <message>
        <source>Open navigation menu</source>
        <translation>Navigationsmenü öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>AppointmentsTasksTab</name>
    <message>
        <source>Create activity</source>
        <translation>Aktivität erstellen</translation>
    </message>
    <message>
        <source>New appointment</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>My appointments</source>
        <translation>Meine Termine</translation>
    </message>
    <message>
        <source>No appointments or tasks.</source>
        <translation>Keine Termine oder Aufgaben.</translation>
    </message>
    <message>
        <source>My tasks</source>
        <translation>Meine Aufgaben</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>ArbeitszeitTab</name>
    <message>
        <source>Start/End: %1</source>
        <translation>Start/Ende: %1</translation>
    </message>
    <message>
        <source>Break: %1</source>
        <translation>Pause: %1</translation>
    </message>
    <message>
        <source>Time (net): %1</source>
        <translation>Zeit (netto): %1</translation>
    </message>
    <message>
        <source>Working time overview</source>
        <translation>Arbeitszeit-Übersicht</translation>
    </message>
    <message>
        <source>Working time could not be loaded.</source>
        <translation>Arbeitszeit konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No working time entries this week.</source>
        <translation>Keine Arbeitszeit-Einträge in dieser Woche.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time (net)</source>
        <translation>Zeit (netto)</translation>
    </message>
</context>
<context>
    <name>AuthController</name>
    <message>
        <source>The login cannot be stored on this device.</source>
        <translation>Die Anmeldung kann auf diesem Gerät nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>AwayTimeRequestPage</name>
    <message>
        <source>Requested days: </source>
        <translation>Beantragte Tage: </translation>
    </message>
    <message>
        <source>Start of absence</source>
        <translation>Beginn der Fehlzeit</translation>
    </message>
    <message>
        <source>End of absence</source>
        <translation>Ende der Fehlzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Antrag senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>Antrag konnte nicht gesendet werden.</translation>
    </message>
</context>
<context>
    <name>AwayTimeSummary</name>
    <message>
        <source>Remaining vacation this year:</source>
        <translation>Resturlaub dieses Jahr:</translation>
    </message>
    <message>
        <source>Sick days this year:</source>
        <translation>Krankentage dieses Jahr:</translation>
    </message>
    <message>
        <source>Working time account</source>
        <translation>Arbeitskonto</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>AwaytimesTab</name>
    <message>
        <source>Absences could not be loaded.</source>
        <translation>Abwesenheiten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No request types configured.</source>
        <translation>Keine Antragsarten konfiguriert.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>BrantelCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>BrantelCalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>CalendarTab</name>
    <message>
        <source>Error retrieving data.</source>
        <translation>Fehler beim Datenabruf.</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>No entries available on this day</source>
        <translation>An diesem Tag sind keine Einträge vorhanden</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(ohne Betreff)</translation>
    </message>
</context>
<context>
    <name>CheckInstructionView</name>
    <message>
        <source>File could not be loaded.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>File could not be opened.</source>
        <translation>Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Documents could not be loaded.</source>
        <translation>Dokumente konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anlagen</translation>
    </message>
    <message>
        <source>Loading file …</source>
        <translation>Datei wird geladen …</translation>
    </message>
</context>
<context>
    <name>CockpitListCard</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Could not be loaded.</source>
        <translation>Konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ContactDetailPage</name>
    <message>
        <source>Add contact person</source>
        <translation>Kontaktperson hinzufügen</translation>
    </message>
    <message>
        <source>Create activity</source>
        <translation>Aktivität erstellen</translation>
    </message>
    <message>
        <source>New sales opportunity</source>
        <translation>Neue Verkaufschance</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>CRM Contact</source>
        <translation>CRM-Kontakt</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>Show address on map</source>
        <translation>Adresse auf Karte anzeigen</translation>
    </message>
    <message>
        <source>Navigate from location to address</source>
        <translation>Von Standort zu Adresse navigieren</translation>
    </message>
    <message>
        <source>Map and navigation</source>
        <translation>Karte und Navigation</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>New appointment</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>New phone call note</source>
        <translation>Neue Telefongesprächsnotiz</translation>
    </message>
    <message>
        <source>Active Sales Opportunity</source>
        <translation>Aktive Verkaufschance</translation>
    </message>
    <message>
        <source>Create framework offer</source>
        <translation>Rahmenangebot erstellen</translation>
    </message>
    <message>
        <source>Create individual offer</source>
        <translation>Einzelangebot erstellen</translation>
    </message>
    <message>
        <source>This function is currently not available for you.</source>
        <translation>Diese Funktion ist momentan für Sie leider nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ContactEditPage</name>
    <message>
        <source>Create contact</source>
        <translation>Kontakt erstellen</translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation>Firmenkontakt</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Parent company</source>
        <translation>Übergeordnetes Unternehmen</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Business 2</source>
        <translation>Geschäftlich 2</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your changes will be lost.</source>
        <translation>Deine Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Not a valid e-mail address</source>
        <translation>Keine gültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ContactHeaderCard</name>
    <message>
        <source>Contact Information</source>
        <translation>Kontaktinformationen</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>Open parent company</source>
        <translation>Übergeordnetes Unternehmen öffnen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>E-Mail schreiben</translation>
    </message>
    <message>
        <source>Map and navigation</source>
        <translation>Karte und Navigation</translation>
    </message>
    <message>
        <source>Key figures and statistics</source>
        <translation>Kennzahlen und Statistik</translation>
    </message>
</context>
<context>
    <name>ContactRecordsView</name>
    <message>
        <source>Could not be loaded.</source>
        <translation>Konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
</context>
<context>
    <name>ContactStatistics</name>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
</context>
<context>
    <name>ContactStatisticsPage</name>
    <message>
        <source>Statistics could not be loaded.</source>
        <translation>Statistik konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vertrieb</translation>
    </message>
    <message>
        <source>Ongoing jobs</source>
        <translation>Laufende Aufträge</translation>
    </message>
    <message>
        <source>Open offers</source>
        <translation>Offene Angebote</translation>
    </message>
    <message>
        <source>Open sales opportunities</source>
        <translation>Offene Verkaufschancen</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Key figures and statistics</source>
        <translation>Kennzahlen und Statistik</translation>
    </message>
</context>
<context>
    <name>ContactTabs</name>
    <message>
        <source>Related</source>
        <translation>Zugehörig</translation>
    </message>
    <message>
        <source>No position specified</source>
        <translation>Keine Position angegeben</translation>
    </message>
    <message>
        <source>No Department</source>
        <translation>Keine Abteilung</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Owner / Reference</source>
        <translation>Besitzer / Bezug</translation>
    </message>
    <message>
        <source>Date / Created</source>
        <translation>Datum / Erstellt</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(ohne Betreff)</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Kein Titel</translation>
    </message>
    <message>
        <source>Start / End</source>
        <translation>Start / Ende</translation>
    </message>
    <message>
        <source>Workflow-Status / Client</source>
        <translation>Workflowstatus / Kunde</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Opportunities</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
</context>
<context>
    <name>ContactTexts</name>
    <message>
        <source>Business</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Business 2</source>
        <translation>Geschäftlich 2</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation>Firmenkontakt</translation>
    </message>
    <message>
        <source>Personal contact</source>
        <translation>Personenkontakt</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>CRM Contacts</source>
        <translation>CRM-Kontakte</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Kontakte suchen</translation>
    </message>
    <message>
        <source>Enter a search term to find contacts.</source>
        <translation>Suchbegriff eingeben, um Kontakte zu finden.</translation>
    </message>
    <message>
        <source>Search failed.</source>
        <translation>Suche fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No contacts found.</source>
        <translation>Keine Kontakte gefunden.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Parent company</source>
        <translation>Übergeordnetes Unternehmen</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Kein Kürzel</translation>
    </message>
    <message>
        <source>No position specified</source>
        <translation>Keine Position angegeben</translation>
    </message>
    <message>
        <source>No parent company</source>
        <translation>Kein übergeordnetes Unternehmen</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Keine Adresse angegeben</translation>
    </message>
</context>
<context>
    <name>DateTimePickers</name>
    <message>
        <source>Select date</source>
        <translation>Datum auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select time</source>
        <translation>Uhrzeit auswählen</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>DebugInspectorPanel</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Ctrl+1 … Ctrl+5</source>
        <translation>Strg+1 … Strg+5</translation>
    </message>
    <message>
        <source>Open the first five entries of the menu</source>
        <translation>Die ersten fünf Einträge des Menüs öffnen</translation>
    </message>
    <message>
        <source>Reload the list shown</source>
        <translation>Die angezeigte Liste neu laden</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New entry (the round plus button)</source>
        <translation>Neuer Eintrag (der runde Plus-Knopf)</translation>
    </message>
    <message>
        <source>Back, or close a dialog or this panel</source>
        <translation>Zurück, oder einen Dialog oder diese Übersicht schließen</translation>
    </message>
    <message>
        <source>This panel</source>
        <translation>Diese Übersicht</translation>
    </message>
</context>
<context>
    <name>DesktopTray</name>
    <message>
        <source>Stop attendance</source>
        <translation>Anwesenheit stoppen</translation>
    </message>
    <message>
        <source>Start attendance</source>
        <translation>Anwesenheit starten</translation>
    </message>
    <message>
        <source>Attendance has been running for more than 10 hours.</source>
        <translation>Die Anwesenheit läuft seit über 10 Stunden.</translation>
    </message>
    <message>
        <source>Open window</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Brantel Mobile keeps running in the notification area. You can turn this off in the settings.</source>
        <translation>Brantel Mobile läuft im Infobereich weiter. Sie können das in den Einstellungen abschalten.</translation>
    </message>
    <message>
        <source>Stop attendance and quit</source>
        <translation>Anwesenheit stoppen und beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Attendance is still running. Quit anyway?</source>
        <translation>Anwesenheit läuft noch. Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>DocumentsTab</name>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>My documents</source>
        <translation>Meine Dokumente</translation>
    </message>
    <message>
        <source>No documents.</source>
        <translation>Keine Dokumente.</translation>
    </message>
</context>
<context>
    <name>DotsProgress</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>FailureTexts</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Es ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Der Server hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>This month has already been accounted for. Times can no longer be recorded, changed or deleted.</source>
        <translation>Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr erfasst, geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>No attendance cost object available.</source>
        <translation>Es ist kein Anwesenheits-Kostenträger verfügbar.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Der Server hat mit einem Fehler geantwortet (HTTP %1).</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No connection to the server.</source>
        <translation>Keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>The connection to the portal is not encrypted.</source>
        <translation>Die Verbindung zum Portal ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
</context>
<context>
    <name>FollowUpTexts</name>
    <message>
        <source>Awaiting read confirmation</source>
        <translation>Wartet auf Lesebestätigung</translation>
    </message>
    <message>
        <source>Awaiting content confirmation</source>
        <translation>Wartet auf Inhaltsbestätigung</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Unterzeichnet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>There are no items on follow-up.</source>
        <translation>Es sind keine Elemente auf Wiedervorlage.</translation>
    </message>
    <message>
        <source>There is one item on follow-up.</source>
        <translation>Es ist ein Element auf Wiedervorlage.</translation>
    </message>
    <message>
        <source>%1 items on follow-up.</source>
        <translation>%1 Elemente auf Wiedervorlage.</translation>
    </message>
</context>
<context>
    <name>FollowupDetailPage</name>
    <message>
        <source>Loading file …</source>
        <translation>Datei wird geladen …</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Please open the document first.</source>
        <translation>Bitte das Dokument zuerst öffnen.</translation>
    </message>
    <message>
        <source>Already confirmed.</source>
        <translation>Bereits bestätigt.</translation>
    </message>
    <message>
        <source>Approved document</source>
        <translation>Freigegebenes Dokument</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm content</source>
        <translation>Inhalt bestätigen</translation>
    </message>
    <message>
        <source>Confirm as read</source>
        <translation>Als gelesen bestätigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>File could not be loaded.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>File could not be opened.</source>
        <translation>Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please sign first.</source>
        <translation>Bitte zuerst unterschreiben.</translation>
    </message>
    <message>
        <source>Confirmation failed.</source>
        <translation>Bestätigung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>FollowupWidget</name>
    <message>
        <source>Resubmission</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Follow-ups could not be loaded.</source>
        <translation>Follow-ups konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Greeting</name>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good day</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
</context>
<context>
    <name>JobDetailPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Business contact</source>
        <translation>Geschäftskontakt</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Offer information</source>
        <translation>Angebotsinformationen</translation>
    </message>
    <message>
        <source>Job information</source>
        <translation>Auftragsinformationen</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>No business contact</source>
        <translation>Kein Geschäftskontakt</translation>
    </message>
    <message>
        <source>No contact person</source>
        <translation>Kein Ansprechpartner</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Kein Titel</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(keine Nummer)</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>No part number</source>
        <translation>Keine Teilenummer</translation>
    </message>
    <message>
        <source>Check instruction</source>
        <translation>Prüfanweisung</translation>
    </message>
    <message>
        <source>Work instruction</source>
        <translation>Arbeitsanweisung</translation>
    </message>
</context>
<context>
    <name>LockScreen</name>
    <message>
        <source>App Locked</source>
        <translation>App gesperrt</translation>
    </message>
    <message>
        <source>Enter your PIN to continue</source>
        <translation>Geben Sie Ihre PIN ein, um fortzufahren</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Unlock with biometrics</source>
        <translation>Mit Biometrie entsperren</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Es ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Authenticate to unlock the app</source>
        <translation>Zum Entsperren der App authentifizieren</translation>
    </message>
    <message>
        <source>Next try in %1 s</source>
        <translation>Nächster Versuch in %1 s</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Please log in with your access data.</source>
        <translation>Bitte melden Sie sich mit Ihren Zugangsdaten an.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Logging in, please wait...</source>
        <translation>Anmeldung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Save login data</source>
        <translation>Anmeldedaten speichern</translation>
    </message>
    <message>
        <source>You have not entered a client name.</source>
        <translation>Sie haben keinen Kundennamen angegeben.</translation>
    </message>
    <message>
        <source>You have not provided a username.</source>
        <translation>Sie haben keinen Benutzernamen angegeben.</translation>
    </message>
    <message>
        <source>You have not provided a password.</source>
        <translation>Sie haben kein Kennwort angegeben.</translation>
    </message>
    <message>
        <source>Login failed. Please check the connection and try again.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Fehler bei der Anmeldung</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Business Cockpit</source>
        <translation>Business-Cockpit</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Aktuelles</translation>
    </message>
    <message>
        <source>Appointments &amp; tasks</source>
        <translation>Termine &amp; Aufgaben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Absences</source>
        <translation>Fehlzeiten</translation>
    </message>
    <message>
        <source>Time Recording</source>
        <translation>Leistungserfassung</translation>
    </message>
    <message>
        <source>PlanoTime</source>
        <translation>PlanoTime</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Work Reports</source>
        <translation>Arbeitsberichte</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vertrieb</translation>
    </message>
    <message>
        <source>CRM Contacts</source>
        <translation>CRM-Kontakte</translation>
    </message>
    <message>
        <source>Opportunities</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Assignments &amp; Jobs</source>
        <translation>Einsätze &amp; Aufträge</translation>
    </message>
    <message>
        <source>Helpdesk</source>
        <translation>Helpdesk</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>NotesTab</name>
    <message>
        <source>My Notes</source>
        <translation>Meine Notizen</translation>
    </message>
    <message>
        <source>No notes.</source>
        <translation>Keine Notizen.</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
</context>
<context>
    <name>OfferPositionRow</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OfferWizardPage</name>
    <message>
        <source>Offer assistant for framework offers</source>
        <translation>Angebotsassistent für Rahmenangebote</translation>
    </message>
    <message>
        <source>Offer Template</source>
        <translation>Angebotsvorlage</translation>
    </message>
    <message>
        <source>Please select an offer template</source>
        <translation>Bitte Angebotsvorlage auswählen</translation>
    </message>
    <message>
        <source>Basic Data</source>
        <translation>Basisdaten</translation>
    </message>
    <message>
        <source>Offer Title</source>
        <translation>Angebotstitel</translation>
    </message>
    <message>
        <source>Sales contact</source>
        <translation>Vertriebskontakt</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Remove contact person</source>
        <translation>Ansprechpartner entfernen</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Cancel creation</source>
        <translation>Erstellung abbrechen</translation>
    </message>
    <message>
        <source>Do you really want to cancel the creation? Any changes you made will be lost.</source>
        <translation>Möchten Sie die Erstellung wirklich abbrechen? Von Ihnen durchgeführte Änderungen gehen dann verloren.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The framework offer has been created and forwarded to the central system for further processing</source>
        <translation>Das Rahmenagebot wurde erstellt und zur Weiterverarbeitung an das Zentralsystem übergeben</translation>
    </message>
</context>
<context>
    <name>OpenContact</name>
    <message>
        <source>Contact could not be loaded.</source>
        <translation>Kontakt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Contact not found.</source>
        <translation>Kontakt nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>OpportunitiesTab</name>
    <message>
        <source>Sales Opportunities</source>
        <translation>Verkaufschancen</translation>
    </message>
    <message>
        <source>Search Sales Opportunities</source>
        <translation>Verkaufschancen suchen</translation>
    </message>
    <message>
        <source>Enter a search term to look for sales opportunities</source>
        <translation>Geben Sie einen Suchbegriff ein, um nach Verkaufschancen zu suchen</translation>
    </message>
    <message>
        <source>Sales opportunities could not be loaded.</source>
        <translation>Verkaufschancen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>No sales opportunities.</source>
        <translation>Keine Verkaufschancen.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Workflow-Status / Client</source>
        <translation>Workflowstatus / Kunde</translation>
    </message>
    <message>
        <source>No description specified</source>
        <translation>Keine Beschreibung angegeben</translation>
    </message>
</context>
<context>
    <name>OpportunityDetailPage</name>
    <message>
        <source>No title</source>
        <translation>Kein Titel</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Sales Opportunity</source>
        <translation>Verkaufschance</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Open Contact</source>
        <translation>Kontakt öffnen</translation>
    </message>
</context>
<context>
    <name>OpportunityEditPage</name>
    <message>
        <source>Edit sales opportunity</source>
        <translation>Verkaufschance bearbeiten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>PIN (4–8 digits)</source>
        <translation>PIN (4–8 Ziffern)</translation>
    </message>
    <message>
        <source>Set New PIN</source>
        <translation>Neue PIN setzen</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>The PINs do not match.</source>
        <translation>Die PINs stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>PlanoControlPanel</name>
    <message>
        <source>Attendance time</source>
        <translation>Anwesenheitszeit</translation>
    </message>
    <message>
        <source>Start attendance</source>
        <translation>Anwesenheit starten</translation>
    </message>
    <message>
        <source>Stop attendance</source>
        <translation>Anwesenheit stoppen</translation>
    </message>
    <message>
        <source>Add attendance</source>
        <translation>Anwesenheit hinzufügen</translation>
    </message>
    <message>
        <source>Job Time</source>
        <translation>Auftragszeit</translation>
    </message>
    <message>
        <source>Start job time</source>
        <translation>Auftragszeit starten</translation>
    </message>
    <message>
        <source>Stop job time</source>
        <translation>Auftragszeit stoppen</translation>
    </message>
    <message>
        <source>Add job time</source>
        <translation>Auftragszeit hinzufügen</translation>
    </message>
</context>
<context>
    <name>PlanoDates</name>
    <message>
        <source>CW %1</source>
        <translation>KW %1</translation>
    </message>
</context>
<context>
    <name>PlanoDayBar</name>
    <message>
        <source>Previous day</source>
        <translation>Vortag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Folgetag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>PlanoEntryList</name>
    <message>
        <source>No job times.</source>
        <translation>Keine Auftragszeiten.</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Leistungsdaten</translation>
    </message>
    <message>
        <source>Client / Job</source>
        <translation>Kunde / Auftrag</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>No attendance.</source>
        <translation>Keine Anwesenheit.</translation>
    </message>
</context>
<context>
    <name>PlanoItemChecks</name>
    <message>
        <source>This info row cannot be edited.</source>
        <translation>Diese Info-Zeile kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Info row cannot be confirmed.</source>
        <translation>Info-Zeile kann nicht bestätigt werden.</translation>
    </message>
    <message>
        <source>This row only contains info and cannot be removed here.</source>
        <translation>Diese Zeile enthält nur Infos und kann hier nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Already confirmed — not editable.</source>
        <translation>Bereits bestätigt — nicht bearbeitbar.</translation>
    </message>
    <message>
        <source>Already confirmed via proof of activity — not removable.</source>
        <translation>Bereits per Tätigkeitsnachweis bestätigt — nicht entfernbar.</translation>
    </message>
    <message>
        <source>Recording is still running — stop it first.</source>
        <translation>Erfassung läuft noch — erst stoppen.</translation>
    </message>
</context>
<context>
    <name>PlanoStatusLine</name>
    <message>
        <source>Status could not be loaded.</source>
        <translation>Status konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No performance recording is currently running</source>
        <translation>Aktuell läuft keine Leistungserfassung</translation>
    </message>
</context>
<context>
    <name>PlanoTimeActions</name>
    <message>
        <source>No attendance cost object available.</source>
        <translation>Es ist kein Anwesenheits-Kostenträger verfügbar.</translation>
    </message>
    <message>
        <source>This month has already been accounted for. Times can no longer be recorded, changed or deleted.</source>
        <translation>Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr erfasst, geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>Aktion fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>If you stop the attendance recording, the currently running jobtime recording is also automatically stopped.</source>
        <translation>Wenn Sie die Anwesenheitserfassung stoppen, wird automatisch auch die aktuell noch laufende Auftragszeiterfassung gestoppt.</translation>
    </message>
</context>
<context>
    <name>PlanoTimeBottomBar</name>
    <message>
        <source>Current time recording</source>
        <translation>Aktuelle Leistungserfassung</translation>
    </message>
</context>
<context>
    <name>PlanoTimeConfirmPage</name>
    <message>
        <source>No services available for confirmation.</source>
        <translation>Keine bestätigungsfähigen Leistungen.</translation>
    </message>
    <message>
        <source>Service: </source>
        <translation>Leistung: </translation>
    </message>
    <message>
        <source>Error creating the proof of activity.</source>
        <translation>Fehler beim Erstellen des Nachweises.</translation>
    </message>
    <message>
        <source>Proof of Activity</source>
        <translation>Tätigkeitsnachweis</translation>
    </message>
    <message>
        <source>Do you really want to cancel the creation of the activity report?</source>
        <translation>Möchten Sie die Erstellung des Tätigkeitsnachweises wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Leistungen</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Zusatzangaben</translation>
    </message>
    <message>
        <source>Signature of client</source>
        <translation>Unterschrift Auftraggeber</translation>
    </message>
    <message>
        <source>Technician’s signature</source>
        <translation>Unterschrift Techniker</translation>
    </message>
    <message>
        <source>Confirmed services</source>
        <translation>Bestätigte Leistungen</translation>
    </message>
    <message>
        <source>Name (signer)</source>
        <translation>Name (Unterzeichner)</translation>
    </message>
    <message>
        <source>Special notes</source>
        <translation>Besondere Hinweise</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Unterschrift Kunde</translation>
    </message>
    <message>
        <source>Employee signature</source>
        <translation>Unterschrift Mitarbeiter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the customer signature</source>
        <translation>Unterschrift des Kunden löschen</translation>
    </message>
    <message>
        <source>Delete the employee signature</source>
        <translation>Unterschrift des Mitarbeiters löschen</translation>
    </message>
    <message>
        <source>Send proof of activity</source>
        <translation>Nachweis senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlanoTimeEditPage</name>
    <message>
        <source>Job service recording</source>
        <translation>Auftrags-Leistungserfassung</translation>
    </message>
    <message>
        <source>Edit job service recording</source>
        <translation>Auftrags-Leistungserfassung bearbeiten</translation>
    </message>
    <message>
        <source>Start job service recording</source>
        <translation>Auftrags-Leistungserfassung starten</translation>
    </message>
    <message>
        <source>Stop job service recording</source>
        <translation>Auftrags-Leistungserfassung stoppen</translation>
    </message>
    <message>
        <source>Attendance recording</source>
        <translation>Anwesenheitserfassung</translation>
    </message>
    <message>
        <source>Edit attendance recording</source>
        <translation>Anwesenheitserfassung bearbeiten</translation>
    </message>
    <message>
        <source>There are no jobs available</source>
        <translation>Es sind keine Aufträge vorhanden</translation>
    </message>
    <message>
        <source>No attendance cost object available.</source>
        <translation>Es ist kein Anwesenheits-Kostenträger verfügbar.</translation>
    </message>
    <message>
        <source>The editor could not be loaded.</source>
        <translation>Editor konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>— none —</source>
        <translation>— keiner —</translation>
    </message>
    <message>
        <source>Please select a job.</source>
        <translation>Bitte einen Auftrag wählen.</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>Die Endzeit muss nach der Startzeit liegen.</translation>
    </message>
    <message>
        <source>Please specify the activity.</source>
        <translation>Bitte die Tätigkeit angeben.</translation>
    </message>
    <message>
        <source>Please enter the type of service.</source>
        <translation>Bitte geben Sie die Leistungsart an.</translation>
    </message>
    <message>
        <source>This month has already been accounted for. Times can no longer be recorded, changed or deleted.</source>
        <translation>Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr erfasst, geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>Error transferring the service data.</source>
        <translation>Fehler beim Übertragen der Leistungsdaten.</translation>
    </message>
    <message>
        <source>Performance recording editor</source>
        <translation>Leistungserfassungs-Editor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Date, cost center, and activity</source>
        <translation>Datum, Kostenträger und Tätigkeit</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Leistungsdaten</translation>
    </message>
    <message>
        <source>Service details</source>
        <translation>Leistungsdetails</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>Job part</source>
        <translation>Auftragsteil</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Type of service</source>
        <translation>Leistungsart</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Times cannot be changed afterwards.</source>
        <translation>Zeiten können nachträglich nicht geändert werden.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Defect Description</source>
        <translation>Mängelbeschreibung</translation>
    </message>
    <message>
        <source>Reason for Deactivation</source>
        <translation>Grund der Außerbetriebnahme</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>System Out of Operation</source>
        <translation>Anlage ist außer Betrieb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlanoTimeTab</name>
    <message>
        <source>Job services</source>
        <translation>Auftragsleistungen</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>The recording could not be loaded.</source>
        <translation>Erfassung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Permanently delete this recording entry?</source>
        <translation>Diesen Erfassungseintrag wirklich dauerhaft löschen?</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
</context>
<context>
    <name>PlanoTimeTexts</name>
    <message>
        <source>Commute %1</source>
        <translation>Arbeitsweg %1</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Job %1</source>
        <translation>Auftrag %1</translation>
    </message>
    <message>
        <source>No service recording is currently running.</source>
        <translation>Es läuft gerade keine Leistungserfassung.</translation>
    </message>
    <message>
        <source>Currently running: %1.</source>
        <translation>Es läuft gerade: %1.</translation>
    </message>
</context>
<context>
    <name>PlanoTimeWidget</name>
    <message>
        <source>Status could not be loaded.</source>
        <translation>Status konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>PlanoWeekBar</name>
    <message>
        <source>Previous week</source>
        <translation>Vorwoche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Folgewoche</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>PreloadScreen</name>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>ReportPartEditPage</name>
    <message>
        <source>Edit work part</source>
        <translation>Werkteil bearbeiten</translation>
    </message>
    <message>
        <source>Record work part</source>
        <translation>Werkteil erfassen</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Stückzahlen</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Zusatzangaben</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Defects</source>
        <translation>Mängel</translation>
    </message>
    <message>
        <source>Processed work part</source>
        <translation>Bearbeitetes Werkteil</translation>
    </message>
    <message>
        <source>Inspection instruction (optional)</source>
        <translation>Prüfanweisung (optional)</translation>
    </message>
    <message>
        <source>— none —</source>
        <translation>— keine —</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Good parts (ok)</source>
        <translation>Gutteile (i.O.)</translation>
    </message>
    <message>
        <source>Defective (n.ok)</source>
        <translation>Fehlerhaft (n.i.O.)</translation>
    </message>
    <message>
        <source>Reworked</source>
        <translation>Nachgearbeitet</translation>
    </message>
    <message>
        <source>Rework OK</source>
        <translation>Nacharbeit i.O.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Container/HU number</source>
        <translation>Container-/HU-Nummer</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Chargenummer</translation>
    </message>
    <message>
        <source>Delivery Note number</source>
        <translation>Lieferschein-Nummer</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Clear times</source>
        <translation>Zeiten löschen</translation>
    </message>
    <message>
        <source>Add defect</source>
        <translation>Mangel hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Mangel</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Please select a work part first.</source>
        <translation>Bitte zuerst ein Werkteil wählen.</translation>
    </message>
    <message>
        <source>Please select a work part.</source>
        <translation>Bitte ein Werkteil wählen.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ReportPartErrorDetailEditPage</name>
    <message>
        <source>Edit defect</source>
        <translation>Mangel bearbeiten</translation>
    </message>
    <message>
        <source>Record defect</source>
        <translation>Mangel erfassen</translation>
    </message>
    <message>
        <source>Defect (catalog)</source>
        <translation>Mangel (Katalog)</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Mangel</translation>
    </message>
    <message>
        <source>Defective (n.ok)</source>
        <translation>Fehlerhaft (n.i.O.)</translation>
    </message>
    <message>
        <source>Reworked</source>
        <translation>Nachgearbeitet</translation>
    </message>
    <message>
        <source>Rework OK</source>
        <translation>Nacharbeit i.O.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Done / checked</source>
        <translation>Erledigt / geprüft</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select a defect.</source>
        <translation>Bitte einen Mangel wählen.</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>+ separately recorded service</source>
        <translation>+ separat erfasste Leistung</translation>
    </message>
    <message>
        <source>Late shift</source>
        <translation>Spätschicht</translation>
    </message>
    <message>
        <source>Night shift</source>
        <translation>Nachtschicht</translation>
    </message>
    <message>
        <source>Early shift</source>
        <translation>Frühschicht</translation>
    </message>
    <message>
        <source>Driver company vehicle</source>
        <translation>Fahrer Firmenfahrzeug</translation>
    </message>
    <message>
        <source>Driver private vehicle</source>
        <translation>Fahrer Privatfahrzeug</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Beifahrer</translation>
    </message>
    <message>
        <source>No defects were found</source>
        <translation>Keine Mängel sind aufgetreten</translation>
    </message>
    <message>
        <source>The following defects have occurred</source>
        <translation>Folgende Mängel sind aufgetreten</translation>
    </message>
    <message>
        <source>not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>No description specified</source>
        <translation>Keine Beschreibung angegeben</translation>
    </message>
    <message>
        <source>No activity specified</source>
        <translation>Keine Tätigkeitsangabe angegeben</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>running: %1</source>
        <translation>läuft: %1</translation>
    </message>
    <message>
        <source>Me (%1)</source>
        <translation>Ich (%1)</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>SalesFilterHeader</name>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>SalesJobSearchTab</name>
    <message>
        <source>Search failed.</source>
        <translation>Suche fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Start / End</source>
        <translation>Start / Ende</translation>
    </message>
    <message>
        <source>Workflow-Status / Client</source>
        <translation>Workflowstatus / Kunde</translation>
    </message>
    <message>
        <source>No title specified</source>
        <translation>Keine Bezeichnung angegeben</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>SalesJobsTab</name>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Search Jobs</source>
        <translation>Aufträge suchen</translation>
    </message>
    <message>
        <source>Enter a search term to find jobs/offers.</source>
        <translation>Suchbegriff eingeben, um Aufträge/Angebote zu finden.</translation>
    </message>
</context>
<context>
    <name>SalesOffersTab</name>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Search offer …</source>
        <translation>Angebot suchen …</translation>
    </message>
    <message>
        <source>Enter a search term to find offers.</source>
        <translation>Suchbegriff eingeben, um Angebote zu finden.</translation>
    </message>
</context>
<context>
    <name>SalesPageFrame</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SalesTexts</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>In preperation</source>
        <translation>In Vorbereitung</translation>
    </message>
    <message>
        <source>Under review by region</source>
        <translation>In Prüfung durch Region</translation>
    </message>
    <message>
        <source>Requires confirmation by N.L.</source>
        <translation>Erfordert Bestätigung durch N.L.</translation>
    </message>
    <message>
        <source>Released by region</source>
        <translation>Freigegeben durch Region</translation>
    </message>
    <message>
        <source>Released for start</source>
        <translation>Freigegeben für Start</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgesagt</translation>
    </message>
    <message>
        <source>Offer (open)</source>
        <translation>Angebot (offen)</translation>
    </message>
    <message>
        <source>Offer (under review)</source>
        <translation>Angebot zur Prüfung</translation>
    </message>
    <message>
        <source>Offer (cancelled)</source>
        <translation>Angebot (gestrichen)</translation>
    </message>
    <message>
        <source>Offer (accepted)</source>
        <translation>Angebot (angenommen)</translation>
    </message>
    <message>
        <source>Offer (accepted, no follow-up)</source>
        <translation>Angebot (angenommen, keine Fortführung)</translation>
    </message>
    <message>
        <source>Active Sales Opportunity</source>
        <translation>Aktive Verkaufschance</translation>
    </message>
    <message>
        <source>Sales opportunity rejected</source>
        <translation>Verkaufschance abgelehnt</translation>
    </message>
    <message>
        <source>Won sales opportunity</source>
        <translation>Gewonnene VK Chance</translation>
    </message>
    <message>
        <source>Won sales opportunity (no follow-up)</source>
        <translation>Gewonnene VK Chance (keine Fortführung)</translation>
    </message>
    <message>
        <source>Lost sales opportunity</source>
        <translation>Verlorene VK Chance</translation>
    </message>
    <message>
        <source>General contacts</source>
        <translation>Allgemeiner Kontakte</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Lead (disqualified)</source>
        <translation>Lead (disqualfiziert)</translation>
    </message>
    <message>
        <source>Lead (pending)</source>
        <translation>Lead (wartet)</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Interessent</translation>
    </message>
    <message>
        <source>Prospect (pending)</source>
        <translation>Interessent (wartet)</translation>
    </message>
    <message>
        <source>Prospect (disqualified)</source>
        <translation>Interessent (disqualifiziert)</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Client (blocked)</source>
        <translation>Kunde (gesperrt)</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Todays assignments</source>
        <translation>Heutige Einsätze</translation>
    </message>
    <message>
        <source>The data is being loaded...</source>
        <translation>Die Daten werden geladen...</translation>
    </message>
    <message>
        <source>Assignments could not be loaded.</source>
        <translation>Einsätze konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Job / Assignment</source>
        <translation>Auftrag/Einsatz</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>No assignments available</source>
        <translation>Es sind keine Einsätze vorhanden</translation>
    </message>
</context>
<context>
    <name>ServiceFormFrame</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ServiceJobsTab</name>
    <message>
        <source>Previous day</source>
        <translation>Vortag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Folgetag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>My scheduled Jobs</source>
        <translation>Meine Einsätze</translation>
    </message>
    <message>
        <source>My other jobs</source>
        <translation>Meine sonstigen Aufträge</translation>
    </message>
    <message>
        <source>Search Jobs</source>
        <translation>Aufträge suchen</translation>
    </message>
    <message>
        <source>Jobtitel</source>
        <translation>Auftragstitel</translation>
    </message>
    <message>
        <source>Client / Job Location</source>
        <translation>Kunde / Einsatzort</translation>
    </message>
    <message>
        <source>Jobs could not be loaded.</source>
        <translation>Aufträge konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>There are no jobs available</source>
        <translation>Es sind keine Aufträge vorhanden</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Site location</source>
        <translation>Einsatzort</translation>
    </message>
    <message>
        <source>Select shift</source>
        <translation>Schicht wählen</translation>
    </message>
</context>
<context>
    <name>ServiceReportPage</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Report could not be loaded or created.</source>
        <translation>Bericht konnte nicht geladen oder erstellt werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No work parts available</source>
        <translation>Es sind keine Werkteile vorhanden</translation>
    </message>
    <message>
        <source>Record work part</source>
        <translation>Werkteil erfassen</translation>
    </message>
    <message>
        <source>This job has no work parts that could be recorded.</source>
        <translation>In diesem Auftrag sind keine Werkteile hinterlegt, die erfasst werden könnten.</translation>
    </message>
    <message>
        <source>Delete position?</source>
        <translation>Position löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Löschen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Open Contact</source>
        <translation>Kontakt öffnen</translation>
    </message>
</context>
<context>
    <name>ServiceTexts</name>
    <message>
        <source>Report for job %1 dated %2 – %3</source>
        <translation>Bericht für Auftrag %1 vom %2 – %3</translation>
    </message>
    <message>
        <source>Checked: %1</source>
        <translation>Geprüft: %1</translation>
    </message>
    <message>
        <source>OK: %1</source>
        <translation>OK: %1</translation>
    </message>
    <message>
        <source>Locked: %1</source>
        <translation>Gesperrt: %1</translation>
    </message>
    <message>
        <source>Not OK: %1</source>
        <translation>n.i.O.: %1</translation>
    </message>
    <message>
        <source>Rework: %1</source>
        <translation>Nacharb.: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDesktopBox</name>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The log folder could not be opened.</source>
        <translation>Der Protokollordner konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Keep running in the notification area when closed</source>
        <translation>Beim Schließen im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Protokoll öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsLanguageBox</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>SettingsLockBox</name>
    <message>
        <source>Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>After %1 minutes</source>
        <translation>Nach %1 Minuten</translation>
    </message>
    <message>
        <source>The app lock settings could not be read.</source>
        <translation>Die Einstellungen der App-Sperre konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>App Lock</source>
        <translation>App-Sperre</translation>
    </message>
    <message>
        <source>Enable App Lock</source>
        <translation>App-Sperre aktivieren</translation>
    </message>
    <message>
        <source>Set / Change PIN</source>
        <translation>PIN setzen / ändern</translation>
    </message>
    <message>
        <source>Ask for PIN</source>
        <translation>PIN-Abfrage</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biometrie verwenden</translation>
    </message>
    <message>
        <source>Biometrics is not available on this device.</source>
        <translation>Biometrie ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SettingsPreferencesBox</name>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show assignments with time only as daily assignments</source>
        <translation>Einsätze mit Uhrzeit nur als Tageseinsätze anzeigen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Automatically open a new call note when starting calls</source>
        <translation>Beim Starten von Anrufen automatisch neue Telefonnotiz öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsProfileBox</name>
    <message>
        <source>My Profile</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>Logged in as</source>
        <translation>Angemeldet als</translation>
    </message>
    <message>
        <source>User ID: </source>
        <translation>Benutzer-ID: </translation>
    </message>
    <message>
        <source>Portal-URL: </source>
        <translation>Portal-URL: </translation>
    </message>
    <message>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Yes, log out now</source>
        <translation>Ja, jetzt abmelden</translation>
    </message>
    <message>
        <source>Do you really want to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TabPlaceholder</name>
    <message>
        <source>This module is currently unavailable to you.</source>
        <translation>Dieses Modul ist aktuell für Sie nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Present since %1</source>
        <translation>Anwesend seit %1</translation>
    </message>
    <message>
        <source>Job %1 since %2</source>
        <translation>Auftrag %1 seit %2</translation>
    </message>
    <message>
        <source>No performance recording is currently running</source>
        <translation>Aktuell läuft keine Leistungserfassung</translation>
    </message>
</context>
<context>
    <name>WelcomeHeader</name>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
</context>
<context>
    <name>WhatsNewTab</name>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>Announcements - Latest items</source>
        <translation>Ankündigungen - Letzte Elemente</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>Social contributions</source>
        <translation>Soziale Beiträge</translation>
    </message>
</context>
<context>
    <name>WorktimeRowTexts</name>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>No location specified</source>
        <translation>Kein Ort angegeben</translation>
    </message>
    <message>
        <source>No break</source>
        <translation>Keine Pause</translation>
    </message>
</context>
</TS>
