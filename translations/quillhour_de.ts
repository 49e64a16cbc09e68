<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AwayRule</name>
    <message numerus="yes">
        <source>You were away from %1 to %2 (%n minutes) while these tasks ran:</source>
        <translation>
            <numerusform>Sie waren von %1 bis %2 (%n Minute) abwesend, während diese Aufgaben liefen:</numerusform>
            <numerusform>Sie waren von %1 bis %2 (%n Minuten) abwesend, während diese Aufgaben liefen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillingCommand</name>
    <message>
        <source>&quot;%1&quot; names more than one category; give its path, Parent/Child, or its id</source>
        <translation>&quot;%1&quot; benennt mehr als eine Kategorie; geben Sie ihren Pfad, Eltern/Kind, oder ihre Nummer an</translation>
    </message>
    <message>
        <source>%1 is not a rate: give a number with up to two decimals, as 70 or 72.50</source>
        <translation>%1 ist kein Satz: Geben Sie eine Zahl mit bis zu zwei Nachkommastellen an, etwa 70 oder 72.50</translation>
    </message>
    <message>
        <source>--set-rate needs --from, the first day of the rate, as YYYY-MM-DD</source>
        <translation>--set-rate braucht --from, den ersten Tag des Satzes, als JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>The rate of %1 is %2 from %3 on.</source>
        <translation>Der Satz von %1 ist ab %3 %2.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 from %4 on.</source>
        <translation>Der Satz von %1 auf %2 ist ab %4 %3.</translation>
    </message>
    <message>
        <source>--billable takes yes or no, not %1</source>
        <translation>--billable erwartet yes oder no, nicht %1</translation>
    </message>
    <message>
        <source>The time of %1 is billed.</source>
        <translation>Die Zeit von %1 wird abgerechnet.</translation>
    </message>
    <message>
        <source>The time of %1 is not billed.</source>
        <translation>Die Zeit von %1 wird nicht abgerechnet.</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>alle Kategorien</translation>
    </message>
    <message>
        <source>No period of %1 is closed up to %2.</source>
        <translation>Kein Zeitraum von %1 ist bis %2 abgeschlossen.</translation>
    </message>
    <message>
        <source>Reopened the time of %1 up to %2.</source>
        <translation>Die Zeit von %1 bis %2 wurde wieder geöffnet.</translation>
    </message>
    <message>
        <source>Closed the time of %1 up to and including %2.</source>
        <translation>Die Zeit von %1 bis einschließlich %2 wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 is not a currency code: give its three capital letters, as EUR</source>
        <translation>%1 ist kein Währungscode: Geben Sie seine drei Großbuchstaben an, etwa EUR</translation>
    </message>
    <message>
        <source>The team&apos;s currency is %1.</source>
        <translation>Die Währung des Teams ist %1.</translation>
    </message>
    <message>
        <source>--set-rounding takes row or line, not %1</source>
        <translation>--set-rounding erwartet row oder line, nicht %1</translation>
    </message>
    <message>
        <source>Amounts are rounded for each time row.</source>
        <translation>Beträge werden für jeden Zeiteintrag gerundet.</translation>
    </message>
    <message>
        <source>Amounts are rounded for each line from its total minutes.</source>
        <translation>Beträge werden für jede Zeile aus ihren gesamten Minuten gerundet.</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Properties for %1</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>Change category setting below and click save to update</source>
        <translation>Ändern Sie unten die Einstellungen der Kategorie und klicken Sie zum Übernehmen auf Speichern</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to %2.</source>
        <translation>%1 muss eine ganze Zahl von 0 bis %2 sein.</translation>
    </message>
    <message>
        <source>Choose a period for %1.</source>
        <translation>Wählen Sie einen Zeitraum für %1.</translation>
    </message>
    <message>
        <source>The minimum time period is invalid there are not %1 hours in a %2</source>
        <translation>Der Mindestzeitraum ist ungültig: %2 hat keine %1 Stunden</translation>
    </message>
    <message>
        <source>The maximum time period is invalid there are not %1 hours in a %2</source>
        <translation>Der Höchstzeitraum ist ungültig: %2 hat keine %1 Stunden</translation>
    </message>
    <message>
        <source>The minimum time allocated to this category exceedes the maximum time allocated. Please fix and try again</source>
        <translation>Die Mindestzeit dieser Kategorie ist größer als ihre Höchstzeit. Bitte korrigieren Sie das und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>NEW CATEGORY</source>
        <translation>NEUE KATEGORIE</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories. Please choose another parent.</source>
        <translation>Eine Kategorie kann nicht unter sich selbst oder eine ihrer Unterkategorien gestellt werden. Bitte wählen Sie eine andere übergeordnete Kategorie.</translation>
    </message>
    <message>
        <source>Choose a manager from the list.</source>
        <translation>Wählen Sie einen Verantwortlichen aus der Liste.</translation>
    </message>
    <message>
        <source>Start Date must be a date, such as 7/12/2026.</source>
        <translation>Das Startdatum muss ein Datum sein, etwa 7/12/2026.</translation>
    </message>
    <message>
        <source>A category called %1 already exists. Do you want to create this category anyway</source>
        <translation>Eine Kategorie namens %1 gibt es schon. Möchten Sie diese Kategorie trotzdem anlegen</translation>
    </message>
    <message>
        <source>Existing Category</source>
        <translation>Vorhandene Kategorie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all its associated time?</source>
        <translation>Möchten Sie die Kategorie %1 mit all ihrer erfassten Zeit wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>The %1 category cannot be deleted while %2 running on it. Nothing has been deleted.</source>
        <translation>Die Kategorie %1 kann nicht gelöscht werden, solange %2. Es wurde nichts gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are</source>
        <translation>
            <numerusform>eine Aufgabe darauf läuft</numerusform>
            <numerusform>%n Aufgaben darauf laufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryEditorPage</name>
    <message>
        <source>Category Details</source>
        <translation>Kategoriedetails</translation>
    </message>
    <message>
        <source>Category ID</source>
        <translation>Kategorie-ID</translation>
    </message>
    <message>
        <source>Locate a folder on your computer</source>
        <translation>Einen Ordner auf Ihrem Computer suchen</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Ein Datum auswählen</translation>
    </message>
    <message>
        <source>Time Allocation</source>
        <translation>Zeitvorgabe</translation>
    </message>
    <message>
        <source>Hours per:</source>
        <translation>Stunden je:</translation>
    </message>
    <message>
        <source>Category &amp;Name:</source>
        <translation>&amp;Name der Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Parent:</source>
        <translation>Ü&amp;bergeordnet:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>B&amp;eschreibung:</translation>
    </message>
    <message>
        <source>Hourly &amp;Rate:</source>
        <translation>Stundensat&amp;z:</translation>
    </message>
    <message>
        <source>Pr&amp;oductivity:</source>
        <translation>&amp;Produktivität:</translation>
    </message>
    <message>
        <source>&amp;Working Folder:</source>
        <translation>&amp;Arbeitsordner:</translation>
    </message>
    <message>
        <source>&amp;Manager:</source>
        <translation>&amp;Verantwortlich:</translation>
    </message>
    <message>
        <source>Start Da&amp;te:</source>
        <translation>Start&amp;datum:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>M&amp;inimum Time:</source>
        <translation>M&amp;indestzeit:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum Time:</source>
        <translation>&amp;Höchstzeit:</translation>
    </message>
    <message>
        <source>Rate from...</source>
        <translation>Satz ab...</translation>
    </message>
    <message>
        <source>Make this rate the one in force from a day on; time before that day keeps the rate it had</source>
        <translation>Diesen Satz ab einem Tag gelten lassen; Zeit vor diesem Tag behält ihren Satz</translation>
    </message>
    <message>
        <source>Billable</source>
        <translation>Abrechenbar</translation>
    </message>
</context>
<context>
    <name>CategoryRates</name>
    <message>
        <source>The Hourly Rate must be a whole number from 0 to 32767.</source>
        <translation>Der Stundensatz muss eine ganze Zahl von 0 bis 32767 sein.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>The rate is %1 from %2 on; time before that day keeps the rate it had.</source>
        <translation>Der Satz ist ab %2 %1; Zeit vor diesem Tag behält ihren Satz.</translation>
    </message>
</context>
<context>
    <name>CategoryTree</name>
    <message>
        <source>- none -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Alle -</translation>
    </message>
    <message>
        <source>The function categoryExists must be calleded with either name or categoryId</source>
        <translation>Die Funktion categoryExists muss mit einem Namen oder einer categoryId aufgerufen werden</translation>
    </message>
    <message>
        <source>Missing Argument</source>
        <translation>Fehlendes Argument</translation>
    </message>
