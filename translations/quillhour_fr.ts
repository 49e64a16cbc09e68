<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AwayRule</name>
    <message numerus="yes">
        <source>You were away from %1 to %2 (%n minutes) while these tasks ran:</source>
        <translation>
            <numerusform>Vous étiez absent de %1 à %2 (%n minute) pendant que ces tâches tournaient :</numerusform>
            <numerusform>Vous étiez absent de %1 à %2 (%n minutes) pendant que ces tâches tournaient :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillingCommand</name>
    <message>
        <source>&quot;%1&quot; names more than one category; give its path, Parent/Child, or its id</source>
        <translation>« %1 » désigne plus d&apos;une catégorie ; donnez son chemin, Parent/Enfant, ou son identifiant</translation>
    </message>
    <message>
        <source>%1 is not a rate: give a number with up to two decimals, as 70 or 72.50</source>
        <translation>%1 n&apos;est pas un taux : donnez un nombre avec au plus deux décimales, comme 70 ou 72.50</translation>
    </message>
    <message>
        <source>--set-rate needs --from, the first day of the rate, as YYYY-MM-DD</source>
        <translation>--set-rate a besoin de --from, le premier jour du taux, au format AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>The rate of %1 is %2 from %3 on.</source>
        <translation>Le taux de %1 est de %2 à partir du %3.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 from %4 on.</source>
        <translation>Le taux de %1 sur %2 est de %3 à partir du %4.</translation>
    </message>
    <message>
        <source>--billable takes yes or no, not %1</source>
        <translation>--billable prend yes ou no, pas %1</translation>
    </message>
    <message>
        <source>The time of %1 is billed.</source>
        <translation>Le temps de %1 est facturé.</translation>
    </message>
    <message>
        <source>The time of %1 is not billed.</source>
        <translation>Le temps de %1 n&apos;est pas facturé.</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>toutes les catégories</translation>
    </message>
    <message>
        <source>No period of %1 is closed up to %2.</source>
        <translation>Aucune période n&apos;est clôturée jusqu&apos;au %2 pour %1.</translation>
    </message>
    <message>
        <source>Reopened the time of %1 up to %2.</source>
        <translation>Le temps de %1 jusqu&apos;au %2 a été rouvert.</translation>
    </message>
    <message>
        <source>Closed the time of %1 up to and including %2.</source>
        <translation>Le temps de %1 jusqu&apos;au %2 inclus a été clôturé.</translation>
    </message>
    <message>
        <source>%1 is not a currency code: give its three capital letters, as EUR</source>
        <translation>%1 n&apos;est pas un code de devise : donnez ses trois lettres majuscules, comme EUR</translation>
    </message>
    <message>
        <source>The team&apos;s currency is %1.</source>
        <translation>La devise de l&apos;équipe est %1.</translation>
    </message>
    <message>
        <source>--set-rounding takes row or line, not %1</source>
        <translation>--set-rounding prend row ou line, pas %1</translation>
    </message>
    <message>
        <source>Amounts are rounded for each time row.</source>
        <translation>Les montants sont arrondis pour chaque ligne de temps.</translation>
    </message>
    <message>
        <source>Amounts are rounded for each line from its total minutes.</source>
        <translation>Les montants sont arrondis pour chaque ligne à partir de son total de minutes.</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Properties for %1</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>Change category setting below and click save to update</source>
        <translation>Modifiez les réglages de la catégorie ci-dessous et cliquez sur Enregistrer</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to %2.</source>
        <translation>%1 doit être un nombre entier de 0 à %2.</translation>
    </message>
    <message>
        <source>Choose a period for %1.</source>
        <translation>Choisissez une période pour %1.</translation>
    </message>
    <message>
        <source>The minimum time period is invalid there are not %1 hours in a %2</source>
        <translation>La période minimale n&apos;est pas valable : il n&apos;y a pas %1 heures dans un(e) %2</translation>
    </message>
    <message>
        <source>The maximum time period is invalid there are not %1 hours in a %2</source>
        <translation>La période maximale n&apos;est pas valable : il n&apos;y a pas %1 heures dans un(e) %2</translation>
    </message>
    <message>
        <source>The minimum time allocated to this category exceedes the maximum time allocated. Please fix and try again</source>
        <translation>Le temps minimal alloué à cette catégorie dépasse le temps maximal alloué. Corrigez et réessayez</translation>
    </message>
    <message>
        <source>NEW CATEGORY</source>
        <translation>NOUVELLE CATÉGORIE</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories. Please choose another parent.</source>
        <translation>Une catégorie ne peut pas être placée sous elle-même ni sous l&apos;une de ses sous-catégories. Choisissez un autre parent.</translation>
    </message>
    <message>
        <source>Choose a manager from the list.</source>
        <translation>Choisissez un responsable dans la liste.</translation>
    </message>
    <message>
        <source>Start Date must be a date, such as 7/12/2026.</source>
        <translation>La date de début doit être une date, par exemple 7/12/2026.</translation>
    </message>
    <message>
        <source>A category called %1 already exists. Do you want to create this category anyway</source>
        <translation>Une catégorie nommée %1 existe déjà. Voulez-vous quand même créer cette catégorie</translation>
    </message>
    <message>
        <source>Existing Category</source>
        <translation>Catégorie existante</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all its associated time?</source>
        <translation>Voulez-vous vraiment supprimer la catégorie %1 et tout le temps qui lui est associé ?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>The %1 category cannot be deleted while %2 running on it. Nothing has been deleted.</source>
        <translation>La catégorie %1 ne peut pas être supprimée tant que %2 en cours dessus. Rien n&apos;a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are</source>
        <translation>
            <numerusform>%n tâche est</numerusform>
            <numerusform>%n tâches sont</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryEditorPage</name>
    <message>
        <source>Category Details</source>
        <translation>Détails de la catégorie</translation>
    </message>
    <message>
        <source>Category &amp;Name:</source>
        <translation>&amp;Nom de la catégorie :</translation>
    </message>
    <message>
        <source>Category ID</source>
        <translation>Identifiant de la catégorie</translation>
    </message>
    <message>
        <source>&amp;Parent:</source>
        <translation>&amp;Parent :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>Hourly &amp;Rate:</source>
        <translation>&amp;Taux horaire :</translation>
    </message>
    <message>
        <source>Pr&amp;oductivity:</source>
        <translation>Pr&amp;oductivité :</translation>
    </message>
    <message>
        <source>&amp;Working Folder:</source>
        <translation>Dossier de tra&amp;vail :</translation>
    </message>
    <message>
        <source>Locate a folder on your computer</source>
        <translation>Trouver un dossier sur votre ordinateur</translation>
    </message>
    <message>
        <source>&amp;Manager:</source>
        <translation>&amp;Responsable :</translation>
    </message>
    <message>
        <source>Start Da&amp;te:</source>
        <translation>Date de dé&amp;but :</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Time Allocation</source>
        <translation>Temps alloué</translation>
    </message>
    <message>
        <source>M&amp;inimum Time:</source>
        <translation>Temps m&amp;inimal :</translation>
    </message>
    <message>
        <source>Hours per:</source>
        <translation>Heures par :</translation>
    </message>
    <message>
        <source>Ma&amp;ximum Time:</source>
        <translation>Temps ma&amp;ximal :</translation>
    </message>
    <message>
        <source>Rate from...</source>
        <translation>Taux à partir du...</translation>
    </message>
    <message>
        <source>Make this rate the one in force from a day on; time before that day keeps the rate it had</source>
        <translation>Appliquer ce taux à partir d&apos;un jour donné ; le temps antérieur à ce jour garde le taux qu&apos;il avait</translation>
    </message>
    <message>
        <source>Billable</source>
        <translation>Facturable</translation>
    </message>
</context>
<context>
    <name>CategoryRates</name>
    <message>
        <source>The Hourly Rate must be a whole number from 0 to 32767.</source>
        <translation>Le taux horaire doit être un nombre entier de 0 à 32767.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>The rate is %1 from %2 on; time before that day keeps the rate it had.</source>
        <translation>Le taux est de %1 à partir du %2 ; le temps antérieur à ce jour garde le taux qu&apos;il avait.</translation>
    </message>
</context>
<context>
    <name>CategoryTree</name>
    <message>
        <source>- none -</source>
        <translation>- aucune -</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Toutes -</translation>
    </message>
    <message>
        <source>The function categoryExists must be calleded with either name or categoryId</source>
        <translation>La fonction categoryExists doit être appelée avec un nom ou un categoryId</translation>
    </message>
    <message>
        <source>Missing Argument</source>
        <translation>Argument manquant</translation>
    </message>
</context>
<context>
    <name>ClosedPeriods</name>
    <message>
        <source>user %1</source>
        <translation>utilisateur %1</translation>
    </message>
    <message>
        <source>A rate from %1 would change amounts already closed. %2</source>
        <translation>Un taux à partir du %1 modifierait des montants déjà clôturés. %2</translation>
    </message>
    <message>
        <source>Only days that are over can be closed: close up to yesterday at the latest.</source>
        <translation>Seuls les jours écoulés peuvent être clôturés : clôturez au plus tard jusqu&apos;à hier.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>La catégorie choisie n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Only the manager of a category can close its time.</source>
        <translation>Seul le responsable d&apos;une catégorie peut clôturer son temps.</translation>
    </message>
    <message>
        <source>A task started in that period is still running: finish it before closing the period.</source>
        <translation>Une tâche commencée dans cette période est encore en cours : terminez-la avant de clôturer la période.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--add-login takes the database and the person&apos;s name: quillhour --add-login URL NAME</source>
        <translation>--add-login prend la base de données et le nom de la personne : quillhour --add-login URL NOM</translation>
    </message>
    <message>
        <source>--rename-login takes the database, the old name and the new one: quillhour --rename-login URL OLD NEW</source>
        <translation>--rename-login prend la base de données, l&apos;ancien nom et le nouveau : quillhour --rename-login URL ANCIEN NOUVEAU</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>--signed-in goes with --create-database</source>
        <translation>--signed-in va avec --create-database</translation>
    </message>
    <message>
        <source>--%1 goes with --report</source>
        <translation>--%1 va avec --report</translation>
    </message>
    <message>
        <source>the standard output could not be written: %1</source>
        <translation>la sortie standard n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>Signed-in mode is on for the database %1. Add each person with: quillhour --add-login URL NAME</source>
        <translation>Le mode connecté est actif pour la base de données %1. Ajoutez chaque personne avec : quillhour --add-login URL NOM</translation>
    </message>
    <message>
        <source>Try &apos;quillhour --help&apos; for the options.</source>
        <translation>Essayez « quillhour --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server; %1 is a file. Nothing was made.</source>
        <translation>Le mode connecté est fait pour une base sur un serveur PostgreSQL ; %1 est un fichier. Rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Created the Quillhour database %1</source>
        <translation>Base de données Quillhour %1 créée</translation>
    </message>
    <message>
        <source>The database was made without signed-in mode; its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>La base a été créée sans le mode connecté ; son propriétaire l&apos;active avec : quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>Made the login %1 with the password %2
