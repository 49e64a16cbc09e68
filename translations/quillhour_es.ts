<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AwayRule</name>
    <message numerus="yes">
        <source>You were away from %1 to %2 (%n minutes) while these tasks ran:</source>
        <translation>
            <numerusform>Estuvo ausente de %1 a %2 (%n minuto) mientras corrían estas tareas:</numerusform>
            <numerusform>Estuvo ausente de %1 a %2 (%n minutos) mientras corrían estas tareas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillingCommand</name>
    <message>
        <source>&quot;%1&quot; names more than one category; give its path, Parent/Child, or its id</source>
        <translation>«%1» designa más de una categoría; indique su ruta, Padre/Hijo, o su id</translation>
    </message>
    <message>
        <source>%1 is not a rate: give a number with up to two decimals, as 70 or 72.50</source>
        <translation>%1 no es una tarifa: indique un número con hasta dos decimales, como 70 o 72.50</translation>
    </message>
    <message>
        <source>--set-rate needs --from, the first day of the rate, as YYYY-MM-DD</source>
        <translation>--set-rate necesita --from, el primer día de la tarifa, como AAAA-MM-DD</translation>
    </message>
    <message>
        <source>The rate of %1 is %2 from %3 on.</source>
        <translation>La tarifa de %1 es %2 desde el %3.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 from %4 on.</source>
        <translation>La tarifa de %1 en %2 es %3 desde el %4.</translation>
    </message>
    <message>
        <source>--billable takes yes or no, not %1</source>
        <translation>--billable recibe yes o no, no %1</translation>
    </message>
    <message>
        <source>The time of %1 is billed.</source>
        <translation>El tiempo de %1 se factura.</translation>
    </message>
    <message>
        <source>The time of %1 is not billed.</source>
        <translation>El tiempo de %1 no se factura.</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>todas las categorías</translation>
    </message>
    <message>
        <source>No period of %1 is closed up to %2.</source>
        <translation>No hay ningún periodo cerrado hasta el %2 para %1.</translation>
    </message>
    <message>
        <source>Reopened the time of %1 up to %2.</source>
        <translation>Se ha reabierto el tiempo de %1 hasta el %2.</translation>
    </message>
    <message>
        <source>Closed the time of %1 up to and including %2.</source>
        <translation>Se ha cerrado el tiempo de %1 hasta el %2 incluido.</translation>
    </message>
    <message>
        <source>%1 is not a currency code: give its three capital letters, as EUR</source>
        <translation>%1 no es un código de moneda: indique sus tres letras mayúsculas, como EUR</translation>
    </message>
    <message>
        <source>The team&apos;s currency is %1.</source>
        <translation>La moneda del equipo es %1.</translation>
    </message>
    <message>
        <source>--set-rounding takes row or line, not %1</source>
        <translation>--set-rounding recibe row o line, no %1</translation>
    </message>
    <message>
        <source>Amounts are rounded for each time row.</source>
        <translation>Los importes se redondean por cada fila de tiempo.</translation>
    </message>
    <message>
        <source>Amounts are rounded for each line from its total minutes.</source>
        <translation>Los importes se redondean por cada línea a partir de su total de minutos.</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Properties for %1</source>
        <translation>Propiedades de %1</translation>
    </message>
    <message>
        <source>Change category setting below and click save to update</source>
        <translation>Cambie los ajustes de la categoría abajo y pulse Guardar para actualizar</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to %2.</source>
        <translation>%1 debe ser un número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>Choose a period for %1.</source>
        <translation>Elija un periodo para %1.</translation>
    </message>
    <message>
        <source>The minimum time period is invalid there are not %1 hours in a %2</source>
        <translation>El periodo mínimo no es válido: no hay %1 horas en un(a) %2</translation>
    </message>
    <message>
        <source>The maximum time period is invalid there are not %1 hours in a %2</source>
        <translation>El periodo máximo no es válido: no hay %1 horas en un(a) %2</translation>
    </message>
    <message>
        <source>The minimum time allocated to this category exceedes the maximum time allocated. Please fix and try again</source>
        <translation>El tiempo mínimo asignado a esta categoría supera el tiempo máximo asignado. Corríjalo e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>NEW CATEGORY</source>
        <translation>NUEVA CATEGORÍA</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories. Please choose another parent.</source>
        <translation>Una categoría no puede colocarse bajo sí misma ni bajo una de sus subcategorías. Elija otra categoría superior.</translation>
    </message>
    <message>
        <source>Choose a manager from the list.</source>
        <translation>Elija un responsable de la lista.</translation>
    </message>
    <message>
        <source>Start Date must be a date, such as 7/12/2026.</source>
        <translation>La fecha de inicio debe ser una fecha, como 7/12/2026.</translation>
    </message>
    <message>
        <source>A category called %1 already exists. Do you want to create this category anyway</source>
        <translation>Ya existe una categoría llamada %1. ¿Desea crear esta categoría de todos modos?</translation>
    </message>
    <message>
        <source>Existing Category</source>
        <translation>Categoría existente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all its associated time?</source>
        <translation>¿Seguro que desea eliminar la categoría %1 y todo su tiempo asociado?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>The %1 category cannot be deleted while %2 running on it. Nothing has been deleted.</source>
        <translation>La categoría %1 no puede eliminarse mientras %2 en curso en ella. No se ha eliminado nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are</source>
        <translation>
            <numerusform>%n tarea está</numerusform>
            <numerusform>%n tareas están</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryEditorPage</name>
    <message>
        <source>Category Details</source>
        <translation>Detalles de la categoría</translation>
    </message>
    <message>
        <source>Category &amp;Name:</source>
        <translation>&amp;Nombre de la categoría:</translation>
    </message>
    <message>
        <source>Category ID</source>
        <translation>ID de la categoría</translation>
    </message>
    <message>
        <source>&amp;Parent:</source>
        <translation>Ca&amp;tegoría superior:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>Hourly &amp;Rate:</source>
        <translation>Tarifa por &amp;hora:</translation>
    </message>
    <message>
        <source>Pr&amp;oductivity:</source>
        <translation>Pr&amp;oductividad:</translation>
    </message>
    <message>
        <source>&amp;Working Folder:</source>
        <translation>Carpeta de t&amp;rabajo:</translation>
    </message>
    <message>
        <source>Locate a folder on your computer</source>
        <translation>Buscar una carpeta en su ordenador</translation>
    </message>
    <message>
        <source>&amp;Manager:</source>
        <translation>Res&amp;ponsable:</translation>
    </message>
    <message>
        <source>Start Da&amp;te:</source>
        <translation>&amp;Fecha de inicio:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Elegir una fecha</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Time Allocation</source>
        <translation>Asignación de tiempo</translation>
    </message>
    <message>
        <source>M&amp;inimum Time:</source>
        <translation>Tiempo mín&amp;imo:</translation>
    </message>
    <message>
        <source>Hours per:</source>
        <translation>Horas por:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum Time:</source>
        <translation>Tiempo má&amp;ximo:</translation>
    </message>
    <message>
        <source>Rate from...</source>
        <translation>Tarifa desde el...</translation>
    </message>
    <message>
        <source>Make this rate the one in force from a day on; time before that day keeps the rate it had</source>
        <translation>Aplicar esta tarifa a partir de un día; el tiempo anterior a ese día conserva la tarifa que tenía</translation>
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
        <translation>La tarifa por hora debe ser un número entero de 0 a 32767.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>The rate is %1 from %2 on; time before that day keeps the rate it had.</source>
        <translation>La tarifa es %1 desde el %2; el tiempo anterior a ese día conserva la tarifa que tenía.</translation>
    </message>
</context>
<context>
    <name>CategoryTree</name>
    <message>
        <source>- none -</source>
        <translation>- ninguna -</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Todas -</translation>
    </message>
    <message>
        <source>The function categoryExists must be calleded with either name or categoryId</source>
        <translation>La función categoryExists debe llamarse con un nombre o un categoryId</translation>
    </message>
    <message>
        <source>Missing Argument</source>
        <translation>Falta un argumento</translation>
    </message>
</context>
<context>
    <name>ClosedPeriods</name>
    <message>
        <source>user %1</source>
        <translation>usuario %1</translation>
    </message>
    <message>
        <source>A rate from %1 would change amounts already closed. %2</source>
        <translation>Una tarifa desde el %1 cambiaría importes ya cerrados. %2</translation>
    </message>
    <message>
        <source>Only days that are over can be closed: close up to yesterday at the latest.</source>
        <translation>Solo se pueden cerrar días ya terminados: cierre como muy tarde hasta ayer.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>La categoría elegida ya no existe.</translation>
    </message>
    <message>
        <source>Only the manager of a category can close its time.</source>
        <translation>Solo el responsable de una categoría puede cerrar su tiempo.</translation>
    </message>
    <message>
        <source>A task started in that period is still running: finish it before closing the period.</source>
        <translation>Una tarea empezada en ese periodo sigue en curso: termínela antes de cerrar el periodo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--add-login takes the database and the person&apos;s name: quillhour --add-login URL NAME</source>
        <translation>--add-login recibe la base de datos y el nombre de la persona: quillhour --add-login URL NOMBRE</translation>
    </message>
    <message>
        <source>--rename-login takes the database, the old name and the new one: quillhour --rename-login URL OLD NEW</source>
        <translation>--rename-login recibe la base de datos, el nombre antiguo y el nuevo: quillhour --rename-login URL ANTIGUO NUEVO</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--signed-in goes with --create-database</source>
        <translation>--signed-in va con --create-database</translation>
    </message>
    <message>
        <source>--%1 goes with --report</source>
        <translation>--%1 va con --report</translation>
    </message>
    <message>
        <source>the standard output could not be written: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Signed-in mode is on for the database %1. Add each person with: quillhour --add-login URL NAME</source>
        <translation>El modo con inicio de sesión está activo para la base de datos %1. Añada a cada persona con: quillhour --add-login URL NOMBRE</translation>
    </message>
    <message>
        <source>Try &apos;quillhour --help&apos; for the options.</source>
        <translation>Pruebe «quillhour --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server; %1 is a file. Nothing was made.</source>
        <translation>El modo con inicio de sesión es para una base de datos en un servidor PostgreSQL; %1 es un archivo. No se ha creado nada.</translation>
    </message>
    <message>
        <source>Created the Quillhour database %1</source>
        <translation>Se ha creado la base de datos de Quillhour %1</translation>
    </message>
    <message>
        <source>The database was made without signed-in mode; its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>La base de datos se creó sin modo con inicio de sesión; su propietario lo activa con: quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>Made the login %1 with the password %2
