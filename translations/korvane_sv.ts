<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Batch</name>
    <message>
        <source>%1 is the file being converted: it is not replaced.</source>
        <translation>%1 är filen som konverteras: den ersätts inte.</translation>
    </message>
    <message>
        <source>%1 is also to be converted in this batch: it is not replaced.</source>
        <translation>%1 ska också konverteras i den här omgången: den ersätts inte.</translation>
    </message>
    <message>
        <source>%1 was already written from %2 in this batch: it is not replaced.</source>
        <translation>%1 har redan skrivits från %2 i den här omgången: den ersätts inte.</translation>
    </message>
    <message>
        <source>Choose another folder or output format in Properties.</source>
        <translation>Välj en annan mapp eller ett annat utdataformat under Egenskaper.</translation>
    </message>
    <message>
        <source>The output folder was removed during the conversion:<byte value="xd"/>%1<byte value="xd"/>The conversion stops here.</source>
        <translation>Utdatamappen togs bort under konverteringen:<byte value="xd"/>%1<byte value="xd"/>Konverteringen avbryts här.</translation>
    </message>
    <message>
        <source>cancelled by the user</source>
        <translation>avbruten av användaren</translation>
    </message>
    <message>
        <source>the output was not written (declined, or its name could not be used)</source>
        <translation>utdata skrevs inte (avböjt, eller så kunde namnet inte användas)</translation>
    </message>
    <message>
        <source>the conversion was stopped at its question</source>
        <translation>konverteringen stoppades vid sin fråga</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ingen orsak angiven</translation>
    </message>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <translation>%1 konverterade, %2 överhoppade, %3 misslyckades</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: misslyckades: %2</translation>
    </message>
    <message>
        <source>%1: skipped: %2</source>
        <translation>%1: överhoppad: %2</translation>
    </message>
    <message>
        <source>Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x varp (*.PWA)|*.PWA|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Weft (*.PWE)|*.PWE|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x inslag (*.PWE)|*.PWE|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Color Palette (*.PCL)|*.PCL|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x färgpalett (*.PCL)|*.PCL|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Weaving Title (*.PTL)|*.PTL|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x vävmönstrets titel (*.PTL)|*.PTL|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Color: </source>
        <translation>&amp;Färg: </translation>
    </message>
    <message>
        <source>&amp;Title: </source>
        <translation>&amp;Titel: </translation>
    </message>
    <message>
        <source>Confirm Patternland Files</source>
        <translation>Bekräfta Patternland-filer</translation>
    </message>
    <message>
        <source>Confirm Weaving Title File</source>
        <translation>Bekräfta titelfil för vävmönstret</translation>
    </message>
    <message>
        <source>Patternland can save the warp, weft, color palette and weaving title information in separate files.  </source>
        <translation>Patternland kan spara varp, inslag, färgpalett och vävmönstrets titel i separata filer.  </translation>
    </message>
    <message>
        <source>Patternland saves the weaving title as separate file.  </source>
        <translation>Patternland sparar vävmönstrets titel i en egen fil.  </translation>
    </message>
    <message>
        <source>Korvane has found the following files that appear to go with %1. Please confirm that you want these files used while converting.</source>
        <translation>Korvane har hittat följande filer som verkar höra till %1. Bekräfta att dessa filer ska användas vid konverteringen.</translation>
    </message>
    <message>
        <source>&amp;Weft</source>
        <translation>&amp;Inslag</translation>
    </message>
    <message>
        <source>&amp;Warp</source>
        <translation>&amp;Varp</translation>
    </message>
    <message>
        <source>Korvane has found the following title file that appears to go with %1. Please confirm that you want to use this file while converting.</source>
        <translation>Korvane har hittat följande titelfil som verkar höra till %1. Bekräfta att denna fil ska användas vid konverteringen.</translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation>Välj %1-fil</translation>
    </message>
    <message>
        <source>Error: Korvane cannot load a file from a directory where the path &amp; filename are over 2000 characters long. </source>
        <translation>Fel: Korvane kan inte läsa en fil vars sökväg och filnamn tillsammans är längre än 2000 tecken. </translation>
    </message>
    <message>
        <source>Error: An unknown error occoured while trying to select the file.</source>
        <translation>Fel: Ett okänt fel inträffade när filen skulle väljas.</translation>
    </message>
    <message>
        <source>You must select a %1 file.</source>
        <translation>Du måste välja en %1-fil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist or cannot be opened.<byte value="xd"/>Please select a different file.</source>
        <translation>”%1” finns inte eller kan inte öppnas.<byte value="xd"/>Välj en annan fil.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>No matching file found</source>
        <translation>Ingen matchande fil hittades</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this dialog again.</source>
        <translation>&amp;Visa inte den här dialogrutan igen.</translation>
    </message>
    <message>
        <source>PWV output not supported</source>
        <translation>Utdata som PWV stöds inte</translation>
    </message>
    <message>
        <source> will be converted now, but it is also in your &quot;Files to Convert&quot; list.<byte value="xd"/>If you leave the file in the list it will be converted again.<byte value="xd"/>Do you want to remove it from the list?</source>
        <translation> konverteras nu, men den finns också i listan ”Filer att konvertera”.<byte value="xd"/>Om du lämnar filen i listan konverteras den en gång till.<byte value="xd"/>Vill du ta bort den från listan?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipping file</source>
        <translation><byte value="xd"/>Filen hoppas över</translation>
    </message>
    <message>
        <source>Error loading </source>
        <translation>Fel vid läsning av </translation>
    </message>
    <message>
        <source>Error writing </source>
        <translation>Fel vid skrivning av </translation>
    </message>
    <message>
        <source>Unrecognized File Format</source>
        <translation>Okänt filformat</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Error: You have selected too many files. <byte value="xd"/>Please select fewer files.</source>
        <translation>Fel: Du har valt för många filer. <byte value="xd"/>Välj färre filer.</translation>
    </message>
    <message>
        <source>Error: An unknown error occurred while trying to add the files.</source>
        <translation>Fel: Ett okänt fel inträffade när filerna skulle läggas till.</translation>
    </message>
    <message>
        <source>This will remove all selected files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation>Detta tar bort alla markerade filer från konverteringslistan.<byte value="xd"/>Är du säker?</translation>
    </message>
    <message>
        <source>This will remove all files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation>Detta tar bort alla filer från konverteringslistan.<byte value="xd"/>Är du säker?</translation>
    </message>
    <message>
        <source>You must enter a filename.</source>
        <translation>Du måste ange ett filnamn.</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Utdatafilens namn</translation>
    </message>
    <message>
        <source>Enter the name for the output file.  Do not enter a file extension, Korvane will automatically add the correct file extenstion for the selected output format. </source>
        <translation>Ange namnet på utdatafilen.  Ange inget filtillägg, Korvane lägger själv till rätt filtillägg för det valda utdataformatet. </translation>
    </message>
    <message>
        <source>Output directory does not exist, skipping file</source>
        <translation>Utdatamappen finns inte, filen hoppas över</translation>
    </message>
    <message>
        <source><byte value="xd"/>This file already exists.<byte value="xd"/>Replace Existing file?</source>
        <translation><byte value="xd"/>Den här filen finns redan.<byte value="xd"/>Ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Error: Unknown error deleting file</source>
        <translation>Fel: Okänt fel när filen skulle tas bort</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fel: </translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Fel när filen skulle tas bort</translation>
    </message>
    <message>
        <source>All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks 3.x Files (*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0 Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|Fiberworks PCW 4.x Files (*.DTX)|*.DTX|WeavePoint Files (*.WPO)|*.WPO|PixeLoom Files (*.PLM)|*.PLM|TempoWeave Archives (*.TWA)|*.TWA|All Files (*.*)|*.*</source>
        <translation>Alla vävfiler|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks 3.x-filer (*.DES)|*.DES|Patternland 5.x-filer (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0-filer (*.WV)|*.WV|WIF 1.1-filer (*.WIF)|*.WIF|Fiberworks PCW 4.x-filer (*.DTX)|*.DTX|WeavePoint-filer (*.WPO)|*.WPO|PixeLoom-filer (*.PLM)|*.PLM|TempoWeave-arkiv (*.TWA)|*.TWA|Alla filer (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>is a draft this run reads: not replaced</source>
        <translation>är en vävnota som den här körningen läser: ersätts inte</translation>
    </message>
    <message>
        <source>already exists; not replaced (use --overwrite to replace it)</source>
        <translation>finns redan; ersätts inte (ersätt med --overwrite)</translation>
    </message>
    <message>
        <source>already exists; kept (--no-clobber)</source>
        <translation>finns redan; behålls (--no-clobber)</translation>
    </message>
    <message>
        <source>cannot be replaced: %1</source>
        <translation>kan inte ersättas: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>%1 already exists; kept (--no-clobber)</source>
        <translation>%1 finns redan; behålls (--no-clobber)</translation>
    </message>
    <message>
        <source>%1 already exists; not replaced (use --overwrite to replace it)</source>
        <translation>%1 finns redan; ersätts inte (ersätt med --overwrite)</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>skrivning av %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>replacing %1 failed: %2</source>
        <translation>ersättning av %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>no draft chosen, file not converted</source>
        <translation>ingen vävnota vald, filen konverterades inte</translation>
    </message>
    <message>
        <source>write each input as FORMAT: wv, wif, des or pat5
(pat5 writes the Patternland .PWA, .PWE and .PCL files)</source>
        <translation>skriv varje indata som FORMAT: wv, wif, des eller pat5
(pat5 skriver Patternland-filerna .PWA, .PWE och .PCL)</translation>
    </message>
    <message>
        <source>print the draft read from FILE as one JSON object</source>
        <translation>skriv ut vävnotan från FILE som ett JSON-objekt</translation>
    </message>
    <message>
        <source>print a short summary of the draft read from FILE</source>
        <translation>skriv ut en kort sammanfattning av vävnotan från FILE</translation>
    </message>
    <message>
        <source>draw the draft read from FILE (threading, tie-up,
treadling and cloth) as a PNG picture (SVG when OUT
ends in .svg)</source>
        <translation>rita vävnotan från FILE (inredning, uppknytning,
trampning och väv) som en PNG-bild (SVG när OUT
slutar på .svg)</translation>
    </message>
    <message>
        <source>draw the drafts A and B side by side in OUT.png, a PNG
picture (SVG when OUT ends in .svg), the cells woven
differently marked red, those in a visibly other
colour blue; say which</source>
        <translation>rita vävnotorna A och B sida vid sida i OUT.png,
en PNG-bild (SVG när OUT slutar på .svg), rutor som
vävs annorlunda markerade röda, de med synbart annan
färg blå; säg vilka</translation>
    </message>
    <message>
        <source>write into DIR, an existing folder (default: each
input&apos;s own folder); a draft found in a subfolder of
a FOLDER goes into that subfolder of DIR, created as
needed</source>
        <translation>skriv i DIR, en befintlig mapp (standard: varje
indatas egen mapp); en vävnota i en undermapp till en
FOLDER hamnar i samma undermapp i DIR, som skapas
vid behov</translation>
    </message>
    <message>
        <source>take the drafts of FOLDERs and of all their subfolders
(without it, only the drafts directly in a FOLDER)</source>
        <translation>ta vävnotorna i FOLDER och i alla deras undermappar
(utan det bara vävnotorna direkt i en FOLDER)</translation>
    </message>
    <message>
        <source>replace existing output files</source>
        <translation>ersätt befintliga utdatafiler</translation>
    </message>
    <message>
        <source>keep existing output files and go on, not an error
(default: keep them and report an error)</source>
        <translation>behåll befintliga utdatafiler och fortsätt, inget fel
(standard: behåll dem och rapportera ett fel)</translation>
    </message>
    <message>
        <source>the draft to read from a DES file that holds several;
all writes one output per draft, named BASE-N</source>
        <translation>vävnotan att läsa från en DES-fil som har flera;
all skriver en utdatafil per vävnota, med namnet
BASE-N</translation>
    </message>
    <message>
        <source>reset palette entries 1 and 16 to black and white when
writing DES (default: the palette is written unchanged)</source>
        <translation>återställ palettposterna 1 och 16 till svart och vitt
vid skrivning av DES (standard: paletten skrivs
oförändrad)</translation>
    </message>
    <message>
        <source>read a .PWA or .PWE file alone, without the .PWE/.PWA,
.PCL and .PTL files beside it, and a .PWV without its .PTL</source>
        <translation>läs en .PWA- eller .PWE-fil ensam, utan .PWE/.PWA-,
.PCL- och .PTL-filerna bredvid, och en .PWV utan
dess .PTL</translation>
    </message>
    <message>
        <source>read WIF files written by other weaving programs</source>
        <translation>läs WIF-filer skrivna av andra vävprogram</translation>
    </message>
    <message>
        <source>write WIF files for other weaving programs</source>
        <translation>skriv WIF-filer för andra vävprogram</translation>
    </message>
    <message>
        <source>convert N files at a time (default: number of cores)</source>
        <translation>konvertera N filer åt gången (standard: antalet kärnor)</translation>
    </message>
    <message>
        <source>print errors only: no output names, warnings or progress</source>
        <translation>skriv bara ut fel: inga utdatanamn, varningar eller
förlopp</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>visa den här hjälpen och avsluta</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>visa versionen och avsluta</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>Reads %1 files (extensions in any letter case).</source>
        <translation>Läser filer av typen %1
(filändelser i valfritt skiftläge).</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Användning:</translation>
    </message>
    <message>
        <source>Converts hand-weaving drafts between file formats.</source>
        <translation>Konverterar vävnotor mellan filformat.</translation>
    </message>
    <message>
        <source>A Patternland set (.PWA with its .PWE, .PCL and .PTL) is one draft, converted
once whichever of its files are named. Before writing, a warning names each
thing the output format cannot hold. An input whose output another input
also writes (in any letter case), or whose output would replace an input of
the run, is refused before anything is written. An input whose output would
be the input itself is passed over with a note.</source>
        <translation>En Patternland-uppsättning (.PWA med dess .PWE, .PCL och .PTL) är en vävnota
som konverteras en gång, vilka av dess filer som än anges. Före skrivningen
nämner en varning allt som utdataformatet inte kan rymma. En indata vars
utdata även en annan indata skriver (i valfritt skiftläge), eller vars utdata
skulle ersätta en indata i körningen, avvisas innan något skrivs. En indata
vars utdata skulle vara indatan själv hoppas över med en anteckning.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file converted, 1 when any failed, 2 for a usage error.</source>
        <translation>Slutstatus: 0 när varje fil konverterades, 1 när någon misslyckades, 2 vid
ett användningsfel.</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Följande argument väntades inte: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Följande argument väntades inte: %1</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: värde saknas (%2 × %3 väntas)</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>Ogiltigt värde: %1 = %2</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1: högst %2 tillåts men %3 angavs</translation>
    </message>
    <message>
        <source>%1: too many inputs for a flag</source>
        <translation>%1: för många värden för en flagga</translation>
    </message>
    <message>
        <source>Try &apos;korvane-convert --help&apos; for more information.</source>
        <translation>Försök med ”korvane-convert --help” för mer information.</translation>
    </message>
    <message>
        <source>--overwrite and --no-clobber exclude each other</source>
        <translation>--overwrite och --no-clobber utesluter varandra</translation>
    </message>
    <message>
        <source>--draft needs a draft number from 1, or all</source>
        <translation>--draft kräver ett vävnotsnummer från 1, eller all</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1</source>
        <translation>--jobs kräver ett tal från 1</translation>
    </message>
    <message>
        <source>-o needs a DIR</source>
        <translation>-o kräver en DIR</translation>
    </message>
    <message>
        <source>a FILE name is empty</source>
        <translation>ett FILE-namn är tomt</translation>
    </message>
    <message>
        <source>--dump, --info, --preview and --compare exclude each other</source>
        <translation>--dump, --info, --preview och --compare utesluter varandra</translation>
    </message>
    <message>
        <source>--preview and --compare take no --to and no --draft all</source>
        <translation>--preview och --compare tar inget --to och inget --draft all</translation>
    </message>
    <message>
        <source>--compare takes two drafts and the PNG: A B OUT.png</source>
        <translation>--compare tar två vävnotor och PNG-filen: A B OUT.png</translation>
    </message>
    <message>
        <source>--preview takes the PNG and one FILE: OUT.png FILE</source>
        <translation>--preview tar PNG-filen och en FILE: OUT.png FILE</translation>
    </message>
    <message>
        <source>%1 takes one FILE, no --to and no --draft all</source>
        <translation>%1 tar en FILE, inget --to och inget --draft all</translation>
    </message>
    <message>
        <source>nothing to do: give --to FORMAT FILE..., --dump FILE or --info FILE</source>
        <translation>inget att göra: ange --to FORMAT FILE..., --dump FILE eller --info FILE</translation>
    </message>
    <message>
        <source>unknown output format &quot;%1&quot;</source>
        <translation>okänt utdataformat ”%1”</translation>
    </message>
    <message>
        <source>--to needs at least one FILE or FOLDER</source>
        <translation>--to kräver minst en FILE eller FOLDER</translation>
    </message>
    <message>
        <source>there is no draft %1; the file holds %2 drafts:</source>
        <translation>det finns ingen vävnota %1; filen innehåller %2 vävnotor:</translation>
    </message>
    <message>
        <source>the file holds %1 drafts; choose one with --draft N, or --draft all:</source>
        <translation>filen innehåller %1 vävnotor; välj en med --draft N, eller --draft all:</translation>
    </message>
    <message>
        <source>is a folder, not a draft file</source>
        <translation>är en mapp, inte en vävnotsfil</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varning: %1</translation>
    </message>
    <message>
        <source>warning: writing %1: %2</source>
        <translation>varning: vid skrivning som %1: %2</translation>
    </message>
    <message>
        <source>deleted %1 (old file of the output replaced)</source>
        <translation>raderade %1 (utdatans gamla fil ersatt)</translation>
    </message>
    <message>
        <source>(--wif-read-compat reads it as WIF from another program)</source>
        <translation>(--wif-read-compat läser den som WIF från ett annat program)</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 av %2 filer</translation>
    </message>
    <message>
        <source>note: its output %1 would be the file itself: passed over</source>
        <translation>obs: dess utdata %1 skulle vara filen själv: hoppas över</translation>
    </message>
    <message>
        <source>%1 is an input of this run: not replaced</source>
        <translation>%1 är indata i den här körningen: ersätts inte</translation>
    </message>
    <message>
        <source>%1 would also be written from %2: not converted</source>
        <translation>%1 skulle också skrivas från %2: konverteras inte</translation>
    </message>
    <message>
        <source>looking for drafts</source>
        <translation>söker vävnotor</translation>
    </message>
    <message>
        <source>planning the outputs of %1 files</source>
        <translation>planerar utdata för %1 filer</translation>
    </message>
    <message>
        <source>no drafts found</source>
        <translation>inga vävnotor hittades</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Varptrådar:</translation>
    </message>
    <message>
        <source>Picks:</source>
        <translation>Inslag:</translation>
    </message>
    <message>
        <source>Shafts used:</source>
        <translation>Använda skaft:</translation>
    </message>
    <message>
        <source>Treadles used:</source>
        <translation>Använda trampor:</translation>
    </message>
    <message>
        <source>Colours used:</source>
        <translation>Använda färger:</translation>
    </message>
    <message>
        <source>Tie-up:</source>
        <translation>Uppknytning:</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Färgpalett:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>none (lift plan)</source>
        <translation>inga (lyftplan)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>saknas</translation>
    </message>
    <message>
        <source>%1 lines, %2 characters</source>
        <translation>%1 rader, %2 tecken</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>mappen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>the folder %1 was removed during the run: not created again</source>
        <translation>mappen %1 togs bort under körningen: skapas inte igen</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>mappen kan inte skapas: %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>bilden kunde inte kodas som PNG</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standard ut: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>skrivfel</translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 ruta</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 rutor</translation>
    </message>
    <message>
        <source>the cloth is the same</source>
        <translation>väven är densamma</translation>
    </message>
    <message>
        <source>same cloth; colours rounded by at most %1 level</source>
        <translation>samma väv; färger avrundade med högst %1 steg</translation>
    </message>
    <message>
        <source>same cloth; colours rounded by at most %1 levels</source>
        <translation>samma väv; färger avrundade med högst %1 steg</translation>
    </message>
    <message>
        <source>the cloth differs at %1</source>
        <translation>väven skiljer sig i %1</translation>
    </message>
    <message>
        <source>%1 changes colour</source>
        <translation>%1 byter färg</translation>
    </message>
    <message>
        <source>%1 change colour</source>
        <translation>%1 byter färg</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>In/ut-fel på enheten</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Enheten är inte tillgänglig</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Disken är inte redo</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fel vid åtkomst till sökväg/fil</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Sökvägen hittades inte</translation>
    </message>
    <message>
        <source>not a file but a device, FIFO or socket (or a link to one): nothing written</source>
        <translation>ingen fil utan en enhet, FIFO eller socket (eller en länk till en sådan): inget skrivet</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Not a valid DES file</source>
        <translation>Inte en giltig DES-fil</translation>
    </message>
    <message>
        <source> is not a supported file format.</source>
        <translation> är inte ett filformat som stöds.</translation>
    </message>
    <message>
        <source>Not a valid WV file</source>
        <translation>Inte en giltig WV-fil</translation>
    </message>
    <message>
        <source>Incorrect WIF Version</source>
        <translation>Felaktig WIF-version</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section</source>
        <translation>Korvane kan inte konvertera en WIF-fil som saknar ett giltigt avsnitt [WEAVING]</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)</source>
        <translation>Korvane kan inte konvertera en WIF-fil med fler än 32 skaft</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 64 Treadles</source>
        <translation>Korvane kan inte konvertera en WIF-fil med fler än 64 trampor</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread</source>
        <translation>Korvane kan inte konvertera en WIF-fil där flera trampor trampas för en inslagstråd</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbrutet</translation>
    </message>
    <message>
        <source>Unknown error reading file</source>
        <translation>Okänt fel vid läsning av filen</translation>
    </message>
    <message>
        <source>Unknown error writing file</source>
        <translation>Okänt fel vid skrivning av filen</translation>
    </message>
    <message>
        <source> could not be opened.</source>
        <translation> kunde inte öppnas.</translation>
    </message>
    <message>
        <source> contains more than one weaving.  Please select the draft you want to convert.</source>
        <translation> innehåller mer än ett vävmönster.  Välj den vävnota som du vill konvertera.</translation>
    </message>
    <message>
        <source>colour %1 is not in the palette of %2 colours</source>
        <translation>färg %1 finns inte i färgpaletten med %2 färger</translation>
    </message>
    <message>
        <source>colour %1: &quot;%2&quot; is not r,g,b with each from 0 to 255</source>
        <translation>färg %1: ”%2” är inte r,g,b med värden från 0 till 255</translation>
    </message>
    <message>
        <source>colours given but the file has no palette</source>
        <translation>färger angivna men filen har ingen färgpalett</translation>
    </message>
    <message>
        <source>%1 palette colours: those after 256 dropped (threads of theirs take colour 256)</source>
        <translation>%1 palettfärger: de efter nummer 256 utelämnade (deras trådar får färg 256)</translation>
    </message>
    <message>
        <source>end %1: &quot;%2&quot; is not a colour number</source>
        <translation>varptråd %1: ”%2” är inget färgnummer</translation>
    </message>
    <message>
        <source>pick %1: &quot;%2&quot; is not a colour number</source>
        <translation>inslag %1: ”%2” är inget färgnummer</translation>
    </message>
    <message>
        <source>%1 is not a Fiberworks draft: it does not begin with @@StartDTX</source>
        <translation>%1 är inte en Fiberworks-vävnota: den börjar inte med @@StartDTX</translation>
    </message>
    <message>
        <source>[%1] appears more than once: only the first is read</source>
        <translation>[%1] förekommer flera gånger: bara det första avsnittet läses</translation>
    </message>
    <message>
        <source>%1: the file has neither a lift plan nor a tie-up with a treadling</source>
        <translation>%1: filen har varken lyftplan eller uppknytning med trampning</translation>
    </message>
    <message>
        <source>[Tieup] a character other than 0 and 1 read as not tied</source>
        <translation>[Tieup] ett annat tecken än 0 och 1 läst som inte uppknutet</translation>
    </message>
    <message>
        <source>[Liftplan] a character other than 0 and 1 read as not lifted</source>
        <translation>[Liftplan] ett annat tecken än 0 och 1 läst som inte lyft</translation>
    </message>
    <message>
        <source>[Liftplan] lifts other shafts than the treadling: the treadling is read</source>
        <translation>[Liftplan] lyfter andra skaft än trampningen: trampningen läses</translation>
    </message>
    <message>
        <source>%1 ends: those after %2 dropped</source>
        <translation>%1 varptrådar: de efter nummer %2 utelämnade</translation>
    </message>
    <message>
        <source>%1 picks: those after %2 dropped</source>
        <translation>%1 inslag: de efter nummer %2 utelämnade</translation>
    </message>
    <message>
        <source>%1 shafts: shafts above 32 dropped</source>
        <translation>%1 skaft: skaft över 32 utelämnade</translation>
    </message>
    <message>
        <source>shafts above 32 dropped from the lifts</source>
        <translation>skaft över 32 utelämnade ur lyften</translation>
    </message>
    <message>
        <source>thread spacing: not kept</source>
        <translation>trådavstånd: behålls inte</translation>
    </message>
    <message>
        <source>description of %1 characters: cut to 255</source>
        <translation>beskrivning med %1 tecken: kortad till 255</translation>
    </message>
    <message>
        <source>several shafts on an end, the first kept</source>
        <translation>flera skaft på en varptråd, det första behållet</translation>
    </message>
    <message>
        <source>a shaft above 32 dropped</source>
        <translation>ett skaft över 32 utelämnat</translation>
    </message>
    <message>
        <source>end %1: &quot;%2&quot; is not a shaft number</source>
        <translation>varptråd %1: ”%2” är inget skaftnummer</translation>
    </message>
    <message>
        <source>pick %1: &quot;%2&quot; is not a treadle number</source>
        <translation>inslag %1: ”%2” är inget trampnummer</translation>
    </message>
    <message>
        <source>pick %1: treadle %2 is above the %3 treadles of the draft</source>
        <translation>inslag %1: trampa %2 används, men vävnotan har bara %3 trampor</translation>
    </message>
    <message>
        <source>PWA File is not the correct format</source>
        <translation>PWA-filen har inte rätt format</translation>
    </message>
    <message>
        <source>PWE File is not the correct format</source>
        <translation>PWE-filen har inte rätt format</translation>
    </message>
    <message>
        <source>PCL File is not the correct format</source>
        <translation>PCL-filen har inte rätt format</translation>
    </message>
    <message>
        <source>%1 does not contain a VGA color palette, ignoring file.</source>
        <translation>%1 innehåller ingen VGA-färgpalett, filen ignoreras.</translation>
    </message>
    <message>
        <source>PTL File is not the correct format</source>
        <translation>PTL-filen har inte rätt format</translation>
    </message>
    <message>
        <source>PWV File is not the correct format</source>
        <translation>PWV-filen har inte rätt format</translation>
    </message>
    <message>
        <source>%1: end %2</source>
        <translation>%1: varptråd %2</translation>
    </message>
    <message>
        <source>%1: %2 ends, the first end %3</source>
        <translation>%1: %2 varptrådar, den första varptråden %3</translation>
    </message>
    <message>
        <source>%1: pick %2</source>
        <translation>%1: inslag %2</translation>
    </message>
    <message>
        <source>%1: %2 picks, the first pick %3</source>
        <translation>%1: %2 inslag, det första inslaget %3</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rad %2</translation>
    </message>
    <message>
        <source>%1: %2 rows, the first row %3</source>
        <translation>%1: %2 rader, den första raden %3</translation>
    </message>
    <message>
        <source>%1: treadle %2</source>
        <translation>%1: trampa %2</translation>
    </message>
    <message>
        <source>%1: %2 treadles, the first treadle %3</source>
        <translation>%1: %2 trampor, den första trampan %3</translation>
    </message>
    <message>
        <source>%1 is too large to be a draft (%2 bytes; at most %3)</source>
        <translation>%1 är för stor för att vara en vävnota (%2 byte; högst %3)</translation>
    </message>
    <message>
        <source>picks no single treadle weaves, read as a lift plan without the tie-up</source>
        <translation>inslag som ingen enskild trampa väver, lästa som lyftplan utan uppknytning</translation>
    </message>
    <message>
        <source>%1 treadles: the tie-up of treadles above 64 dropped (the lifts are kept)</source>
        <translation>%1 trampor: uppknytningen av trampor över 64 utelämnad (lyften behålls)</translation>
    </message>
    <message>
        <source>sinking shed: read as the shafts lifted (the shafts not sunk)</source>
        <translation>nedgång: läst som lyfta skaft (de skaft som inte sänks)</translation>
    </message>
    <message>
        <source>%1 is not a TempoWeave archive (%2)</source>
        <translation>%1 är inte ett TempoWeave-arkiv (%2)</translation>
    </message>
    <message>
        <source>%1 holds no %2, the draft of a TempoWeave archive</source>
        <translation>%1 innehåller ingen %2, vävnotan i ett TempoWeave-arkiv</translation>
    </message>
    <message>
        <source>%1 in %2 is encrypted</source>
        <translation>%1 i %2 är krypterad</translation>
    </message>
    <message>
        <source>%1 in %2 would unpack to %3 bytes; a WIF file Korvane reads has at most %4</source>
        <translation>%1 i %2 skulle packas upp till %3 byte; en WIF-fil som Korvane läser har högst %4</translation>
    </message>
    <message>
        <source>%1 in %2 would unpack %3 bytes to %4, more than %5 times: the archive is damaged</source>
        <translation>%1 i %2 skulle packa upp %3 byte till %4, mer än %5 gånger: arkivet är skadat</translation>
    </message>
    <message>
        <source>%1 in %2 is damaged</source>
        <translation>%1 i %2 är skadad</translation>
    </message>
    <message>
        <source>%1 in %2 is damaged (%3)</source>
        <translation>%1 i %2 är skadad (%3)</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read</source>
        <translation>%1 i %2 kan inte läsas</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-fel</translation>
    </message>
    <message>
        <source>Compressed data invalid</source>
        <translation>Komprimerade data ogiltiga</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Läsfel</translation>
    </message>
    <message>
        <source>Not a zip archive</source>
        <translation>Inte ett zip-arkiv</translation>
    </message>
    <message>
        <source>Zip archive inconsistent</source>
        <translation>Zip-arkivet är inkonsekvent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>saknas</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>inte ett tal</translation>
    </message>
    <message>
        <source>a count cannot be negative</source>
        <translation>ett antal kan inte vara negativt</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>för stort</translation>
    </message>
    <message>
        <source>not a colour number</source>
        <translation>inget färgnummer</translation>
    </message>
    <message>
        <source>colour numbers start at 1</source>
        <translation>färgnummer börjar på 1</translation>
    </message>
    <message>
        <source>no colour 0, the default colour used</source>
        <translation>ingen färg 0, standardfärgen används</translation>
    </message>
    <message>
        <source>past the %1 colours of the table, the default colour used</source>
        <translation>bortom färgtabellens %1 färger, standardfärgen används</translation>
    </message>
    <message>
        <source>colours above 256 dropped, the default colour used</source>
        <translation>färger över 256 utelämnade, standardfärgen används</translation>
    </message>
    <message>
        <source>%1 contains a custom color palette in a format not supported by Korvane.<byte value="xd"/>The color Palette witll not be converted.</source>
        <translation>%1 innehåller en egen färgpalett i ett format som Korvane inte stöder.<byte value="xd"/>Färgpaletten konverteras inte.</translation>
    </message>
    <message>
        <source>%1 contains a custom color palette with more than 256 colors.<byte value="xd"/>Korvane will only convert the first 256 colors</source>
        <translation>%1 innehåller en egen färgpalett med fler än 256 färger.<byte value="xd"/>Korvane konverterar bara de första 256 färgerna</translation>
    </message>
    <message>
        <source>shafts above 32 dropped</source>
        <translation>skaft över 32 utelämnade</translation>
    </message>
    <message>
        <source>treadles above 64 dropped</source>
        <translation>trampor över 64 utelämnade</translation>
    </message>
    <message>
        <source>ends on a second shaft dropped</source>
        <translation>varptrådars andra skaft utelämnade</translation>
    </message>
    <message>
        <source>shaft numbers start at 1</source>
        <translation>skaftnummer börjar på 1</translation>
    </message>
    <message>
        <source>treadle numbers start at 1</source>
        <translation>trampnummer börjar på 1</translation>
    </message>
    <message>
        <source>treadles need a tie-up, and [CONTENTS] marks none</source>
        <translation>trampor kräver en uppknytning, och [CONTENTS] anger ingen</translation>
    </message>
    <message>
        <source>Korvane reads WIF 1.x only</source>
        <translation>Korvane läser bara WIF 1.x</translation>
    </message>
    <message>
        <source>not marked true: the file holds no weaving</source>
        <translation>inte markerad som true: filen innehåller inget vävmönster</translation>
    </message>
    <message>
        <source>Korvane reads at most 32767 ends</source>
        <translation>Korvane läser högst 32767 varptrådar</translation>
    </message>
    <message>
        <source>Korvane reads at most 32767 picks</source>
        <translation>Korvane läser högst 32767 inslag</translation>
    </message>
    <message>
        <source>%1: the file ends inside the %2</source>
        <translation>%1: filen tar slut inne i avsnittet ”%2”</translation>
    </message>
    <message>
        <source>header</source>
        <translation>filhuvud</translation>
    </message>
    <message>
        <source>threading</source>
        <translation>inredning</translation>
    </message>
    <message>
        <source>warp colours</source>
        <translation>varpfärger</translation>
    </message>
    <message>
        <source>weft colours</source>
        <translation>inslagsfärger</translation>
    </message>
    <message>
        <source>lift plan</source>
        <translation>lyftplan</translation>
    </message>
    <message>
        <source>tie-up</source>
        <translation>uppknytning</translation>
    </message>
    <message>
        <source>treadling</source>
        <translation>trampning</translation>
    </message>
    <message>
        <source>translation grids</source>
        <translation>översättningsrutnät</translation>
    </message>
    <message>
        <source>palette</source>
        <translation>färgpalett</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>anteckningar</translation>
    </message>
    <message>
        <source>%1 is not a WeavePoint file</source>
        <translation>%1 är inte en WeavePoint-fil</translation>
    </message>
    <message>
        <source>%1: unknown WeavePoint file version 0</source>
        <translation>%1: okänd WeavePoint-filversion 0</translation>
    </message>
    <message>
        <source>%1: unknown WeavePoint file type %2</source>
        <translation>%1: okänd WeavePoint-filtyp %2</translation>
    </message>
    <message>
        <source>file version %1, newer than 7: read as version 7</source>
        <translation>filversion %1, nyare än 7: läst som version 7</translation>
    </message>
    <message>
        <source>%1: pick %2 presses treadle %3, above the %4 treadles of the draft</source>
        <translation>%1: inslag %2 trampar trampa %3, men vävnotan har bara %4 trampor</translation>
    </message>
    <message>
        <source>palette levels above 63 read as 63, the first in colour %1</source>
        <translation>palettvärden över 63 lästa som 63, det första i färg %1</translation>
    </message>
    <message>
        <source>canvas of %1 ends, draft of %2</source>
        <translation>arbetsyta med %1 varptrådar, vävnota med %2</translation>
    </message>
    <message>
        <source>canvas of %1 picks, draft of %2</source>
        <translation>arbetsyta med %1 inslag, vävnota med %2</translation>
    </message>
    <message>
        <source>%1: end %2 has colour %3, beyond the palette of %4 colours</source>
        <translation>%1: varptråd %2 har färg %3, utanför färgpaletten med %4 färger</translation>
    </message>
    <message>
        <source>%1: pick %2 has colour %3, beyond the palette of %4 colours</source>
        <translation>%1: inslag %2 har färg %3, utanför färgpaletten med %4 färger</translation>
    </message>
    <message>
        <source>notes: their length runs past the end of the file; not read</source>
        <translation>anteckningar: längden når förbi filens slut; inte lästa</translation>
    </message>
    <message>
        <source>ends after the %1th are not kept (the draft has %2)</source>
        <translation>varptrådar efter nummer %1 behålls inte (vävnotan har %2)</translation>
    </message>
    <message>
        <source>picks after the %1th are not kept (the draft has %2)</source>
        <translation>inslag efter nummer %1 behålls inte (vävnotan har %2)</translation>
    </message>
    <message>
        <source>%1 ends in colours above %2 are written in colour %3</source>
        <translation>%1 varptrådar i färger över %2 skrivs i färg %3</translation>
    </message>
    <message>
        <source>%1 picks in colours above %2 are written in colour %3</source>
        <translation>%1 inslag i färger över %2 skrivs i färg %3</translation>
    </message>
    <message>
        <source>palette entries %1 to %2 are not kept (the format holds %3)</source>
        <translation>palettposterna %1 till %2 behålls inte (formatet rymmer %3)</translation>
    </message>
    <message>
        <source>the description is not written</source>
        <translation>beskrivningen skrivs inte</translation>
    </message>
    <message>
        <source>the notes are not written</source>
        <translation>anteckningarna skrivs inte</translation>
    </message>
    <message>
        <source>the tie-up and treadling are not written, only the lift plan: %1 pick lifts shafts that no treadle of the tie-up lifts</source>
        <translation>uppknytning och trampning skrivs inte, bara lyftplanen: %1 inslag lyfter skaft som ingen trampa i uppknytningen lyfter</translation>
    </message>
    <message>
        <source>the tie-up and treadling are not written, only the lift plan: %1 picks lift shafts that no treadle of the tie-up lifts</source>
        <translation>uppknytning och trampning skrivs inte, bara lyftplanen: %1 inslag lyfter skaft som ingen trampa i uppknytningen lyfter</translation>
    </message>
    <message>
        <source>the description is not written (its first line is empty)</source>
        <translation>beskrivningen skrivs inte (dess första rad är tom)</translation>
    </message>
    <message>
        <source>the description keeps its first line only: &quot;%1&quot;</source>
        <translation>beskrivningen behåller bara sin första rad: ”%1”</translation>
    </message>
    <message>
        <source>%1 empty line of the notes is not written</source>
        <translation>%1 tom rad i anteckningarna skrivs inte</translation>
    </message>
    <message>
        <source>%1 empty lines of the notes are not written</source>
        <translation>%1 tomma rader i anteckningarna skrivs inte</translation>
    </message>
    <message>
        <source>note lines after the %1th (%2 in all) are written, but Korvane reads back %1</source>
        <translation>anteckningsrader efter nummer %1 (%2 totalt) skrivs, men Korvane läser bara tillbaka %1</translation>
    </message>
    <message>
        <source>lifts of shafts above %1 (the draft&apos;s shaft count) are not written</source>
        <translation>lyft av skaft över %1 (vävnotans antal skaft) skrivs inte</translation>
    </message>
    <message>
        <source>%1 picks lift shafts that no treadle of the tie-up lifts; they are written without a treadle</source>
        <translation>%1 inslag lyfter skaft som ingen trampa i uppknytningen lyfter; de skrivs utan trampa</translation>
    </message>
    <message>
        <source>lifts of shafts above %1 are not kept</source>
        <translation>lyft av skaft över %1 behålls inte</translation>
    </message>
    <message>
        <source>the description is cut to %1 characters: &quot;%2&quot;</source>
        <translation>beskrivningen kortas till %1 tecken: ”%2”</translation>
    </message>
    <message>
        <source>lifts of more than %1 shafts (the draft&apos;s shaft count) lose their highest shafts</source>
        <translation>lyft av fler än %1 skaft (vävnotans antal skaft) förlorar sina högsta skaft</translation>
    </message>
    <message>
        <source>the lift plan has %1 different lifts, more than %2 treadles: the weft file has no tie-up and no treadling</source>
        <translation>lyftplanen har %1 olika lyft, fler än %2 trampor: inslagsfilen får ingen uppknytning och ingen trampning</translation>
    </message>
    <message>
        <source>the lift plan is turned into a tie-up of %1 treadle</source>
        <translation>lyftplanen görs om till en uppknytning med %1 trampa</translation>
    </message>
    <message>
        <source>the lift plan is turned into a tie-up of %1 treadles</source>
        <translation>lyftplanen görs om till en uppknytning med %1 trampor</translation>
    </message>
    <message>
        <source>%1 in %2 is packed by method %3, which Korvane does not unpack (only stored or deflated entries)</source>
        <translation>%1 i %2 är packad med metod %3, som Korvane inte packar upp (bara lagrade eller deflate-packade poster)</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Fullständig sökväg</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Properties</source>
        <translation>Egenskaper för %1</translation>
    </message>
    <message>
        <source>%1, ... Properties</source>
        <translation>Egenskaper för %1, ...</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation>Välj en mapp:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Converting </source>
        <translation>Konverterar </translation>
    </message>
    <message>
        <source>Reading Weaving information</source>
        <translation>Läser vävmönstrets uppgifter</translation>
    </message>
    <message>
        <source>Reading Warp</source>
        <translation>Läser varp</translation>
    </message>
    <message>
        <source>Reading Weft</source>
        <translation>Läser inslag</translation>
    </message>
    <message>
        <source>Reading Tie Up</source>
        <translation>Läser uppknytning</translation>
    </message>
    <message>
        <source>Reading Color Palette</source>
        <translation>Läser färgpalett</translation>
    </message>
    <message>
        <source>Writing Warp</source>
        <translation>Skriver varp</translation>
    </message>
    <message>
        <source>Writing Weft</source>
        <translation>Skriver inslag</translation>
    </message>
    <message>
        <source>Writing Color Palette</source>
        <translation>Skriver färgpalett</translation>
    </message>
    <message>
        <source>Reading Weaving Information</source>
        <translation>Läser vävmönstrets uppgifter</translation>
    </message>
    <message>
        <source>Writing Tie Up</source>
        <translation>Skriver uppknytning</translation>
    </message>
    <message>
        <source>Writing Weaving description</source>
        <translation>Skriver vävmönstrets beskrivning</translation>
    </message>
    <message>
        <source>Reading Description</source>
        <translation>Läser beskrivning</translation>
    </message>
    <message>
        <source>Reading Weaving Title</source>
        <translation>Läser vävmönstrets titel</translation>
    </message>
    <message>
        <source>Writing Weaving Information</source>
        <translation>Skriver vävmönstrets uppgifter</translation>
    </message>
    <message>
        <source>Reading weaving description</source>
        <translation>Läser vävmönstrets beskrivning</translation>
    </message>
    <message>
        <source>Reading TempoWeave archive</source>
        <translation>Läser TempoWeave-arkiv</translation>
    </message>
</context>
<context>
    <name>StopOffer</name>
    <message>
        <source>&amp;Stop Conversion</source>
        <translation>St&amp;oppa konvertering</translation>
    </message>
    <message>
        <source>End the conversion now; this file and the ones after it stay in the list</source>
        <translation>Avsluta konverteringen nu; den här filen och de följande stannar i listan</translation>
    </message>
</context>
<context>
    <name>korvane::ui</name>
    <message>
        <source>%1: %2 ends × %3 picks — page %4 of %5</source>
        <translation>%1: %2 varptrådar × %3 inslag — sida %4 av %5</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>PDF-dokumentet kunde inte skapas.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Skrivaren kunde inte startas.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Bilden kunde inte kodas som PNG.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BatchReportDialog</name>
    <message>
        <source>Old files deleted with the set of files that replaced them:</source>
        <translation>Gamla filer som togs bort med den filuppsättning som ersatte dem:</translation>
    </message>
    <message>
        <source>Conversion Report</source>
        <translation>Konverteringsrapport</translation>
    </message>
    <message>
        <source>Files not converted, and why:</source>
        <translation>Filer som inte konverterades, och varför:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
</context>
<context>
    <name>korvane::ui::CompanionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation>Välj %1-fil</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fil: %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpBrowserWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation>Korvane-hjälp</translation>
    </message>
    <message>
        <source>%1 - Korvane Help</source>
        <translation>%1 – Korvane-hjälp</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hjälpsida</translation>
    </message>
    <message>
        <source>Help navigation</source>
        <translation>Navigering i hjälpen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>korvane::ui::OutputFields</name>
    <message>
        <source>Error: An unknown error has occoured.</source>
        <translation>Fel: Ett okänt fel har inträffat.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewLoader</name>
    <message>
        <source>This file holds %1 drafts; the preview shows draft 1.</source>
        <translation>Den här filen innehåller %1 vävnotor; förhandsvisningen visar vävnota 1.</translation>
    </message>
    <message>
        <source>Shown as a WIF file from another program; Korvane&apos;s standard WIF reader refuses it (%1). To convert it, turn on %2.</source>
        <translation>Visas som en WIF-fil från ett annat program; Korvanes WIF-läsare avvisar den (%1). Slå på %2 för att konvertera den.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>The draft of the selected file</source>
        <translation>Vävnotan för den markerade filen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zooma in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassa</translation>
    </message>
    <message>
        <source>Previewed file</source>
        <translation>Förhandsvisad fil</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Preview message</source>
        <translation>Meddelande i förhandsvisningen</translation>
    </message>
    <message>
        <source>Draft picture</source>
        <translation>Bild av vävnotan</translation>
    </message>
    <message>
        <source>Preview note</source>
        <translation>Anmärkning i förhandsvisningen</translation>
    </message>
    <message>
        <source>Select a file to see its draft.</source>
        <translation>Markera en fil för att se dess vävnota.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Läser %1...</translation>
    </message>
    <message>
        <source>The preview waits until the conversion ends.</source>
        <translation>Förhandsvisningen väntar tills konverteringen är klar.</translation>
    </message>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>Kan inte visa %1:
%2</translation>
    </message>
    <message>
        <source>%1: %2 × %3</source>
        <translation>%1: %2 × %3</translation>
    </message>
    <message>
        <source>%1
%2 ends, %3 picks</source>
        <translation>%1
%2 varptrådar, %3 inslag</translation>
    </message>
    <message>
        <source>Draft of %1</source>
        <translation>Vävnota för %1</translation>
    </message>
    <message>
        <source>no treadles (lift plan)</source>
        <translation>inga trampor (lyftplan)</translation>
    </message>
    <message>
        <source>%1 of %2 treadles used</source>
        <translation>%1 av %2 trampor används</translation>
    </message>
    <message>
        <source>%1 ends, %2 picks, %3 of %4 shafts used, %5, %6 colours used</source>
        <translation>%1 varptrådar, %2 inslag, %3 av %4 skaft används, %5, %6 färger används</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Hand Weaving File Conversion Utility</source>
        <translation>Konverteringsverktyg för handvävningsfiler</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvane developers</source>
        <translation>Copyright © 2026 Korvanes utvecklare</translation>
    </message>
    <message>
        <source>Korvane is provided as is, without warranty of any kind. Keep a copy of your original drafts, and check every converted draft before you weave from it: formats differ in what they can hold, and Korvane may shorten or leave out what a format cannot store.</source>
        <translation>Korvane tillhandahålls i befintligt skick, utan garantier av något slag. Spara en kopia av dina ursprungliga vävnotor och kontrollera varje konverterad vävnota innan du väver efter den: formaten skiljer sig i vad de kan rymma, och Korvane kan korta eller utelämna det som ett format inte kan lagra.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copyrights...</source>
        <translation>&amp;Upphovsrätt...</translation>
    </message>
    <message>
        <source>&amp;Korvane Homepage...</source>
        <translation>&amp;Korvanes webbplats...</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformation...</translation>
    </message>
    <message>
        <source>Could not open your default web browser.<byte value="xd"/>
Please make sure it is correctly installed.</source>
        <translation>Det gick inte att öppna din standardwebbläsare.<byte value="xd"/>
Kontrollera att den är korrekt installerad.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen är inte tillgänglig för tillfället</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmCopyright</name>
    <message>
        <source>Copyright Information</source>
        <translation>Information om upphovsrätt</translation>
    </message>
    <message>
        <source>Patternland and its weaving file formats PWV, PWE and PWA are the property of their owner and are protected by copyright. Korvane reads and writes these formats only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Patternland.</source>
        <translation>Patternland och dess vävfilformat PWV, PWE och PWA tillhör sin ägare och skyddas av upphovsrätt. Korvane läser och skriver dessa format bara för att vävare ska kunna flytta sina egna vävnotor mellan program; Korvane är inte gjort, godkänt eller stött av Patternlands ägare.</translation>
    </message>
    <message>
        <source>Fiberworks PCW and its DES draft file format are the property of their owner and are protected by copyright. Korvane reads and writes DES files only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Fiberworks PCW.</source>
        <translation>Fiberworks PCW och dess vävnotsformat DES tillhör sin ägare och skyddas av upphovsrätt. Korvane läser och skriver DES-filer bara för att vävare ska kunna flytta sina egna vävnotor mellan program; Korvane är inte gjort, godkänt eller stött av ägaren till Fiberworks PCW.</translation>
    </message>
    <message>
        <source>The WIF format (Weaving Information File) belongs to its authors, who published it so that every weaving program may read and write it. Korvane follows the published format; it is not made, approved or supported by its authors.</source>
        <translation>WIF-formatet (Weaving Information File) tillhör sina upphovsmän, som har publicerat det så att alla vävprogram kan läsa och skriva det. Korvane följer det publicerade formatet; Korvane är inte gjort, godkänt eller stött av dess upphovsmän.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmEditDescription</name>
    <message>
        <source>Edit Weaving Description</source>
        <translation>Redigera vävmönstrets beskrivning</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation>Visa inte den här dialogrutan igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The Fiberworks DES format is limited to 28 characters for the weaving description.  The description for %1 is longer than 28 characters.</source>
        <translation>Fiberworks DES-format tillåter högst 28 tecken i vävmönstrets beskrivning.  Beskrivningen för %1 är längre än 28 tecken.</translation>
    </message>
    <message>
        <source>Weaving description</source>
        <translation>Vävmönstrets beskrivning</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmGetFilename</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Files already in the output folder</source>
        <translation>Filer som redan finns i utdatamappen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmKRVXMain</name>
    <message>
        <source>%1 (an old file of the set written from %2)</source>
        <translation>%1 (en gammal fil i uppsättningen som skrevs från %2)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lägg till...</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Remove Selected File(s)</source>
        <translation>Ta bort markerade fil(er)</translation>
    </message>
    <message>
        <source>Remo&amp;ve All</source>
        <translation>Ta bort &amp;alla</translation>
    </message>
    <message>
        <source>Begin &amp;Conversion</source>
        <translation>Starta &amp;konvertering</translation>
    </message>
    <message>
        <source>Begin Conversion</source>
        <translation>Starta konvertering</translation>
    </message>
    <message>
        <source>&amp;Stop Conversion</source>
        <translation>St&amp;oppa konvertering</translation>
    </message>
    <message>
        <source>Stop after the current file</source>
        <translation>Stoppa efter den aktuella filen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Egenskaper...</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>&amp;Inställningar...</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Stigande</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortera stigande</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Fallande</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortera fallande</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Ikoner</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>&amp;Små ikoner</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Små ikoner</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Ordna ikoner</translation>
    </message>
    <message>
        <source>Korvane &amp;Help</source>
        <translation>Korvane-&amp;hjälp</translation>
    </message>
    <message>
        <source>&amp;About Korvane</source>
        <translation>&amp;Om Korvane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>A&amp;lternativ</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>lvwFiles</source>
        <translation>Fillista</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Files to Convert:</source>
        <translation>Filer att konvertera:</translation>
    </message>
    <message>
        <source>Files to Convert</source>
        <translation>Filer att konvertera</translation>
    </message>
    <message>
        <source>The files to convert. Delete removes the selected files, the menu key opens their commands.</source>
        <translation>Filerna att konvertera. Delete tar bort de markerade filerna, menytangenten öppnar deras kommandon.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>The selected files have not been converted.<byte value="xd"/>Are you sure you want to exit?</source>
        <translation>De markerade filerna har inte konverterats.<byte value="xd"/>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Fil %1 av %2</translation>
    </message>
    <message>
        <source>Stopping after this file...</source>
        <translation>Stoppar efter den här filen...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Förhandsvisning</translation>
    </message>
    <message>
        <source>Show the draft of the selected file</source>
        <translation>Visa vävnotan för den markerade filen</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportera bild...</translation>
    </message>
    <message>
        <source>Save the draft of the selected file as a picture</source>
        <translation>Spara vävnotan för den markerade filen som en bild</translation>
    </message>
    <message>
        <source>&amp;Print Draft...</source>
        <translation>Skriv &amp;ut vävnota...</translation>
    </message>
    <message>
        <source>Print the draft of the selected file</source>
        <translation>Skriv ut vävnotan för den markerade filen</translation>
    </message>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>Kan inte visa %1:
%2</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportera bild</translation>
    </message>
    <message>
        <source>Cannot write %1:
%2</source>
        <translation>Kan inte skriva %1:
%2</translation>
    </message>
    <message>
        <source>Print Draft: %1</source>
        <translation>Skriv ut vävnota: %1</translation>
    </message>
    <message>
        <source>Cannot print %1:
%2</source>
        <translation>Kan inte skriva ut %1:
%2</translation>
    </message>
    <message>
        <source>To convert it, turn on %1.</source>
        <translation>Slå på %1 för att konvertera den.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPCW3Select</name>
    <message>
        <source>Select Draft</source>
        <translation>Välj vävnota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Drafts in the file</source>
        <translation>Vävnotor i filen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPrefs</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Korvane Options</source>
        <translation>Korvane-alternativ</translation>
    </message>
    <message>
        <source>Fiberworks</source>
        <translation>Fiberworks</translation>
    </message>
    <message>
        <source>Fiberworks Import/Export Options</source>
        <translation>Alternativ för import/export av Fiberworks</translation>
    </message>
    <message>
        <source>Patternland</source>
        <translation>Patternland</translation>
    </message>
    <message>
        <source>Patternland Import/Export Options</source>
        <translation>Alternativ för import/export av Patternland</translation>
    </message>
    <message>
        <source>WIF</source>
        <translation>WIF</translation>
    </message>
    <message>
        <source>WIF Import/Export Options</source>
        <translation>Alternativ för import/export av WIF</translation>
    </message>
    <message>
        <source>Korvane Preferences</source>
        <translation>Korvane-inställningar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Default Output &amp;Format</source>
        <translation>Standardformat för &amp;utdata</translation>
    </message>
    <message>
        <source>Default Output &amp;Directory</source>
        <translation>Standard&amp;mapp för utdata</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Prompt For &amp;Output Filenames</source>
        <translation>Fråga efter &amp;namn på utdatafiler</translation>
    </message>
    <message>
        <source>&amp;Confirm Before Overwriting</source>
        <translation>&amp;Bekräfta innan filer skrivs över</translation>
    </message>
    <message>
        <source>Edit &amp;Description When Exporting DES If Text Is Too Long</source>
        <translation>Redigera &amp;beskrivningen vid DES-export om texten är för lång</translation>
    </message>
    <message>
        <source>&amp;Warn If Color Palette May Cause Display Problems In Fiberworks</source>
        <translation>&amp;Varna om färgpaletten kan ge visningsproblem i Fiberworks</translation>
    </message>
    <message>
        <source>&amp;Prompt For All Files When Importing PWA And PWE</source>
        <translation>&amp;Fråga efter alla filer vid import av PWA och PWE</translation>
    </message>
    <message>
        <source>Prompt For P&amp;TL File When Importing PWV</source>
        <translation>Fråga efter P&amp;TL-fil vid import av PWV</translation>
    </message>
    <message>
        <source>&amp;Read WIF files from other programs</source>
        <translation>&amp;Läs WIF-filer från andra program</translation>
    </message>
    <message>
        <source>&amp;Write WIF for other programs</source>
        <translation>&amp;Skriv WIF för andra program</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Inställningssidor</translation>
    </message>
    <message>
        <source>Options ▸ Preferences ▸ WIF ▸ Read WIF files from other programs</source>
        <translation>Alternativ ▸ Inställningar ▸ WIF ▸ Läs WIF-filer från andra program</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmProp</name>
    <message>
        <source>[File] Properties</source>
        <translation>Egenskaper för [fil]</translation>
    </message>
    <message>
        <source>Output &amp;Format</source>
        <translation>Utdata&amp;format</translation>
    </message>
    <message>
        <source>Output &amp;Directory</source>
        <translation>Utdata&amp;mapp</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmWarnDESPaletteFix</name>
    <message>
        <source>DES Color Palette</source>
        <translation>DES-färgpalett</translation>
    </message>
    <message>
        <source>The weaving you are converting has a color palette that redefines colors 7 and 8 (used for menus in the DOS version of Fiberworks). This palette may cause display problems when you load the file into the DOS version of Fiberworks. Do you want to reset the two colors below to white and black?</source>
        <translation>Vävmönstret du konverterar har en färgpalett som ändrar färgerna 7 och 8 (som används för menyerna i DOS-versionen av Fiberworks). Paletten kan ge visningsproblem när du läser in filen i DOS-versionen av Fiberworks. Vill du återställa de två färgerna nedan till vitt och svart?</translation>
    </message>
    <message>
        <source>New Color #7 (Normally White) :</source>
        <translation>Ny färg nr 7 (normalt vit):</translation>
    </message>
    <message>
        <source>New Color #8 (Normally Black):</source>
        <translation>Ny färg nr 8 (normalt svart):</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation>Visa inte den här dialogrutan igen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Converts hand-weaving drafts between file formats.
When Korvane is open already, the files go into its list.</source>
        <translation>Konverterar vävnotor mellan filformat.
Om Korvane redan är öppet hamnar filerna i dess lista.</translation>
    </message>
    <message>
        <source>Drafts or folders of drafts to add to the list.</source>
        <translation>Vävnotor eller mappar med vävnotor att lägga till i listan.</translation>
    </message>
</context>
</TS>