Give it to %1, who keeps it in ~/.pgpass and may change it with \password in psql.</source>
        <translation>Identifiant %1 créé avec le mot de passe %2
Donnez-le à %1, qui le garde dans ~/.pgpass et peut le changer avec \password dans psql.</translation>
    </message>
    <message>
        <source>The login %1 was there already; its password is unchanged.</source>
        <translation>L&apos;identifiant %1 existait déjà ; son mot de passe est inchangé.</translation>
    </message>
    <message>
        <source>Made the Quillhour user %1.</source>
        <translation>Utilisateur Quillhour %1 créé.</translation>
    </message>
    <message>
        <source>The Quillhour user %1 was there already.</source>
        <translation>L&apos;utilisateur Quillhour %1 existait déjà.</translation>
    </message>
    <message>
        <source>Renamed the login and the Quillhour user %1 to %2.</source>
        <translation>L&apos;identifiant et l&apos;utilisateur Quillhour %1 ont été renommés en %2.</translation>
    </message>
    <message>
        <source>Use the database at &lt;location&gt; for this run without storing it. &lt;location&gt; is an SQLite file or a postgresql:// URL.</source>
        <translation>Utiliser la base de données &lt;location&gt; pour cette exécution sans l&apos;enregistrer. &lt;location&gt; est un fichier SQLite ou une URL postgresql://.</translation>
    </message>
    <message>
        <source>Make a new, empty Quillhour database at &lt;location&gt; and exit.</source>
        <translation>Créer une nouvelle base de données Quillhour vide à &lt;location&gt; et quitter.</translation>
    </message>
    <message>
        <source>With --create-database on a PostgreSQL server: make the database in signed-in mode, where each person connects with their own server login and the server holds everyone to the team&apos;s rules.</source>
        <translation>Avec --create-database sur un serveur PostgreSQL : créer la base en mode connecté, où chacun se connecte avec son propre identifiant du serveur et où le serveur fait respecter les règles de l&apos;équipe à tous.</translation>
    </message>
    <message>
        <source>Switch the PostgreSQL database at &lt;location&gt; to signed-in mode and exit. Run by the owner of its tables, with the right to make roles.</source>
        <translation>Passer la base PostgreSQL &lt;location&gt; en mode connecté et quitter. À lancer par le propriétaire de ses tables, avec le droit de créer des rôles.</translation>
    </message>
    <message>
        <source>quillhour --add-login &lt;location&gt; NAME: make the server login NAME and the Quillhour user NAME of the signed-in database at &lt;location&gt;, print the new login&apos;s password and exit. Run by a team administrator.</source>
        <translation>quillhour --add-login &lt;location&gt; NOM : créer l&apos;identifiant de serveur NOM et l&apos;utilisateur Quillhour NOM de la base en mode connecté &lt;location&gt;, afficher le mot de passe du nouvel identifiant et quitter. À lancer par un administrateur de l&apos;équipe.</translation>
    </message>
    <message>
        <source>quillhour --rename-login &lt;location&gt; OLD NEW: rename the server login OLD and the Quillhour user OLD of the signed-in database at &lt;location&gt; to NEW together, and exit. Run by a team administrator.</source>
        <translation>quillhour --rename-login &lt;location&gt; ANCIEN NOUVEAU : renommer ensemble l&apos;identifiant de serveur ANCIEN et l&apos;utilisateur Quillhour ANCIEN de la base en mode connecté &lt;location&gt; en NOUVEAU, et quitter. À lancer par un administrateur de l&apos;équipe.</translation>
    </message>
    <message>
        <source>Check the database at &lt;location&gt; without changing it, print what was found and exit: 0 when it is sound, 1 when it is damaged or not a Quillhour database, 3 when it could not be checked. An SQLite file gets the engine&apos;s integrity check; on a PostgreSQL server the tables, the schema version, every page of every table and, with the amcheck extension, the indexes are checked.</source>
        <translation>Vérifier la base de données &lt;location&gt; sans la modifier, afficher ce qui a été trouvé et quitter : 0 si elle est saine, 1 si elle est endommagée ou n&apos;est pas une base Quillhour, 3 si elle n&apos;a pas pu être vérifiée. Un fichier SQLite passe le contrôle d&apos;intégrité du moteur ; sur un serveur PostgreSQL, les tables, la version du schéma, chaque page de chaque table et, avec l&apos;extension amcheck, les index sont vérifiés.</translation>
    </message>
    <message>
        <source>Print a timesheet of the finished time rows and exit: by default this week&apos;s (Monday to Sunday) rows of everyone, one line per row, as CSV, from the database of the settings (or --database). Running tasks are left out.</source>
        <translation>Afficher une feuille de temps des lignes de temps terminées et quitter : par défaut celles de tout le monde pour cette semaine (lundi à dimanche), une ligne par entrée, en CSV, depuis la base de données des réglages (ou --database). Les tâches en cours sont laissées de côté.</translation>
    </message>
    <message>
        <source>With --report: the first day, YYYY-MM-DD (rows count by the day they start). Default: Monday of the week of --to, or of this week.</source>
        <translation>Avec --report : le premier jour, AAAA-MM-JJ (les lignes comptent au jour où elles commencent). Par défaut : le lundi de la semaine de --to, ou de cette semaine.</translation>
    </message>
    <message>
        <source>With --report: the last day, YYYY-MM-DD, included. Default: Sunday of this week.</source>
        <translation>Avec --report : le dernier jour, AAAA-MM-JJ, inclus. Par défaut : le dimanche de cette semaine.</translation>
    </message>
    <message>
        <source>With --report: only the time of the category &lt;name&gt; and its sub-categories; a name that is not unique is given as its path, Parent/Child, or as the category&apos;s id.</source>
        <translation>Avec --report : seulement le temps de la catégorie &lt;name&gt; et de ses sous-catégories ; un nom qui n&apos;est pas unique se donne par son chemin, Parent/Enfant, ou par l&apos;identifiant de la catégorie.</translation>
    </message>
    <message>
        <source>With --report: entries (one line per time row, the default), category, user, day or week (a week by its Monday).</source>
        <translation>Avec --report : entries (une ligne par ligne de temps, par défaut), category, user, day ou week (une semaine désignée par son lundi).</translation>
    </message>
    <message>
        <source>With --report: csv (the default), json, or ics (iCalendar, one event per time row; entries only).</source>
        <translation>Avec --report : csv (par défaut), json ou ics (iCalendar, un événement par ligne de temps ; avec entries seulement).</translation>
    </message>
    <message>
        <source>With --report: write to &lt;file&gt; instead of the standard output.</source>
        <translation>Avec --report : écrire dans &lt;file&gt; au lieu de la sortie standard.</translation>
    </message>
    <message>
        <source>Print the current user&apos;s running tasks, one per line (category, a tab, and the time so far as HH:MM), and exit; nothing when none run.</source>
        <translation>Afficher les tâches en cours de l&apos;utilisateur actuel, une par ligne (la catégorie, une tabulation et le temps écoulé en HH:MM), et quitter ; rien si aucune ne tourne.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Quillhour: time and project management for teams.</source>
        <translation>Quillhour : gestion du temps et des projets pour les équipes.</translation>
    </message>
    <message>
        <source>--set-rate takes the category and the rate: quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]</source>
        <translation>--set-rate prend la catégorie et le taux : quillhour --set-rate CATÉGORIE TAUX --from DATE [--user NOM]</translation>
    </message>
    <message>
        <source>--billable takes the category and yes or no: quillhour --billable CATEGORY yes|no</source>
        <translation>--billable prend la catégorie et yes ou no : quillhour --billable CATÉGORIE yes|no</translation>
    </message>
    <message>
        <source>--finish and --cancel take one category at most: quillhour --finish [CATEGORY]</source>
        <translation>--finish et --cancel prennent au plus une catégorie : quillhour --finish [CATÉGORIE]</translation>
    </message>
    <message>
        <source>--add takes the category and the minutes: quillhour --add CATEGORY MINUTES [--at &quot;YYYY-MM-DD HH:MM&quot;]</source>
        <translation>--add prend la catégorie et les minutes : quillhour --add CATÉGORIE MINUTES [--at &quot;AAAA-MM-JJ HH:MM&quot;]</translation>
    </message>
    <message>
        <source>--import takes the format and the file: quillhour --import FORMAT FILE</source>
        <translation>--import prend le format et le fichier : quillhour --import FORMAT FICHIER</translation>
    </message>
    <message>
        <source>--at goes with --add</source>
        <translation>--at va avec --add</translation>
    </message>
    <message>
        <source>--%1 goes with --import</source>
        <translation>--%1 va avec --import</translation>
    </message>
    <message>
        <source>give one of --start, --finish, --cancel and --add at a time</source>
        <translation>donnez une seule option à la fois parmi --start, --finish, --cancel et --add</translation>
    </message>
    <message>
        <source>With --report: only the time of the user named &lt;name&gt;. With --import: the user whose time it is.</source>
        <translation>Avec --report : seulement le temps de l&apos;utilisateur nommé &lt;name&gt;. Avec --import : l&apos;utilisateur à qui appartient ce temps.</translation>
    </message>
    <message>
        <source>With --report: start a CSV or JSON file with the UTF-8 byte-order mark, for spreadsheets that need one.</source>
        <translation>Avec --report : commencer un fichier CSV ou JSON par l&apos;indicateur d&apos;ordre des octets UTF-8, pour les tableurs qui en ont besoin.</translation>
    </message>
    <message>
        <source>quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]: the hourly rate of CATEGORY (or of the person NAME on it) from DATE on, a number with up to two decimals; time before DATE keeps the rate it had. Exits.</source>
        <translation>quillhour --set-rate CATÉGORIE TAUX --from DATE [--user NOM] : le taux horaire de CATÉGORIE (ou de la personne NOM sur celle-ci) à partir de DATE, un nombre avec au plus deux décimales ; le temps antérieur à DATE garde le taux qu&apos;il avait. Quitte ensuite.</translation>
    </message>
    <message>
        <source>quillhour --billable CATEGORY yes|no: whether the time of CATEGORY and its sub-categories is billed (no: internal work, worth nothing). Exits.</source>
        <translation>quillhour --billable CATÉGORIE yes|no : si le temps de CATÉGORIE et de ses sous-catégories est facturé (no : travail interne, qui ne vaut rien). Quitte ensuite.</translation>
    </message>
    <message>
        <source>Close the time up to and including &lt;date&gt; (YYYY-MM-DD) to changes: of the category --category, which its manager closes, or of all categories. Exits.</source>
        <translation>Clôturer le temps jusqu&apos;au &lt;date&gt; (AAAA-MM-JJ) inclus, qui ne peut alors plus être modifié : celui de la catégorie --category, que clôture son responsable, ou celui de toutes les catégories. Quitte ensuite.</translation>
    </message>
    <message>
        <source>Reopen the period closed up to &lt;date&gt; (of --category, or of all categories); kept in the record with who reopened it. Exits.</source>
        <translation>Rouvrir la période clôturée jusqu&apos;au &lt;date&gt; (de --category, ou de toutes les catégories) ; elle reste dans l&apos;historique avec le nom de qui l&apos;a rouverte. Quitte ensuite.</translation>
    </message>
    <message>
        <source>The team&apos;s currency, an ISO 4217 code such as EUR, which every amount is in whoever views it. Exits.</source>
        <translation>La devise de l&apos;équipe, un code ISO 4217 tel que EUR, dans laquelle est exprimé chaque montant, quelle que soit la personne qui le consulte. Quitte ensuite.</translation>
    </message>
    <message>
        <source>How amounts are rounded to the cent: line (each line from its total minutes, the default) or row (each time row). Exits.</source>
        <translation>Comment les montants sont arrondis au centime : line (chaque ligne à partir de son total de minutes, par défaut) ou row (chaque ligne de temps). Quitte ensuite.</translation>
    </message>
    <message>
        <source>Start a task on &lt;category&gt; (a name, a path Parent/Child or an id) for the user of the settings, and exit. A Quillhour window running with the same database does it and shows it at once.</source>
        <translation>Démarrer une tâche sur &lt;category&gt; (un nom, un chemin Parent/Enfant ou un identifiant) pour l&apos;utilisateur des réglages, et quitter. Une fenêtre Quillhour ouverte avec la même base de données s&apos;en charge et l&apos;affiche aussitôt.</translation>
    </message>
    <message>
        <source>quillhour --finish [CATEGORY]: finish the current task, or the one running on CATEGORY, and exit.</source>
        <translation>quillhour --finish [CATÉGORIE] : terminer la tâche actuelle, ou celle en cours sur CATÉGORIE, et quitter.</translation>
    </message>
    <message>
        <source>quillhour --cancel [CATEGORY]: cancel the current task, or the one running on CATEGORY, without keeping its time, and exit.</source>
        <translation>quillhour --cancel [CATÉGORIE] : annuler la tâche actuelle, ou celle en cours sur CATÉGORIE, sans garder son temps, et quitter.</translation>
    </message>
    <message>
        <source>quillhour --add CATEGORY MINUTES: record MINUTES of time on CATEGORY, starting now or at --at, and exit.</source>
        <translation>quillhour --add CATÉGORIE MINUTES : enregistrer MINUTES minutes de temps sur CATÉGORIE, à partir de maintenant ou de l&apos;heure donnée par --at, et quitter.</translation>
    </message>
    <message>
        <source>With --add: when the time began, &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>Avec --add : quand le temps a commencé, &quot;AAAA-MM-JJ HH:MM&quot;.</translation>
    </message>
    <message>
        <source>quillhour --import FORMAT FILE: add the time in FILE, another tracker&apos;s export, as the finished time of the user of the settings (or --user), making the categories it names, and exit. FORMAT: csv (a first line naming the start, the end or the duration, the category or project, and the user columns; Toggl, Clockify and Kimai exports as they are), timewarrior (timew export), ical (an iCalendar file: to-dos are categories, events time) or hamster (Hamster&apos;s database: activities under their categories, facts time). All rows or none; rows already there are skipped.</source>
        <translation>quillhour --import FORMAT FICHIER : ajouter le temps de FICHIER, l&apos;export d&apos;un autre outil de suivi du temps, comme temps terminé de l&apos;utilisateur des réglages (ou de --user), en créant les catégories qu&apos;il nomme, et quitter. FORMAT : csv (une première ligne qui nomme les colonnes du début, de la fin ou de la durée, de la catégorie ou du projet, et de l&apos;utilisateur ; les exports de Toggl, Clockify et Kimai tels quels), timewarrior (timew export), ical (un fichier iCalendar : les tâches à faire sont des catégories, les événements du temps) ou hamster (la base de données de Hamster : les activités sous leurs catégories, les entrées du temps). Toutes les lignes ou aucune ; les lignes déjà présentes sont ignorées.</translation>
    </message>
    <message>
        <source>With --import timewarrior: a file of lines TAG = Parent/Child naming the category of a tag (else an interval&apos;s first tag is its category).</source>
        <translation>Avec --import timewarrior : un fichier de lignes ÉTIQUETTE = Parent/Enfant qui donnent la catégorie d&apos;une étiquette (sinon, la première étiquette d&apos;un intervalle est sa catégorie).</translation>
    </message>
    <message>
        <source>With --import: say what would be added, and add nothing.</source>
        <translation>Avec --import : indiquer ce qui serait ajouté, sans rien ajouter.</translation>
    </message>