</context>
<context>
    <name>ClosedPeriods</name>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>A rate from %1 would change amounts already closed. %2</source>
        <translation>Ein Satz ab %1 würde bereits abgeschlossene Beträge ändern. %2</translation>
    </message>
    <message>
        <source>Only days that are over can be closed: close up to yesterday at the latest.</source>
        <translation>Nur vergangene Tage können abgeschlossen werden: höchstens bis gestern.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>Die gewählte Kategorie ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Only the manager of a category can close its time.</source>
        <translation>Nur die oder der Verantwortliche einer Kategorie kann ihre Zeit abschließen.</translation>
    </message>
    <message>
        <source>A task started in that period is still running: finish it before closing the period.</source>
        <translation>Eine in diesem Zeitraum begonnene Aufgabe läuft noch: Beenden Sie sie, bevor Sie den Zeitraum abschließen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Use the database at &lt;location&gt; for this run without storing it. &lt;location&gt; is an SQLite file or a postgresql:// URL.</source>
        <translation>Für diesen Lauf die Datenbank unter &lt;location&gt; verwenden, ohne sie zu speichern. &lt;location&gt; ist eine SQLite-Datei oder eine postgresql://-URL.</translation>
    </message>
    <message>
        <source>Make a new, empty Quillhour database at &lt;location&gt; and exit.</source>
        <translation>Eine neue, leere Quillhour-Datenbank unter &lt;location&gt; anlegen und beenden.</translation>
    </message>
    <message>
        <source>Check the database at &lt;location&gt; without changing it, print what was found and exit: 0 when it is sound, 1 when it is damaged or not a Quillhour database, 3 when it could not be checked. An SQLite file gets the engine&apos;s integrity check; on a PostgreSQL server the tables, the schema version, every page of every table and, with the amcheck extension, the indexes are checked.</source>
        <translation>Die Datenbank unter &lt;location&gt; prüfen, ohne sie zu ändern, das Ergebnis ausgeben und beenden: 0, wenn sie in Ordnung ist, 1, wenn sie beschädigt oder keine Quillhour-Datenbank ist, 3, wenn sie nicht geprüft werden konnte. Eine SQLite-Datei erhält die Integritätsprüfung der Datenbank; auf einem PostgreSQL-Server werden die Tabellen, die Schemaversion, jede Seite jeder Tabelle und mit der Erweiterung amcheck die Indizes geprüft.</translation>
    </message>
    <message>
        <source>Print a timesheet of the finished time rows and exit: by default this week&apos;s (Monday to Sunday) rows of everyone, one line per row, as CSV, from the database of the settings (or --database). Running tasks are left out.</source>
        <translation>Einen Stundenzettel der abgeschlossenen Zeiteinträge ausgeben und beenden: standardmäßig die Einträge aller aus dieser Woche (Montag bis Sonntag), eine Zeile je Eintrag, als CSV, aus der Datenbank der Einstellungen (oder --database). Laufende Aufgaben bleiben außen vor.</translation>
    </message>
    <message>
        <source>With --report: the first day, YYYY-MM-DD (rows count by the day they start). Default: Monday of the week of --to, or of this week.</source>
        <translation>Mit --report: der erste Tag, JJJJ-MM-TT (Einträge zählen nach ihrem Starttag). Standard: Montag der Woche von --to oder dieser Woche.</translation>
    </message>
    <message>
        <source>With --report: the last day, YYYY-MM-DD, included. Default: Sunday of this week.</source>
        <translation>Mit --report: der letzte Tag, JJJJ-MM-TT, eingeschlossen. Standard: Sonntag dieser Woche.</translation>
    </message>
    <message>
        <source>With --report: entries (one line per time row, the default), category, user, day or week (a week by its Monday).</source>
        <translation>Mit --report: entries (eine Zeile je Zeiteintrag, der Standard), category, user, day oder week (eine Woche nach ihrem Montag).</translation>
    </message>
    <message>
        <source>With --report: csv (the default), json, or ics (iCalendar, one event per time row; entries only).</source>
        <translation>Mit --report: csv (der Standard), json oder ics (iCalendar, ein Termin je Zeiteintrag; nur mit entries).</translation>
    </message>
    <message>
        <source>With --report: write to &lt;file&gt; instead of the standard output.</source>
        <translation>Mit --report: in &lt;file&gt; statt in die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>Print the current user&apos;s running tasks, one per line (category, a tab, and the time so far as HH:MM), and exit; nothing when none run.</source>
        <translation>Die laufenden Aufgaben des aktuellen Benutzers ausgeben, eine je Zeile (Kategorie, ein Tabulator und die bisherige Zeit als HH:MM), und beenden; nichts, wenn keine läuft.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Quillhour: time and project management for teams.</source>
        <translation>Quillhour: Zeit- und Projektverwaltung für Teams.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--%1 goes with --report</source>
        <translation>--%1 gehört zu --report</translation>
    </message>
    <message>
        <source>Try &apos;quillhour --help&apos; for the options.</source>
        <translation>Die Optionen nennt &apos;quillhour --help&apos;.</translation>
    </message>
    <message>
        <source>Created the Quillhour database %1</source>
        <translation>Die Quillhour-Datenbank %1 wurde angelegt</translation>
    </message>
    <message>
        <source>With --create-database on a PostgreSQL server: make the database in signed-in mode, where each person connects with their own server login and the server holds everyone to the team&apos;s rules.</source>
        <translation>Mit --create-database auf einem PostgreSQL-Server: die Datenbank im angemeldeten Modus anlegen, in dem sich jede Person mit ihrer eigenen Server-Anmeldung verbindet und der Server alle an die Regeln des Teams hält.</translation>
    </message>
    <message>
        <source>Switch the PostgreSQL database at &lt;location&gt; to signed-in mode and exit. Run by the owner of its tables, with the right to make roles.</source>
        <translation>Die PostgreSQL-Datenbank unter &lt;location&gt; in den angemeldeten Modus schalten und beenden. Auszuführen vom Eigentümer ihrer Tabellen, mit dem Recht, Rollen anzulegen.</translation>
    </message>
    <message>
        <source>quillhour --add-login &lt;location&gt; NAME: make the server login NAME and the Quillhour user NAME of the signed-in database at &lt;location&gt;, print the new login&apos;s password and exit. Run by a team administrator.</source>
        <translation>quillhour --add-login &lt;location&gt; NAME: die Server-Anmeldung NAME und den Quillhour-Benutzer NAME der angemeldeten Datenbank unter &lt;location&gt; anlegen, das Passwort der neuen Anmeldung ausgeben und beenden. Auszuführen von einem Team-Administrator.</translation>
    </message>
    <message>
        <source>Signed-in mode is on for the database %1. Add each person with: quillhour --add-login URL NAME</source>
        <translation>Der angemeldete Modus ist für die Datenbank %1 eingeschaltet. Fügen Sie jede Person hinzu mit: quillhour --add-login URL NAME</translation>
    </message>
    <message>
        <source>--add-login takes the database and the person&apos;s name: quillhour --add-login URL NAME</source>
        <translation>--add-login nimmt die Datenbank und den Namen der Person: quillhour --add-login URL NAME</translation>
    </message>
    <message>
        <source>--signed-in goes with --create-database</source>
        <translation>--signed-in gehört zu --create-database</translation>
    </message>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server; %1 is a file. Nothing was made.</source>
        <translation>Der angemeldete Modus ist für eine Datenbank auf einem PostgreSQL-Server; %1 ist eine Datei. Es wurde nichts angelegt.</translation>
    </message>
    <message>
        <source>The database was made without signed-in mode; its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>Die Datenbank wurde ohne angemeldeten Modus angelegt; ihr Eigentümer schaltet ihn ein mit: quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>Made the login %1 with the password %2
Give it to %1, who keeps it in ~/.pgpass and may change it with \password in psql.</source>
        <translation>Die Anmeldung %1 wurde mit dem Passwort %2 angelegt
