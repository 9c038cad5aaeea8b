<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>AuthController</name>
    <message>
        <source>The login cannot be stored on this device.</source>
        <translation>Die Anmeldung kann auf diesem Gerät nicht gespeichert werden.</translation>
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
    <name>PreloadScreen</name>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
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
    <name>WelcomeHeader</name>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
</context>
</TS>