</context>
<context>
    <name>ConnectFailure</name>
    <message>
        <source>the team&apos;s administrator</source>
        <translation>l&apos;administrateur de l&apos;équipe</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The database server knows you as %1, but %1 is not on the team of the database %2. Ask %3 to let you in with: quillhour --add-login URL %1</source>
        <translation>Le serveur de base de données vous connaît sous le nom %1, mais %1 ne fait pas partie de l&apos;équipe de la base %2. Demandez à %3 de vous ajouter avec : quillhour --add-login URL %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>the start is not a date and time</source>
        <translation>le début n&apos;est pas une date et une heure</translation>
    </message>
    <message>
        <source>the end is not a date and time, and no duration is given</source>
        <translation>la fin n&apos;est pas une date et une heure, et aucune durée n&apos;est donnée</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the first line names no start, end or duration and category columns</source>
        <translation>la première ligne ne nomme pas de colonnes de début, de fin ou de durée, et de catégorie</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Quillhour could not connect to the database server at %1: %2</source>
        <translation>Quillhour n&apos;a pas pu se connecter au serveur de base de données %1 : %2</translation>
    </message>
    <message>
        <source> The server does not accept this user name and password: give the right ones in the address (postgresql://user:password@host:port/dbname).</source>
        <translation> Le serveur n&apos;accepte pas ce nom d&apos;utilisateur et ce mot de passe : donnez les bons dans l&apos;adresse (postgresql://utilisateur:motdepasse@hôte:port/nombase).</translation>
    </message>
    <message>
        <source>The database file %1 %2 while Quillhour was using it. To keep both safe, Quillhour writes nothing more to it, so nothing you do from now on is saved. Restart Quillhour once the right database is back in its place.</source>
        <translation>Le fichier de base de données %1 %2 pendant que Quillhour l&apos;utilisait. Pour les garder intacts, Quillhour n&apos;y écrit plus rien : rien de ce que vous faites désormais n&apos;est enregistré. Redémarrez Quillhour quand la bonne base sera de retour à sa place.</translation>
    </message>
    <message>
        <source>was replaced by another file</source>
        <translation>a été remplacé par un autre fichier</translation>
    </message>
    <message>
        <source>was deleted</source>
        <translation>a été supprimé</translation>
    </message>
    <message>
        <source>Quillhour cannot reach %1: the PostgreSQL driver for Qt is not installed (Debian package libqt6sql6-psql).</source>
        <translation>Quillhour ne peut pas joindre %1 : le pilote PostgreSQL pour Qt n&apos;est pas installé (paquet Debian libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: </source>
        <translation>La base de données %1 n&apos;a pas pu être ouverte : </translation>
    </message>
    <message>
        <source>The database %1 already holds tables; Quillhour makes its tables only in an empty database.</source>
        <translation>La base de données %1 contient déjà des tables ; Quillhour ne crée ses tables que dans une base vide.</translation>
    </message>
    <message>
        <source>No path was given for the new database.</source>
        <translation>Aucun chemin n&apos;a été donné pour la nouvelle base de données.</translation>
    </message>
    <message>
        <source>%1 already exists; Quillhour will not overwrite it.</source>
        <translation>%1 existe déjà ; Quillhour ne l&apos;écrasera pas.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The new database could not be switched to write-ahead logging (the engine answered &quot;%1&quot;).</source>
        <translation>La nouvelle base de données n&apos;a pas pu passer en journalisation anticipée (le moteur a répondu « %1 »).</translation>
    </message>
    <message>
        <source>The database %1 could not be created: </source>
        <translation>La base de données %1 n&apos;a pas pu être créée : </translation>
    </message>
    <message>
        <source>Another program is holding the database %1 locked.</source>
        <translation>Un autre programme tient la base de données %1 verrouillée.</translation>
    </message>
    <message>
        <source>The disk that holds the database %1 is full, so Quillhour cannot save to it. Make room on the disk; until then nothing more is saved.</source>
        <translation>Le disque qui contient la base de données %1 est plein, Quillhour ne peut donc plus y enregistrer. Libérez de la place sur le disque ; d&apos;ici là, plus rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>The database %1 is damaged: %2. Quillhour writes nothing to it. Check it with &quot;quillhour --check-database %1&quot; and restore it from a backup.</source>
        <translation>La base de données %1 est endommagée : %2. Quillhour n&apos;y écrit plus rien. Vérifiez-la avec « quillhour --check-database %1 » et restaurez-la depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>the engine reports &quot;%1&quot;</source>
        <translation>le moteur signale « %1 »</translation>
    </message>
    <message>
        <source>the server reports &quot;%1&quot;</source>
        <translation>le serveur signale « %1 »</translation>
    </message>
    <message>
        <source>The connection to the database server at %1 was lost: %2
Quillhour connects again on its next step.</source>
        <translation>La connexion au serveur de base de données %1 a été perdue : %2
Quillhour se reconnecte à sa prochaine étape.</translation>
    </message>
    <message>
        <source>The database %1 was made by a newer version of Quillhour (schema %2; this version knows schema %3 and older). Use the newer version.</source>
        <translation>La base de données %1 a été créée par une version plus récente de Quillhour (schéma %2 ; cette version connaît le schéma %3 et les précédents). Utilisez la version plus récente.</translation>
    </message>
    <message>
        <source>%1 is a database, but not a Quillhour database: it lacks %2.</source>
        <translation>%1 est une base de données, mais pas une base Quillhour : il y manque %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read as a database: </source>
        <translation>Le fichier %1 n&apos;a pas pu être lu comme une base de données : </translation>
    </message>
    <message>
        <source>The database %1 cannot be read (%2). Ask its owner for access, or choose another database.</source>
        <translation>La base de données %1 ne peut pas être lue (%2). Demandez l&apos;accès à son propriétaire, ou choisissez une autre base.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it holds no database.</source>
        <translation>Le fichier %1 est vide : il ne contient aucune base de données.</translation>
    </message>
    <message>
        <source>The file %1 is not a database.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Le fichier %1</translation>
    </message>
    <message>
        <source>The database %1</source>
        <translation>La base de données %1</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Il n&apos;y a pas de base de données à %1.</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>un chemin vide</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file.</source>
        <translation>%1 est un dossier, pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>The database %1 is not open.</source>
        <translation>La base de données %1 n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The database file %1 was damaged while Quillhour was using it: some of its pages were changed on the disk by something other than the database engine. To keep what is left safe, Quillhour neither reads nor writes it any more and leaves its working files beside it as they are, so nothing you do from now on is saved. Check the database (quillhour --check-database) before you start Quillhour on it again.</source>
        <translation>Le fichier de base de données %1 a été endommagé pendant que Quillhour l&apos;utilisait : certaines de ses pages ont été modifiées sur le disque par autre chose que le moteur de base de données. Pour protéger ce qui reste, Quillhour ne le lit ni ne l&apos;écrit plus et laisse tels quels ses fichiers de travail à côté ; rien de ce que vous faites désormais n&apos;est enregistré. Vérifiez la base de données (quillhour --check-database) avant de relancer Quillhour dessus.</translation>
    </message>
    <message>
        <source>This time lies in a closed period: it cannot be added, changed or deleted.</source>
        <translation>Ce temps se trouve dans une période clôturée : il ne peut pas être ajouté, modifié ni supprimé.</translation>
    </message>
</context>
<context>
    <name>DatabaseBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for the database...</source>
        <translation>En attente de la base de données...</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>- Quillhour&apos;s seven tables with all their columns: ok</source>
        <translation>- les sept tables de Quillhour avec toutes leurs colonnes : ok</translation>
    </message>
    <message>
        <source>- Quillhour&apos;s tables: it lacks %1</source>
        <translation>- les tables de Quillhour : il manque %1</translation>
    </message>
    <message>
        <source>- schema version %1: newer than this Quillhour knows (%2)</source>
        <translation>- version de schéma %1 : plus récente que ce que connaît ce Quillhour (%2)</translation>
    </message>
    <message>
        <source>- schema version %1: ok</source>
        <translation>- version de schéma %1 : ok</translation>
    </message>
    <message>
        <source>- every user&apos;s name is their own: ok</source>
        <translation>- le nom de chaque utilisateur lui est propre : ok</translation>
    </message>
    <message>
        <source>- the users %1 share the name %2: rename all but one of them</source>
        <translation>- les utilisateurs %1 portent le même nom %2 : renommez-les tous sauf un</translation>
    </message>
    <message>
        <source>- the database is damaged: </source>
        <translation>- la base de données est endommagée : </translation>
    </message>
    <message>
        <source>The database %1 is sound.</source>
        <translation>La base de données %1 est saine.</translation>
    </message>
    <message>
        <source>The database %1 is damaged, or not a Quillhour database.</source>
        <translation>La base de données %1 est endommagée, ou n&apos;est pas une base Quillhour.</translation>
    </message>
    <message>
        <source>The database %1 could not be checked.</source>
        <translation>La base de données %1 n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Il n&apos;y a pas de base de données à %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a file (%2).</source>
        <translation>%1 ne peut pas être lu comme un fichier (%2).</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>- the file is empty: it holds no database</source>
        <translation>- le fichier est vide : il ne contient aucune base de données</translation>
    </message>
    <message>
        <source>- the file is not a database</source>
        <translation>- le fichier n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>- the file: %1</source>
        <translation>- le fichier : %1</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, with changes in its log %2-wal: ok</source>
        <translation>- le fichier : %1 octets, avec des modifications dans son journal %2-wal : ok</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, %2 pages of %3 bytes: ok</source>
        <translation>- le fichier : %1 octets, %2 pages de %3 octets : ok</translation>
    </message>
    <message>
        <source>the engine stopped: </source>
        <translation>le moteur s&apos;est arrêté : </translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check): ok</source>
        <translation>- le contrôle d&apos;intégrité du moteur (PRAGMA integrity_check) : ok</translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check) found %1 problem(s):</source>
        <translation>- le contrôle d&apos;intégrité du moteur (PRAGMA integrity_check) a trouvé %1 problème(s) :</translation>
    </message>
    <message>
        <source>    ... and %1 more</source>
        <translation>    ... et %1 de plus</translation>
    </message>
    <message>
        <source>Checking the SQLite database %1:</source>
        <translation>Vérification de la base SQLite %1 :</translation>
    </message>
    <message>
        <source>Checking the PostgreSQL database %1:</source>
        <translation>Vérification de la base PostgreSQL %1 :</translation>
    </message>
    <message>
        <source>- the connection: ok</source>
        <translation>- la connexion : ok</translation>
    </message>
    <message>
        <source>- every page of the seven tables read (%1 rows): ok</source>
        <translation>- chaque page des sept tables lue (%1 lignes) : ok</translation>
    </message>
    <message>
        <source>- the indexes: not checked (the amcheck extension is not installed in this database)</source>
        <translation>- les index : non vérifiés (l&apos;extension amcheck n&apos;est pas installée dans cette base)</translation>
    </message>
    <message>
        <source>- the %1 indexes (amcheck&apos;s bt_index_check): ok</source>
        <translation>- les %1 index (bt_index_check d&apos;amcheck) : ok</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DesktopPasswords</name>
    <message numerus="yes">
        <source>it did not answer within %n second(s)</source>
        <translation>
            <numerusform>il n&apos;a pas répondu en %n seconde</numerusform>
            <numerusform>il n&apos;a pas répondu en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>il n&apos;y a pas de bus de session</translation>
    </message>
    <message>
        <source>it has no default keyring, and making one would ask for a password</source>
        <translation>il n&apos;a pas de trousseau par défaut, et en créer un demanderait un mot de passe</translation>
    </message>
    <message>
        <source>its default keyring is forgotten when the session ends</source>
        <translation>son trousseau par défaut est oublié à la fin de la session</translation>
    </message>
    <message>
        <source>its keyring is locked, and opening it would ask for a password</source>
        <translation>son trousseau est verrouillé, et l&apos;ouvrir demanderait un mot de passe</translation>
    </message>
    <message>
        <source>it did not give the password back when asked</source>
        <translation>il n&apos;a pas rendu le mot de passe quand on le lui a demandé</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store cannot be used (%1), and %2.</source>
        <translation>Le coffre de secrets du bureau ne peut pas être utilisé (%1), et %2.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Quillhour could not do what you asked. Nothing is lost: try again in a moment.</source>
        <translation>Quillhour n&apos;a pas pu faire ce que vous avez demandé. Rien n&apos;est perdu : réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Quillhour keeps trying, and carries on by itself as soon as the database is free.</source>
        <translation>Quillhour continue d&apos;essayer et reprend de lui-même dès que la base de données est libre.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Quillhour could not start.

%1

Quillhour will close.</source>
        <translation>Quillhour n&apos;a pas pu démarrer.

%1

Quillhour va se fermer.</translation>
    </message>
    <message>
        <source>Database Busy</source>
        <translation>Base de données occupée</translation>
    </message>
</context>
<context>
    <name>HamsterImport</name>
    <message>
        <source>the fact is still running</source>
        <translation>l&apos;entrée est encore en cours</translation>
    </message>
    <message>
        <source>the start or the end is not a moment</source>
        <translation>le début ou la fin n&apos;est pas un instant valable</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a Hamster database: %1</source>
        <translation>ce n&apos;est pas une base de données Hamster : %1</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>not an iCalendar file (BEGIN:VCALENDAR)</source>
        <translation>ce n&apos;est pas un fichier iCalendar (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the event has no start and end or duration</source>
        <translation>l&apos;événement n&apos;a ni début et fin, ni durée</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>nothing is shown on a screen, so nobody can be away from it.</source>
        <translation>rien n&apos;est affiché sur un écran, personne ne peut donc s&apos;en éloigner.</translation>
    </message>
    <message>
        <source>there is neither an X display nor a desktop session bus to tell the idle time.</source>
        <translation>il n&apos;y a ni affichage X ni bus de session du bureau pour indiquer le temps d&apos;inactivité.</translation>
    </message>
    <message>
        <source>the desktop session does not tell the idle time (neither org.freedesktop.ScreenSaver nor GNOME&apos;s idle monitor answers).</source>
        <translation>la session du bureau n&apos;indique pas le temps d&apos;inactivité (ni org.freedesktop.ScreenSaver ni le moniteur d&apos;inactivité de GNOME ne répondent).</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>l&apos;affichage X ne peut pas être joint.</translation>
    </message>
    <message>
        <source>the X server does not tell the idle time (it has no MIT-SCREEN-SAVER extension).</source>
        <translation>le serveur X n&apos;indique pas le temps d&apos;inactivité (il n&apos;a pas l&apos;extension MIT-SCREEN-SAVER).</translation>
    </message>
</context>
<context>
    <name>IdleWatch</name>
    <message>
        <source>Idle time is not asked about: %1</source>
        <translation>Le temps d&apos;inactivité n&apos;est pas demandé : %1</translation>
    </message>
    <message>
        <source>%1 (started %2)</source>
        <translation>%1 (commencée %2)</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>--import %1 is none of csv, timewarrior, ical, hamster</source>
        <translation>--import %1 n&apos;est aucun de csv, timewarrior, ical, hamster</translation>
    </message>
    <message>
        <source>--map goes with --import timewarrior</source>
        <translation>--map va avec --import timewarrior</translation>
    </message>
</context>
<context>
    <name>KeyedTree</name>
    <message>
        <source>The parent of &quot;%1&quot; is not in the tree.</source>
        <translation>Le parent de « %1 » n&apos;est pas dans l&apos;arbre.</translation>
    </message>
    <message>
        <source>The tree already has a node with the key &quot;%1&quot;.</source>
        <translation>L&apos;arbre a déjà un nœud de clé « %1 ».</translation>
    </message>
</context>
<context>
    <name>NotificationText</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De : %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>À : %1</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Créée le %1</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lue</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notification Details</source>
        <translation>Détails de la notification</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Le quota disque est épuisé</translation>
    </message>
    <message>
        <source>The file is larger than the system allows</source>
        <translation>Le fichier est plus grand que ce que le système permet</translation>
    </message>
</context>
<context>
    <name>PersonDatabase</name>
    <message>
        <source>signed in as %1, you write only your own time</source>
        <translation>connecté en tant que %1, vous n&apos;écrivez que votre propre temps</translation>
    </message>
</context>
<context>
    <name>PgpassFile</name>
    <message>
        <source>a password with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>un mot de passe contenant un saut de ligne ne peut pas être écrit dans %1, qui contient une entrée par ligne</translation>
    </message>
    <message>
        <source>a name with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>un nom contenant un saut de ligne ne peut pas être écrit dans %1, qui contient une entrée par ligne</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message numerus="yes">
        <source>%n Processes</source>
        <translation>
            <numerusform>%n processus</numerusform>
            <numerusform>%n processus</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is shared until %1.</source>
        <translation>Rien n&apos;est partagé jusqu&apos;à %1.</translation>
    </message>
</context>
<context>
    <name>ProductivityChart</name>
    <message numerus="yes">
        <source>%n rows with unreadable start times are left out</source>
        <translation>
            <numerusform>%n ligne dont l&apos;heure de début est illisible est laissée de côté</numerusform>
            <numerusform>%n lignes dont l&apos;heure de début est illisible sont laissées de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>all users</source>
        <translation>tous les utilisateurs</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>toutes les catégories</translation>
    </message>
    <message>
        <source>Productivity Charting</source>
        <translation>Graphique de productivité</translation>
    </message>
    <message>
        <source>Productivity chart for time spent on %1 for %2</source>
        <translation>Graphique de productivité du temps passé sur %1 pour %2</translation>
    </message>
    <message>
        <source>Period Start: %1 Period End: %2</source>
        <translation>Début de la période : %1 Fin de la période : %2</translation>
    </message>
    <message>
        <source>The period is too long to chart whole: the chart shows its last %1 days, from %2.</source>
        <translation>La période est trop longue pour être représentée en entier : le graphique montre ses %1 derniers jours, à partir du %2.</translation>
    </message>
    <message>
        <source>Min: %1</source>
        <translation>Min : %1</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max : %1</translation>
    </message>
    <message>
        <source>Expected time per day</source>
        <translation>Temps attendu par jour</translation>
    </message>
    <message>
        <source>Allowed time per day</source>
        <translation>Temps permis par jour</translation>
    </message>
    <message>
        <source>Select a category with time data</source>
        <translation>Choisissez une catégorie avec des données de temps</translation>
    </message>
</context>
<context>
    <name>ProductivityPage</name>
    <message>
        <source>User Data:</source>
        <translation>Données utilisateur :</translation>
    </message>
    <message>
        <source>Category Data:</source>
        <translation>Données de catégorie :</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max :</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Only %1 can change this time.</source>
        <translation>Seul %1 peut modifier ce temps.</translation>
    </message>
    <message>
        <source>Only %1 or the manager of %2 can change this time.</source>
        <translation>Seul %1 ou le responsable de %2 peut modifier ce temps.</translation>
    </message>
    <message>
        <source>Only %1 can record their own time.</source>
        <translation>Seul %1 peut enregistrer son propre temps.</translation>
    </message>
    <message>
        <source>Time stays in the name of %1, who recorded it.</source>
        <translation>Le temps reste au nom de %1, qui l&apos;a enregistré.</translation>
    </message>
    <message>
        <source>Users, categories and time entries keep the numbers the server gave them.</source>
        <translation>Les utilisateurs, catégories et entrées de temps gardent les numéros que le serveur leur a donnés.</translation>
    </message>
    <message>
        <source>Only %1 can change their own list of windows.</source>
        <translation>Seul %1 peut modifier sa propre liste de fenêtres.</translation>
    </message>
    <message>
        <source>Only %1, whose details these are, or a team administrator can change them.</source>
        <translation>Seul %1, dont ce sont les informations, ou un administrateur de l&apos;équipe peut les modifier.</translation>
    </message>
    <message>
        <source>Only a team administrator can add, rename or delete users.</source>
        <translation>Seul un administrateur de l&apos;équipe peut ajouter, renommer ou supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>There is no Quillhour user named %1.</source>
        <translation>Il n&apos;y a pas d&apos;utilisateur Quillhour nommé %1.</translation>
    </message>
    <message>
        <source>There is a login named %1 on the database server already.</source>
        <translation>Il y a déjà un identifiant nommé %1 sur le serveur de base de données.</translation>
    </message>
    <message>
        <source>The login %1 is not on this team.</source>
        <translation>L&apos;identifiant %1 ne fait pas partie de cette équipe.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer.</source>
        <translation>Un identifiant peut compter au plus 63 octets : %1 est plus long.</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories.</source>
        <translation>Une catégorie ne peut pas être placée sous elle-même ni sous l&apos;une de ses sous-catégories.</translation>
    </message>
    <message>
        <source>Only the manager of %1 or a team administrator can change this category.</source>
        <translation>Seul le responsable de %1 ou un administrateur de l&apos;équipe peut modifier cette catégorie.</translation>
    </message>
    <message>
        <source>Only %1, to whom it was sent, can mark or delete this notification.</source>
        <translation>Seul %1, à qui elle a été envoyée, peut marquer ou supprimer cette notification.</translation>
    </message>
    <message>
        <source>A notification can only be sent in your own name.</source>
        <translation>Une notification ne peut être envoyée qu&apos;en votre propre nom.</translation>
    </message>
    <message>
        <source>The record of changes to time stays as it was written.</source>
        <translation>L&apos;historique des modifications du temps reste tel qu&apos;il a été écrit.</translation>
    </message>
    <message>
        <source>Changes to time are recorded by the server itself.</source>
        <translation>Les modifications du temps sont enregistrées par le serveur lui-même.</translation>
    </message>
    <message>
        <source>The server refused this change: your login may not make it. Ask your team administrator if it should be allowed.</source>
        <translation>Le serveur a refusé cette modification : votre identifiant n&apos;a peut-être pas le droit de la faire. Demandez à votre administrateur d&apos;équipe si elle doit être permise.</translation>
    </message>
    <message>
        <source>A user&apos;s name is their login: a team administrator renames both with: quillhour --rename-login URL %1 NEW-NAME</source>
        <translation>Le nom d&apos;un utilisateur est son identifiant : un administrateur de l&apos;équipe renomme les deux avec : quillhour --rename-login URL %1 NOUVEAU-NOM</translation>
    </message>
    <message>
        <source>There is a user named %1 already.</source>
        <translation>Il y a déjà un utilisateur nommé %1.</translation>
    </message>
    <message>
        <source>Only the manager of a category closes its time, and only a team administrator closes the time of all categories.</source>
        <translation>Seul le responsable d&apos;une catégorie clôture son temps, et seul un administrateur de l&apos;équipe clôture le temps de toutes les catégories.</translation>
    </message>
    <message>
        <source>Only a team administrator can reopen a closed period.</source>
        <translation>Seul un administrateur de l&apos;équipe peut rouvrir une période clôturée.</translation>
    </message>
    <message>
        <source>A closed period stays as it was closed.</source>
        <translation>Une période clôturée reste telle qu&apos;elle a été clôturée.</translation>
    </message>
    <message>
        <source>Only a team administrator can change this.</source>
        <translation>Seul un administrateur de l&apos;équipe peut modifier ceci.</translation>
    </message>
    <message>
        <source>All time up to and including %1 was closed by %2: it cannot be added, changed or deleted.</source>
        <translation>Tout le temps jusqu&apos;au %1 inclus a été clôturé par %2 : il ne peut pas être ajouté, modifié ni supprimé.</translation>
    </message>
    <message>
        <source>The time on %1 up to and including %2 was closed by %3: it cannot be added, changed or deleted.</source>
        <translation>Le temps sur %1 jusqu&apos;au %2 inclus a été clôturé par %3 : il ne peut pas être ajouté, modifié ni supprimé.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message numerus="yes">
        <source>Prompt every %1 minutes</source>
        <translation>
            <numerusform>Rappel toutes les %1 minutes</numerusform>
            <numerusform>Rappel toutes les %1 minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--from %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--from %1 n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--to %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--to %1 n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 est après --to %2</translation>
    </message>
    <message>
        <source>--from %1 is after %2, the Sunday of this week, where the report ends when --to is not given</source>
        <translation>--from %1 est après le %2, le dimanche de cette semaine, où le rapport se termine quand --to n&apos;est pas donné</translation>
    </message>
    <message>
        <source>--group %1 is none of entries, category, user, day, week</source>
        <translation>--group %1 n&apos;est aucun de entries, category, user, day, week</translation>
    </message>
    <message>
        <source>--format %1 is none of csv, json, ics</source>
        <translation>--format %1 n&apos;est aucun de csv, json, ics</translation>
    </message>
    <message>
        <source>--format ics has one event per time row: it goes with --group entries only</source>
        <translation>--format ics a un événement par ligne de temps : il va seulement avec --group entries</translation>
    </message>
    <message>
        <source>no database is chosen in the settings; name one with --database</source>
        <translation>aucune base de données n&apos;est choisie dans les réglages ; indiquez-en une avec --database</translation>
    </message>
    <message>
        <source>--output %1 is the database %2 or one of the files the engine keeps beside it; nothing was written</source>
        <translation>--output %1 est la base de données %2 ou l&apos;un des fichiers que le moteur garde à côté ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>no user is named &quot;%1&quot;</source>
        <translation>aucun utilisateur ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>aucune catégorie ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its id, as in --category %3</source>
        <translation>« %1 » désigne plus d&apos;une catégorie : %2 ; donnez son identifiant, comme dans --category %3</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>--output &quot;&quot; names no file</source>
        <translation>--output &quot;&quot; ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>no user is chosen in the settings</source>
        <translation>aucun utilisateur n&apos;est choisi dans les réglages</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>No Data Available</source>
        <translation>Aucune donnée disponible</translation>
    </message>
    <message>
        <source>Time records</source>
        <translation>Enregistrements de temps</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The database %1 was made by an earlier version of Quillhour (schema %2) and must be brought up to schema %3 before this version can use it, but the server does not let this user change its tables. Nothing was changed. Ask the database&apos;s owner to start this version of Quillhour on it once, or use the earlier version.</source>
        <translation>La base de données %1 a été créée par une version antérieure de Quillhour (schéma %2) et doit être mise au schéma %3 avant que cette version puisse l&apos;utiliser, mais le serveur ne laisse pas cet utilisateur modifier ses tables. Rien n&apos;a été changé. Demandez au propriétaire de la base de lancer une fois cette version de Quillhour dessus, ou utilisez la version antérieure.</translation>
    </message>
    <message>
        <source>The copy of the database made before its upgrade could not be kept as %1, so nothing was changed.</source>
        <translation>La copie de la base de données faite avant sa mise à niveau n&apos;a pas pu être conservée sous %1 ; rien n&apos;a donc été modifié.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The password could not be read back from %1.</source>
        <translation>Le mot de passe n&apos;a pas pu être relu depuis %1.</translation>
    </message>
    <message>
        <source>%1 is not a postgresql:// address.</source>
        <translation>%1 n&apos;est pas une adresse postgresql://.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read. Write it as postgresql://user:password@host:port/dbname, with any @, : or / in the user name or password written as %40, %3A or %2F.</source>
        <translation>L&apos;adresse %1 ne peut pas être lue. Écrivez-la sous la forme postgresql://utilisateur:motdepasse@hôte:port/nombase, en écrivant tout @, : ou / du nom d&apos;utilisateur ou du mot de passe %40, %3A ou %2F.</translation>
    </message>
    <message>
        <source>The address %1 names no database. Write it as postgresql://user:password@host:port/dbname.</source>
        <translation>L&apos;adresse %1 ne désigne aucune base de données. Écrivez-la sous la forme postgresql://utilisateur:motdepasse@hôte:port/nombase.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; in the address %2 is not a connection setting Quillhour can pass on.</source>
        <translation>L&apos;option « %1 » de l&apos;adresse %2 n&apos;est pas un réglage de connexion que Quillhour peut transmettre.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show &amp;tray icon</source>
        <translation>Afficher l&apos;icône dans la zone de &amp;notification</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Path to database file</source>
        <translation>Chemin du fichier de base de données</translation>
    </message>
    <message>
        <source>Locate the database file</source>
        <translation>Trouver le fichier de base de données</translation>
    </message>
    <message>
        <source>To create a central, shared Quillhour, use a database located on a shared computer then link each instance of this program to that database.</source>
        <translation>Pour créer un Quillhour central et partagé, utilisez une base de données placée sur un ordinateur partagé, puis reliez chaque instance de ce programme à cette base.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Show a reminder &amp;every</source>
        <translation>Afficher un &amp;rappel toutes les</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivité</translation>
    </message>
    <message>
        <source>Ask about &amp;idle time after</source>
        <translation>Demander pour le temps d&apos;&amp;inactivité après</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Current &amp;User:</source>
        <translation>&amp;Utilisateur actuel :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>SharingFrame</name>
    <message>
        <source>Resume sharing</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>Pause sharing</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Share my open windows:</source>
        <translation>Partager mes fenêtres ouvertes :</translation>
    </message>
    <message>
        <source>Window titles</source>
        <translation>Titres des fenêtres</translation>
    </message>
    <message>
        <source>Application names only</source>
        <translation>Noms des applications seulement</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Everyone who uses this database sees what you share here under your name on the Users page, for as long as Quillhour runs.</source>
        <translation>Tous ceux qui utilisent cette base de données voient ce que vous partagez ici sous votre nom sur la page Utilisateurs, tant que Quillhour tourne.</translation>
    </message>
    <message>
        <source>Hide windows whose title matches</source>
        <translation>Masquer les fenêtres dont le titre correspond à</translation>
    </message>
    <message>
        <source>*Mail*; *bank*</source>
        <translation>*Mail*; *banque*</translation>
    </message>
    <message>
        <source>Patterns separated by ; where * stands for any text; case does not matter. Matching windows are never shared.</source>
        <translation>Motifs séparés par ; où * remplace n&apos;importe quel texte ; la casse ne compte pas. Les fenêtres correspondantes ne sont jamais partagées.</translation>
    </message>
    <message>
        <source>for 15 minutes</source>
        <translation>pendant 15 minutes</translation>
    </message>
    <message>
        <source>for 1 hour</source>
        <translation>pendant 1 heure</translation>
    </message>
    <message>
        <source>for 4 hours</source>
        <translation>pendant 4 heures</translation>
    </message>
    <message>
        <source>for 8 hours</source>
        <translation>pendant 8 heures</translation>
    </message>
</context>
<context>
    <name>SignedIn</name>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server. %1 is a file: whoever may write the file may use it.</source>
        <translation>Le mode connecté est fait pour une base sur un serveur PostgreSQL. %1 est un fichier : quiconque peut écrire le fichier peut l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The name of the database %1 is too long for signed-in mode: give it a name of at most 57 bytes.</source>
        <translation>Le nom de la base de données %1 est trop long pour le mode connecté : donnez-lui un nom d&apos;au plus 57 octets.</translation>
    </message>
    <message>
        <source>Signed-in mode is not on for the database %1. Its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>Le mode connecté n&apos;est pas actif pour la base de données %1. Son propriétaire l&apos;active avec : quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>A login needs a name.</source>
        <translation>Un identifiant a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer. Nothing was made.</source>
        <translation>Un identifiant peut compter au plus 63 octets : %1 est plus long. Rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Only a team administrator can add logins: ask %1.</source>
        <translation>Seul un administrateur de l&apos;équipe peut ajouter des identifiants : demandez à %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Your login may let people into the team, but the server does not let it make new logins. Ask %1 to make the login %2 with: quillhour --add-login URL %2</source>
        <translation>Votre identifiant peut faire entrer des personnes dans l&apos;équipe, mais le serveur ne le laisse pas créer de nouveaux identifiants. Demandez à %1 de créer l&apos;identifiant %2 avec : quillhour --add-login URL %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>could not tell whether Quillhour already runs with this database (%1 stays locked); starting anyway.</source>
        <translation>impossible de savoir si Quillhour tourne déjà avec cette base de données (%1 reste verrouillé) ; démarrage quand même.</translation>
    </message>
    <message>
        <source>a second start with this database will open a second window: cannot listen at %1 (%2).</source>
        <translation>un second démarrage avec cette base de données ouvrira une seconde fenêtre : impossible d&apos;écouter sur %1 (%2).</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database; its window has been brought forward.</source>
        <translation>Quillhour tourne déjà avec ces réglages et cette base de données ; sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database but is busy; its window comes forward when it is free.</source>
        <translation>Quillhour tourne déjà avec ces réglages et cette base de données mais est occupé ; sa fenêtre viendra au premier plan dès qu&apos;il sera libre.</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>its header gives no valid page size</source>
        <translation>son en-tête ne donne pas de taille de page valable</translation>
    </message>
    <message>
        <source>the file ends part of the way through a page</source>
        <translation>le fichier se termine au milieu d&apos;une page</translation>
    </message>
    <message>
        <source>the file is shorter than the database it records (%1 of %2 pages; it may have been cut off while it was copied)</source>
        <translation>le fichier est plus court que la base de données qu&apos;il contient (%1 pages sur %2 ; il a peut-être été tronqué pendant une copie)</translation>
    </message>
    <message>
        <source>The database %1 is read-only, and Quillhour writes to it. Ask its owner for write access, or choose another database.</source>
        <translation>La base de données %1 est en lecture seule, et Quillhour y écrit. Demandez l&apos;accès en écriture à son propriétaire, ou choisissez une autre base.</translation>
    </message>
    <message>
        <source>The database %1 can be written, but its folder %2 is read-only. Quillhour keeps two working files beside the database (%3-wal and %3-shm), so it needs to write to the folder too. Ask for write access to the folder, or choose another database.</source>
        <translation>La base de données %1 peut être écrite, mais son dossier %2 est en lecture seule. Quillhour garde deux fichiers de travail à côté de la base (%3-wal et %3-shm) et doit donc aussi écrire dans le dossier. Demandez l&apos;accès en écriture au dossier, ou choisissez une autre base.</translation>
    </message>
    <message>
        <source>The working file %1 beside the database cannot be written; another user&apos;s program probably left it there. Once no program has the database open, its owner can delete it.</source>
        <translation>Le fichier de travail %1 à côté de la base de données ne peut pas être écrit ; le programme d&apos;un autre utilisateur l&apos;a probablement laissé là. Quand plus aucun programme n&apos;a la base ouverte, son propriétaire peut le supprimer.</translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source>The text &quot;%1&quot; holds a NUL character (shown as %2), which the database cannot keep, so it was not saved. Remove the character and try again; it often comes along with text pasted from another program.</source>
        <translation>Le texte « %1 » contient un caractère NUL (affiché %2), que la base de données ne peut pas garder ; il n&apos;a donc pas été enregistré. Retirez le caractère et réessayez ; il arrive souvent avec du texte collé depuis un autre programme.</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>%1 % of %2 hours</source>
        <translation>
            <numerusform>%1 % sur %2 heure</numerusform>
            <numerusform>%1 % sur %2 heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskTimer</name>
    <message>
        <source>Current Task: %1</source>
        <translation>Tâche actuelle : %1</translation>
    </message>
</context>
<context>
    <name>TaskTracker</name>
    <message>
        <source>Minutes, a whole number from 1 to %1</source>
        <translation>Minutes, un nombre entier de 1 à %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes have been add against %1</source>
        <translation>
            <numerusform>%n minute a été ajoutée à %1</numerusform>
            <numerusform>%n minutes ont été ajoutées à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to stop this task?</source>
        <translation>Voulez-vous vraiment arrêter cette tâche ?</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>Confrimer</translation>
    </message>
    <message>
        <source>Start working on %1</source>
        <translation>Commencer à travailler sur %1</translation>
    </message>
    <message>
        <source>Create entry for %1</source>
        <translation>Créer une entrée pour %1</translation>
    </message>
</context>
<context>
    <name>TasksPage</name>
    <message>
        <source>Prompt</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Add a one off time entry against this category.</source>
        <translation>Ajouter une entrée de temps ponctuelle à cette catégorie.</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>D&amp;urée :</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Add time...</source>
        <translation>&amp;Ajouter du temps...</translation>
    </message>
    <message>
        <source>Currently Working</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Currently:</source>
        <translation>Actuellement :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Correct when this task started</source>
        <translation>Corriger l&apos;heure de début de cette tâche</translation>
    </message>
    <message>
        <source>Min Time:</source>
        <translation>Temps min :</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <translation>Temps max :</translation>
    </message>
    <message>
        <source>Reminders:</source>
        <translation>Rappels :</translation>
    </message>
    <message>
        <source>Remind &amp;Me</source>
        <translation>Me ra&amp;ppeler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Start New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>New Time Entry</source>
        <translation>Nouvelle entrée de temps</translation>
    </message>
</context>
<context>
    <name>TimeCorrection</name>
    <message>
        <source>This time entry is no longer there: it was deleted meanwhile.</source>
        <translation>Cette entrée de temps n&apos;existe plus : elle a été supprimée entre-temps.</translation>
    </message>
    <message>
        <source>This time entry is still running: it can be changed once it is finished.</source>
        <translation>Cette entrée de temps est encore en cours : elle pourra être modifiée une fois terminée.</translation>
    </message>
    <message>
        <source>A task cannot start in the future.</source>
        <translation>Une tâche ne peut pas commencer dans le futur.</translation>
    </message>
    <message>
        <source>A time entry can be at most %1 minutes long.</source>
        <translation>Une entrée de temps peut durer au plus %1 minutes.</translation>
    </message>
    <message>
        <source>its own user</source>
        <translation>son propre utilisateur</translation>
    </message>
    <message>
        <source>Only %1, whose time this is, may change it.</source>
        <translation>Seul %1, à qui appartient ce temps, peut le modifier.</translation>
    </message>
    <message>
        <source>Only %1, whose time this is, or %2, the manager of %3, may change it.</source>
        <translation>Seul %1, à qui appartient ce temps, ou %2, responsable de %3, peut le modifier.</translation>
    </message>
    <message>
        <source>The start and the end must both be a date and a time.</source>
        <translation>Le début et la fin doivent tous deux être une date et une heure.</translation>
    </message>
    <message>
        <source>The end must be after the start.</source>
        <translation>La fin doit être après le début.</translation>
    </message>
    <message>
        <source>Choose a category for the time.</source>
        <translation>Choisissez une catégorie pour ce temps.</translation>
    </message>
    <message>
        <source>Someone else changed this time entry meanwhile, and nothing was saved. It is shown as it is now.</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié cette entrée de temps entre-temps, et rien n&apos;a été enregistré. Elle est affichée telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>La catégorie choisie n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The time cannot be moved to %1. </source>
        <translation>Le temps ne peut pas être déplacé vers %1. </translation>
    </message>
    <message>
        <source>The start must be a date and a time.</source>
        <translation>Le début doit être une date et une heure.</translation>
    </message>
    <message>
        <source>This task is no longer running.</source>
        <translation>Cette tâche n&apos;est plus en cours.</translation>
    </message>
    <message>
        <source>Only %1, whose task this is, may change its start.</source>
        <translation>Seul %1, à qui appartient cette tâche, peut modifier son début.</translation>
    </message>
</context>
<context>
    <name>TimeEntryEditor</name>
    <message>
        <source>The new start, %1, is more than a day before last midnight. Start the task then?</source>
        <translation>Le nouveau début, %1, est plus d&apos;un jour avant minuit dernier. Commencer la tâche à ce moment ?</translation>
    </message>
</context>
<context>
    <name>TimeImport</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Read %1 rows: %2 would be made, %3 skipped as duplicates, %4 refused; nothing was written.</source>
        <translation>%1 lignes lues : %2 seraient créées, %3 seraient ignorées comme doublons, %4 seraient refusées ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Read %1 rows: made %2, skipped %3 as duplicates, refused %4.</source>
        <translation>%1 lignes lues : %2 créées, %3 ignorées comme doublons, %4 refusées.</translation>
    </message>
    <message>
        <source>the time of %1, who imports it themselves</source>
        <translation>le temps de %1, à qui il revient de l&apos;importer</translation>
    </message>
</context>
<context>
    <name>TimeRecordsGrid</name>
    <message>
        <source>Data Reports for %1</source>
        <translation>Rapports de données pour %1</translation>
    </message>
    <message>
        <source>This data shows the actual records for this category</source>
        <translation>Ces données montrent les enregistrements réels de cette catégorie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this time entry?</source>
        <translation>Voulez-vous vraiment supprimer cette entrée de temps ?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
</context>
<context>
    <name>TimeRecordsModel</name>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Temps passé</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
</context>
<context>
    <name>TimeReport</name>
    <message>
        <source>(deleted category)</source>
        <translation>(catégorie supprimée)</translation>
    </message>
    <message>
        <source>(deleted user)</source>
        <translation>(utilisateur supprimé)</translation>
    </message>
</context>
<context>
    <name>Timesheet</name>
    <message>
        <source>- All -</source>
        <translation>- Tous -</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Feuille de temps</translation>
    </message>
    <message>
        <source>Hours and amounts per category, user, day or week</source>
        <translation>Heures et montants par catégorie, utilisateur, jour ou semaine</translation>
    </message>
    <message>
        <source>Total: %1 (%2 hours), %3</source>
        <translation>Total : %1 (%2 heures), %3</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>tout le monde</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>Timesheet %1 to %2</source>
        <translation>Feuille de temps du %1 au %2</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Utilisateur : %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
    <message>
        <source>Running tasks: included, counted up to %1</source>
        <translation>Tâches en cours : incluses, comptées jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Running tasks: left out</source>
        <translation>Tâches en cours : laissées de côté</translation>
    </message>
    <message>
        <source>The timesheet could not be saved as %1: %2. Nothing was written there.</source>
        <translation>La feuille de temps n&apos;a pas pu être enregistrée sous %1 : %2. Rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Fichiers JSON</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Fichiers iCalendar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>(billable %1 hours, not billable %2 hours)</source>
        <translation>(%1 heures facturables, %2 heures non facturables)</translation>
    </message>
</context>
<context>
    <name>TimesheetImport</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>Add these %n rows as your time?</source>
        <translation>
            <numerusform>Ajouter %n ligne à votre temps ?</numerusform>
            <numerusform>Ajouter %n lignes à votre temps ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimesheetModel</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Rate per hour</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
</context>
<context>
    <name>TimesheetPage</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Du - Au</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Catégorie :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Grouper par :</translation>
    </message>
    <message>
        <source>Include running tasks up to now</source>
        <translation>Inclure les tâches en cours jusqu&apos;à maintenant</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Feuille de temps</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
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
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Byte-order mark for spreadsheets</source>
        <translation>Indicateur d&apos;ordre des octets pour les tableurs</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
</context>
<context>
    <name>TimewarriorImport</name>
    <message>
        <source>line %1 of the map is not TAG = CATEGORY</source>
        <translation>la ligne %1 de la correspondance n&apos;est pas de la forme ÉTIQUETTE = CATÉGORIE</translation>
    </message>
    <message>
        <source>not an export of Timewarrior (a JSON array of intervals): %1</source>
        <translation>ce n&apos;est pas un export de Timewarrior (un tableau JSON d&apos;intervalles) : %1</translation>
    </message>
    <message>
        <source>the interval is still open</source>
        <translation>l&apos;intervalle est encore ouvert</translation>
    </message>
    <message>
        <source>the start or the end is not a moment like 20261207T091500Z</source>
        <translation>le début ou la fin n&apos;est pas un instant de la forme 20261207T091500Z</translation>
    </message>
    <message>
        <source>the interval has no tag to name its category</source>
        <translation>l&apos;intervalle n&apos;a pas d&apos;étiquette qui nomme sa catégorie</translation>
    </message>
</context>
<context>
    <name>TrackCommand</name>
    <message>
        <source>name the category</source>
        <translation>indiquez la catégorie</translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to %2</source>
        <translation>%1 n&apos;est pas un nombre de minutes de 1 à %2</translation>
    </message>
    <message>
        <source>--at %1 is not a moment of the form &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>--at %1 n&apos;est pas un instant de la forme &quot;AAAA-MM-JJ HH:MM&quot;</translation>
    </message>
    <message>
        <source>Quillhour runs with this database but did not answer in time; its window shows whether it was done</source>
        <translation>Quillhour tourne avec cette base de données mais n&apos;a pas répondu à temps ; sa fenêtre indique si c&apos;est fait</translation>
    </message>
</context>
<context>
    <name>TrackingChannel</name>
    <message>
        <source>Quillhour is running without a user to record for; choose one in its window</source>
        <translation>Quillhour tourne sans utilisateur pour qui enregistrer le temps ; choisissez-en un dans sa fenêtre</translation>
    </message>
    <message>
        <source>the running Quillhour did not understand the request</source>
        <translation>le Quillhour en cours d&apos;exécution n&apos;a pas compris la demande</translation>
    </message>
</context>
<context>
    <name>TrackingCommand</name>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>aucune catégorie ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its path or its id</source>
        <translation>« %1 » désigne plus d&apos;une catégorie : %2 ; donnez son chemin ou son identifiant</translation>
    </message>
    <message>
        <source>Started %1 at %2.</source>
        <translation>Tâche démarrée sur %1 le %2.</translation>
    </message>
    <message>
        <source>no task of yours runs on %1</source>
        <translation>aucune de vos tâches n&apos;est en cours sur %1</translation>
    </message>
    <message>
        <source>no task of yours is running</source>
        <translation>aucune de vos tâches n&apos;est en cours</translation>
    </message>
    <message>
        <source>Cancelled the task on %1 started at %2; its time is not kept.</source>
        <translation>La tâche sur %1 démarrée le %2 a été annulée ; son temps n&apos;est pas gardé.</translation>
    </message>
    <message>
        <source>Finished %1 after %2 (from %3 to %4).</source>
        <translation>Tâche sur %1 terminée après %2 (du %3 au %4).</translation>
    </message>
    <message numerus="yes">
        <source>Added %n minutes to %1, from %2 to %3.</source>
        <translation>
            <numerusform>%n minute ajoutée à %1, du %2 au %3.</numerusform>
            <numerusform>%n minutes ajoutées à %1, du %2 au %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserList</name>
    <message>
        <source>There is no user set. Please select one from the list or type a user name</source>
        <translation>Aucun utilisateur n&apos;est défini. Choisissez-en un dans la liste ou tapez un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Tous -</translation>
    </message>
    <message>
        <source>Signed in to the database server as %1.</source>
        <translation>Connecté au serveur de base de données en tant que %1.</translation>
    </message>
    <message>
        <source>You are signed in to the database server as %1, but there is no Quillhour user of that name. Ask %2 to add you with: quillhour --add-login URL %1</source>
        <translation>Vous êtes connecté au serveur de base de données en tant que %1, mais il n&apos;y a pas d&apos;utilisateur Quillhour de ce nom. Demandez à %2 de vous ajouter avec : quillhour --add-login URL %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The user could not be found, do you wish to create this user now?</source>
        <translation>L&apos;utilisateur est introuvable, voulez-vous créer cet utilisateur maintenant ?</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>User details for %1</source>
        <translation>Détails de l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Saisissez un nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>This user is no longer in the list; it may have been deleted.</source>
        <translation>Cet utilisateur n&apos;est plus dans la liste ; il a peut-être été supprimé.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Détails de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Détails de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>&amp;Email:</source>
        <translation>&amp;E-mail :</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Détails :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>Nou&amp;veau</translation>
    </message>
    <message>
        <source>Add a user</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
</context>
<context>
    <name>frmBrowse</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>A new database file, or the postgresql:// address of a database server</source>
        <translation>Un nouveau fichier de base de données, ou l&apos;adresse postgresql:// d&apos;un serveur de base de données</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Select a File</source>
        <translation>Choisir un fichier</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a Date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>en</source>
        <comment>the language code of the handbook to show</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Aide et informations</translation>
    </message>
    <message>
        <source>This program is a basic time management application designed to simplify the tracking of multiple projects and users.</source>
        <translation>Ce programme est une application simple de gestion du temps, conçue pour faciliter le suivi de plusieurs projets et utilisateurs.</translation>
    </message>
    <message>
        <source>Version %1. The command line is described in the manual page (man quillhour).</source>
        <translation>Version %1. La ligne de commande est décrite dans la page de manuel (man quillhour).</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmIdle</name>
    <message>
        <source>Idle Time</source>
        <translation>Temps d&apos;inactivité</translation>
    </message>
    <message>
        <source>&amp;Keep the time</source>
        <translation>&amp;Garder le temps</translation>
    </message>
    <message>
        <source>&amp;Discard the idle time</source>
        <translation>&amp;Abandonner le temps d&apos;inactivité</translation>
    </message>
    <message>
        <source>&amp;Stop at idle start</source>
        <translation>A&amp;rrêter au début de l&apos;inactivité</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The database %1 is on a network file system. SQLite cannot lock a file shared across computers, so when people on several computers use it at the same time, time records can be lost or the file damaged.

A team on several computers should share a PostgreSQL server instead: set the database to an address such as postgresql://user:password@host:5432/quillhour on the Settings page of every computer.</source>
        <translation>La base de données %1 se trouve sur un système de fichiers réseau. SQLite ne peut pas verrouiller un fichier partagé entre ordinateurs : quand des personnes sur plusieurs ordinateurs l&apos;utilisent en même temps, des enregistrements de temps peuvent être perdus ou le fichier endommagé.

Une équipe sur plusieurs ordinateurs devrait plutôt partager un serveur PostgreSQL : indiquez comme base de données une adresse telle que postgresql://utilisateur:motdepasse@hôte:5432/quillhour sur la page Réglages de chaque ordinateur.</translation>
    </message>
    <message>
        <source>The database could not be located. Please select a valid database to continue</source>
        <translation>La base de données est introuvable. Choisissez une base de données valable pour continuer</translation>
    </message>
    <message>
        <source>No database was chosen, so Quillhour will close. Start it again to choose or create one.</source>
        <translation>Aucune base de données n&apos;a été choisie, Quillhour va donc se fermer. Relancez-le pour en choisir ou en créer une.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Bienvenue dans Quillhour</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2</source>
        <translation>Le mot de passe de %1 ne peut pas être gardé en sécurité : %2</translation>
    </message>
    <message>
        <source>Say where your database is, or where a new one goes.</source>
        <translation>Indiquez où se trouve votre base de données, ou où en créer une nouvelle.</translation>
    </message>
    <message>
        <source>%1 is not the address of a database server: such an address starts with postgresql://</source>
        <translation>%1 n&apos;est pas l&apos;adresse d&apos;un serveur de base de données : une telle adresse commence par postgresql://</translation>
    </message>
    <message>
        <source>%1 is not a full path. Type the full path of the database file (starting with /), or the postgresql:// address of a database server.</source>
        <translation>%1 n&apos;est pas un chemin complet. Tapez le chemin complet du fichier de base de données (commençant par /), ou l&apos;adresse postgresql:// d&apos;un serveur de base de données.</translation>
    </message>
    <message>
        <source>There is no database file at %1.</source>
        <translation>Il n&apos;y a pas de fichier de base de données à %1.</translation>
    </message>
    <message>
        <source>Your name is how your team sees your time: type it in.</source>
        <translation>Votre équipe voit votre temps sous votre nom : tapez-le.</translation>
    </message>
    <message>
        <source>%1 is a user of this database already: Quillhour records your time as theirs.</source>
        <translation>%1 est déjà un utilisateur de cette base de données : Quillhour enregistre votre temps sous ce nom.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2

Quillhour will close.</source>
        <translation>Quillhour ne peut pas utiliser la base de données %1.

%2

Quillhour va se fermer.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2</source>
        <translation>Quillhour ne peut pas utiliser la base de données %1.

%2</translation>
    </message>
    <message>
        <source>Shared Database</source>
        <translation>Base de données partagée</translation>
    </message>
    <message>
        <source> To make a new database, use the &quot;...&quot; button and &quot;New Database&quot;.</source>
        <translation> Pour créer une nouvelle base de données, utilisez le bouton « ... » puis « Nouvelle base de données ».</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2

To use this database, start Quillhour with --database and the full address.</source>
        <translation>Le mot de passe de %1 ne peut pas être gardé en sécurité : %2

Pour utiliser cette base de données, lancez Quillhour avec --database et l&apos;adresse complète.</translation>
    </message>
    <message>
        <source>

The database setting is unchanged.</source>
        <translation>

Le réglage de la base de données est inchangé.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>You must create categories as there are currently none</source>
        <translation>Vous devez créer des catégories, car il n&apos;y en a aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Missing Categories</source>
        <translation>Catégories manquantes</translation>
    </message>
    <message>
        <source>Active Tasks: %1</source>
        <translation>Tâches actives : %1</translation>
    </message>
    <message>
        <source>Welcome %1, this program is a simple time and project management tool that allows multiple users to work together on a collection of tasks.</source>
        <translation>Bienvenue %1, ce programme est un outil simple de gestion du temps et des projets qui permet à plusieurs utilisateurs de travailler ensemble sur un ensemble de tâches.</translation>
    </message>
    <message>
        <source>Welcome to Quillhour, a simple tool for helping you better manage your time and projects.</source>
        <translation>Bienvenue dans Quillhour, un outil simple pour mieux gérer votre temps et vos projets.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Créer une nouvelle catégorie</translation>
    </message>
    <message>
        <source>Open Task Folder</source>
        <translation>Ouvrir le dossier de la tâche</translation>
    </message>
    <message>
        <source>View owner user details</source>
        <translation>Voir les détails du responsable</translation>
    </message>
    <message>
        <source>View help and information</source>
        <translation>Voir l&apos;aide et les informations</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Active Tasks</source>
        <translation>Tâches actives</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Feuille de temps</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Utilisateur actuel</translation>
    </message>
    <message>
        <source>The folder %1 of %2 is not there any more.</source>
        <translation>Le dossier %1 de %2 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: this computer has no program to show folders with (a file manager, started through xdg-open).</source>
        <translation>Le dossier %1 n&apos;a pas pu être ouvert : cet ordinateur n&apos;a pas de programme pour afficher les dossiers (un gestionnaire de fichiers, lancé par xdg-open).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Show Quillhour</source>
        <translation>Afficher Quillhour</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>frmReminder</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop Working</source>
        <translation>Abandonner le temps</translation>
    </message>
    <message>
        <source>Are you still working on %1? You have committed %2 to this task already</source>
        <translation>Travaillez-vous toujours sur %1 ? Vous avez déjà consacré %2 à cette tâche</translation>
    </message>
</context>
<context>
    <name>frmTimeEntry</name>
    <message>
        <source>Edit Time</source>
        <translation>Modifier le temps</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Ajouter du temps</translation>
    </message>
    <message>
        <source>Change Start</source>
        <translation>Modifier le début</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Category no. %1</source>
        <translation>Catégorie n° %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>From %1 to %2 (%3)</source>
        <translation>Du %1 au %2 (%3)</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Start a &amp;new database on this computer:</source>
        <translation>Créer une &amp;nouvelle base de données sur cet ordinateur :</translation>
    </message>
    <message>
        <source>&amp;Open an existing database file:</source>
        <translation>&amp;Ouvrir un fichier de base de données existant :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Connect to a team&apos;s se&amp;rver:</source>
        <translation>Se connecter au &amp;serveur d&apos;une équipe :</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Bienvenue dans Quillhour</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Where is your time kept?</source>
        <translation>Où votre temps est-il gardé ?</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Votre nom :</translation>
    </message>
    <message>
        <source>&amp;What are you working on?</source>
        <translation>Sur &amp;quoi travaillez-vous ?</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
</context>
</TS>