Give it to %1, who keeps it in ~/.pgpass and may change it with \password in psql.</source>
        <translation>Se ha creado el usuario %1 con la contraseña %2
Déselo a %1, que lo guarda en ~/.pgpass y puede cambiarlo con \password en psql.</translation>
    </message>
    <message>
        <source>The login %1 was there already; its password is unchanged.</source>
        <translation>El usuario %1 ya existía; su contraseña no ha cambiado.</translation>
    </message>
    <message>
        <source>Made the Quillhour user %1.</source>
        <translation>Se ha creado el usuario de Quillhour %1.</translation>
    </message>
    <message>
        <source>The Quillhour user %1 was there already.</source>
        <translation>El usuario de Quillhour %1 ya existía.</translation>
    </message>
    <message>
        <source>Renamed the login and the Quillhour user %1 to %2.</source>
        <translation>Se han renombrado el usuario de servidor y el usuario de Quillhour %1 a %2.</translation>
    </message>
    <message>
        <source>Use the database at &lt;location&gt; for this run without storing it. &lt;location&gt; is an SQLite file or a postgresql:// URL.</source>
        <translation>Usar la base de datos &lt;location&gt; en esta ejecución sin guardarla. &lt;location&gt; es un archivo SQLite o una URL postgresql://.</translation>
    </message>
    <message>
        <source>Make a new, empty Quillhour database at &lt;location&gt; and exit.</source>
        <translation>Crear una base de datos de Quillhour nueva y vacía en &lt;location&gt; y salir.</translation>
    </message>
    <message>
        <source>With --create-database on a PostgreSQL server: make the database in signed-in mode, where each person connects with their own server login and the server holds everyone to the team&apos;s rules.</source>
        <translation>Con --create-database en un servidor PostgreSQL: crear la base de datos en modo con inicio de sesión, donde cada persona se conecta con su propio usuario del servidor y el servidor hace cumplir a todos las reglas del equipo.</translation>
    </message>
    <message>
        <source>Switch the PostgreSQL database at &lt;location&gt; to signed-in mode and exit. Run by the owner of its tables, with the right to make roles.</source>
        <translation>Pasar la base de datos PostgreSQL &lt;location&gt; al modo con inicio de sesión y salir. Lo ejecuta el propietario de sus tablas, con derecho a crear roles.</translation>
    </message>
    <message>
        <source>quillhour --add-login &lt;location&gt; NAME: make the server login NAME and the Quillhour user NAME of the signed-in database at &lt;location&gt;, print the new login&apos;s password and exit. Run by a team administrator.</source>
        <translation>quillhour --add-login &lt;location&gt; NOMBRE: crear el usuario de servidor NOMBRE y el usuario de Quillhour NOMBRE de la base de datos con inicio de sesión &lt;location&gt;, mostrar la contraseña del nuevo usuario y salir. Lo ejecuta un administrador del equipo.</translation>
    </message>
    <message>
        <source>quillhour --rename-login &lt;location&gt; OLD NEW: rename the server login OLD and the Quillhour user OLD of the signed-in database at &lt;location&gt; to NEW together, and exit. Run by a team administrator.</source>
        <translation>quillhour --rename-login &lt;location&gt; ANTIGUO NUEVO: renombrar juntos el usuario de servidor ANTIGUO y el usuario de Quillhour ANTIGUO de la base de datos con inicio de sesión &lt;location&gt; a NUEVO, y salir. Lo ejecuta un administrador del equipo.</translation>
    </message>
    <message>
        <source>Check the database at &lt;location&gt; without changing it, print what was found and exit: 0 when it is sound, 1 when it is damaged or not a Quillhour database, 3 when it could not be checked. An SQLite file gets the engine&apos;s integrity check; on a PostgreSQL server the tables, the schema version, every page of every table and, with the amcheck extension, the indexes are checked.</source>
        <translation>Comprobar la base de datos &lt;location&gt; sin modificarla, mostrar lo encontrado y salir: 0 si está sana, 1 si está dañada o no es una base de datos de Quillhour, 3 si no se pudo comprobar. Un archivo SQLite pasa la comprobación de integridad del motor; en un servidor PostgreSQL se comprueban las tablas, la versión del esquema, cada página de cada tabla y, con la extensión amcheck, los índices.</translation>
    </message>
    <message>
        <source>Print a timesheet of the finished time rows and exit: by default this week&apos;s (Monday to Sunday) rows of everyone, one line per row, as CSV, from the database of the settings (or --database). Running tasks are left out.</source>
        <translation>Mostrar una hoja de horas de las filas de tiempo terminadas y salir: por defecto las de todos en esta semana (de lunes a domingo), una línea por fila, en CSV, de la base de datos de los ajustes (o --database). Las tareas en curso quedan fuera.</translation>
    </message>
    <message>
        <source>With --report: the first day, YYYY-MM-DD (rows count by the day they start). Default: Monday of the week of --to, or of this week.</source>
        <translation>Con --report: el primer día, AAAA-MM-DD (las filas cuentan el día en que empiezan). Por defecto: el lunes de la semana de --to, o de esta semana.</translation>
    </message>
    <message>
        <source>With --report: the last day, YYYY-MM-DD, included. Default: Sunday of this week.</source>
        <translation>Con --report: el último día, AAAA-MM-DD, incluido. Por defecto: el domingo de esta semana.</translation>
    </message>
    <message>
        <source>With --report: only the time of the category &lt;name&gt; and its sub-categories; a name that is not unique is given as its path, Parent/Child, or as the category&apos;s id.</source>
        <translation>Con --report: solo el tiempo de la categoría &lt;name&gt; y sus subcategorías; un nombre que no es único se da por su ruta, Padre/Hijo, o por el id de la categoría.</translation>
    </message>
    <message>
        <source>With --report: entries (one line per time row, the default), category, user, day or week (a week by its Monday).</source>
        <translation>Con --report: entries (una línea por fila de tiempo, por defecto), category, user, day o week (una semana indicada por su lunes).</translation>
    </message>
    <message>
        <source>With --report: csv (the default), json, or ics (iCalendar, one event per time row; entries only).</source>
        <translation>Con --report: csv (por defecto), json o ics (iCalendar, un evento por fila de tiempo; solo con entries).</translation>
    </message>
    <message>
        <source>With --report: write to &lt;file&gt; instead of the standard output.</source>
        <translation>Con --report: escribir en &lt;file&gt; en lugar de la salida estándar.</translation>
    </message>
    <message>
        <source>Print the current user&apos;s running tasks, one per line (category, a tab, and the time so far as HH:MM), and exit; nothing when none run.</source>
        <translation>Mostrar las tareas en curso del usuario actual, una por línea (la categoría, un tabulador y el tiempo transcurrido como HH:MM), y salir; nada si no hay ninguna.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Quillhour: time and project management for teams.</source>
        <translation>Quillhour: gestión del tiempo y de proyectos para equipos.</translation>
    </message>
    <message>
        <source>--set-rate takes the category and the rate: quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]</source>
        <translation>--set-rate recibe la categoría y la tarifa: quillhour --set-rate CATEGORÍA TARIFA --from FECHA [--user NOMBRE]</translation>
    </message>
    <message>
        <source>--billable takes the category and yes or no: quillhour --billable CATEGORY yes|no</source>
        <translation>--billable recibe la categoría y yes o no: quillhour --billable CATEGORÍA yes|no</translation>
    </message>
    <message>
        <source>--finish and --cancel take one category at most: quillhour --finish [CATEGORY]</source>
        <translation>--finish y --cancel reciben como máximo una categoría: quillhour --finish [CATEGORÍA]</translation>
    </message>
    <message>
        <source>--add takes the category and the minutes: quillhour --add CATEGORY MINUTES [--at &quot;YYYY-MM-DD HH:MM&quot;]</source>
        <translation>--add recibe la categoría y los minutos: quillhour --add CATEGORÍA MINUTOS [--at &quot;AAAA-MM-DD HH:MM&quot;]</translation>
    </message>
    <message>
        <source>--import takes the format and the file: quillhour --import FORMAT FILE</source>
        <translation>--import recibe el formato y el archivo: quillhour --import FORMATO ARCHIVO</translation>
    </message>
    <message>
        <source>--at goes with --add</source>
        <translation>--at va con --add</translation>
    </message>
    <message>
        <source>--%1 goes with --import</source>
        <translation>--%1 va con --import</translation>
    </message>
    <message>
        <source>give one of --start, --finish, --cancel and --add at a time</source>
        <translation>indique solo una de --start, --finish, --cancel y --add a la vez</translation>
    </message>
    <message>
        <source>With --report: only the time of the user named &lt;name&gt;. With --import: the user whose time it is.</source>
        <translation>Con --report: solo el tiempo del usuario llamado &lt;name&gt;. Con --import: el usuario de quien es el tiempo.</translation>
    </message>
    <message>
        <source>With --report: start a CSV or JSON file with the UTF-8 byte-order mark, for spreadsheets that need one.</source>
        <translation>Con --report: empezar un archivo CSV o JSON con la marca de orden de bytes UTF-8, para las hojas de cálculo que la necesiten.</translation>
    </message>
    <message>
        <source>quillhour --set-rate CATEGORY RATE --from DATE [--user NAME]: the hourly rate of CATEGORY (or of the person NAME on it) from DATE on, a number with up to two decimals; time before DATE keeps the rate it had. Exits.</source>
        <translation>quillhour --set-rate CATEGORÍA TARIFA --from FECHA [--user NOMBRE]: la tarifa por hora de CATEGORÍA (o de la persona NOMBRE en ella) desde FECHA, un número con hasta dos decimales; el tiempo anterior a FECHA conserva la tarifa que tenía. Sale después.</translation>
    </message>
    <message>
        <source>quillhour --billable CATEGORY yes|no: whether the time of CATEGORY and its sub-categories is billed (no: internal work, worth nothing). Exits.</source>
        <translation>quillhour --billable CATEGORÍA yes|no: si el tiempo de CATEGORÍA y sus subcategorías se factura (no: trabajo interno, que no vale nada). Sale después.</translation>
    </message>
    <message>
        <source>Close the time up to and including &lt;date&gt; (YYYY-MM-DD) to changes: of the category --category, which its manager closes, or of all categories. Exits.</source>
        <translation>Cerrar a los cambios el tiempo hasta el &lt;date&gt; (AAAA-MM-DD) incluido: el de la categoría --category, que cierra su responsable, o el de todas las categorías. Sale después.</translation>
    </message>
    <message>
        <source>Reopen the period closed up to &lt;date&gt; (of --category, or of all categories); kept in the record with who reopened it. Exits.</source>
        <translation>Reabrir el periodo cerrado hasta el &lt;date&gt; (de --category, o de todas las categorías); queda en el registro con quién lo reabrió. Sale después.</translation>
    </message>
    <message>
        <source>The team&apos;s currency, an ISO 4217 code such as EUR, which every amount is in whoever views it. Exits.</source>
        <translation>La moneda del equipo, un código ISO 4217 como EUR, en la que está cada importe, lo vea quien lo vea. Sale después.</translation>
    </message>
    <message>
        <source>How amounts are rounded to the cent: line (each line from its total minutes, the default) or row (each time row). Exits.</source>
        <translation>Cómo se redondean los importes al céntimo: line (cada línea a partir de su total de minutos, por defecto) o row (cada fila de tiempo). Sale después.</translation>
    </message>
    <message>
        <source>Start a task on &lt;category&gt; (a name, a path Parent/Child or an id) for the user of the settings, and exit. A Quillhour window running with the same database does it and shows it at once.</source>
        <translation>Iniciar una tarea en &lt;category&gt; (un nombre, una ruta Padre/Hijo o un id) para el usuario de los ajustes, y salir. Una ventana de Quillhour en marcha con la misma base de datos se encarga de ello y lo muestra al momento.</translation>
    </message>
    <message>
        <source>quillhour --finish [CATEGORY]: finish the current task, or the one running on CATEGORY, and exit.</source>
        <translation>quillhour --finish [CATEGORÍA]: terminar la tarea actual, o la que está en curso en CATEGORÍA, y salir.</translation>
    </message>
    <message>
        <source>quillhour --cancel [CATEGORY]: cancel the current task, or the one running on CATEGORY, without keeping its time, and exit.</source>
        <translation>quillhour --cancel [CATEGORÍA]: cancelar la tarea actual, o la que está en curso en CATEGORÍA, sin conservar su tiempo, y salir.</translation>
    </message>
    <message>
        <source>quillhour --add CATEGORY MINUTES: record MINUTES of time on CATEGORY, starting now or at --at, and exit.</source>
        <translation>quillhour --add CATEGORÍA MINUTOS: registrar MINUTOS minutos de tiempo en CATEGORÍA, a partir de ahora o de la hora indicada con --at, y salir.</translation>
    </message>
    <message>
        <source>With --add: when the time began, &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>Con --add: cuándo empezó el tiempo, &quot;AAAA-MM-DD HH:MM&quot;.</translation>
    </message>
    <message>
        <source>quillhour --import FORMAT FILE: add the time in FILE, another tracker&apos;s export, as the finished time of the user of the settings (or --user), making the categories it names, and exit. FORMAT: csv (a first line naming the start, the end or the duration, the category or project, and the user columns; Toggl, Clockify and Kimai exports as they are), timewarrior (timew export), ical (an iCalendar file: to-dos are categories, events time) or hamster (Hamster&apos;s database: activities under their categories, facts time). All rows or none; rows already there are skipped.</source>
        <translation>quillhour --import FORMATO ARCHIVO: añadir el tiempo de ARCHIVO, la exportación de otro programa de control del tiempo, como tiempo terminado del usuario de los ajustes (o de --user), creando las categorías que nombra, y salir. FORMATO: csv (una primera línea que nombra las columnas de inicio, fin o duración, categoría o proyecto, y usuario; las exportaciones de Toggl, Clockify y Kimai tal cual), timewarrior (timew export), ical (un archivo iCalendar: las tareas pendientes son categorías; los eventos, tiempo) o hamster (la base de datos de Hamster: las actividades bajo sus categorías; las entradas, tiempo). Todas las filas o ninguna; las filas que ya existen se omiten.</translation>
    </message>
    <message>
        <source>With --import timewarrior: a file of lines TAG = Parent/Child naming the category of a tag (else an interval&apos;s first tag is its category).</source>
        <translation>Con --import timewarrior: un archivo de líneas ETIQUETA = Padre/Hijo que indican la categoría de una etiqueta (si no, la primera etiqueta de un intervalo es su categoría).</translation>
    </message>
    <message>
        <source>With --import: say what would be added, and add nothing.</source>
        <translation>Con --import: decir lo que se añadiría, sin añadir nada.</translation>
    </message>