Geben Sie es %1, der es in ~/.pgpass aufbewahrt und es mit \password in psql ändern kann.</translation>
    </message>
    <message>
        <source>The login %1 was there already; its password is unchanged.</source>
        <translation>Die Anmeldung %1 gab es schon; ihr Passwort ist unverändert.</translation>
    </message>
    <message>
        <source>Made the Quillhour user %1.</source>
        <translation>Der Quillhour-Benutzer %1 wurde angelegt.</translation>
    </message>
    <message>
        <source>The Quillhour user %1 was there already.</source>
        <translation>Den Quillhour-Benutzer %1 gab es schon.</translation>
    </message>
    <message>
        <source>With --report: only the time of the category &lt;name&gt; and its sub-categories; a name that is not unique is given as its path, Parent/Child, or as the category&apos;s id.</source>
        <translation>Mit --report: nur die Zeit der Kategorie &lt;name&gt; und ihrer Unterkategorien; ein mehrdeutiger Name wird als Pfad angegeben, Eltern/Kind, oder als Nummer (id) der Kategorie.</translation>
    </message>
    <message>
        <source>the standard output could not be written: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>quillhour --rename-login &lt;location&gt; OLD NEW: rename the server login OLD and the Quillhour user OLD of the signed-in database at &lt;location&gt; to NEW together, and exit. Run by a team administrator.</source>
        <translation>quillhour --rename-login &lt;location&gt; ALT NEU: die Server-Anmeldung ALT und den Quillhour-Benutzer ALT der angemeldeten Datenbank unter &lt;location&gt; gemeinsam in NEU umbenennen und beenden. Wird von einem Team-Administrator ausgeführt.</translation>
    </message>
    <message>
        <source>--rename-login takes the database, the old name and the new one: quillhour --rename-login URL OLD NEW</source>
        <translation>--rename-login nimmt die Datenbank, den alten und den neuen Namen: quillhour --rename-login URL ALT NEU</translation>
    </message>
    <message>
        <source>Renamed the login and the Quillhour user %1 to %2.</source>
        <translation>Die Anmeldung und der Quillhour-Benutzer %1 heißen jetzt %2.</translation>
    </message>
    <message>
        <source>--set-rate takes the category and the rate: quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]</source>
        <translation>--set-rate erwartet die Kategorie und den Satz: quillhour --set-rate KATEGORIE SATZ --from DATUM [--user NAME]</translation>
    </message>
    <message>
        <source>--billable takes the category and yes or no: quillhour --billable CATEGORY yes|no</source>
        <translation>--billable erwartet die Kategorie und yes oder no: quillhour --billable KATEGORIE yes|no</translation>
    </message>
    <message>
        <source>With --report: start a CSV or JSON file with the UTF-8 byte-order mark, for spreadsheets that need one.</source>
        <translation>Mit --report: eine CSV- oder JSON-Datei mit der UTF-8-Bytereihenfolge-Markierung beginnen, für Tabellenkalkulationen, die sie brauchen.</translation>
    </message>
    <message>
        <source>quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]: the hourly rate of CATEGORY (or of the person NAME on it) from DATE on, a number with up to two decimals; time before DATE keeps the rate it had. Exits.</source>
        <translation>quillhour --set-rate KATEGORIE SATZ --from DATUM [--user NAME]: der Stundensatz von KATEGORIE (oder der Person NAME darauf) ab DATUM, eine Zahl mit bis zu zwei Nachkommastellen; Zeit vor DATUM behält ihren Satz. Beendet sich danach.</translation>
    </message>
    <message>
        <source>quillhour --billable CATEGORY yes|no: whether the time of CATEGORY and its sub-categories is billed (no: internal work, worth nothing). Exits.</source>
        <translation>quillhour --billable KATEGORIE yes|no: ob die Zeit von KATEGORIE und ihren Unterkategorien abgerechnet wird (no: interne Arbeit, ohne Betrag). Beendet sich danach.</translation>
    </message>
    <message>
        <source>Close the time up to and including &lt;date&gt; (YYYY-MM-DD) to changes: of the category --category, which its manager closes, or of all categories. Exits.</source>
        <translation>Die Zeit bis einschließlich &lt;date&gt; (JJJJ-MM-TT) für Änderungen abschließen: die der Kategorie --category, die deren Verantwortliche abschließen, oder die aller Kategorien. Beendet sich danach.</translation>
    </message>
    <message>
        <source>Reopen the period closed up to &lt;date&gt; (of --category, or of all categories); kept in the record with who reopened it. Exits.</source>
        <translation>Den bis &lt;date&gt; abgeschlossenen Zeitraum wieder öffnen (von --category oder aller Kategorien); er bleibt mit der Person, die ihn wieder geöffnet hat, verzeichnet. Beendet sich danach.</translation>
    </message>
    <message>
        <source>The team&apos;s currency, an ISO 4217 code such as EUR, which every amount is in whoever views it. Exits.</source>
        <translation>Die Währung des Teams, ein ISO-4217-Code wie EUR, in der jeder Betrag steht, wer ihn auch ansieht. Beendet sich danach.</translation>
    </message>
    <message>
        <source>How amounts are rounded to the cent: line (each line from its total minutes, the default) or row (each time row). Exits.</source>
        <translation>Wie Beträge auf den Cent gerundet werden: line (jede Zeile aus ihren gesamten Minuten, die Voreinstellung) oder row (jeder Zeiteintrag). Beendet sich danach.</translation>
    </message>
    <message>
        <source>--finish and --cancel take one category at most: quillhour --finish [CATEGORY]</source>
        <translation>--finish und --cancel nehmen höchstens eine Kategorie: quillhour --finish [CATEGORY]</translation>
    </message>
    <message>
        <source>--add takes the category and the minutes: quillhour --add CATEGORY MINUTES [--at &quot;YYYY-MM-DD HH:MM&quot;]</source>
        <translation>--add nimmt die Kategorie und die Minuten: quillhour --add CATEGORY MINUTES [--at &quot;JJJJ-MM-TT HH:MM&quot;]</translation>
    </message>
    <message>
        <source>--import takes the format and the file: quillhour --import FORMAT FILE</source>
        <translation>--import nimmt das Format und die Datei: quillhour --import FORMAT FILE</translation>
    </message>
    <message>
        <source>--at goes with --add</source>
        <translation>--at gehört zu --add</translation>
    </message>
    <message>
        <source>--%1 goes with --import</source>
        <translation>--%1 gehört zu --import</translation>
    </message>
    <message>
        <source>give one of --start, --finish, --cancel and --add at a time</source>
        <translation>geben Sie jeweils nur eine von --start, --finish, --cancel und --add an</translation>
    </message>
    <message>
        <source>With --report: only the time of the user named &lt;name&gt;. With --import: the user whose time it is.</source>
        <translation>Mit --report: nur die Zeit des Benutzers namens &lt;name&gt;. Mit --import: der Benutzer, dessen Zeit es ist.</translation>
    </message>
    <message>
        <source>Start a task on &lt;category&gt; (a name, a path Parent/Child or an id) for the user of the settings, and exit. A Quillhour window running with the same database does it and shows it at once.</source>
        <translation>Eine Aufgabe auf &lt;category&gt; (ein Name, ein Pfad Eltern/Kind oder eine Nummer) für den Benutzer der Einstellungen beginnen und beenden. Ein mit derselben Datenbank laufendes Quillhour-Fenster erledigt das und zeigt es sofort.</translation>
    </message>
    <message>
        <source>quillhour --finish [CATEGORY]: finish the current task, or the one running on CATEGORY, and exit.</source>
        <translation>quillhour --finish [CATEGORY]: die aktuelle Aufgabe oder die auf CATEGORY laufende abschließen und beenden.</translation>
    </message>
    <message>
        <source>quillhour --cancel [CATEGORY]: cancel the current task, or the one running on CATEGORY, without keeping its time, and exit.</source>
        <translation>quillhour --cancel [CATEGORY]: die aktuelle Aufgabe oder die auf CATEGORY laufende abbrechen, ohne ihre Zeit zu behalten, und beenden.</translation>
    </message>
    <message>
        <source>quillhour --add CATEGORY MINUTES: record MINUTES of time on CATEGORY, starting now or at --at, and exit.</source>
        <translation>quillhour --add CATEGORY MINUTES: MINUTES Minuten Zeit auf CATEGORY erfassen, ab jetzt oder ab --at, und beenden.</translation>
    </message>
    <message>
        <source>With --add: when the time began, &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>Mit --add: wann die Zeit begann, &quot;JJJJ-MM-TT HH:MM&quot;.</translation>
    </message>
    <message>
        <source>quillhour --import FORMAT FILE: add the time in FILE, another tracker&apos;s export, as the finished time of the user of the settings (or --user), making the categories it names, and exit. FORMAT: csv (a first line naming the start, the end or the duration, the category or project, and the user columns; Toggl, Clockify and Kimai exports as they are), timewarrior (timew export), ical (an iCalendar file: to-dos are categories, events time) or hamster (Hamster&apos;s database: activities under their categories, facts time). All rows or none; rows already there are skipped.</source>
        <translation>quillhour --import FORMAT FILE: die Zeit in FILE, dem Export eines anderen Zeiterfassungsprogramms, als abgeschlossene Zeit des Benutzers der Einstellungen (oder von --user) hinzufügen, die genannten Kategorien anlegen und beenden. FORMAT: csv (eine erste Zeile, die die Spalten für Beginn, Ende oder Dauer, Kategorie oder Projekt und Benutzer nennt; Exporte von Toggl, Clockify und Kimai so, wie sie sind), timewarrior (timew export), ical (eine iCalendar-Datei: Aufgaben sind Kategorien, Termine Zeit) oder hamster (die Datenbank von Hamster: Tätigkeiten unter ihren Kategorien, Einträge Zeit). Alle Zeilen oder keine; schon vorhandene Zeilen werden übersprungen.</translation>
    </message>
    <message>
        <source>With --import timewarrior: a file of lines TAG = Parent/Child naming the category of a tag (else an interval&apos;s first tag is its category).</source>
        <translation>Mit --import timewarrior: eine Datei mit Zeilen TAG = Eltern/Kind, die die Kategorie eines Tags nennen (sonst ist das erste Tag eines Intervalls seine Kategorie).</translation>
    </message>
    <message>
        <source>With --import: say what would be added, and add nothing.</source>
        <translation>Mit --import: sagen, was hinzugefügt würde, und nichts hinzufügen.</translation>
    </message>
</context>
<context>
    <name>ConnectFailure</name>
    <message>
        <source>the team&apos;s administrator</source>
        <translation>den Administrator des Teams</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The database server knows you as %1, but %1 is not on the team of the database %2. Ask %3 to let you in with: quillhour --add-login URL %1</source>
        <translation>Der Datenbankserver kennt Sie als %1, aber %1 gehört nicht zum Team der Datenbank %2. Bitten Sie %3, Sie hereinzulassen mit: quillhour --add-login URL %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>the start is not a date and time</source>
        <translation>der Beginn ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>the end is not a date and time, and no duration is given</source>
        <translation>das Ende ist kein Datum mit Uhrzeit, und keine Dauer ist angegeben</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the first line names no start, end or duration and category columns</source>
        <translation>die erste Zeile nennt keine Spalten für Beginn, Ende oder Dauer und Kategorie</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Another program is holding the database %1 locked.</source>
        <translation>Ein anderes Programm hält die Datenbank %1 gesperrt.</translation>
    </message>
    <message>
        <source>The disk that holds the database %1 is full, so Quillhour cannot save to it. Make room on the disk; until then nothing more is saved.</source>
        <translation>Der Datenträger mit der Datenbank %1 ist voll, daher kann Quillhour nicht in sie speichern. Schaffen Sie Platz auf dem Datenträger; bis dahin wird nichts mehr gespeichert.</translation>
    </message>
    <message>
        <source>The database %1 is damaged: %2. Quillhour writes nothing to it. Check it with &quot;quillhour --check-database %1&quot; and restore it from a backup.</source>
        <translation>Die Datenbank %1 ist beschädigt: %2. Quillhour schreibt nichts in sie. Prüfen Sie sie mit „quillhour --check-database %1“ und stellen Sie sie aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>the engine reports &quot;%1&quot;</source>
        <translation>die Datenbank meldet „%1“</translation>
    </message>
    <message>
        <source>Quillhour could not connect to the database server at %1: %2</source>
        <translation>Quillhour konnte keine Verbindung zum Datenbankserver unter %1 herstellen: %2</translation>
    </message>
    <message>
        <source>the server reports &quot;%1&quot;</source>
        <translation>der Server meldet „%1“</translation>
    </message>
    <message>
        <source>The connection to the database server at %1 was lost: %2
Quillhour connects again on its next step.</source>
        <translation>Die Verbindung zum Datenbankserver unter %1 ist abgebrochen: %2