</context>
<context>
    <name>ConnectFailure</name>
    <message>
        <source>the team&apos;s administrator</source>
        <translation>el administrador del equipo</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The database server knows you as %1, but %1 is not on the team of the database %2. Ask %3 to let you in with: quillhour --add-login URL %1</source>
        <translation>El servidor de base de datos le conoce como %1, pero %1 no está en el equipo de la base de datos %2. Pida a %3 que le añada con: quillhour --add-login URL %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>the start is not a date and time</source>
        <translation>el inicio no es una fecha y una hora</translation>
    </message>
    <message>
        <source>the end is not a date and time, and no duration is given</source>
        <translation>el fin no es una fecha y una hora, y no se indica ninguna duración</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the first line names no start, end or duration and category columns</source>
        <translation>la primera línea no nombra columnas de inicio, fin o duración, y categoría</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Quillhour could not connect to the database server at %1: %2</source>
        <translation>Quillhour no pudo conectarse al servidor de base de datos %1: %2</translation>
    </message>
    <message>
        <source> The server does not accept this user name and password: give the right ones in the address (postgresql://user:password@host:port/dbname).</source>
        <translation> El servidor no acepta este nombre de usuario y contraseña: indique los correctos en la dirección (postgresql://usuario:contraseña@servidor:puerto/nombrebd).</translation>
    </message>
    <message>
        <source>The database file %1 %2 while Quillhour was using it. To keep both safe, Quillhour writes nothing more to it, so nothing you do from now on is saved. Restart Quillhour once the right database is back in its place.</source>
        <translation>El archivo de base de datos %1 %2 mientras Quillhour lo usaba. Para mantener ambos a salvo, Quillhour ya no escribe nada en él, así que nada de lo que haga a partir de ahora se guarda. Reinicie Quillhour cuando la base de datos correcta vuelva a su sitio.</translation>
    </message>
    <message>
        <source>was replaced by another file</source>
        <translation>fue sustituido por otro archivo</translation>
    </message>
    <message>
        <source>was deleted</source>
        <translation>fue eliminado</translation>
    </message>
    <message>
        <source>Quillhour cannot reach %1: the PostgreSQL driver for Qt is not installed (Debian package libqt6sql6-psql).</source>
        <translation>Quillhour no puede llegar a %1: el controlador de PostgreSQL para Qt no está instalado (paquete de Debian libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: </source>
        <translation>No se pudo abrir la base de datos %1: </translation>
    </message>
    <message>
        <source>The database %1 already holds tables; Quillhour makes its tables only in an empty database.</source>
        <translation>La base de datos %1 ya contiene tablas; Quillhour solo crea sus tablas en una base de datos vacía.</translation>
    </message>
    <message>
        <source>No path was given for the new database.</source>
        <translation>No se indicó ninguna ruta para la nueva base de datos.</translation>
    </message>
    <message>
        <source>%1 already exists; Quillhour will not overwrite it.</source>
        <translation>%1 ya existe; Quillhour no lo sobrescribirá.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The new database could not be switched to write-ahead logging (the engine answered &quot;%1&quot;).</source>
        <translation>La nueva base de datos no pudo pasar al registro anticipado de escritura (el motor respondió «%1»).</translation>
    </message>
    <message>
        <source>The database %1 could not be created: </source>
        <translation>No se pudo crear la base de datos %1: </translation>
    </message>
    <message>
        <source>Another program is holding the database %1 locked.</source>
        <translation>Otro programa tiene bloqueada la base de datos %1.</translation>
    </message>
    <message>
        <source>The disk that holds the database %1 is full, so Quillhour cannot save to it. Make room on the disk; until then nothing more is saved.</source>
        <translation>El disco que contiene la base de datos %1 está lleno, así que Quillhour no puede guardar en él. Libere espacio en el disco; hasta entonces no se guarda nada más.</translation>
    </message>
    <message>
        <source>The database %1 is damaged: %2. Quillhour writes nothing to it. Check it with &quot;quillhour --check-database %1&quot; and restore it from a backup.</source>
        <translation>La base de datos %1 está dañada: %2. Quillhour no escribe nada en ella. Compruébela con «quillhour --check-database %1» y restáurela desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>the engine reports &quot;%1&quot;</source>
        <translation>el motor informa «%1»</translation>
    </message>
    <message>
        <source>the server reports &quot;%1&quot;</source>
        <translation>el servidor informa «%1»</translation>
    </message>
    <message>
        <source>The connection to the database server at %1 was lost: %2
Quillhour connects again on its next step.</source>
        <translation>Se perdió la conexión con el servidor de base de datos %1: %2
Quillhour vuelve a conectarse en su siguiente paso.</translation>
    </message>
    <message>
        <source>The database %1 was made by a newer version of Quillhour (schema %2; this version knows schema %3 and older). Use the newer version.</source>
        <translation>La base de datos %1 la creó una versión más reciente de Quillhour (esquema %2; esta versión conoce el esquema %3 y anteriores). Use la versión más reciente.</translation>
    </message>
    <message>
        <source>%1 is a database, but not a Quillhour database: it lacks %2.</source>
        <translation>%1 es una base de datos, pero no de Quillhour: le falta %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read as a database: </source>
        <translation>El archivo %1 no se pudo leer como base de datos: </translation>
    </message>
    <message>
        <source>The database %1 cannot be read (%2). Ask its owner for access, or choose another database.</source>
        <translation>La base de datos %1 no se puede leer (%2). Pida acceso a su propietario o elija otra base de datos.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it holds no database.</source>
        <translation>El archivo %1 está vacío: no contiene ninguna base de datos.</translation>
    </message>
    <message>
        <source>The file %1 is not a database.</source>
        <translation>El archivo %1 no es una base de datos.</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>El archivo %1</translation>
    </message>
    <message>
        <source>The database %1</source>
        <translation>La base de datos %1</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>No hay ninguna base de datos en %1.</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>una ruta vacía</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file.</source>
        <translation>%1 es una carpeta, no un archivo de base de datos.</translation>
    </message>
    <message>
        <source>The database %1 is not open.</source>
        <translation>La base de datos %1 no está abierta.</translation>
    </message>
    <message>
        <source>The database file %1 was damaged while Quillhour was using it: some of its pages were changed on the disk by something other than the database engine. To keep what is left safe, Quillhour neither reads nor writes it any more and leaves its working files beside it as they are, so nothing you do from now on is saved. Check the database (quillhour --check-database) before you start Quillhour on it again.</source>
        <translation>El archivo de base de datos %1 se dañó mientras Quillhour lo usaba: algo distinto del motor de base de datos cambió algunas de sus páginas en el disco. Para mantener a salvo lo que queda, Quillhour ya no lo lee ni lo escribe y deja tal cual sus archivos de trabajo junto a él, así que nada de lo que haga a partir de ahora se guarda. Compruebe la base de datos (quillhour --check-database) antes de volver a iniciar Quillhour con ella.</translation>
    </message>
    <message>
        <source>This time lies in a closed period: it cannot be added, changed or deleted.</source>
        <translation>Este tiempo está en un periodo cerrado: no se puede añadir, cambiar ni eliminar.</translation>
    </message>
</context>
<context>
    <name>DatabaseBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for the database...</source>
        <translation>Esperando a la base de datos...</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>- Quillhour&apos;s seven tables with all their columns: ok</source>
        <translation>- las siete tablas de Quillhour con todas sus columnas: ok</translation>
    </message>
    <message>
        <source>- Quillhour&apos;s tables: it lacks %1</source>
        <translation>- las tablas de Quillhour: le falta %1</translation>
    </message>
    <message>
        <source>- schema version %1: newer than this Quillhour knows (%2)</source>
        <translation>- versión de esquema %1: más reciente de lo que conoce este Quillhour (%2)</translation>
    </message>
    <message>
        <source>- schema version %1: ok</source>
        <translation>- versión de esquema %1: ok</translation>
    </message>
    <message>
        <source>- every user&apos;s name is their own: ok</source>
        <translation>- el nombre de cada usuario es solo suyo: ok</translation>
    </message>
    <message>
        <source>- the users %1 share the name %2: rename all but one of them</source>
        <translation>- los usuarios %1 comparten el nombre %2: cambie el nombre de todos menos uno</translation>
    </message>
    <message>
        <source>- the database is damaged: </source>
        <translation>- la base de datos está dañada: </translation>
    </message>
    <message>
        <source>The database %1 is sound.</source>
        <translation>La base de datos %1 está sana.</translation>
    </message>
    <message>
        <source>The database %1 is damaged, or not a Quillhour database.</source>
        <translation>La base de datos %1 está dañada o no es una base de datos de Quillhour.</translation>
    </message>
    <message>
        <source>The database %1 could not be checked.</source>
        <translation>No se pudo comprobar la base de datos %1.</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>No hay ninguna base de datos en %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a file (%2).</source>
        <translation>%1 no se puede leer como archivo (%2).</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>- the file is empty: it holds no database</source>
        <translation>- el archivo está vacío: no contiene ninguna base de datos</translation>
    </message>
    <message>
        <source>- the file is not a database</source>
        <translation>- el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>- the file: %1</source>
        <translation>- el archivo: %1</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, with changes in its log %2-wal: ok</source>
        <translation>- el archivo: %1 bytes, con cambios en su registro %2-wal: ok</translation>
    </message>
    <message>
        <source>- the file: %1 bytes, %2 pages of %3 bytes: ok</source>
        <translation>- el archivo: %1 bytes, %2 páginas de %3 bytes: ok</translation>
    </message>
    <message>
        <source>the engine stopped: </source>
        <translation>el motor se detuvo: </translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check): ok</source>
        <translation>- la comprobación de integridad del motor (PRAGMA integrity_check): ok</translation>
    </message>
    <message>
        <source>- the engine&apos;s integrity check (PRAGMA integrity_check) found %1 problem(s):</source>
        <translation>- la comprobación de integridad del motor (PRAGMA integrity_check) encontró %1 problema(s):</translation>
    </message>
    <message>
        <source>    ... and %1 more</source>
        <translation>    ... y %1 más</translation>
    </message>
    <message>
        <source>Checking the SQLite database %1:</source>
        <translation>Comprobando la base de datos SQLite %1:</translation>
    </message>
    <message>
        <source>Checking the PostgreSQL database %1:</source>
        <translation>Comprobando la base de datos PostgreSQL %1:</translation>
    </message>
    <message>
        <source>- the connection: ok</source>
        <translation>- la conexión: ok</translation>
    </message>
    <message>
        <source>- every page of the seven tables read (%1 rows): ok</source>
        <translation>- cada página de las siete tablas leída (%1 filas): ok</translation>
    </message>
    <message>
        <source>- the indexes: not checked (the amcheck extension is not installed in this database)</source>
        <translation>- los índices: sin comprobar (la extensión amcheck no está instalada en esta base de datos)</translation>
    </message>
    <message>
        <source>- the %1 indexes (amcheck&apos;s bt_index_check): ok</source>
        <translation>- los %1 índices (bt_index_check de amcheck): ok</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DesktopPasswords</name>
    <message numerus="yes">
        <source>it did not answer within %n second(s)</source>
        <translation>
            <numerusform>no respondió en %n segundo</numerusform>
            <numerusform>no respondió en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>it has no default keyring, and making one would ask for a password</source>
        <translation>no tiene un llavero predeterminado, y crear uno pediría una contraseña</translation>
    </message>
    <message>
        <source>its default keyring is forgotten when the session ends</source>
        <translation>su llavero predeterminado se olvida al terminar la sesión</translation>
    </message>
    <message>
        <source>its keyring is locked, and opening it would ask for a password</source>
        <translation>su llavero está bloqueado, y abrirlo pediría una contraseña</translation>
    </message>
    <message>
        <source>it did not give the password back when asked</source>
        <translation>no devolvió la contraseña cuando se le pidió</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store cannot be used (%1), and %2.</source>
        <translation>El almacén de secretos del escritorio no se puede usar (%1), y %2.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Quillhour could not do what you asked. Nothing is lost: try again in a moment.</source>
        <translation>Quillhour no pudo hacer lo que pidió. No se ha perdido nada: inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Quillhour keeps trying, and carries on by itself as soon as the database is free.</source>
        <translation>Quillhour sigue intentándolo y continúa por sí mismo en cuanto la base de datos quede libre.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>Quillhour could not start.

%1

Quillhour will close.</source>
        <translation>Quillhour no pudo iniciarse.

%1

Quillhour se cerrará.</translation>
    </message>
    <message>
        <source>Database Busy</source>
        <translation>Base de datos ocupada</translation>
    </message>
</context>
<context>
    <name>HamsterImport</name>
    <message>
        <source>the fact is still running</source>
        <translation>la entrada sigue en curso</translation>
    </message>
    <message>
        <source>the start or the end is not a moment</source>
        <translation>el inicio o el fin no es un instante válido</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>not a Hamster database: %1</source>
        <translation>no es una base de datos de Hamster: %1</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>not an iCalendar file (BEGIN:VCALENDAR)</source>
        <translation>no es un archivo iCalendar (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the event has no start and end or duration</source>
        <translation>el evento no tiene inicio y fin ni duración</translation>
    </message>
</context>
<context>
    <name>IdleSource</name>
    <message>
        <source>nothing is shown on a screen, so nobody can be away from it.</source>
        <translation>no se muestra nada en una pantalla, así que nadie puede alejarse de ella.</translation>
    </message>
    <message>
        <source>there is neither an X display nor a desktop session bus to tell the idle time.</source>
        <translation>no hay ni pantalla X ni bus de sesión del escritorio que indique el tiempo de inactividad.</translation>
    </message>
    <message>
        <source>the desktop session does not tell the idle time (neither org.freedesktop.ScreenSaver nor GNOME&apos;s idle monitor answers).</source>
        <translation>la sesión del escritorio no indica el tiempo de inactividad (no responden ni org.freedesktop.ScreenSaver ni el monitor de inactividad de GNOME).</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>no se puede llegar a la pantalla X.</translation>
    </message>
    <message>
        <source>the X server does not tell the idle time (it has no MIT-SCREEN-SAVER extension).</source>
        <translation>el servidor X no indica el tiempo de inactividad (no tiene la extensión MIT-SCREEN-SAVER).</translation>
    </message>
</context>
<context>
    <name>IdleWatch</name>
    <message>
        <source>Idle time is not asked about: %1</source>
        <translation>No se pregunta por el tiempo de inactividad: %1</translation>
    </message>
    <message>
        <source>%1 (started %2)</source>
        <translation>%1 (empezada %2)</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>--import %1 is none of csv, timewarrior, ical, hamster</source>
        <translation>--import %1 no es ninguno de csv, timewarrior, ical, hamster</translation>
    </message>
    <message>
        <source>--map goes with --import timewarrior</source>
        <translation>--map va con --import timewarrior</translation>
    </message>
</context>
<context>
    <name>KeyedTree</name>
    <message>
        <source>The parent of &quot;%1&quot; is not in the tree.</source>
        <translation>El padre de «%1» no está en el árbol.</translation>
    </message>
    <message>
        <source>The tree already has a node with the key &quot;%1&quot;.</source>
        <translation>El árbol ya tiene un nodo con la clave «%1».</translation>
    </message>
</context>
<context>
    <name>NotificationText</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Creada el %1</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leída</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leída</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notification Details</source>
        <translation>Detalles de la notificación</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>The file is larger than the system allows</source>
        <translation>El archivo es mayor de lo que permite el sistema</translation>
    </message>
</context>
<context>
    <name>PersonDatabase</name>
    <message>
        <source>signed in as %1, you write only your own time</source>
        <translation>con la sesión iniciada como %1, solo escribe su propio tiempo</translation>
    </message>
</context>
<context>
    <name>PgpassFile</name>
    <message>
        <source>a password with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>una contraseña con un salto de línea no se puede escribir en %1, que tiene una entrada por línea</translation>
    </message>
    <message>
        <source>a name with a line break cannot be written to %1, which holds one entry per line</source>
        <translation>un nombre con un salto de línea no se puede escribir en %1, que tiene una entrada por línea</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message numerus="yes">
        <source>%n Processes</source>
        <translation>
            <numerusform>%n proceso</numerusform>
            <numerusform>%n procesos</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is shared until %1.</source>
        <translation>No se comparte nada hasta las %1.</translation>
    </message>
</context>
<context>
    <name>ProductivityChart</name>
    <message numerus="yes">
        <source>%n rows with unreadable start times are left out</source>
        <translation>
            <numerusform>Se omite %n fila con hora de inicio ilegible</numerusform>
            <numerusform>Se omiten %n filas con hora de inicio ilegible</numerusform>
        </translation>
    </message>
    <message>
        <source>all users</source>
        <translation>todos los usuarios</translation>
    </message>
    <message>
        <source>all categories</source>
        <translation>todas las categorías</translation>
    </message>
    <message>
        <source>Productivity Charting</source>
        <translation>Gráfico de productividad</translation>
    </message>
    <message>
        <source>Productivity chart for time spent on %1 for %2</source>
        <translation>Gráfico de productividad del tiempo dedicado a %1 por %2</translation>
    </message>
    <message>
        <source>Period Start: %1 Period End: %2</source>
        <translation>Inicio del periodo: %1 Fin del periodo: %2</translation>
    </message>
    <message>
        <source>The period is too long to chart whole: the chart shows its last %1 days, from %2.</source>
        <translation>El periodo es demasiado largo para representarlo entero: el gráfico muestra sus últimos %1 días, desde el %2.</translation>
    </message>
    <message>
        <source>Min: %1</source>
        <translation>Mín: %1</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Máx: %1</translation>
    </message>
    <message>
        <source>Expected time per day</source>
        <translation>Tiempo esperado por día</translation>
    </message>
    <message>
        <source>Allowed time per day</source>
        <translation>Tiempo permitido por día</translation>
    </message>
    <message>
        <source>Select a category with time data</source>
        <translation>Seleccione una categoría con datos de tiempo</translation>
    </message>
</context>
<context>
    <name>ProductivityPage</name>
    <message>
        <source>User Data:</source>
        <translation>Datos de usuario:</translation>
    </message>
    <message>
        <source>Category Data:</source>
        <translation>Datos de categoría:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Mín:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx:</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Only %1 can change this time.</source>
        <translation>Solo %1 puede cambiar este tiempo.</translation>
    </message>
    <message>
        <source>Only %1 or the manager of %2 can change this time.</source>
        <translation>Solo %1 o el responsable de %2 puede cambiar este tiempo.</translation>
    </message>
    <message>
        <source>Only %1 can record their own time.</source>
        <translation>Solo %1 puede registrar su propio tiempo.</translation>
    </message>
    <message>
        <source>Time stays in the name of %1, who recorded it.</source>
        <translation>El tiempo sigue a nombre de %1, que lo registró.</translation>
    </message>
    <message>
        <source>Users, categories and time entries keep the numbers the server gave them.</source>
        <translation>Los usuarios, las categorías y las entradas de tiempo conservan los números que les dio el servidor.</translation>
    </message>
    <message>
        <source>Only %1 can change their own list of windows.</source>
        <translation>Solo %1 puede cambiar su propia lista de ventanas.</translation>
    </message>
    <message>
        <source>Only %1, whose details these are, or a team administrator can change them.</source>
        <translation>Solo %1, cuyos datos son, o un administrador del equipo puede cambiarlos.</translation>
    </message>
    <message>
        <source>Only a team administrator can add, rename or delete users.</source>
        <translation>Solo un administrador del equipo puede añadir, renombrar o eliminar usuarios.</translation>
    </message>
    <message>
        <source>There is no Quillhour user named %1.</source>
        <translation>No hay ningún usuario de Quillhour llamado %1.</translation>
    </message>
    <message>
        <source>There is a login named %1 on the database server already.</source>
        <translation>Ya hay un usuario llamado %1 en el servidor de base de datos.</translation>
    </message>
    <message>
        <source>The login %1 is not on this team.</source>
        <translation>El usuario %1 no está en este equipo.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer.</source>
        <translation>Un nombre de usuario puede tener como máximo 63 bytes: %1 es más largo.</translation>
    </message>
    <message>
        <source>A category cannot be placed under itself or one of its own sub-categories.</source>
        <translation>Una categoría no puede colocarse bajo sí misma ni bajo una de sus subcategorías.</translation>
    </message>
    <message>
        <source>Only the manager of %1 or a team administrator can change this category.</source>
        <translation>Solo el responsable de %1 o un administrador del equipo puede cambiar esta categoría.</translation>
    </message>
    <message>
        <source>Only %1, to whom it was sent, can mark or delete this notification.</source>
        <translation>Solo %1, a quien se envió, puede marcar o eliminar esta notificación.</translation>
    </message>
    <message>
        <source>A notification can only be sent in your own name.</source>
        <translation>Una notificación solo puede enviarse en su propio nombre.</translation>
    </message>
    <message>
        <source>The record of changes to time stays as it was written.</source>
        <translation>El registro de cambios del tiempo se queda tal como se escribió.</translation>
    </message>
    <message>
        <source>Changes to time are recorded by the server itself.</source>
        <translation>Los cambios del tiempo los registra el propio servidor.</translation>
    </message>
    <message>
        <source>The server refused this change: your login may not make it. Ask your team administrator if it should be allowed.</source>
        <translation>El servidor rechazó este cambio: puede que su usuario no tenga permiso para hacerlo. Pregunte a su administrador del equipo si debería permitirse.</translation>
    </message>
    <message>
        <source>A user&apos;s name is their login: a team administrator renames both with: quillhour --rename-login URL %1 NEW-NAME</source>
        <translation>El nombre de un usuario es su usuario de servidor: un administrador del equipo renombra ambos con: quillhour --rename-login URL %1 NOMBRE-NUEVO</translation>
    </message>
    <message>
        <source>There is a user named %1 already.</source>
        <translation>Ya hay un usuario llamado %1.</translation>
    </message>
    <message>
        <source>Only the manager of a category closes its time, and only a team administrator closes the time of all categories.</source>
        <translation>Solo el responsable de una categoría cierra su tiempo, y solo un administrador del equipo cierra el tiempo de todas las categorías.</translation>
    </message>
    <message>
        <source>Only a team administrator can reopen a closed period.</source>
        <translation>Solo un administrador del equipo puede reabrir un periodo cerrado.</translation>
    </message>
    <message>
        <source>A closed period stays as it was closed.</source>
        <translation>Un periodo cerrado se queda tal como se cerró.</translation>
    </message>
    <message>
        <source>Only a team administrator can change this.</source>
        <translation>Solo un administrador del equipo puede cambiar esto.</translation>
    </message>
    <message>
        <source>All time up to and including %1 was closed by %2: it cannot be added, changed or deleted.</source>
        <translation>Todo el tiempo hasta el %1 incluido lo cerró %2: no se puede añadir, cambiar ni eliminar.</translation>
    </message>
    <message>
        <source>The time on %1 up to and including %2 was closed by %3: it cannot be added, changed or deleted.</source>
        <translation>El tiempo en %1 hasta el %2 incluido lo cerró %3: no se puede añadir, cambiar ni eliminar.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message numerus="yes">
        <source>Prompt every %1 minutes</source>
        <translation>
            <numerusform>Recordar cada %1 minutos</numerusform>
            <numerusform>Recordar cada %1 minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--from %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--from %1 no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--to %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--to %1 no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <source>--from %1 is after %2, the Sunday of this week, where the report ends when --to is not given</source>
        <translation>--from %1 es posterior al %2, el domingo de esta semana, donde termina el informe cuando no se da --to</translation>
    </message>
    <message>
        <source>--group %1 is none of entries, category, user, day, week</source>
        <translation>--group %1 no es ninguno de entries, category, user, day, week</translation>
    </message>
    <message>
        <source>--format %1 is none of csv, json, ics</source>
        <translation>--format %1 no es ninguno de csv, json, ics</translation>
    </message>
    <message>
        <source>--format ics has one event per time row: it goes with --group entries only</source>
        <translation>--format ics tiene un evento por fila de tiempo: solo va con --group entries</translation>
    </message>
    <message>
        <source>no database is chosen in the settings; name one with --database</source>
        <translation>no hay ninguna base de datos elegida en los ajustes; indique una con --database</translation>
    </message>
    <message>
        <source>--output %1 is the database %2 or one of the files the engine keeps beside it; nothing was written</source>
        <translation>--output %1 es la base de datos %2 o uno de los archivos que el motor guarda junto a ella; no se ha escrito nada</translation>
    </message>
    <message>
        <source>no user is named &quot;%1&quot;</source>
        <translation>ningún usuario se llama «%1»</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>ninguna categoría se llama «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its id, as in --category %3</source>
        <translation>«%1» designa más de una categoría: %2; indique su id, como en --category %3</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>--output &quot;&quot; names no file</source>
        <translation>--output &quot;&quot; no indica ningún archivo</translation>
    </message>
    <message>
        <source>no user is chosen in the settings</source>
        <translation>no hay ningún usuario elegido en los ajustes</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>No Data Available</source>
        <translation>No hay datos disponibles</translation>
    </message>
    <message>
        <source>Time records</source>
        <translation>Registros de tiempo</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The database %1 was made by an earlier version of Quillhour (schema %2) and must be brought up to schema %3 before this version can use it, but the server does not let this user change its tables. Nothing was changed. Ask the database&apos;s owner to start this version of Quillhour on it once, or use the earlier version.</source>
        <translation>La base de datos %1 la creó una versión anterior de Quillhour (esquema %2) y debe actualizarse al esquema %3 antes de que esta versión pueda usarla, pero el servidor no deja a este usuario cambiar sus tablas. No se ha cambiado nada. Pida al propietario de la base de datos que inicie una vez esta versión de Quillhour con ella, o use la versión anterior.</translation>
    </message>
    <message>
        <source>The copy of the database made before its upgrade could not be kept as %1, so nothing was changed.</source>
        <translation>La copia de la base de datos hecha antes de su actualización no se pudo guardar como %1, así que no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The password could not be read back from %1.</source>
        <translation>No se pudo volver a leer la contraseña de %1.</translation>
    </message>
    <message>
        <source>%1 is not a postgresql:// address.</source>
        <translation>%1 no es una dirección postgresql://.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read. Write it as postgresql://user:password@host:port/dbname, with any @, : or / in the user name or password written as %40, %3A or %2F.</source>
        <translation>No se puede leer la dirección %1. Escríbala como postgresql://usuario:contraseña@servidor:puerto/nombrebd, con cualquier @, : o / del nombre de usuario o la contraseña escrito como %40, %3A o %2F.</translation>
    </message>
    <message>
        <source>The address %1 names no database. Write it as postgresql://user:password@host:port/dbname.</source>
        <translation>La dirección %1 no indica ninguna base de datos. Escríbala como postgresql://usuario:contraseña@servidor:puerto/nombrebd.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; in the address %2 is not a connection setting Quillhour can pass on.</source>
        <translation>La opción «%1» de la dirección %2 no es un ajuste de conexión que Quillhour pueda transmitir.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Show &amp;tray icon</source>
        <translation>Mostrar icono en la &amp;bandeja</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Path to database file</source>
        <translation>Ruta del archivo de base de datos</translation>
    </message>
    <message>
        <source>Locate the database file</source>
        <translation>Buscar el archivo de base de datos</translation>
    </message>
    <message>
        <source>To create a central, shared Quillhour, use a database located on a shared computer then link each instance of this program to that database.</source>
        <translation>Para crear un Quillhour central y compartido, use una base de datos situada en un ordenador compartido y luego enlace cada instancia de este programa con esa base de datos.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Show a reminder &amp;every</source>
        <translation>Mostrar un &amp;recordatorio cada</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactividad</translation>
    </message>
    <message>
        <source>Ask about &amp;idle time after</source>
        <translation>Preguntar por el tiempo &amp;inactivo tras</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Current &amp;User:</source>
        <translation>&amp;Usuario actual:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SharingFrame</name>
    <message>
        <source>Resume sharing</source>
        <translation>Reanudar el uso compartido</translation>
    </message>
    <message>
        <source>Pause sharing</source>
        <translation>Pausar el uso compartido</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share my open windows:</source>
        <translation>Compartir mis ventanas abiertas:</translation>
    </message>
    <message>
        <source>Window titles</source>
        <translation>Títulos de las ventanas</translation>
    </message>
    <message>
        <source>Application names only</source>
        <translation>Solo nombres de aplicaciones</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Everyone who uses this database sees what you share here under your name on the Users page, for as long as Quillhour runs.</source>
        <translation>Todos los que usan esta base de datos ven lo que comparte aquí con su nombre en la página Usuarios, mientras Quillhour esté en marcha.</translation>
    </message>
    <message>
        <source>Hide windows whose title matches</source>
        <translation>Ocultar las ventanas cuyo título coincida con</translation>
    </message>
    <message>
        <source>*Mail*; *bank*</source>
        <translation>*Correo*; *banco*</translation>
    </message>
    <message>
        <source>Patterns separated by ; where * stands for any text; case does not matter. Matching windows are never shared.</source>
        <translation>Patrones separados por ; donde * sustituye cualquier texto; no importan mayúsculas ni minúsculas. Las ventanas que coincidan nunca se comparten.</translation>
    </message>
    <message>
        <source>for 15 minutes</source>
        <translation>durante 15 minutos</translation>
    </message>
    <message>
        <source>for 1 hour</source>
        <translation>durante 1 hora</translation>
    </message>
    <message>
        <source>for 4 hours</source>
        <translation>durante 4 horas</translation>
    </message>
    <message>
        <source>for 8 hours</source>
        <translation>durante 8 horas</translation>
    </message>
</context>
<context>
    <name>SignedIn</name>
    <message>
        <source>Signed-in mode is for a database on a PostgreSQL server. %1 is a file: whoever may write the file may use it.</source>
        <translation>El modo con inicio de sesión es para una base de datos en un servidor PostgreSQL. %1 es un archivo: quien pueda escribir el archivo puede usarlo.</translation>
    </message>
    <message>
        <source>The name of the database %1 is too long for signed-in mode: give it a name of at most 57 bytes.</source>
        <translation>El nombre de la base de datos %1 es demasiado largo para el modo con inicio de sesión: póngale un nombre de 57 bytes como máximo.</translation>
    </message>
    <message>
        <source>Signed-in mode is not on for the database %1. Its owner switches it on with: quillhour --require-sign-in URL</source>
        <translation>El modo con inicio de sesión no está activo para la base de datos %1. Su propietario lo activa con: quillhour --require-sign-in URL</translation>
    </message>
    <message>
        <source>A login needs a name.</source>
        <translation>Un usuario de servidor necesita un nombre.</translation>
    </message>
    <message>
        <source>A login name can be at most 63 bytes long: %1 is longer. Nothing was made.</source>
        <translation>Un nombre de usuario puede tener como máximo 63 bytes: %1 es más largo. No se ha creado nada.</translation>
    </message>
    <message>
        <source>Only a team administrator can add logins: ask %1.</source>
        <translation>Solo un administrador del equipo puede añadir usuarios de servidor: pregunte a %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Your login may let people into the team, but the server does not let it make new logins. Ask %1 to make the login %2 with: quillhour --add-login URL %2</source>
        <translation>Su usuario puede admitir personas en el equipo, pero el servidor no le deja crear usuarios nuevos. Pida a %1 que cree el usuario %2 con: quillhour --add-login URL %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>could not tell whether Quillhour already runs with this database (%1 stays locked); starting anyway.</source>
        <translation>no se pudo saber si Quillhour ya está en marcha con esta base de datos (%1 sigue bloqueado); se inicia de todos modos.</translation>
    </message>
    <message>
        <source>a second start with this database will open a second window: cannot listen at %1 (%2).</source>
        <translation>un segundo inicio con esta base de datos abrirá una segunda ventana: no se puede escuchar en %1 (%2).</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database; its window has been brought forward.</source>
        <translation>Quillhour ya está en marcha con estos ajustes y esta base de datos; su ventana se ha traído al frente.</translation>
    </message>
    <message>
        <source>Quillhour is already running with these settings and this database but is busy; its window comes forward when it is free.</source>
        <translation>Quillhour ya está en marcha con estos ajustes y esta base de datos, pero está ocupado; su ventana vendrá al frente cuando quede libre.</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>its header gives no valid page size</source>
        <translation>su cabecera no da un tamaño de página válido</translation>
    </message>
    <message>
        <source>the file ends part of the way through a page</source>
        <translation>el archivo termina a mitad de una página</translation>
    </message>
    <message>
        <source>the file is shorter than the database it records (%1 of %2 pages; it may have been cut off while it was copied)</source>
        <translation>el archivo es más corto que la base de datos que registra (%1 de %2 páginas; puede que se cortara mientras se copiaba)</translation>
    </message>
    <message>
        <source>The database %1 is read-only, and Quillhour writes to it. Ask its owner for write access, or choose another database.</source>
        <translation>La base de datos %1 es de solo lectura, y Quillhour escribe en ella. Pida acceso de escritura a su propietario o elija otra base de datos.</translation>
    </message>
    <message>
        <source>The database %1 can be written, but its folder %2 is read-only. Quillhour keeps two working files beside the database (%3-wal and %3-shm), so it needs to write to the folder too. Ask for write access to the folder, or choose another database.</source>
        <translation>La base de datos %1 se puede escribir, pero su carpeta %2 es de solo lectura. Quillhour guarda dos archivos de trabajo junto a la base de datos (%3-wal y %3-shm), así que también necesita escribir en la carpeta. Pida acceso de escritura a la carpeta o elija otra base de datos.</translation>
    </message>
    <message>
        <source>The working file %1 beside the database cannot be written; another user&apos;s program probably left it there. Once no program has the database open, its owner can delete it.</source>
        <translation>El archivo de trabajo %1 junto a la base de datos no se puede escribir; probablemente lo dejó ahí el programa de otro usuario. Cuando ningún programa tenga abierta la base de datos, su propietario puede eliminarlo.</translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source>The text &quot;%1&quot; holds a NUL character (shown as %2), which the database cannot keep, so it was not saved. Remove the character and try again; it often comes along with text pasted from another program.</source>
        <translation>El texto «%1» contiene un carácter NUL (mostrado como %2), que la base de datos no puede guardar, así que no se ha guardado. Quite el carácter e inténtelo de nuevo; suele venir con texto pegado desde otro programa.</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message numerus="yes">
        <source>%1 % of %2 hours</source>
        <translation>
            <numerusform>%1 % de %2 hora</numerusform>
            <numerusform>%1 % de %2 horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskTimer</name>
    <message>
        <source>Current Task: %1</source>
        <translation>Tarea actual: %1</translation>
    </message>
</context>
<context>
    <name>TaskTracker</name>
    <message>
        <source>Minutes, a whole number from 1 to %1</source>
        <translation>Minutos, un número entero de 1 a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes have been add against %1</source>
        <translation>
            <numerusform>Se ha añadido %n minuto a %1</numerusform>
            <numerusform>Se han añadido %n minutos a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to stop this task?</source>
        <translation>¿Seguro que desea detener esta tarea?</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>Confrimar</translation>
    </message>
    <message>
        <source>Start working on %1</source>
        <translation>Empezar a trabajar en %1</translation>
    </message>
    <message>
        <source>Create entry for %1</source>
        <translation>Crear una entrada para %1</translation>
    </message>
</context>
<context>
    <name>TasksPage</name>
    <message>
        <source>Prompt</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Add a one off time entry against this category.</source>
        <translation>Añadir una entrada de tiempo suelta a esta categoría.</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>D&amp;uración:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Add time...</source>
        <translation>&amp;Añadir tiempo...</translation>
    </message>
    <message>
        <source>Currently Working</source>
        <translation>Trabajando ahora</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Currently:</source>
        <translation>Ahora:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>Correct when this task started</source>
        <translation>Corregir cuándo empezó esta tarea</translation>
    </message>
    <message>
        <source>Min Time:</source>
        <translation>Tiempo mín:</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <translation>Tiempo máx:</translation>
    </message>
    <message>
        <source>Reminders:</source>
        <translation>Recordatorios:</translation>
    </message>
    <message>
        <source>Remind &amp;Me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Start New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>New Time Entry</source>
        <translation>Nueva entrada de tiempo</translation>
    </message>
</context>
<context>
    <name>TimeCorrection</name>
    <message>
        <source>This time entry is no longer there: it was deleted meanwhile.</source>
        <translation>Esta entrada de tiempo ya no existe: se eliminó mientras tanto.</translation>
    </message>
    <message>
        <source>This time entry is still running: it can be changed once it is finished.</source>
        <translation>Esta entrada de tiempo sigue en curso: podrá cambiarse cuando termine.</translation>
    </message>
    <message>
        <source>A task cannot start in the future.</source>
        <translation>Una tarea no puede empezar en el futuro.</translation>
    </message>
    <message>
        <source>A time entry can be at most %1 minutes long.</source>
        <translation>Una entrada de tiempo puede durar como máximo %1 minutos.</translation>
    </message>
    <message>
        <source>its own user</source>
        <translation>su propio usuario</translation>
    </message>
    <message>
        <source>Only %1, whose time this is, may change it.</source>
        <translation>Solo %1, de quien es este tiempo, puede cambiarlo.</translation>
    </message>
    <message>
        <source>Only %1, whose time this is, or %2, the manager of %3, may change it.</source>
        <translation>Solo %1, de quien es este tiempo, o %2, responsable de %3, puede cambiarlo.</translation>
    </message>
    <message>
        <source>The start and the end must both be a date and a time.</source>
        <translation>El inicio y el fin deben ser ambos una fecha y una hora.</translation>
    </message>
    <message>
        <source>The end must be after the start.</source>
        <translation>El fin debe ser posterior al inicio.</translation>
    </message>
    <message>
        <source>Choose a category for the time.</source>
        <translation>Elija una categoría para el tiempo.</translation>
    </message>
    <message>
        <source>Someone else changed this time entry meanwhile, and nothing was saved. It is shown as it is now.</source>
        <translation>Otra persona cambió esta entrada de tiempo mientras tanto y no se ha guardado nada. Se muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>The category chosen is no longer there.</source>
        <translation>La categoría elegida ya no existe.</translation>
    </message>
    <message>
        <source>The time cannot be moved to %1. </source>
        <translation>El tiempo no se puede mover a %1. </translation>
    </message>
    <message>
        <source>The start must be a date and a time.</source>
        <translation>El inicio debe ser una fecha y una hora.</translation>
    </message>
    <message>
        <source>This task is no longer running.</source>
        <translation>Esta tarea ya no está en curso.</translation>
    </message>
    <message>
        <source>Only %1, whose task this is, may change its start.</source>
        <translation>Solo %1, de quien es esta tarea, puede cambiar su inicio.</translation>
    </message>
</context>
<context>
    <name>TimeEntryEditor</name>
    <message>
        <source>The new start, %1, is more than a day before last midnight. Start the task then?</source>
        <translation>El nuevo inicio, %1, es más de un día antes de la última medianoche. ¿Empezar la tarea entonces?</translation>
    </message>
</context>
<context>
    <name>TimeImport</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Read %1 rows: %2 would be made, %3 skipped as duplicates, %4 refused; nothing was written.</source>
        <translation>Se han leído %1 filas: se crearían %2, se omitirían %3 por duplicadas y se rechazarían %4; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Read %1 rows: made %2, skipped %3 as duplicates, refused %4.</source>
        <translation>Se han leído %1 filas: se han creado %2, se han omitido %3 por duplicadas y se han rechazado %4.</translation>
    </message>
    <message>
        <source>the time of %1, who imports it themselves</source>
        <translation>el tiempo de %1, a quien le corresponde importarlo</translation>
    </message>
</context>
<context>
    <name>TimeRecordsGrid</name>
    <message>
        <source>Data Reports for %1</source>
        <translation>Informes de datos de %1</translation>
    </message>
    <message>
        <source>This data shows the actual records for this category</source>
        <translation>Estos datos muestran los registros reales de esta categoría</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this time entry?</source>
        <translation>¿Seguro que desea eliminar esta entrada de tiempo?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
</context>
<context>
    <name>TimeRecordsModel</name>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tiempo dedicado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TimeReport</name>
    <message>
        <source>(deleted category)</source>
        <translation>(categoría eliminada)</translation>
    </message>
    <message>
        <source>(deleted user)</source>
        <translation>(usuario eliminado)</translation>
    </message>
</context>
<context>
    <name>Timesheet</name>
    <message>
        <source>- All -</source>
        <translation>- Todos -</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Hoja de horas</translation>
    </message>
    <message>
        <source>Hours and amounts per category, user, day or week</source>
        <translation>Horas e importes por categoría, usuario, día o semana</translation>
    </message>
    <message>
        <source>Total: %1 (%2 hours), %3</source>
        <translation>Total: %1 (%2 horas), %3</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>Timesheet %1 to %2</source>
        <translation>Hoja de horas del %1 al %2</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Running tasks: included, counted up to %1</source>
        <translation>Tareas en curso: incluidas, contadas hasta %1</translation>
    </message>
    <message>
        <source>Running tasks: left out</source>
        <translation>Tareas en curso: excluidas</translation>
    </message>
    <message>
        <source>The timesheet could not be saved as %1: %2. Nothing was written there.</source>
        <translation>No se pudo guardar la hoja de horas como %1: %2. No se ha escrito nada allí.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Archivos JSON</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Archivos iCalendar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>(billable %1 hours, not billable %2 hours)</source>
        <translation>(%1 horas facturables, %2 horas no facturables)</translation>
    </message>
</context>
<context>
    <name>TimesheetImport</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message numerus="yes">
        <source>Add these %n rows as your time?</source>
        <translation>
            <numerusform>¿Añadir %n fila como su tiempo?</numerusform>
            <numerusform>¿Añadir %n filas como su tiempo?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimesheetModel</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Rate per hour</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>TimesheetPage</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Desde - Hasta</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Agrupar por:</translation>
    </message>
    <message>
        <source>Include running tasks up to now</source>
        <translation>Incluir las tareas en curso hasta ahora</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Hoja de horas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Byte-order mark for spreadsheets</source>
        <translation>Marca de orden de bytes para hojas de cálculo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
</context>
<context>
    <name>TimewarriorImport</name>
    <message>
        <source>line %1 of the map is not TAG = CATEGORY</source>
        <translation>la línea %1 de la correspondencia no tiene la forma ETIQUETA = CATEGORÍA</translation>
    </message>
    <message>
        <source>not an export of Timewarrior (a JSON array of intervals): %1</source>
        <translation>no es una exportación de Timewarrior (una matriz JSON de intervalos): %1</translation>
    </message>
    <message>
        <source>the interval is still open</source>
        <translation>el intervalo sigue abierto</translation>
    </message>
    <message>
        <source>the start or the end is not a moment like 20261207T091500Z</source>
        <translation>el inicio o el fin no es un instante de la forma 20261207T091500Z</translation>
    </message>
    <message>
        <source>the interval has no tag to name its category</source>
        <translation>el intervalo no tiene ninguna etiqueta que nombre su categoría</translation>
    </message>
</context>
<context>
    <name>TrackCommand</name>
    <message>
        <source>name the category</source>
        <translation>indique la categoría</translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to %2</source>
        <translation>%1 no es un número de minutos de 1 a %2</translation>
    </message>
    <message>
        <source>--at %1 is not a moment of the form &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>--at %1 no es un instante de la forma &quot;AAAA-MM-DD HH:MM&quot;</translation>
    </message>
    <message>
        <source>Quillhour runs with this database but did not answer in time; its window shows whether it was done</source>
        <translation>Quillhour está en marcha con esta base de datos, pero no respondió a tiempo; su ventana muestra si se hizo</translation>
    </message>
</context>
<context>
    <name>TrackingChannel</name>
    <message>
        <source>Quillhour is running without a user to record for; choose one in its window</source>
        <translation>Quillhour está en marcha sin un usuario para el que registrar tiempo; elija uno en su ventana</translation>
    </message>
    <message>
        <source>the running Quillhour did not understand the request</source>
        <translation>el Quillhour en marcha no entendió la petición</translation>
    </message>
</context>
<context>
    <name>TrackingCommand</name>
    <message>
        <source>no category is named &quot;%1&quot;</source>
        <translation>ninguna categoría se llama «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one category: %2; give its path or its id</source>
        <translation>«%1» designa más de una categoría: %2; indique su ruta o su id</translation>
    </message>
    <message>
        <source>Started %1 at %2.</source>
        <translation>Se ha iniciado una tarea en %1 el %2.</translation>
    </message>
    <message>
        <source>no task of yours runs on %1</source>
        <translation>no tiene ninguna tarea en curso en %1</translation>
    </message>
    <message>
        <source>no task of yours is running</source>
        <translation>no tiene ninguna tarea en curso</translation>
    </message>
    <message>
        <source>Cancelled the task on %1 started at %2; its time is not kept.</source>
        <translation>Se ha cancelado la tarea en %1 iniciada el %2; su tiempo no se conserva.</translation>
    </message>
    <message>
        <source>Finished %1 after %2 (from %3 to %4).</source>
        <translation>Se ha terminado la tarea en %1 tras %2 (del %3 al %4).</translation>
    </message>
    <message numerus="yes">
        <source>Added %n minutes to %1, from %2 to %3.</source>
        <translation>
            <numerusform>Se ha añadido %n minuto a %1, del %2 al %3.</numerusform>
            <numerusform>Se han añadido %n minutos a %1, del %2 al %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserList</name>
    <message>
        <source>There is no user set. Please select one from the list or type a user name</source>
        <translation>No hay ningún usuario definido. Elija uno de la lista o escriba un nombre de usuario</translation>
    </message>
    <message>
        <source>- All -</source>
        <translation>- Todos -</translation>
    </message>
    <message>
        <source>Signed in to the database server as %1.</source>
        <translation>Sesión iniciada en el servidor de base de datos como %1.</translation>
    </message>
    <message>
        <source>You are signed in to the database server as %1, but there is no Quillhour user of that name. Ask %2 to add you with: quillhour --add-login URL %1</source>
        <translation>Ha iniciado sesión en el servidor de base de datos como %1, pero no hay ningún usuario de Quillhour con ese nombre. Pida a %2 que le añada con: quillhour --add-login URL %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The user could not be found, do you wish to create this user now?</source>
        <translation>No se encontró el usuario, ¿desea crear este usuario ahora?</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>User details for %1</source>
        <translation>Detalles del usuario %1</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Escriba un nombre de usuario.</translation>
    </message>
    <message>
        <source>This user is no longer in the list; it may have been deleted.</source>
        <translation>Este usuario ya no está en la lista; puede que se haya eliminado.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Detalles del usuario</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>¿Seguro que desea eliminar este usuario?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Detalles del usuario</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>&amp;Email:</source>
        <translation>&amp;Correo:</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Detalles:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>N&amp;uevo</translation>
    </message>
    <message>
        <source>Add a user</source>
        <translation>Añadir un usuario</translation>
    </message>
</context>
<context>
    <name>frmBrowse</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nueva base de datos</translation>
    </message>
    <message>
        <source>A new database file, or the postgresql:// address of a database server</source>
        <translation>Un archivo de base de datos nuevo, o la dirección postgresql:// de un servidor de base de datos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nueva base de datos</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>Select a File</source>
        <translation>Seleccionar un archivo</translation>
    </message>
</context>
<context>
    <name>frmDatePicker</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a Date</source>
        <translation>Seleccionar una fecha</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>en</source>
        <comment>the language code of the handbook to show</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Ayuda e información</translation>
    </message>
    <message>
        <source>This program is a basic time management application designed to simplify the tracking of multiple projects and users.</source>
        <translation>Este programa es una aplicación básica de gestión del tiempo diseñada para simplificar el seguimiento de varios proyectos y usuarios.</translation>
    </message>
    <message>
        <source>Version %1. The command line is described in the manual page (man quillhour).</source>
        <translation>Versión %1. La línea de órdenes se describe en la página de manual (man quillhour).</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Ín&amp;dice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmIdle</name>
    <message>
        <source>Idle Time</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>&amp;Keep the time</source>
        <translation>&amp;Conservar el tiempo</translation>
    </message>
    <message>
        <source>&amp;Discard the idle time</source>
        <translation>&amp;Descartar el tiempo inactivo</translation>
    </message>
    <message>
        <source>&amp;Stop at idle start</source>
        <translation>&amp;Parar al inicio de la inactividad</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The database %1 is on a network file system. SQLite cannot lock a file shared across computers, so when people on several computers use it at the same time, time records can be lost or the file damaged.

A team on several computers should share a PostgreSQL server instead: set the database to an address such as postgresql://user:password@host:5432/quillhour on the Settings page of every computer.</source>
        <translation>La base de datos %1 está en un sistema de archivos de red. SQLite no puede bloquear un archivo compartido entre ordenadores, así que cuando personas en varios ordenadores la usan a la vez, pueden perderse registros de tiempo o dañarse el archivo.

Un equipo en varios ordenadores debería compartir en su lugar un servidor PostgreSQL: indique como base de datos una dirección como postgresql://usuario:contraseña@servidor:5432/quillhour en la página Ajustes de cada ordenador.</translation>
    </message>
    <message>
        <source>The database could not be located. Please select a valid database to continue</source>
        <translation>No se encontró la base de datos. Seleccione una base de datos válida para continuar</translation>
    </message>
    <message>
        <source>No database was chosen, so Quillhour will close. Start it again to choose or create one.</source>
        <translation>No se eligió ninguna base de datos, así que Quillhour se cerrará. Vuelva a iniciarlo para elegir o crear una.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Bienvenido a Quillhour</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2</source>
        <translation>La contraseña de %1 no se puede guardar de forma segura: %2</translation>
    </message>
    <message>
        <source>Say where your database is, or where a new one goes.</source>
        <translation>Indique dónde está su base de datos, o dónde crear una nueva.</translation>
    </message>
    <message>
        <source>%1 is not the address of a database server: such an address starts with postgresql://</source>
        <translation>%1 no es la dirección de un servidor de base de datos: esa dirección empieza por postgresql://</translation>
    </message>
    <message>
        <source>%1 is not a full path. Type the full path of the database file (starting with /), or the postgresql:// address of a database server.</source>
        <translation>%1 no es una ruta completa. Escriba la ruta completa del archivo de base de datos (que empiece por /), o la dirección postgresql:// de un servidor de base de datos.</translation>
    </message>
    <message>
        <source>There is no database file at %1.</source>
        <translation>No hay ningún archivo de base de datos en %1.</translation>
    </message>
    <message>
        <source>Your name is how your team sees your time: type it in.</source>
        <translation>Su equipo ve su tiempo con su nombre: escríbalo.</translation>
    </message>
    <message>
        <source>%1 is a user of this database already: Quillhour records your time as theirs.</source>
        <translation>%1 ya es usuario de esta base de datos: Quillhour registra su tiempo con ese nombre.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2

Quillhour will close.</source>
        <translation>Quillhour no puede usar la base de datos %1.

%2

Quillhour se cerrará.</translation>
    </message>
    <message>
        <source>Quillhour cannot use the database %1.

%2</source>
        <translation>Quillhour no puede usar la base de datos %1.

%2</translation>
    </message>
    <message>
        <source>Shared Database</source>
        <translation>Base de datos compartida</translation>
    </message>
    <message>
        <source> To make a new database, use the &quot;...&quot; button and &quot;New Database&quot;.</source>
        <translation> Para crear una base de datos nueva, use el botón «...» y «Nueva base de datos».</translation>
    </message>
    <message>
        <source>The password of %1 cannot be kept safe: %2

To use this database, start Quillhour with --database and the full address.</source>
        <translation>La contraseña de %1 no se puede guardar de forma segura: %2

Para usar esta base de datos, inicie Quillhour con --database y la dirección completa.</translation>
    </message>
    <message>
        <source>

The database setting is unchanged.</source>
        <translation>

El ajuste de la base de datos no ha cambiado.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>You must create categories as there are currently none</source>
        <translation>Debe crear categorías, porque ahora no hay ninguna</translation>
    </message>
    <message>
        <source>Missing Categories</source>
        <translation>Faltan categorías</translation>
    </message>
    <message>
        <source>Active Tasks: %1</source>
        <translation>Tareas activas: %1</translation>
    </message>
    <message>
        <source>Welcome %1, this program is a simple time and project management tool that allows multiple users to work together on a collection of tasks.</source>
        <translation>Bienvenido %1, este programa es una herramienta sencilla de gestión del tiempo y de proyectos que permite a varios usuarios trabajar juntos en un conjunto de tareas.</translation>
    </message>
    <message>
        <source>Welcome to Quillhour, a simple tool for helping you better manage your time and projects.</source>
        <translation>Bienvenido a Quillhour, una herramienta sencilla para ayudarle a gestionar mejor su tiempo y sus proyectos.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Crear una categoría nueva</translation>
    </message>
    <message>
        <source>Open Task Folder</source>
        <translation>Abrir la carpeta de la tarea</translation>
    </message>
    <message>
        <source>View owner user details</source>
        <translation>Ver los detalles del responsable</translation>
    </message>
    <message>
        <source>View help and information</source>
        <translation>Ver la ayuda y la información</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Active Tasks</source>
        <translation>Tareas activas</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Timesheet</source>
        <translation>Hoja de horas</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Usuario actual</translation>
    </message>
    <message>
        <source>The folder %1 of %2 is not there any more.</source>
        <translation>La carpeta %1 de %2 ya no existe.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: this computer has no program to show folders with (a file manager, started through xdg-open).</source>
        <translation>No se pudo abrir la carpeta %1: este ordenador no tiene ningún programa para mostrar carpetas (un gestor de archivos, iniciado con xdg-open).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Show Quillhour</source>
        <translation>Mostrar Quillhour</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>frmReminder</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Stop Working</source>
        <translation>Descartar el tiempo</translation>
    </message>
    <message>
        <source>Are you still working on %1? You have committed %2 to this task already</source>
        <translation>¿Sigue trabajando en %1? Ya ha dedicado %2 a esta tarea</translation>
    </message>
</context>
<context>
    <name>frmTimeEntry</name>
    <message>
        <source>Edit Time</source>
        <translation>Editar tiempo</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Añadir tiempo</translation>
    </message>
    <message>
        <source>Change Start</source>
        <translation>Cambiar el inicio</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Category no. %1</source>
        <translation>Categoría n.º %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>From %1 to %2 (%3)</source>
        <translation>Del %1 al %2 (%3)</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Start a &amp;new database on this computer:</source>
        <translation>Crear una base de datos &amp;nueva en este ordenador:</translation>
    </message>
    <message>
        <source>&amp;Open an existing database file:</source>
        <translation>&amp;Abrir un archivo de base de datos existente:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Connect to a team&apos;s se&amp;rver:</source>
        <translation>Conectarse al &amp;servidor de un equipo:</translation>
    </message>
    <message>
        <source>Welcome to Quillhour</source>
        <translation>Bienvenido a Quillhour</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Where is your time kept?</source>
        <translation>¿Dónde se guarda su tiempo?</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Su nom&amp;bre:</translation>
    </message>
    <message>
        <source>&amp;What are you working on?</source>
        <translation>¿En &amp;qué está trabajando?</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
</context>
</TS>