Quillhour verbindet sich bei seinem nächsten Schritt neu.</translation>
    </message>
    <message>
        <source>The database file %1 %2 while Quillhour was using it. To keep both safe, Quillhour writes nothing more to it, so nothing you do from now on is saved. Restart Quillhour once the right database is back in its place.</source>
        <translation>Die Datenbankdatei %1 %2, während Quillhour sie benutzte. Damit beide unversehrt bleiben, schreibt Quillhour nichts mehr in sie; was Sie ab jetzt tun, wird nicht gespeichert. Starten Sie Quillhour neu, sobald die richtige Datenbank wieder an ihrem Platz ist.</translation>
    </message>
    <message>
        <source>was replaced by another file</source>
        <translation>wurde durch eine andere Datei ersetzt</translation>
    </message>
    <message>
        <source>was deleted</source>
        <translation>wurde gelöscht</translation>
    </message>
    <message>
        <source>The database %1 was made by a newer version of Quillhour (schema %2; this version knows schema %3 and older). Use the newer version.</source>
        <translation>Die Datenbank %1 wurde von einer neueren Version von Quillhour angelegt (Schema %2; diese Version kennt Schema %3 und älter). Verwenden Sie die neuere Version.</translation>
    </message>
    <message>
        <source>The file %1 could not be read as a database: </source>
        <translation>Die Datei %1 konnte nicht als Datenbank gelesen werden: </translation>
    </message>
    <message>
        <source>%1 is a database, but not a Quillhour database: it lacks %2.</source>
        <translation>%1 ist eine Datenbank, aber keine Quillhour-Datenbank: ihr fehlt %2.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read (%2). Ask its owner for access, or choose another database.</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden (%2). Bitten Sie ihren Eigentümer um Zugriff oder wählen Sie eine andere Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it holds no database.</source>
        <translation>Die Datei %1 ist leer: sie enthält keine Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 is not a database.</source>
        <translation>Die Datei %1 ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Die Datei %1</translation>
    </message>
    <message>
        <source>Quillhour cannot reach %1: the PostgreSQL driver for Qt is not installed (Debian package libqt6sql6-psql).</source>
        <translation>Quillhour kann %1 nicht erreichen: der PostgreSQL-Treiber für Qt ist nicht installiert (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The database %1</source>
        <translation>Die Datenbank %1</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Unter %1 gibt es keine Datenbank.</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>einem leeren Pfad</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file.</source>
        <translation>%1 ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: </source>
        <translation>Die Datenbank %1 konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>The database %1 already holds tables; Quillhour makes its tables only in an empty database.</source>
        <translation>Die Datenbank %1 enthält schon Tabellen; Quillhour legt seine Tabellen nur in einer leeren Datenbank an.</translation>
    </message>
    <message>
        <source>No path was given for the new database.</source>
        <translation>Für die neue Datenbank wurde kein Pfad angegeben.</translation>
    </message>
    <message>
        <source>%1 already exists; Quillhour will not overwrite it.</source>
        <translation>%1 gibt es schon; Quillhour überschreibt es nicht.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database %1 could not be created: </source>
        <translation>Die Datenbank %1 konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>The new database could not be switched to write-ahead logging (the engine answered &quot;%1&quot;).</source>
        <translation>Die neue Datenbank konnte nicht auf Write-Ahead-Logging umgestellt werden (die Datenbank antwortete „%1“).</translation>
    </message>
    <message>
        <source>The database %1 is not open.</source>
        <translation>Die Datenbank %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source> The server does not accept this user name and password: give the right ones in the address (postgresql://user:password@host:port/dbname).</source>
        <translation> Der Server nimmt diesen Benutzernamen und dieses Passwort nicht an: geben Sie die richtigen in der Adresse an (postgresql://user:password@host:port/dbname).</translation>
    </message>
    <message>
        <source>The database file %1 was damaged while Quillhour was using it: some of its pages were changed on the disk by something other than the database engine. To keep what is left safe, Quillhour neither reads nor writes it any more and leaves its working files beside it as they are, so nothing you do from now on is saved. Check the database (quillhour --check-database) before you start Quillhour on it again.</source>
        <translation>Die Datenbankdatei %1 wurde beschädigt, während Quillhour sie benutzte: Einige ihrer Seiten wurden auf dem Datenträger von etwas anderem als der Datenbank-Engine geändert. Um zu schützen, was übrig ist, liest und schreibt Quillhour sie nicht mehr und lässt ihre Arbeitsdateien daneben unverändert; nichts, was Sie von jetzt an tun, wird gespeichert. Prüfen Sie die Datenbank (quillhour --check-database), bevor Sie Quillhour wieder damit starten.</translation>
    </message>
    <message>
        <source>This time lies in a closed period: it cannot be added, changed or deleted.</source>
        <translation>Diese Zeit liegt in einem abgeschlossenen Zeitraum: Sie kann nicht hinzugefügt, geändert oder gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>DatabaseBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for the database...</source>
        <translation>Warte auf die Datenbank...</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>- Quillhour&apos;s seven tables with all their columns: ok</source>
        <translation>- die sieben Tabellen von Quillhour mit allen Spalten: in Ordnung</translation>
    </message>
    <message>
        <source>- Quillhour&apos;s tables: it lacks %1</source>
        <translation>- die Tabellen von Quillhour: es fehlt %1</translation>
    </message>
    <message>
        <source>- schema version %1: newer than this Quillhour knows (%2)</source>
        <translation>- Schemaversion %1: neuer, als dieses Quillhour kennt (%2)</translation>
    </message>
    <message>
        <source>- schema version %1: ok</source>
        <translation>- Schemaversion %1: in Ordnung</translation>
    </message>
    <message>
        <source>- the database is damaged: </source>
        <translation>- die Datenbank ist beschädigt: </translation>
    </message>
    <message>
        <source>The database %1 is sound.</source>
        <translation>Die Datenbank %1 ist in Ordnung.</translation>
    </message>
    <message>
        <source>The database %1 is damaged, or not a Quillhour database.</source>
        <translation>Die Datenbank %1 ist beschädigt oder keine Quillhour-Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 could not be checked.</source>
        <translation>Die Datenbank %1 konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Checking the SQLite database %1:</source>
        <translation>Prüfe die SQLite-Datenbank %1:</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Unter %1 gibt es keine Datenbank.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a file (%2).</source>
        <translation>%1 kann nicht als Datei gelesen werden (%2).</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>- the file is empty: it holds no database</source>
        <translation>- die Datei ist leer: sie enthält keine Datenbank</translation>
    </message>
    <message>
        <source>- the file is not a database</source>
        <translation>- die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>- the file: %1</source>
        <translation>- die Datei: %1</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, with changes in its log %2-wal: ok</source>
        <translation>- die Datei: %1 Bytes, mit Änderungen in ihrem Protokoll %2-wal: in Ordnung</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, %2 pages of %3 bytes: ok</source>
        <translation>- die Datei: %1 Bytes, %2 Seiten zu %3 Bytes: in Ordnung</translation>
    </message>
    <message>
        <source>the engine stopped: </source>
        <translation>die Datenbank hat abgebrochen: </translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check): ok</source>
        <translation>- die Integritätsprüfung der Datenbank (PRAGMA integrity_check): in Ordnung</translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check) found %1 problem(s):</source>
        <translation>- die Integritätsprüfung der Datenbank (PRAGMA integrity_check) fand %1 Problem(e):</translation>
    </message>
    <message>
        <source>    ... and %1 more</source>
        <translation>    ... und %1 weitere</translation>
    </message>
    <message>
        <source>Checking the PostgreSQL database %1:</source>
        <translation>Prüfe die PostgreSQL-Datenbank %1:</translation>
    </message>
    <message>
        <source>- the connection: ok</source>
        <translation>- die Verbindung: in Ordnung</translation>
    </message>
    <message>
        <source>- every page of the seven tables read (%1 rows): ok</source>
        <translation>- jede Seite der sieben Tabellen gelesen (%1 Zeilen): in Ordnung</translation>
    </message>
    <message>
        <source>- the indexes: not checked (the amcheck extension is not installed in this database)</source>
        <translation>- die Indizes: nicht geprüft (die Erweiterung amcheck ist in dieser Datenbank nicht installiert)</translation>
    </message>
    <message>
        <source>- the %1 indexes (amcheck&apos;s bt_index_check): ok</source>
        <translation>- die %1 Indizes (bt_index_check von amcheck): in Ordnung</translation>
    </message>
    <message>
        <source>- every user&apos;s name is their own: ok</source>
        <translation>- jeder Benutzer hat einen eigenen Namen: in Ordnung</translation>
    </message>
    <message>
        <source>- the users %1 share the name %2: rename all but one of them</source>
        <translation>- die Benutzer %1 teilen sich den Namen %2: benennen Sie alle bis auf einen um</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DesktopPasswords</name>
    <message numerus="yes">
        <source>it did not answer within %n second(s)</source>
        <translation>
            <numerusform>er hat nicht innerhalb von %n Sekunde geantwortet</numerusform>
            <numerusform>er hat nicht innerhalb von %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
    <message>
        <source>it has no default keyring, and making one would ask for a password</source>
        <translation>er hat keinen Standard-Schlüsselbund, und einen anzulegen würde nach einem Passwort fragen</translation>
    </message>
    <message>
        <source>its default keyring is forgotten when the session ends</source>
        <translation>sein Standard-Schlüsselbund wird am Ende der Sitzung vergessen</translation>
    </message>
    <message>
        <source>its keyring is locked, and opening it would ask for a password</source>
        <translation>sein Schlüsselbund ist gesperrt, und ihn zu öffnen würde nach einem Passwort fragen</translation>
    </message>
    <message>
        <source>it did not give the password back when asked</source>
        <translation>er hat das Passwort auf Nachfrage nicht zurückgegeben</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store cannot be used (%1), and %2.</source>
        <translation>Der Schlüsselbund des Desktops kann nicht verwendet werden (%1), und %2.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Quillhour could not do what you asked. Nothing is lost: try again in a moment.</source>
        <translation>Quillhour konnte nicht tun, worum Sie gebeten haben. Es ist nichts verloren: versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Quillhour keeps trying, and carries on by itself as soon as the database is free.</source>
        <translation>Quillhour versucht es weiter und macht von selbst weiter, sobald die Datenbank frei ist.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Quillhour could not start.

%1

Quillhour will close.</source>
        <translation>Quillhour konnte nicht starten.

%1

Quillhour wird beendet.</translation>
    </message>
    <message>
        <source>Database Busy</source>
        <translation>Datenbank belegt</translation>
    </message>
</context>
<context>
    <name>HamsterImport</name>
    <message>
        <source>the fact is still running</source>
        <translation>der Eintrag läuft noch</translation>
    </message>
    <message>
        <source>the start or the end is not a moment</source>
        <translation>der Beginn oder das Ende ist kein Zeitpunkt</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>not a Hamster database: %1</source>
        <translation>keine Hamster-Datenbank: %1</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>not an iCalendar file (BEGIN:VCALENDAR)</source>
        <translation>keine iCalendar-Datei (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the event has no start and end or duration</source>
        <translation>der Termin hat keinen Beginn und kein Ende oder keine Dauer</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>there is neither an X display nor a desktop session bus to tell the idle time.</source>
        <translation>es gibt weder eine X-Anzeige noch einen Sitzungsbus des Desktops, der die Leerlaufzeit nennt.</translation>
    </message>
    <message>
        <source>the desktop session does not tell the idle time (neither org.freedesktop.ScreenSaver nor GNOME&apos;s idle monitor answers).</source>
        <translation>die Desktop-Sitzung nennt die Leerlaufzeit nicht (weder org.freedesktop.ScreenSaver noch der Leerlaufmonitor von GNOME antwortet).</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>die X-Anzeige ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>the X server does not tell the idle time (it has no MIT-SCREEN-SAVER extension).</source>
        <translation>der X-Server nennt die Leerlaufzeit nicht (ihm fehlt die Erweiterung MIT-SCREEN-SAVER).</translation>
    </message>
    <message>
        <source>nothing is shown on a screen, so nobody can be away from it.</source>
        <translation>nichts wird auf einem Bildschirm gezeigt, also kann niemand davon abwesend sein.</translation>
    </message>
</context>
<context>
    <name>IdleWatch</name>
    <message>
        <source>Idle time is not asked about: %1</source>
        <translation>Nach Leerlaufzeit wird nicht gefragt: %1</translation>
    </message>
    <message>
        <source>%1 (started %2)</source>
        <translation>%1 (begonnen %2)</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>--import %1 is none of csv, timewarrior, ical, hamster</source>
        <translation>--import %1 ist keines von csv, timewarrior, ical, hamster</translation>
    </message>
    <message>
        <source>--map goes with --import timewarrior</source>
        <translation>--map gehört zu --import timewarrior</translation>
    </message>
</context>
<context>
    <name>KeyedTree</name>
    <message>
        <source>The tree already has a node with the key &quot;%1&quot;.</source>
        <translation>Der Baum hat schon einen Knoten mit dem Schlüssel „%1“.</translation>
    </message>
    <message>
        <source>The parent of &quot;%1&quot; is not in the tree.</source>
        <translation>Der übergeordnete Knoten von „%1“ ist nicht im Baum.</translation>
    </message>
</context>
<context>
    <name>NotificationText</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>An: %1</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notification Details</source>
        <translation>Details der Benachrichtigung</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>The file is larger than the system allows</source>
        <translation>Die Datei ist größer, als das System erlaubt</translation>
    </message>
</context>
<context>
    <name>PersonDatabase</name>
    <message>
        <source>signed in as %1, you write only your own time</source>
        <translation>angemeldet als %1 schreiben Sie nur Ihre eigene Zeit</translation>
    </message>
</context>
<context>
    <name>PgpassFile</name>
    <message>
        <source>a password with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>ein Passwort mit Zeilenumbruch kann nicht in %1 geschrieben werden, das einen Eintrag je Zeile enthält</translation>
    </message>
    <message>
        <source>a name with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>ein Name mit Zeilenumbruch kann nicht in %1 geschrieben werden, das einen Eintrag je Zeile enthält</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Nothing is shared until %1.</source>
        <translation>Bis %1 wird nichts geteilt.</translation>
    </message>
    <message numerus="yes">
        <source>%n Processes</source>
        <translation>
            <numerusform>%n Prozess</numerusform>
            <numerusform>%n Prozesse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductivityChart</name>
    <message>
        <source>all users</source>
        <translation>alle Benutzer</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>alle Kategorien</translation>
    </message>
    <message>
        <source>Productivity Charting</source>
        <translation>Produktivitätsdiagramm</translation>
    </message>
    <message>
        <source>Productivity chart for time spent on %1 for %2</source>
        <translation>Produktivitätsdiagramm der Zeit für %1 von %2</translation>
    </message>
    <message>
        <source>Period Start: %1 Period End: %2</source>
        <translation>Beginn des Zeitraums: %1 Ende des Zeitraums: %2</translation>
    </message>
    <message>
        <source>The period is too long to chart whole: the chart shows its last %1 days, from %2.</source>
        <translation>Der Zeitraum ist zu lang für ein ganzes Diagramm: es zeigt seine letzten %1 Tage, ab %2.</translation>
    </message>
    <message>
        <source>Min: %1</source>
        <translation>Min.: %1</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max.: %1</translation>
    </message>
    <message>
        <source>Expected time per day</source>
        <translation>Erwartete Zeit pro Tag</translation>
    </message>
    <message>
        <source>Allowed time per day</source>
        <translation>Erlaubte Zeit pro Tag</translation>
    </message>
    <message>
        <source>Select a category with time data</source>
        <translation>Wählen Sie eine Kategorie mit Zeitdaten</translation>
    </message>
    <message numerus="yes">
        <source>%n rows with unreadable start times are left out</source>
        <translation>
            <numerusform>%n Zeile mit unlesbarer Startzeit ist ausgelassen</numerusform>
            <numerusform>%n Zeilen mit unlesbarer Startzeit sind ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductivityPage</name>
    <message>
        <source>User Data:</source>
        <translation>Benutzerdaten:</translation>
    </message>
    <message>
        <source>Category Data:</source>
        <translation>Kategoriedaten:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Only %1 can change this time.</source>
        <translation>Nur %1 kann diese Zeit ändern.</translation>
    </message>
    <message>
        <source>Only %1 or the manager of %2 can change this time.</source>
        <translation>Nur %1 oder der Verantwortliche von %2 kann diese Zeit ändern.</translation>
    </message>
    <message>
        <source>Only a team administrator can add, rename or delete users.</source>
        <translation>Nur ein Team-Administrator kann Benutzer hinzufügen, umbenennen oder löschen.</translation>
    </message>
    <message>
        <source>Only the manager of %1 or a team administrator can change this category.</source>
        <translation>Nur der Verantwortliche von %1 oder ein Team-Administrator kann diese Kategorie ändern.</translation>
    </message>
    <message>
        <source>Only %1, to whom it was sent, can mark or delete this notification.</source>
        <translation>Nur %1, an den sie ging, kann diese Benachrichtigung markieren oder löschen.</translation>
    </message>
    <message>
        <source>A notification can only be sent in your own name.</source>
        <translation>Eine Benachrichtigung kann nur in Ihrem eigenen Namen gesendet werden.</translation>
    </message>
    <message>
        <source>The server refused this change: your login may not make it. Ask your team administrator if it should be allowed.</source>
        <translation>Der Server hat diese Änderung abgelehnt: Ihre Anmeldung darf sie nicht vornehmen. Fragen Sie Ihren Team-Administrator, ob sie erlaubt sein sollte.</translation>
    </message>
    <message>
        <source>The record of changes to time stays as it was written.</source>
        <translation>Die Aufzeichnung der Änderungen an Zeiten bleibt, wie sie geschrieben wurde.</translation>
    </message>
    <message>
        <source>Time stays in the name of %1, who recorded it.</source>
        <translation>Zeit bleibt auf den Namen von %1, der sie erfasst hat.</translation>
    </message>
    <message>
        <source>Users, categories and time entries keep the numbers the server gave them.</source>
        <translation>Benutzer, Kategorien und Zeiteinträge behalten die Nummern, die der Server ihnen gegeben hat.</translation>
    </message>
    <message>
        <source>There is no Quillhour user named %1.</source>
        <translation>Es gibt keinen Quillhour-Benutzer namens %1.</translation>
    </message>
    <message>
        <source>There is a login named %1 on the database server already.</source>
        <translation>Auf dem Datenbankserver gibt es bereits eine Anmeldung namens %1.</translation>
    </message>
    <message>
        <source>The login %1 is not on this team.</source>
        <translation>Die Anmeldung %1 gehört nicht zu diesem Team.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer.</source>
        <translation>Ein Anmeldename darf höchstens 63 Bytes lang sein: %1 ist länger.</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories.</source>
        <translation>Eine Kategorie kann nicht unter sich selbst oder eine ihrer eigenen Unterkategorien gestellt werden.</translation>
    </message>
    <message>
        <source>Changes to time are recorded by the server itself.</source>
        <translation>Änderungen an Zeiten zeichnet der Server selbst auf.</translation>
    </message>
    <message>
        <source>There is a user named %1 already.</source>
        <translation>Es gibt bereits einen Benutzer namens %1.</translation>
    </message>
    <message>
        <source>Only %1 can record their own time.</source>
        <translation>Nur %1 kann die eigene Zeit erfassen.</translation>
    </message>
    <message>
        <source>Only %1 can change their own list of windows.</source>
        <translation>Nur %1 kann die eigene Fensterliste ändern.</translation>
    </message>
    <message>
        <source>Only %1, whose details these are, or a team administrator can change them.</source>
        <translation>Nur %1, um deren oder dessen Details es geht, oder ein Team-Administrator kann sie ändern.</translation>
    </message>
    <message>
        <source>A user&apos;s name is their login: a team administrator renames both with: quillhour --rename-login URL %1 NEW-NAME</source>
        <translation>Der Name eines Benutzers ist seine Anmeldung: ein Team-Administrator benennt beide um mit: quillhour --rename-login URL %1 NEUER-NAME</translation>
    </message>
    <message>
        <source>Only the manager of a category closes its time, and only a team administrator closes the time of all categories.</source>
        <translation>Nur die oder der Verantwortliche einer Kategorie schließt ihre Zeit ab, und nur eine Team-Administration schließt die Zeit aller Kategorien ab.</translation>
    </message>
    <message>
        <source>Only a team administrator can reopen a closed period.</source>
        <translation>Nur eine Team-Administration kann einen abgeschlossenen Zeitraum wieder öffnen.</translation>
    </message>
    <message>
        <source>A closed period stays as it was closed.</source>
        <translation>Ein abgeschlossener Zeitraum bleibt, wie er abgeschlossen wurde.</translation>
    </message>
    <message>
        <source>Only a team administrator can change this.</source>
        <translation>Nur eine Team-Administration kann das ändern.</translation>
    </message>
    <message>
        <source>All time up to and including %1 was closed by %2: it cannot be added, changed or deleted.</source>
        <translation>Die gesamte Zeit bis einschließlich %1 wurde von %2 abgeschlossen: Sie kann nicht hinzugefügt, geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>The time on %1 up to and including %2 was closed by %3: it cannot be added, changed or deleted.</source>
        <translation>Die Zeit auf %1 bis einschließlich %2 wurde von %3 abgeschlossen: Sie kann nicht hinzugefügt, geändert oder gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message numerus="yes">
        <source>Prompt every %1 minutes</source>
        <translation>
            <numerusform>Nach jeweils %1 Minute erinnern</numerusform>
            <numerusform>Alle %1 Minuten erinnern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--from %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--from %1 ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--to %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--to %1 ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <source>--group %1 is none of entries, category, user, day, week</source>
        <translation>--group %1 ist keins von entries, category, user, day, week</translation>
    </message>
    <message>
        <source>--format %1 is none of csv, json, ics</source>
        <translation>--format %1 ist keins von csv, json, ics</translation>
    </message>
    <message>
        <source>--format ics has one event per time row: it goes with --group entries only</source>
        <translation>--format ics hat einen Termin je Zeiteintrag: es gehört nur zu --group entries</translation>
    </message>
    <message>
        <source>no database is chosen in the settings; name one with --database</source>
        <translation>in den Einstellungen ist keine Datenbank gewählt; nennen Sie eine mit --database</translation>
    </message>
    <message>
        <source>no user is named &quot;%1&quot;</source>
        <translation>kein Benutzer heißt „%1“</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>keine Kategorie heißt „%1“</translation>
    </message>
    <message>
        <source>no user is chosen in the settings</source>
        <translation>in den Einstellungen ist kein Benutzer gewählt</translation>
    </message>
    <message>
        <source>--from %1 is after %2, the Sunday of this week, where the report ends when --to is not given</source>
        <translation>--from %1 liegt nach %2, dem Sonntag dieser Woche, an dem der Bericht ohne --to endet</translation>
    </message>
    <message>
        <source>--output &quot;&quot; names no file</source>
        <translation>--output &quot;&quot; nennt keine Datei</translation>
    </message>
    <message>
        <source>--output %1 is the database %2 or one of the files the engine keeps beside it; nothing was written</source>
        <translation>--output %1 ist die Datenbank %2 oder eine der Dateien, die die Datenbank-Engine daneben führt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its id, as in --category %3</source>
        <translation>„%1“ bezeichnet mehr als eine Kategorie: %2; geben Sie ihre Nummer an, wie in --category %3</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Time records</source>
        <translation>Zeiteinträge</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The database %1 was made by an earlier version of Quillhour (schema %2) and must be brought up to schema %3 before this version can use it, but the server does not let this user change its tables. Nothing was changed. Ask the database&apos;s owner to start this version of Quillhour on it once, or use the earlier version.</source>
        <translation>Die Datenbank %1 wurde von einer früheren Version von Quillhour angelegt (Schema %2) und muss auf Schema %3 gebracht werden, bevor diese Version sie verwenden kann, aber der Server erlaubt diesem Benutzer nicht, ihre Tabellen zu ändern. Es wurde nichts geändert. Bitten Sie den Eigentümer der Datenbank, diese Version von Quillhour einmal mit ihr zu starten, oder verwenden Sie die frühere Version.</translation>
    </message>
    <message>
        <source>The copy of the database made before its upgrade could not be kept as %1, so nothing was changed.</source>
        <translation>Die vor der Aktualisierung angelegte Kopie der Datenbank konnte nicht als %1 aufbewahrt werden; daher wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>%1 is not a postgresql:// address.</source>
        <translation>%1 ist keine postgresql://-Adresse.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read. Write it as postgresql://user:password@host:port/dbname, with any @, : or / in the user name or password written as %40, %3A or %2F.</source>
        <translation>Die Adresse %1 ist nicht lesbar. Schreiben Sie sie als postgresql://user:password@host:port/dbname, mit jedem @, : oder / im Benutzernamen oder Passwort als %40, %3A oder %2F geschrieben.</translation>
    </message>
    <message>
        <source>The address %1 names no database. Write it as postgresql://user:password@host:port/dbname.</source>
        <translation>Die Adresse %1 nennt keine Datenbank. Schreiben Sie sie als postgresql://user:password@host:port/dbname.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; in the address %2 is not a connection setting Quillhour can pass on.</source>
        <translation>Die Option „%1“ in der Adresse %2 ist keine Verbindungseinstellung, die Quillhour weitergeben kann.</translation>
    </message>
    <message>
        <source>The password could not be read back from %1.</source>
        <translation>Das Passwort konnte nicht aus %1 zurückgelesen werden.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Path to database file</source>
        <translation>Pfad zur Datenbankdatei</translation>
    </message>
    <message>
        <source>Locate the database file</source>
        <translation>Die Datenbankdatei suchen</translation>
    </message>
    <message>
        <source>To create a central, shared Quillhour, use a database located on a shared computer then link each instance of this program to that database.</source>
        <translation>Für ein zentrales, gemeinsames Quillhour legen Sie die Datenbank auf einen gemeinsam genutzten Computer und verbinden jede Instanz dieses Programms mit dieser Datenbank.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;tray icon</source>
        <translation>Symbol im Infobereich an&amp;zeigen</translation>
    </message>
    <message>
        <source>Show a reminder &amp;every</source>
        <translation>Eine &amp;Erinnerung zeigen alle</translation>
    </message>
    <message>
        <source>Ask about &amp;idle time after</source>
        <translation>Nach &amp;Leerlaufzeit fragen nach</translation>
    </message>
    <message>
        <source>Current &amp;User:</source>
        <translation>Aktueller &amp;Benutzer:</translation>
    </message>
</context>
<context>
    <name>SharingFrame</name>
    <message>
        <source>Resume sharing</source>
        <translation>Teilen fortsetzen</translation>
    </message>
    <message>
        <source>Pause sharing</source>
        <translation>Teilen anhalten</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share my open windows:</source>
        <translation>Meine offenen Fenster teilen:</translation>
    </message>
    <message>
        <source>Window titles</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>Application names only</source>
        <translation>Nur Programmnamen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Everyone who uses this database sees what you share here under your name on the Users page, for as long as Quillhour runs.</source>
        <translation>Alle, die diese Datenbank benutzen, sehen, was Sie hier teilen, unter Ihrem Namen auf der Seite „Benutzer“, solange Quillhour läuft.</translation>
    </message>
    <message>
        <source>Hide windows whose title matches</source>
        <translation>Fenster verbergen, deren Titel passt zu</translation>
    </message>
    <message>
        <source>*Mail*; *bank*</source>
        <translation>*Mail*; *Bank*</translation>
    </message>
    <message>
        <source>Patterns separated by ; where * stands for any text; case does not matter. Matching windows are never shared.</source>
        <translation>Muster, getrennt durch ;, wobei * für beliebigen Text steht; Groß- und Kleinschreibung zählt nicht. Passende Fenster werden nie geteilt.</translation>
    </message>
    <message>
        <source>for 15 minutes</source>
        <translation>für 15 Minuten</translation>
    </message>
    <message>
        <source>for 1 hour</source>
        <translation>für 1 Stunde</translation>
    </message>
    <message>
        <source>for 4 hours</source>
        <translation>für 4 Stunden</translation>
    </message>
    <message>
        <source>for 8 hours</source>
        <translation>für 8 Stunden</translation>
    </message>
</context>
<context>
    <name>SignedIn</name>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server. %1 is a file: whoever may write the file may use it.</source>
        <translation>Der angemeldete Modus ist für eine Datenbank auf einem PostgreSQL-Server. %1 ist eine Datei: wer die Datei schreiben darf, darf sie benutzen.</translation>
    </message>
    <message>
        <source>The name of the database %1 is too long for signed-in mode: give it a name of at most 57 bytes.</source>
        <translation>Der Name der Datenbank %1 ist für den angemeldeten Modus zu lang: geben Sie ihr einen Namen von höchstens 57 Bytes.</translation>
    </message>
    <message>
        <source>Signed-in mode is not on for the database %1. Its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>Der angemeldete Modus ist für die Datenbank %1 nicht eingeschaltet. Ihr Eigentümer schaltet ihn ein mit: quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>A login needs a name.</source>
        <translation>Eine Anmeldung braucht einen Namen.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer. Nothing was made.</source>
        <translation>Ein Anmeldename darf höchstens 63 Bytes lang sein: %1 ist länger. Es wurde nichts angelegt.</translation>
    </message>
    <message>
        <source>Only a team administrator can add logins: ask %1.</source>
        <translation>Nur ein Team-Administrator kann Anmeldungen hinzufügen: fragen Sie %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Your login may let people into the team, but the server does not let it make new logins. Ask %1 to make the login %2 with: quillhour --add-login URL %2</source>
        <translation>Ihre Anmeldung darf Personen ins Team aufnehmen, aber der Server lässt sie keine neuen Anmeldungen anlegen. Bitten Sie %1, die Anmeldung %2 anzulegen mit: quillhour --add-login URL %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>could not tell whether Quillhour already runs with this database (%1 stays locked); starting anyway.</source>
        <translation>es war nicht festzustellen, ob Quillhour mit dieser Datenbank schon läuft (%1 bleibt gesperrt); es startet trotzdem.</translation>
    </message>
    <message>
        <source>a second start with this database will open a second window: cannot listen at %1 (%2).</source>
        <translation>ein zweiter Start mit dieser Datenbank öffnet ein zweites Fenster: an %1 kann nicht gelauscht werden (%2).</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database; its window has been brought forward.</source>
        <translation>Quillhour läuft schon mit diesen Einstellungen und dieser Datenbank; sein Fenster wurde nach vorn geholt.</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database but is busy; its window comes forward when it is free.</source>
        <translation>Quillhour läuft schon mit diesen Einstellungen und dieser Datenbank, ist aber beschäftigt; sein Fenster kommt nach vorn, sobald es frei ist.</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>its header gives no valid page size</source>
        <translation>ihr Kopf nennt keine gültige Seitengröße</translation>
    </message>
    <message>
        <source>the file ends part of the way through a page</source>
        <translation>die Datei endet mitten in einer Seite</translation>
    </message>
    <message>
        <source>the file is shorter than the database it records (%1 of %2 pages; it may have been cut off while it was copied)</source>
        <translation>die Datei ist kürzer als die Datenbank, die sie verzeichnet (%1 von %2 Seiten; sie wurde vielleicht beim Kopieren abgeschnitten)</translation>
    </message>
    <message>
        <source>The database %1 is read-only, and Quillhour writes to it. Ask its owner for write access, or choose another database.</source>
        <translation>Die Datenbank %1 ist schreibgeschützt, Quillhour schreibt aber in sie. Bitten Sie ihren Eigentümer um Schreibrechte oder wählen Sie eine andere Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 can be written, but its folder %2 is read-only. Quillhour keeps two working files beside the database (%3-wal and %3-shm), so it needs to write to the folder too. Ask for write access to the folder, or choose another database.</source>
        <translation>Die Datenbank %1 ist beschreibbar, ihr Ordner %2 aber schreibgeschützt. Quillhour hält zwei Arbeitsdateien neben der Datenbank (%3-wal und %3-shm) und muss daher auch in den Ordner schreiben. Bitten Sie um Schreibrechte für den Ordner oder wählen Sie eine andere Datenbank.</translation>
    </message>
    <message>
        <source>The working file %1 beside the database cannot be written; another user&apos;s program probably left it there. Once no program has the database open, its owner can delete it.</source>
        <translation>Die Arbeitsdatei %1 neben der Datenbank ist nicht beschreibbar; vermutlich hat das Programm eines anderen Benutzers sie dort gelassen. Sobald kein Programm die Datenbank mehr geöffnet hat, kann ihr Eigentümer sie löschen.</translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source>The text &quot;%1&quot; holds a NUL character (shown as %2), which the database cannot keep, so it was not saved. Remove the character and try again; it often comes along with text pasted from another program.</source>
        <translation>Der Text „%1“ enthält ein NUL-Zeichen (angezeigt als %2), das die Datenbank nicht speichern kann; er wurde daher nicht gespeichert. Entfernen Sie das Zeichen und versuchen Sie es erneut; es kommt oft mit Text, der aus einem anderen Programm eingefügt wurde.</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Complete</source>
        <translation>Erreicht</translation>
    </message>
    <message numerus="yes">
        <source>%1 % of %2 hours</source>
        <translation>
            <numerusform>%1 % von %2 Stunde</numerusform>
            <numerusform>%1 % von %2 Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskTimer</name>
    <message>
        <source>Current Task: %1</source>
        <translation>Aktuelle Aufgabe: %1</translation>
    </message>
</context>
<context>
    <name>TaskTracker</name>
    <message>
        <source>Minutes, a whole number from 1 to %1</source>
        <translation>Minuten, eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this task?</source>
        <translation>Möchten Sie diese Aufgabe wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Start working on %1</source>
        <translation>Arbeit an %1 beginnen</translation>
    </message>
    <message>
        <source>Create entry for %1</source>
        <translation>Eintrag für %1 anlegen</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes have been add against %1</source>
        <translation>
            <numerusform>%n Minute wurde für %1 erfasst</numerusform>
            <numerusform>%n Minuten wurden für %1 erfasst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TasksPage</name>
    <message>
        <source>Prompt</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Add a one off time entry against this category.</source>
        <translation>Einen einmaligen Zeiteintrag für diese Kategorie hinzufügen.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Currently Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Currently:</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>Min Time:</source>
        <translation>Mindestzeit:</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <translation>Höchstzeit:</translation>
    </message>
    <message>
        <source>Reminders:</source>
        <translation>Erinnerungen:</translation>
    </message>
    <message>
        <source>Start New Task</source>
        <translation>Neue Aufgabe beginnen</translation>
    </message>
    <message>
        <source>New Time Entry</source>
        <translation>Neuer Zeiteintrag</translation>
    </message>
    <message>
        <source>Correct when this task started</source>
        <translation>Korrigieren, wann diese Aufgabe begann</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>Da&amp;uer:</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>&amp;Add time...</source>
        <translation>&amp;Zeit hinzufügen...</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Remind &amp;Me</source>
        <translation>Erinnere &amp;mich</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TimeCorrection</name>
    <message>
        <source>Only %1, whose time this is, may change it.</source>
        <translation>Nur %1, deren oder dessen Zeit dies ist, darf sie ändern.</translation>
    </message>
    <message>
        <source>Only %1, whose time this is, or %2, the manager of %3, may change it.</source>
        <translation>Nur %1, deren oder dessen Zeit dies ist, oder %2, der Verantwortliche von %3, darf sie ändern.</translation>
    </message>
    <message>
        <source>The start and the end must both be a date and a time.</source>
        <translation>Beginn und Ende müssen beide ein Datum und eine Uhrzeit sein.</translation>
    </message>
    <message>
        <source>The end must be after the start.</source>
        <translation>Das Ende muss nach dem Beginn liegen.</translation>
    </message>
    <message>
        <source>A time entry can be at most %1 minutes long.</source>
        <translation>Ein Zeiteintrag kann höchstens %1 Minuten lang sein.</translation>
    </message>
    <message>
        <source>Choose a category for the time.</source>
        <translation>Wählen Sie eine Kategorie für die Zeit.</translation>
    </message>
    <message>
        <source>This time entry is no longer there: it was deleted meanwhile.</source>
        <translation>Dieser Zeiteintrag ist nicht mehr vorhanden: Er wurde inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>This time entry is still running: it can be changed once it is finished.</source>
        <translation>Dieser Zeiteintrag läuft noch: Er kann geändert werden, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>Die gewählte Kategorie ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The time cannot be moved to %1. </source>
        <translation>Die Zeit kann nicht nach %1 verschoben werden. </translation>
    </message>
    <message>
        <source>The start must be a date and a time.</source>
        <translation>Der Beginn muss ein Datum und eine Uhrzeit sein.</translation>
    </message>
    <message>
        <source>A task cannot start in the future.</source>
        <translation>Eine Aufgabe kann nicht in der Zukunft beginnen.</translation>
    </message>
    <message>
        <source>This task is no longer running.</source>
        <translation>Diese Aufgabe läuft nicht mehr.</translation>
    </message>
    <message>
        <source>Only %1, whose task this is, may change its start.</source>
        <translation>Nur %1, deren oder dessen Aufgabe dies ist, darf ihren Beginn ändern.</translation>
    </message>
    <message>
        <source>Someone else changed this time entry meanwhile, and nothing was saved. It is shown as it is now.</source>
        <translation>Jemand anderes hat diesen Zeiteintrag inzwischen geändert, und nichts wurde gespeichert. Er wird so angezeigt, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>its own user</source>
        <translation>der eigene Benutzer</translation>
    </message>
</context>
<context>
    <name>TimeEntryEditor</name>
    <message>
        <source>The new start, %1, is more than a day before last midnight. Start the task then?</source>
        <translation>Der neue Beginn, %1, liegt mehr als einen Tag vor der letzten Mitternacht. Die Aufgabe trotzdem dann beginnen?</translation>
    </message>
</context>
<context>
    <name>TimeImport</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Read %1 rows: %2 would be made, %3 skipped as duplicates, %4 refused; nothing was written.</source>
        <translation>%1 Zeilen gelesen: %2 würden angelegt, %3 als doppelt übersprungen, %4 abgelehnt; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Read %1 rows: made %2, skipped %3 as duplicates, refused %4.</source>
        <translation>%1 Zeilen gelesen: %2 angelegt, %3 als doppelt übersprungen, %4 abgelehnt.</translation>
    </message>
    <message>
        <source>the time of %1, who imports it themselves</source>
        <translation>die Zeit von %1, die diese Person selbst importiert</translation>
    </message>
</context>
<context>
    <name>TimeRecordsGrid</name>
    <message>
        <source>Data Reports for %1</source>
        <translation>Datenberichte für %1</translation>
    </message>
    <message>
        <source>This data shows the actual records for this category</source>
        <translation>Diese Daten zeigen die tatsächlichen Einträge dieser Kategorie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this time entry?</source>
        <translation>Möchten Sie diesen Zeiteintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>TimeRecordsModel</name>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Aufgewendete Zeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>TimeReport</name>
    <message>
        <source>(deleted category)</source>
        <translation>(gelöschte Kategorie)</translation>
    </message>
    <message>
        <source>(deleted user)</source>
        <translation>(gelöschter Benutzer)</translation>
    </message>
</context>
<context>
    <name>Timesheet</name>
    <message>
        <source>- All -</source>
        <translation>- Alle -</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Stundenzettel</translation>
    </message>
    <message>
        <source>Hours and amounts per category, user, day or week</source>
        <translation>Stunden und Beträge je Kategorie, Benutzer, Tag oder Woche</translation>
    </message>
    <message>
        <source>Total: %1 (%2 hours), %3</source>
        <translation>Summe: %1 (%2 Stunden), %3</translation>
    </message>
    <message>
        <source>Timesheet %1 to %2</source>
        <translation>Stundenzettel %1 bis %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>JSON-Dateien</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>iCalendar-Dateien</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The timesheet could not be saved as %1: %2. Nothing was written there.</source>
        <translation>Der Stundenzettel konnte nicht als %1 gespeichert werden: %2. Dort wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Running tasks: included, counted up to %1</source>
        <translation>Laufende Aufgaben: eingeschlossen, gezählt bis %1</translation>
    </message>
    <message>
        <source>Running tasks: left out</source>
        <translation>Laufende Aufgaben: ausgelassen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>(billable %1 hours, not billable %2 hours)</source>
        <translation>(abrechenbar %1 Stunden, nicht abrechenbar %2 Stunden)</translation>
    </message>
</context>
<context>
    <name>TimesheetImport</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message numerus="yes">
        <source>Add these %n rows as your time?</source>
        <translation>
            <numerusform>Diese %n Zeile als Ihre Zeit hinzufügen?</numerusform>
            <numerusform>Diese %n Zeilen als Ihre Zeit hinzufügen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimesheetModel</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Woche vom</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Rate per hour</source>
        <translation>Satz pro Stunde</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>TimesheetPage</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Von - Bis</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Gruppieren nach:</translation>
    </message>
    <message>
        <source>Include running tasks up to now</source>
        <translation>Laufende Aufgaben bis jetzt einbeziehen</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Stundenzettel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>iCalendar...</source>
        <translation>iCalendar...</translation>
    </message>
    <message>
        <source>JSON...</source>
        <translation>JSON...</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Byte-order mark for spreadsheets</source>
        <translation>Bytereihenfolge-Markierung für Tabellenkalkulationen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
</context>
<context>
    <name>TimewarriorImport</name>
    <message>
        <source>line %1 of the map is not TAG = CATEGORY</source>
        <translation>Zeile %1 der Zuordnung hat nicht die Form TAG = CATEGORY</translation>
    </message>
    <message>
        <source>not an export of Timewarrior (a JSON array of intervals): %1</source>
        <translation>kein Export von Timewarrior (ein JSON-Array von Intervallen): %1</translation>
    </message>
    <message>
        <source>the interval is still open</source>
        <translation>das Intervall ist noch offen</translation>
    </message>
    <message>
        <source>the start or the end is not a moment like 20261207T091500Z</source>
        <translation>der Beginn oder das Ende ist kein Zeitpunkt wie 20261207T091500Z</translation>
    </message>
    <message>
        <source>the interval has no tag to name its category</source>
        <translation>das Intervall hat kein Tag, das seine Kategorie nennt</translation>
    </message>
</context>
<context>
    <name>TrackCommand</name>
    <message>
        <source>name the category</source>
        <translation>nennen Sie die Kategorie</translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to %2</source>
        <translation>%1 ist keine Anzahl Minuten von 1 bis %2</translation>
    </message>
    <message>
        <source>--at %1 is not a moment of the form &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>--at %1 ist kein Zeitpunkt der Form &quot;JJJJ-MM-TT HH:MM&quot;</translation>
    </message>
    <message>
        <source>Quillhour runs with this database but did not answer in time; its window shows whether it was done</source>
        <translation>Quillhour läuft mit dieser Datenbank, hat aber nicht rechtzeitig geantwortet; sein Fenster zeigt, ob es erledigt wurde</translation>
    </message>
</context>
<context>
    <name>TrackingChannel</name>
    <message>
        <source>Quillhour is running without a user to record for; choose one in its window</source>
        <translation>Quillhour läuft ohne Benutzer, für den es Zeit erfassen kann; wählen Sie einen in seinem Fenster</translation>
    </message>
    <message>
        <source>the running Quillhour did not understand the request</source>
        <translation>das laufende Quillhour hat die Anfrage nicht verstanden</translation>
    </message>
</context>
<context>
    <name>TrackingCommand</name>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>keine Kategorie heißt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its path or its id</source>
        <translation>&quot;%1&quot; nennt mehr als eine Kategorie: %2; geben Sie ihren Pfad oder ihre Nummer an</translation>
    </message>
    <message>
        <source>Started %1 at %2.</source>
        <translation>%1 um %2 begonnen.</translation>
    </message>
    <message>
        <source>no task of yours runs on %1</source>
        <translation>keine Aufgabe von Ihnen läuft auf %1</translation>
    </message>
    <message>
        <source>no task of yours is running</source>
        <translation>keine Aufgabe von Ihnen läuft</translation>
    </message>
    <message>
        <source>Cancelled the task on %1 started at %2; its time is not kept.</source>
        <translation>Die um %2 begonnene Aufgabe auf %1 wurde abgebrochen; ihre Zeit wird nicht behalten.</translation>
    </message>
    <message>
        <source>Finished %1 after %2 (from %3 to %4).</source>
        <translation>%1 nach %2 beendet (von %3 bis %4).</translation>
    </message>
    <message numerus="yes">
        <source>Added %n minutes to %1, from %2 to %3.</source>
        <translation>
            <numerusform>%n Minute auf %1 eingetragen, von %2 bis %3.</numerusform>
            <numerusform>%n Minuten auf %1 eingetragen, von %2 bis %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserList</name>
    <message>
        <source>There is no user set. Please select one from the list or type a user name</source>
        <translation>Es ist kein Benutzer festgelegt. Bitte wählen Sie einen aus der Liste oder geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Alle -</translation>
    </message>
    <message>
        <source>The user could not be found, do you wish to create this user now?</source>
        <translation>Der Benutzer wurde nicht gefunden. Möchten Sie diesen Benutzer jetzt anlegen?</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>User details for %1</source>
        <translation>Benutzerdetails von %1</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>This user is no longer in the list; it may have been deleted.</source>
        <translation>Dieser Benutzer steht nicht mehr in der Liste; vielleicht wurde er gelöscht.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Benutzerdetails</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Möchten Sie diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Signed in to the database server as %1.</source>
        <translation>Am Datenbankserver angemeldet als %1.</translation>
    </message>
    <message>
        <source>You are signed in to the database server as %1, but there is no Quillhour user of that name. Ask %2 to add you with: quillhour --add-login URL %1</source>
        <translation>Sie sind am Datenbankserver als %1 angemeldet, aber es gibt keinen Quillhour-Benutzer dieses Namens. Bitten Sie %2, Sie hinzuzufügen mit: quillhour --add-login URL %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Benutzerdetails</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Benutzer-ID:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Angelegt:</translation>
    </message>
    <message>
        <source>Add a user</source>
        <translation>Einen Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Benutzer&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Email:</source>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Details:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>Ne&amp;u</translation>
    </message>
</context>
<context>
    <name>frmBrowse</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>A new database file, or the postgresql:// address of a database server</source>
        <translation>Eine neue Datenbankdatei oder die postgresql://-Adresse eines Datenbankservers</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Einen Ordner auswählen</translation>
    </message>
    <message>
        <source>Select a File</source>
        <translation>Eine Datei auswählen</translation>
    </message>
</context>
<context>
    <name>frmDatePicker</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a Date</source>
        <translation>Ein Datum auswählen</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help and Information</source>
        <translation>Hilfe und Informationen</translation>
    </message>
    <message>
        <source>This program is a basic time management application designed to simplify the tracking of multiple projects and users.</source>
        <translation>Dieses Programm ist eine einfache Zeitverwaltung, die das Erfassen mehrerer Projekte und Benutzer erleichtert.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of the handbook to show</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Version %1. The command line is described in the manual page (man quillhour).</source>
        <translation>Version %1. Die Befehlszeile beschreibt die Handbuchseite (man quillhour).</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>frmIdle</name>
    <message>
        <source>Idle Time</source>
        <translation>Leerlaufzeit</translation>
    </message>
    <message>
        <source>&amp;Keep the time</source>
        <translation>Zeit &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Discard the idle time</source>
        <translation>Leerlaufzeit &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Stop at idle start</source>
        <translation>Bei Leerlaufbeginn &amp;beenden</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Show Quillhour</source>
        <translation>Quillhour anzeigen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Active Tasks</source>
        <translation>Laufende Aufgaben</translation>
    </message>
    <message>
        <source>Welcome to Quillhour, a simple tool for helping you better manage your time and projects.</source>
        <translation>Willkommen bei Quillhour, einem einfachen Werkzeug, mit dem Sie Ihre Zeit und Ihre Projekte besser verwalten.</translation>
    </message>
    <message>
        <source>The database %1 is on a network file system. SQLite cannot lock a file shared across computers, so when people on several computers use it at the same time, time records can be lost or the file damaged.

A team on several computers should share a PostgreSQL server instead: set the database to an address such as postgresql://user:password@host:5432/quillhour on the Settings page of every computer.</source>
        <translation>Die Datenbank %1 liegt auf einem Netzwerkdateisystem. SQLite kann eine zwischen Computern geteilte Datei nicht sperren; arbeiten Menschen an mehreren Computern gleichzeitig damit, können Zeiteinträge verloren gehen oder die Datei beschädigt werden.

Ein Team an mehreren Computern sollte stattdessen einen PostgreSQL-Server teilen: stellen Sie auf der Seite „Einstellungen“ jedes Computers die Datenbank auf eine Adresse wie postgresql://user:password@host:5432/quillhour.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Stundenzettel</translation>
    </message>
    <message>
        <source>Active Tasks: %1</source>
        <translation>Laufende Aufgaben: %1</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Aktueller Benutzer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Eine neue Kategorie anlegen</translation>
    </message>
    <message>
        <source>Open Task Folder</source>
        <translation>Aufgabenordner öffnen</translation>
    </message>
    <message>
        <source>View owner user details</source>
        <translation>Details des Verantwortlichen anzeigen</translation>
    </message>
    <message>
        <source>View help and information</source>
        <translation>Hilfe und Informationen anzeigen</translation>
    </message>
    <message>
        <source>You must create categories as there are currently none</source>
        <translation>Sie müssen Kategorien anlegen, da es derzeit keine gibt</translation>
    </message>
    <message>
        <source>Missing Categories</source>
        <translation>Fehlende Kategorien</translation>
    </message>
    <message>
        <source>The database could not be located. Please select a valid database to continue</source>
        <translation>Die Datenbank wurde nicht gefunden. Bitte wählen Sie eine gültige Datenbank, um fortzufahren</translation>
    </message>
    <message>
        <source>No database was chosen, so Quillhour will close. Start it again to choose or create one.</source>
        <translation>Es wurde keine Datenbank gewählt, daher wird Quillhour beendet. Starten Sie es erneut, um eine zu wählen oder anzulegen.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2

Quillhour will close.</source>
        <translation>Quillhour kann die Datenbank %1 nicht verwenden.

%2

Quillhour wird beendet.</translation>
    </message>
    <message>
        <source>Shared Database</source>
        <translation>Gemeinsame Datenbank</translation>
    </message>
    <message>
        <source>Welcome %1, this program is a simple time and project management tool that allows multiple users to work together on a collection of tasks.</source>
        <translation>Willkommen %1, dieses Programm ist eine einfache Zeit- und Projektverwaltung, mit der mehrere Benutzer gemeinsam an einer Sammlung von Aufgaben arbeiten.</translation>
    </message>
    <message>
        <source>The folder %1 of %2 is not there any more.</source>
        <translation>Den Ordner %1 von %2 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: this computer has no program to show folders with (a file manager, started through xdg-open).</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: dieser Computer hat kein Programm, das Ordner zeigt (einen Dateimanager, gestartet über xdg-open).</translation>
    </message>
    <message>
        <source>%1 is not a full path. Type the full path of the database file (starting with /), or the postgresql:// address of a database server.</source>
        <translation>%1 ist kein vollständiger Pfad. Geben Sie den vollständigen Pfad der Datenbankdatei ein (beginnend mit /) oder die postgresql://-Adresse eines Datenbankservers.</translation>
    </message>
    <message>
        <source> To make a new database, use the &quot;...&quot; button and &quot;New Database&quot;.</source>
        <translation> Eine neue Datenbank legen Sie mit der Schaltfläche „...“ und „Neue Datenbank“ an.</translation>
    </message>
    <message>
        <source>

The database setting is unchanged.</source>
        <translation>

Die Einstellung der Datenbank ist unverändert.</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2

To use this database, start Quillhour with --database and the full address.</source>
        <translation>Das Passwort von %1 kann nicht sicher verwahrt werden: %2

Um diese Datenbank zu verwenden, starten Sie Quillhour mit --database und der vollständigen Adresse.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Willkommen bei Quillhour</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2</source>
        <translation>Das Passwort von %1 kann nicht sicher verwahrt werden: %2</translation>
    </message>
    <message>
        <source>Say where your database is, or where a new one goes.</source>
        <translation>Geben Sie an, wo Ihre Datenbank liegt oder wohin eine neue kommen soll.</translation>
    </message>
    <message>
        <source>%1 is not the address of a database server: such an address starts with postgresql://</source>
        <translation>%1 ist keine Adresse eines Datenbankservers: Eine solche Adresse beginnt mit postgresql://</translation>
    </message>
    <message>
        <source>There is no database file at %1.</source>
        <translation>Unter %1 gibt es keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>Your name is how your team sees your time: type it in.</source>
        <translation>Unter Ihrem Namen sieht Ihr Team Ihre Zeit: Bitte geben Sie ihn ein.</translation>
    </message>
    <message>
        <source>%1 is a user of this database already: Quillhour records your time as theirs.</source>
        <translation>%1 ist bereits Benutzer dieser Datenbank: Quillhour erfasst Ihre Zeit unter diesem Benutzer.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2</source>
        <translation>Quillhour kann die Datenbank %1 nicht verwenden.

%2</translation>
    </message>
</context>
<context>
    <name>frmReminder</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop Working</source>
        <translation>Zeit verwerfen</translation>
    </message>
    <message>
        <source>Are you still working on %1? You have committed %2 to this task already</source>
        <translation>Arbeiten Sie noch an %1? Sie haben schon %2 in diese Aufgabe gesteckt</translation>
    </message>
</context>
<context>
    <name>frmTimeEntry</name>
    <message>
        <source>Edit Time</source>
        <translation>Zeit bearbeiten</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Change Start</source>
        <translation>Beginn ändern</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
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
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>From %1 to %2 (%3)</source>
        <translation>Von %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>Category no. %1</source>
        <translation>Kategorie Nr. %1</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Start a &amp;new database on this computer:</source>
        <translation>Eine &amp;neue Datenbank auf diesem Computer anlegen:</translation>
    </message>
    <message>
        <source>&amp;Open an existing database file:</source>
        <translation>Eine vorhandene Datenbankdatei ö&amp;ffnen:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Connect to a team&apos;s se&amp;rver:</source>
        <translation>Mit dem Se&amp;rver eines Teams verbinden:</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Willkommen bei Quillhour</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Where is your time kept?</source>
        <translation>Wo wird Ihre Zeit festgehalten?</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Ihr Name:</translation>
    </message>
    <message>
        <source>&amp;What are you working on?</source>
        <translation>&amp;Woran arbeiten Sie?</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
</TS>
