<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Batch</name>
    <message>
        <source>%1 is the file being converted: it is not replaced.</source>
        <translation>%1 ist die Datei, die umgewandelt wird: Sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 is also to be converted in this batch: it is not replaced.</source>
        <translation>%1 wird in diesem Durchgang ebenfalls umgewandelt: Sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 was already written from %2 in this batch: it is not replaced.</source>
        <translation>%1 wurde in diesem Durchgang bereits aus %2 geschrieben: Sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>Choose another folder or output format in Properties.</source>
        <translation>Wählen Sie unter „Eigenschaften“ einen anderen Ordner oder ein anderes Ausgabeformat.</translation>
    </message>
    <message>
        <source>The output folder was removed during the conversion:<byte value="xd"/>%1<byte value="xd"/>The conversion stops here.</source>
        <translation>Der Ausgabeordner wurde während der Umwandlung entfernt:<byte value="xd"/>%1<byte value="xd"/>Die Umwandlung endet hier.</translation>
    </message>
    <message>
        <source>cancelled by the user</source>
        <translation>vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>the output was not written (declined, or its name could not be used)</source>
        <translation>die Ausgabe wurde nicht geschrieben (abgelehnt, oder ihr Name war nicht verwendbar)</translation>
    </message>
    <message>
        <source>the conversion was stopped at its question</source>
        <translation>die Umwandlung wurde bei ihrer Frage angehalten</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <translation>%1 umgewandelt, %2 übersprungen, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1: skipped: %2</source>
        <translation>%1: übersprungen: %2</translation>
    </message>
    <message>
        <source>Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x Kette (*.PWA)|*.PWA|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Weft (*.PWE)|*.PWE|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x Schuss (*.PWE)|*.PWE|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Color Palette (*.PCL)|*.PCL|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x Farbpalette (*.PCL)|*.PCL|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Patternland 5.x Weaving Title (*.PTL)|*.PTL|All Files (*.*)|*.*</source>
        <translation>Patternland 5.x Webmustertitel (*.PTL)|*.PTL|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Color: </source>
        <translation>&amp;Farbe: </translation>
    </message>
    <message>
        <source>&amp;Title: </source>
        <translation>&amp;Titel: </translation>
    </message>
    <message>
        <source>Confirm Patternland Files</source>
        <translation>Patternland-Dateien bestätigen</translation>
    </message>
    <message>
        <source>Confirm Weaving Title File</source>
        <translation>Webmustertitel-Datei bestätigen</translation>
    </message>
    <message>
        <source>Patternland can save the warp, weft, color palette and weaving title information in separate files.  </source>
        <translation>Patternland kann Kette, Schuss, Farbpalette und Webmustertitel in getrennten Dateien speichern.  </translation>
    </message>
    <message>
        <source>Patternland saves the weaving title as separate file.  </source>
        <translation>Patternland speichert den Webmustertitel in einer eigenen Datei.  </translation>
    </message>
    <message>
        <source>Korvane has found the following files that appear to go with %1. Please confirm that you want these files used while converting.</source>
        <translation>Korvane hat die folgenden Dateien gefunden, die zu %1 zu gehören scheinen. Bitte bestätigen Sie, dass diese Dateien bei der Umwandlung verwendet werden sollen.</translation>
    </message>
    <message>
        <source>&amp;Weft</source>
        <translation>&amp;Schuss</translation>
    </message>
    <message>
        <source>&amp;Warp</source>
        <translation>&amp;Kette</translation>
    </message>
    <message>
        <source>Korvane has found the following title file that appears to go with %1. Please confirm that you want to use this file while converting.</source>
        <translation>Korvane hat die folgende Titeldatei gefunden, die zu %1 zu gehören scheint. Bitte bestätigen Sie, dass diese Datei bei der Umwandlung verwendet werden soll.</translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation>%1-Datei auswählen</translation>
    </message>
    <message>
        <source>Error: Korvane cannot load a file from a directory where the path &amp; filename are over 2000 characters long. </source>
        <translation>Fehler: Korvane kann keine Datei laden, deren Pfad und Dateiname zusammen länger als 2000 Zeichen sind. </translation>
    </message>
    <message>
        <source>Error: An unknown error occoured while trying to select the file.</source>
        <translation>Fehler: Beim Auswählen der Datei ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You must select a %1 file.</source>
        <translation>Sie müssen eine %1-Datei auswählen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist or cannot be opened.<byte value="xd"/>Please select a different file.</source>
        <translation>„%1“ existiert nicht oder kann nicht geöffnet werden.<byte value="xd"/>Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>No matching file found</source>
        <translation>Keine passende Datei gefunden</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this dialog again.</source>
        <translation>Diesen Dialog &amp;nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>PWV output not supported</source>
        <translation>Ausgabe als PWV wird nicht unterstützt</translation>
    </message>
    <message>
        <source> will be converted now, but it is also in your &quot;Files to Convert&quot; list.<byte value="xd"/>If you leave the file in the list it will be converted again.<byte value="xd"/>Do you want to remove it from the list?</source>
        <translation> wird jetzt umgewandelt, steht aber auch in Ihrer Liste „Umzuwandelnde Dateien“.<byte value="xd"/>Wenn Sie die Datei in der Liste lassen, wird sie noch einmal umgewandelt.<byte value="xd"/>Möchten Sie sie aus der Liste entfernen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipping file</source>
        <translation><byte value="xd"/>Datei wird übersprungen</translation>
    </message>
    <message>
        <source>Error loading </source>
        <translation>Fehler beim Laden von </translation>
    </message>
    <message>
        <source>Error writing </source>
        <translation>Fehler beim Schreiben von </translation>
    </message>
    <message>
        <source>Unrecognized File Format</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Error: You have selected too many files. <byte value="xd"/>Please select fewer files.</source>
        <translation>Fehler: Sie haben zu viele Dateien ausgewählt. <byte value="xd"/>Bitte wählen Sie weniger Dateien.</translation>
    </message>
    <message>
        <source>Error: An unknown error occurred while trying to add the files.</source>
        <translation>Fehler: Beim Hinzufügen der Dateien ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>This will remove all selected files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation>Damit werden alle ausgewählten Dateien aus der Umwandlungsliste entfernt.<byte value="xd"/>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>This will remove all files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation>Damit werden alle Dateien aus der Umwandlungsliste entfernt.<byte value="xd"/>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You must enter a filename.</source>
        <translation>Sie müssen einen Dateinamen eingeben.</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>Enter the name for the output file.  Do not enter a file extension, Korvane will automatically add the correct file extenstion for the selected output format. </source>
        <translation>Geben Sie den Namen der Ausgabedatei ein.  Geben Sie keine Dateiendung ein, Korvane fügt die richtige Endung für das gewählte Ausgabeformat selbst an. </translation>
    </message>
    <message>
        <source>Output directory does not exist, skipping file</source>
        <translation>Der Ausgabeordner existiert nicht, die Datei wird übersprungen</translation>
    </message>
    <message>
        <source><byte value="xd"/>This file already exists.<byte value="xd"/>Replace Existing file?</source>
        <translation><byte value="xd"/>Diese Datei existiert bereits.<byte value="xd"/>Vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Error: Unknown error deleting file</source>
        <translation>Fehler: Unbekannter Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks 3.x Files (*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0 Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|Fiberworks PCW 4.x Files (*.DTX)|*.DTX|WeavePoint Files (*.WPO)|*.WPO|PixeLoom Files (*.PLM)|*.PLM|TempoWeave Archives (*.TWA)|*.TWA|All Files (*.*)|*.*</source>
        <translation>Alle Webdateien|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks 3.x-Dateien (*.DES)|*.DES|Patternland 5.x-Dateien (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0-Dateien (*.WV)|*.WV|WIF 1.1-Dateien (*.WIF)|*.WIF|Fiberworks PCW 4.x-Dateien (*.DTX)|*.DTX|WeavePoint-Dateien (*.WPO)|*.WPO|PixeLoom-Dateien (*.PLM)|*.PLM|TempoWeave-Archive (*.TWA)|*.TWA|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>is a draft this run reads: not replaced</source>
        <translation>ist eine Patrone, die dieser Lauf liest: nicht ersetzt</translation>
    </message>
    <message>
        <source>already exists; not replaced (use --overwrite to replace it)</source>
        <translation>existiert bereits; nicht ersetzt (mit --overwrite ersetzen)</translation>
    </message>
    <message>
        <source>already exists; kept (--no-clobber)</source>
        <translation>existiert bereits; behalten (--no-clobber)</translation>
    </message>
    <message>
        <source>cannot be replaced: %1</source>
        <translation>kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 already exists; kept (--no-clobber)</source>
        <translation>%1 existiert bereits; behalten (--no-clobber)</translation>
    </message>
    <message>
        <source>%1 already exists; not replaced (use --overwrite to replace it)</source>
        <translation>%1 existiert bereits; nicht ersetzt (mit --overwrite ersetzen)</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>replacing %1 failed: %2</source>
        <translation>Ersetzen von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>no draft chosen, file not converted</source>
        <translation>keine Patrone gewählt, Datei nicht umgewandelt</translation>
    </message>
    <message>
        <source>write each input as FORMAT: wv, wif, des or pat5
(pat5 writes the Patternland .PWA, .PWE and .PCL files)</source>
        <translation>jede Eingabe als FORMAT schreiben: wv, wif, des, pat5
(pat5 schreibt die Patternland-Dateien .PWA, .PWE
und .PCL)</translation>
    </message>
    <message>
        <source>print the draft read from FILE as one JSON object</source>
        <translation>die Patrone aus FILE als ein JSON-Objekt ausgeben</translation>
    </message>
    <message>
        <source>print a short summary of the draft read from FILE</source>
        <translation>eine kurze Übersicht der Patrone aus FILE ausgeben</translation>
    </message>
    <message>
        <source>draw the draft read from FILE (threading, tie-up,
treadling and cloth) as a PNG picture (SVG when OUT
ends in .svg)</source>
        <translation>die Patrone aus FILE (Einzug, Anschnürung, Trittfolge
und Gewebe) als PNG-Bild zeichnen (als SVG, wenn OUT
auf .svg endet)</translation>
    </message>
    <message>
        <source>draw the drafts A and B side by side in OUT.png, a PNG
picture (SVG when OUT ends in .svg), the cells woven
differently marked red, those in a visibly other
colour blue; say which</source>
        <translation>die Patronen A und B nebeneinander in OUT.png zeichnen,
einem PNG-Bild (SVG, wenn OUT auf .svg endet), anders
gewebte Kästchen rot markiert, solche in sichtbar
anderer Farbe blau; die Unterschiede nennen</translation>
    </message>
    <message>
        <source>write into DIR, an existing folder (default: each
input&apos;s own folder); a draft found in a subfolder of
a FOLDER goes into that subfolder of DIR, created as
needed</source>
        <translation>in DIR schreiben, einen vorhandenen Ordner (Standard:
der Ordner jeder Eingabe); eine Patrone aus einem
Unterordner eines FOLDER kommt in denselben
Unterordner von DIR, der bei Bedarf angelegt wird</translation>
    </message>
    <message>
        <source>take the drafts of FOLDERs and of all their subfolders
(without it, only the drafts directly in a FOLDER)</source>
        <translation>die Patronen der FOLDER und all ihrer Unterordner
nehmen (ohne -r nur die Patronen direkt im FOLDER)</translation>
    </message>
    <message>
        <source>replace existing output files</source>
        <translation>vorhandene Ausgabedateien ersetzen</translation>
    </message>
    <message>
        <source>keep existing output files and go on, not an error
(default: keep them and report an error)</source>
        <translation>vorhandene Ausgabedateien behalten und weitermachen,
kein Fehler (Standard: behalten und Fehler melden)</translation>
    </message>
    <message>
        <source>the draft to read from a DES file that holds several;
all writes one output per draft, named BASE-N</source>
        <translation>die Patrone, die aus einer DES-Datei mit mehreren
gelesen wird; all schreibt eine Ausgabe je Patrone,
BASE-N genannt</translation>
    </message>
    <message>
        <source>reset palette entries 1 and 16 to black and white when
writing DES (default: the palette is written unchanged)</source>
        <translation>beim Schreiben von DES die Paletteneinträge 1 und 16
auf Schwarz und Weiß setzen (Standard: die Palette
wird unverändert geschrieben)</translation>
    </message>
    <message>
        <source>read a .PWA or .PWE file alone, without the .PWE/.PWA,
.PCL and .PTL files beside it, and a .PWV without its .PTL</source>
        <translation>eine .PWA- oder .PWE-Datei allein lesen, ohne die
.PWE/.PWA-, .PCL- und .PTL-Dateien daneben, und eine
.PWV ohne ihre .PTL</translation>
    </message>
    <message>
        <source>read WIF files written by other weaving programs</source>
        <translation>WIF-Dateien anderer Webprogramme lesen</translation>
    </message>
    <message>
        <source>write WIF files for other weaving programs</source>
        <translation>WIF-Dateien für andere Webprogramme schreiben</translation>
    </message>
    <message>
        <source>convert N files at a time (default: number of cores)</source>
        <translation>N Dateien gleichzeitig umwandeln (Standard: Anzahl
der Prozessorkerne)</translation>
    </message>
    <message>
        <source>print errors only: no output names, warnings or progress</source>
        <translation>nur Fehler ausgeben: keine Ausgabenamen, Warnungen
oder Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Reads %1 files (extensions in any letter case).</source>
        <translation>Liest Dateien im Format %1
(Endungen in beliebiger Groß-/Kleinschreibung).</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Converts hand-weaving drafts between file formats.</source>
        <translation>Wandelt Webpatronen zwischen Dateiformaten um.</translation>
    </message>
    <message>
        <source>A Patternland set (.PWA with its .PWE, .PCL and .PTL) is one draft, converted
once whichever of its files are named. Before writing, a warning names each
thing the output format cannot hold. An input whose output another input
also writes (in any letter case), or whose output would replace an input of
the run, is refused before anything is written. An input whose output would
be the input itself is passed over with a note.</source>
        <translation>Ein Patternland-Satz (.PWA mit seinen .PWE, .PCL und .PTL) ist eine Patrone,
die einmal umgewandelt wird, welche seiner Dateien auch genannt sind. Vor dem
Schreiben nennt eine Warnung alles, was das Ausgabeformat nicht aufnehmen
kann. Eine Eingabe, deren Ausgabe auch eine andere Eingabe schreibt (in
beliebiger Groß-/Kleinschreibung) oder deren Ausgabe eine Eingabe des Laufs
ersetzen würde, wird abgelehnt, bevor etwas geschrieben wird. Eine Eingabe,
deren Ausgabe die Eingabe selbst wäre, wird mit einem Hinweis übergangen.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file converted, 1 when any failed, 2 for a usage error.</source>
        <translation>Rückgabewert: 0, wenn jede Datei umgewandelt wurde, 1, wenn eine fehlschlug,
2 bei einem Aufruffehler.</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Dieses Argument wurde nicht erwartet: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Diese Argumente wurden nicht erwartet: %1</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: Wert fehlt (%2 × %3 erwartet)</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>Ungültiger Wert: %1 = %2</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1: höchstens %2 erlaubt, aber %3 angegeben</translation>
    </message>
    <message>
        <source>%1: too many inputs for a flag</source>
        <translation>%1: zu viele Werte für einen Schalter</translation>
    </message>
    <message>
        <source>Try &apos;korvane-convert --help&apos; for more information.</source>
        <translation>„korvane-convert --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>--overwrite and --no-clobber exclude each other</source>
        <translation>--overwrite und --no-clobber schließen einander aus</translation>
    </message>
    <message>
        <source>--draft needs a draft number from 1, or all</source>
        <translation>--draft braucht eine Patronennummer ab 1 oder all</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1</source>
        <translation>--jobs braucht eine Zahl ab 1</translation>
    </message>
    <message>
        <source>-o needs a DIR</source>
        <translation>-o braucht einen DIR</translation>
    </message>
    <message>
        <source>a FILE name is empty</source>
        <translation>ein FILE-Name ist leer</translation>
    </message>
    <message>
        <source>--dump, --info, --preview and --compare exclude each other</source>
        <translation>--dump, --info, --preview und --compare schließen einander aus</translation>
    </message>
    <message>
        <source>--preview and --compare take no --to and no --draft all</source>
        <translation>--preview und --compare nehmen kein --to und kein --draft all</translation>
    </message>
    <message>
        <source>--compare takes two drafts and the PNG: A B OUT.png</source>
        <translation>--compare nimmt zwei Patronen und das PNG: A B OUT.png</translation>
    </message>
    <message>
        <source>--preview takes the PNG and one FILE: OUT.png FILE</source>
        <translation>--preview nimmt das PNG und eine FILE: OUT.png FILE</translation>
    </message>
    <message>
        <source>%1 takes one FILE, no --to and no --draft all</source>
        <translation>%1 nimmt eine FILE, kein --to und kein --draft all</translation>
    </message>
    <message>
        <source>nothing to do: give --to FORMAT FILE..., --dump FILE or --info FILE</source>
        <translation>nichts zu tun: --to FORMAT FILE..., --dump FILE oder --info FILE angeben</translation>
    </message>
    <message>
        <source>unknown output format &quot;%1&quot;</source>
        <translation>unbekanntes Ausgabeformat „%1“</translation>
    </message>
    <message>
        <source>--to needs at least one FILE or FOLDER</source>
        <translation>--to braucht mindestens eine FILE oder einen FOLDER</translation>
    </message>
    <message>
        <source>there is no draft %1; the file holds %2 drafts:</source>
        <translation>es gibt keine Patrone %1; die Datei enthält %2 Patronen:</translation>
    </message>
    <message>
        <source>the file holds %1 drafts; choose one with --draft N, or --draft all:</source>
        <translation>die Datei enthält %1 Patronen; eine mit --draft N wählen, oder --draft all:</translation>
    </message>
    <message>
        <source>is a folder, not a draft file</source>
        <translation>ist ein Ordner, keine Patronendatei</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>warning: writing %1: %2</source>
        <translation>Warnung: beim Schreiben als %1: %2</translation>
    </message>
    <message>
        <source>deleted %1 (old file of the output replaced)</source>
        <translation>%1 gelöscht (alte Datei der Ausgabe ersetzt)</translation>
    </message>
    <message>
        <source>(--wif-read-compat reads it as WIF from another program)</source>
        <translation>(--wif-read-compat liest sie als WIF eines anderen Programms)</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
    </message>
    <message>
        <source>note: its output %1 would be the file itself: passed over</source>
        <translation>Hinweis: ihre Ausgabe %1 wäre die Datei selbst: übergangen</translation>
    </message>
    <message>
        <source>%1 is an input of this run: not replaced</source>
        <translation>%1 ist eine Eingabe dieses Laufs: nicht ersetzt</translation>
    </message>
    <message>
        <source>%1 would also be written from %2: not converted</source>
        <translation>%1 würde auch aus %2 geschrieben: nicht umgewandelt</translation>
    </message>
    <message>
        <source>looking for drafts</source>
        <translation>Patronen werden gesucht</translation>
    </message>
    <message>
        <source>planning the outputs of %1 files</source>
        <translation>Ausgaben von %1 Dateien werden geplant</translation>
    </message>
    <message>
        <source>no drafts found</source>
        <translation>keine Patronen gefunden</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Kettfäden:</translation>
    </message>
    <message>
        <source>Picks:</source>
        <translation>Schussfäden:</translation>
    </message>
    <message>
        <source>Shafts used:</source>
        <translation>Benutzte Schäfte:</translation>
    </message>
    <message>
        <source>Treadles used:</source>
        <translation>Benutzte Tritte:</translation>
    </message>
    <message>
        <source>Colours used:</source>
        <translation>Benutzte Farben:</translation>
    </message>
    <message>
        <source>Tie-up:</source>
        <translation>Anschnürung:</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Farbpalette:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>none (lift plan)</source>
        <translation>keine (Schaftfolge)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 lines, %2 characters</source>
        <translation>%1 Zeilen, %2 Zeichen</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 was removed during the run: not created again</source>
        <translation>der Ordner %1 wurde während des Laufs entfernt: nicht neu angelegt</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>das Bild konnte nicht als PNG kodiert werden</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 Kästchen</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Kästchen</translation>
    </message>
    <message>
        <source>the cloth is the same</source>
        <translation>das Gewebe ist gleich</translation>
    </message>
    <message>
        <source>same cloth; colours rounded by at most %1 level</source>
        <translation>gleiches Gewebe; Farben um höchstens %1 Stufe gerundet</translation>
    </message>
    <message>
        <source>same cloth; colours rounded by at most %1 levels</source>
        <translation>gleiches Gewebe; Farben um höchstens %1 Stufen gerundet</translation>
    </message>
    <message>
        <source>the cloth differs at %1</source>
        <translation>das Gewebe weicht in %1 ab</translation>
    </message>
    <message>
        <source>%1 changes colour</source>
        <translation>%1 ändert die Farbe</translation>
    </message>
    <message>
        <source>%1 change colour</source>
        <translation>%1 ändern die Farbe</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Datenträger nicht bereit</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>not a file but a device, FIFO or socket (or a link to one): nothing written</source>
        <translation>keine Datei, sondern ein Gerät, FIFO oder Socket (oder ein Verweis darauf): nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Not a valid DES file</source>
        <translation>Keine gültige DES-Datei</translation>
    </message>
    <message>
        <source> is not a supported file format.</source>
        <translation> ist kein unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <source>Not a valid WV file</source>
        <translation>Keine gültige WV-Datei</translation>
    </message>
    <message>
        <source>Incorrect WIF Version</source>
        <translation>Falsche WIF-Version</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section</source>
        <translation>Korvane kann keine WIF-Datei ohne gültigen Abschnitt [WEAVING] umwandeln</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)</source>
        <translation>Korvane kann keine WIF-Datei mit mehr als 32 Schäften umwandeln</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 64 Treadles</source>
        <translation>Korvane kann keine WIF-Datei mit mehr als 64 Tritten umwandeln</translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread</source>
        <translation>Korvane kann keine WIF-Datei umwandeln, in der für einen Schussfaden mehrere Tritte getreten werden</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Unknown error reading file</source>
        <translation>Unbekannter Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Unknown error writing file</source>
        <translation>Unbekannter Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source> could not be opened.</source>
        <translation> konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source> contains more than one weaving.  Please select the draft you want to convert.</source>
        <translation> enthält mehr als ein Webmuster.  Bitte wählen Sie die Patrone, die umgewandelt werden soll.</translation>
    </message>
    <message>
        <source>colour %1 is not in the palette of %2 colours</source>
        <translation>Farbe %1 ist nicht in der Farbpalette mit %2 Farben</translation>
    </message>
    <message>
        <source>colour %1: &quot;%2&quot; is not r,g,b with each from 0 to 255</source>
        <translation>Farbe %1: „%2“ ist nicht r,g,b mit Werten von 0 bis 255</translation>
    </message>
    <message>
        <source>colours given but the file has no palette</source>
        <translation>Farben angegeben, aber die Datei hat keine Farbpalette</translation>
    </message>
    <message>
        <source>%1 palette colours: those after 256 dropped (threads of theirs take colour 256)</source>
        <translation>%1 Palettenfarben: die nach der 256. weggelassen (ihre Fäden erhalten Farbe 256)</translation>
    </message>
    <message>
        <source>end %1: &quot;%2&quot; is not a colour number</source>
        <translation>Kettfaden %1: „%2“ ist keine Farbnummer</translation>
    </message>
    <message>
        <source>pick %1: &quot;%2&quot; is not a colour number</source>
        <translation>Schussfaden %1: „%2“ ist keine Farbnummer</translation>
    </message>
    <message>
        <source>%1 is not a Fiberworks draft: it does not begin with @@StartDTX</source>
        <translation>%1 ist keine Fiberworks-Patrone (@@StartDTX fehlt am Anfang)</translation>
    </message>
    <message>
        <source>[%1] appears more than once: only the first is read</source>
        <translation>[%1] kommt mehrfach vor: nur der erste Abschnitt wird gelesen</translation>
    </message>
    <message>
        <source>%1: the file has neither a lift plan nor a tie-up with a treadling</source>
        <translation>%1: Die Datei hat weder eine Schaftfolge noch eine Anschnürung mit Trittfolge</translation>
    </message>
    <message>
        <source>[Tieup] a character other than 0 and 1 read as not tied</source>
        <translation>[Tieup] ein anderes Zeichen als 0 und 1 als nicht angeschnürt gelesen</translation>
    </message>
    <message>
        <source>[Liftplan] a character other than 0 and 1 read as not lifted</source>
        <translation>[Liftplan] ein anderes Zeichen als 0 und 1 als nicht gehoben gelesen</translation>
    </message>
    <message>
        <source>[Liftplan] lifts other shafts than the treadling: the treadling is read</source>
        <translation>[Liftplan] hebt andere Schäfte als die Trittfolge: die Trittfolge wird gelesen</translation>
    </message>
    <message>
        <source>%1 ends: those after %2 dropped</source>
        <translation>%1 Kettfäden: die nach dem %2. weggelassen</translation>
    </message>
    <message>
        <source>%1 picks: those after %2 dropped</source>
        <translation>%1 Schussfäden: die nach dem %2. weggelassen</translation>
    </message>
    <message>
        <source>%1 shafts: shafts above 32 dropped</source>
        <translation>%1 Schäfte: Schäfte über 32 weggelassen</translation>
    </message>
    <message>
        <source>shafts above 32 dropped from the lifts</source>
        <translation>Schäfte über 32 aus den Hebungen weggelassen</translation>
    </message>
    <message>
        <source>thread spacing: not kept</source>
        <translation>Fadenabstände: nicht erhalten</translation>
    </message>
    <message>
        <source>description of %1 characters: cut to 255</source>
        <translation>Beschreibung mit %1 Zeichen: auf 255 gekürzt</translation>
    </message>
    <message>
        <source>several shafts on an end, the first kept</source>
        <translation>mehrere Schäfte auf einem Kettfaden, der erste beibehalten</translation>
    </message>
    <message>
        <source>a shaft above 32 dropped</source>
        <translation>ein Schaft über 32 weggelassen</translation>
    </message>
    <message>
        <source>end %1: &quot;%2&quot; is not a shaft number</source>
        <translation>Kettfaden %1: „%2“ ist keine Schaftnummer</translation>
    </message>
    <message>
        <source>pick %1: &quot;%2&quot; is not a treadle number</source>
        <translation>Schussfaden %1: „%2“ ist keine Trittnummer</translation>
    </message>
    <message>
        <source>pick %1: treadle %2 is above the %3 treadles of the draft</source>
        <translation>Schussfaden %1: Tritt %2 verwendet, die Patrone hat aber nur %3 Tritte</translation>
    </message>
    <message>
        <source>PWA File is not the correct format</source>
        <translation>Die PWA-Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>PWE File is not the correct format</source>
        <translation>Die PWE-Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>PCL File is not the correct format</source>
        <translation>Die PCL-Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>%1 does not contain a VGA color palette, ignoring file.</source>
        <translation>%1 enthält keine VGA-Farbpalette, die Datei wird ignoriert.</translation>
    </message>
    <message>
        <source>PTL File is not the correct format</source>
        <translation>Die PTL-Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>PWV File is not the correct format</source>
        <translation>Die PWV-Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>%1: end %2</source>
        <translation>%1: Kettfaden %2</translation>
    </message>
    <message>
        <source>%1: %2 ends, the first end %3</source>
        <translation>%1: %2 Kettfäden, der erste Kettfaden %3</translation>
    </message>
    <message>
        <source>%1: pick %2</source>
        <translation>%1: Schussfaden %2</translation>
    </message>
    <message>
        <source>%1: %2 picks, the first pick %3</source>
        <translation>%1: %2 Schussfäden, der erste Schussfaden %3</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: Reihe %2</translation>
    </message>
    <message>
        <source>%1: %2 rows, the first row %3</source>
        <translation>%1: %2 Reihen, die erste Reihe %3</translation>
    </message>
    <message>
        <source>%1: treadle %2</source>
        <translation>%1: Tritt %2</translation>
    </message>
    <message>
        <source>%1: %2 treadles, the first treadle %3</source>
        <translation>%1: %2 Tritte, der erste Tritt %3</translation>
    </message>
    <message>
        <source>%1 is too large to be a draft (%2 bytes; at most %3)</source>
        <translation>%1 ist zu groß für eine Patrone (%2 Bytes; höchstens %3)</translation>
    </message>
    <message>
        <source>picks no single treadle weaves, read as a lift plan without the tie-up</source>
        <translation>Schussfäden, die kein einzelner Tritt webt, als Schaftfolge ohne Anschnürung gelesen</translation>
    </message>
    <message>
        <source>%1 treadles: the tie-up of treadles above 64 dropped (the lifts are kept)</source>
        <translation>%1 Tritte: die Anschnürung der Tritte über 64 weggelassen (die Hebungen bleiben erhalten)</translation>
    </message>
    <message>
        <source>sinking shed: read as the shafts lifted (the shafts not sunk)</source>
        <translation>Tieffach: als gehobene Schäfte gelesen (die nicht gesenkten Schäfte)</translation>
    </message>
    <message>
        <source>%1 is not a TempoWeave archive (%2)</source>
        <translation>%1 ist kein TempoWeave-Archiv (%2)</translation>
    </message>
    <message>
        <source>%1 holds no %2, the draft of a TempoWeave archive</source>
        <translation>%1 enthält keine %2, die Patrone eines TempoWeave-Archivs</translation>
    </message>
    <message>
        <source>%1 in %2 is encrypted</source>
        <translation>%1 in %2 ist verschlüsselt</translation>
    </message>
    <message>
        <source>%1 in %2 would unpack to %3 bytes; a WIF file Korvane reads has at most %4</source>
        <translation>%1 in %2 würde zu %3 Bytes entpackt; eine WIF-Datei, die Korvane liest, hat höchstens %4</translation>
    </message>
    <message>
        <source>%1 in %2 would unpack %3 bytes to %4, more than %5 times: the archive is damaged</source>
        <translation>%1 in %2 würde %3 Bytes zu %4 entpacken, mehr als das %5-Fache: Das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>%1 in %2 is damaged</source>
        <translation>%1 in %2 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 in %2 is damaged (%3)</source>
        <translation>%1 in %2 ist beschädigt (%3)</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read</source>
        <translation>%1 in %2 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Compressed data invalid</source>
        <translation>Komprimierte Daten ungültig</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Not a zip archive</source>
        <translation>Kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>Zip archive inconsistent</source>
        <translation>ZIP-Archiv inkonsistent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>a count cannot be negative</source>
        <translation>eine Anzahl kann nicht negativ sein</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not a colour number</source>
        <translation>keine Farbnummer</translation>
    </message>
    <message>
        <source>colour numbers start at 1</source>
        <translation>Farbnummern beginnen bei 1</translation>
    </message>
    <message>
        <source>no colour 0, the default colour used</source>
        <translation>keine Farbe 0, die Standardfarbe verwendet</translation>
    </message>
    <message>
        <source>past the %1 colours of the table, the default colour used</source>
        <translation>jenseits der %1 Farben der Farbtabelle, die Standardfarbe verwendet</translation>
    </message>
    <message>
        <source>colours above 256 dropped, the default colour used</source>
        <translation>Farben über 256 weggelassen, die Standardfarbe verwendet</translation>
    </message>
    <message>
        <source>%1 contains a custom color palette in a format not supported by Korvane.<byte value="xd"/>The color Palette witll not be converted.</source>
        <translation>%1 enthält eine eigene Farbpalette in einem Format, das Korvane nicht unterstützt.<byte value="xd"/>Die Farbpalette wird nicht umgewandelt.</translation>
    </message>
    <message>
        <source>%1 contains a custom color palette with more than 256 colors.<byte value="xd"/>Korvane will only convert the first 256 colors</source>
        <translation>%1 enthält eine eigene Farbpalette mit mehr als 256 Farben.<byte value="xd"/>Korvane wandelt nur die ersten 256 Farben um</translation>
    </message>
    <message>
        <source>shafts above 32 dropped</source>
        <translation>Schäfte über 32 weggelassen</translation>
    </message>
    <message>
        <source>treadles above 64 dropped</source>
        <translation>Tritte über 64 weggelassen</translation>
    </message>
    <message>
        <source>ends on a second shaft dropped</source>
        <translation>zweite Schäfte von Kettfäden weggelassen</translation>
    </message>
    <message>
        <source>shaft numbers start at 1</source>
        <translation>Schaftnummern beginnen bei 1</translation>
    </message>
    <message>
        <source>treadle numbers start at 1</source>
        <translation>Trittnummern beginnen bei 1</translation>
    </message>
    <message>
        <source>treadles need a tie-up, and [CONTENTS] marks none</source>
        <translation>Tritte brauchen eine Anschnürung, und [CONTENTS] nennt keine</translation>
    </message>
    <message>
        <source>Korvane reads WIF 1.x only</source>
        <translation>Korvane liest nur WIF 1.x</translation>
    </message>
    <message>
        <source>not marked true: the file holds no weaving</source>
        <translation>nicht als true markiert: die Datei enthält kein Webmuster</translation>
    </message>
    <message>
        <source>Korvane reads at most 32767 ends</source>
        <translation>Korvane liest höchstens 32767 Kettfäden</translation>
    </message>
    <message>
        <source>Korvane reads at most 32767 picks</source>
        <translation>Korvane liest höchstens 32767 Schussfäden</translation>
    </message>
    <message>
        <source>%1: the file ends inside the %2</source>
        <translation>%1: Die Datei endet innerhalb des Abschnitts „%2“</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Dateikopf</translation>
    </message>
    <message>
        <source>threading</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>warp colours</source>
        <translation>Kettfarben</translation>
    </message>
    <message>
        <source>weft colours</source>
        <translation>Schussfarben</translation>
    </message>
    <message>
        <source>lift plan</source>
        <translation>Schaftfolge</translation>
    </message>
    <message>
        <source>tie-up</source>
        <translation>Anschnürung</translation>
    </message>
    <message>
        <source>treadling</source>
        <translation>Trittfolge</translation>
    </message>
    <message>
        <source>translation grids</source>
        <translation>Übersetzungsraster</translation>
    </message>
    <message>
        <source>palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%1 is not a WeavePoint file</source>
        <translation>%1 ist keine WeavePoint-Datei</translation>
    </message>
    <message>
        <source>%1: unknown WeavePoint file version 0</source>
        <translation>%1: unbekannte WeavePoint-Dateiversion 0</translation>
    </message>
    <message>
        <source>%1: unknown WeavePoint file type %2</source>
        <translation>%1: unbekannter WeavePoint-Dateityp %2</translation>
    </message>
    <message>
        <source>file version %1, newer than 7: read as version 7</source>
        <translation>Dateiversion %1, neuer als 7: als Version 7 gelesen</translation>
    </message>
    <message>
        <source>%1: pick %2 presses treadle %3, above the %4 treadles of the draft</source>
        <translation>%1: Schussfaden %2 verwendet Tritt %3, die Patrone hat aber nur %4 Tritte</translation>
    </message>
    <message>
        <source>palette levels above 63 read as 63, the first in colour %1</source>
        <translation>Palettenwerte über 63 als 63 gelesen, der erste in Farbe %1</translation>
    </message>
    <message>
        <source>canvas of %1 ends, draft of %2</source>
        <translation>Arbeitsfläche mit %1 Kettfäden, Patrone mit %2</translation>
    </message>
    <message>
        <source>canvas of %1 picks, draft of %2</source>
        <translation>Arbeitsfläche mit %1 Schussfäden, Patrone mit %2</translation>
    </message>
    <message>
        <source>%1: end %2 has colour %3, beyond the palette of %4 colours</source>
        <translation>%1: Kettfaden %2 hat Farbe %3, außerhalb der Farbpalette mit %4 Farben</translation>
    </message>
    <message>
        <source>%1: pick %2 has colour %3, beyond the palette of %4 colours</source>
        <translation>%1: Schussfaden %2 hat Farbe %3, außerhalb der Farbpalette mit %4 Farben</translation>
    </message>
    <message>
        <source>notes: their length runs past the end of the file; not read</source>
        <translation>Notizen: ihre Länge reicht über das Dateiende hinaus; nicht gelesen</translation>
    </message>
    <message>
        <source>ends after the %1th are not kept (the draft has %2)</source>
        <translation>Kettfäden nach dem %1. bleiben nicht erhalten (die Patrone hat %2)</translation>
    </message>
    <message>
        <source>picks after the %1th are not kept (the draft has %2)</source>
        <translation>Schussfäden nach dem %1. bleiben nicht erhalten (die Patrone hat %2)</translation>
    </message>
    <message>
        <source>%1 ends in colours above %2 are written in colour %3</source>
        <translation>%1 Kettfäden in Farben über %2 werden in Farbe %3 geschrieben</translation>
    </message>
    <message>
        <source>%1 picks in colours above %2 are written in colour %3</source>
        <translation>%1 Schussfäden in Farben über %2 werden in Farbe %3 geschrieben</translation>
    </message>
    <message>
        <source>palette entries %1 to %2 are not kept (the format holds %3)</source>
        <translation>Paletteneinträge %1 bis %2 bleiben nicht erhalten (das Format fasst %3)</translation>
    </message>
    <message>
        <source>the description is not written</source>
        <translation>die Beschreibung wird nicht geschrieben</translation>
    </message>
    <message>
        <source>the notes are not written</source>
        <translation>die Notizen werden nicht geschrieben</translation>
    </message>
    <message>
        <source>the tie-up and treadling are not written, only the lift plan: %1 pick lifts shafts that no treadle of the tie-up lifts</source>
        <translation>Anschnürung und Trittfolge werden nicht geschrieben, nur die Schaftfolge: %1 Schussfaden hebt Schäfte, die kein Tritt der Anschnürung hebt</translation>
    </message>
    <message>
        <source>the tie-up and treadling are not written, only the lift plan: %1 picks lift shafts that no treadle of the tie-up lifts</source>
        <translation>Anschnürung und Trittfolge werden nicht geschrieben, nur die Schaftfolge: %1 Schussfäden heben Schäfte, die kein Tritt der Anschnürung hebt</translation>
    </message>
    <message>
        <source>the description is not written (its first line is empty)</source>
        <translation>die Beschreibung wird nicht geschrieben (ihre erste Zeile ist leer)</translation>
    </message>
    <message>
        <source>the description keeps its first line only: &quot;%1&quot;</source>
        <translation>von der Beschreibung bleibt nur die erste Zeile: „%1“</translation>
    </message>
    <message>
        <source>%1 empty line of the notes is not written</source>
        <translation>%1 leere Zeile der Notizen wird nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 empty lines of the notes are not written</source>
        <translation>%1 leere Zeilen der Notizen werden nicht geschrieben</translation>
    </message>
    <message>
        <source>note lines after the %1th (%2 in all) are written, but Korvane reads back %1</source>
        <translation>Notizzeilen nach der %1. (%2 insgesamt) werden geschrieben, aber Korvane liest nur %1 zurück</translation>
    </message>
    <message>
        <source>lifts of shafts above %1 (the draft&apos;s shaft count) are not written</source>
        <translation>Hebungen von Schäften über %1 (der Schaftzahl der Patrone) werden nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 picks lift shafts that no treadle of the tie-up lifts; they are written without a treadle</source>
        <translation>%1 Schussfäden heben Schäfte, die kein Tritt der Anschnürung hebt; sie werden ohne Tritt geschrieben</translation>
    </message>
    <message>
        <source>lifts of shafts above %1 are not kept</source>
        <translation>Hebungen von Schäften über %1 bleiben nicht erhalten</translation>
    </message>
    <message>
        <source>the description is cut to %1 characters: &quot;%2&quot;</source>
        <translation>die Beschreibung wird auf %1 Zeichen gekürzt: „%2“</translation>
    </message>
    <message>
        <source>lifts of more than %1 shafts (the draft&apos;s shaft count) lose their highest shafts</source>
        <translation>Hebungen von mehr als %1 Schäften (der Schaftzahl der Patrone) verlieren ihre höchsten Schäfte</translation>
    </message>
    <message>
        <source>the lift plan has %1 different lifts, more than %2 treadles: the weft file has no tie-up and no treadling</source>
        <translation>die Schaftfolge hat %1 verschiedene Hebungen, mehr als %2 Tritte: die Schussdatei erhält keine Anschnürung und keine Trittfolge</translation>
    </message>
    <message>
        <source>the lift plan is turned into a tie-up of %1 treadle</source>
        <translation>die Schaftfolge wird in eine Anschnürung mit %1 Tritt umgewandelt</translation>
    </message>
    <message>
        <source>the lift plan is turned into a tie-up of %1 treadles</source>
        <translation>die Schaftfolge wird in eine Anschnürung mit %1 Tritten umgewandelt</translation>
    </message>
    <message>
        <source>%1 in %2 is packed by method %3, which Korvane does not unpack (only stored or deflated entries)</source>
        <translation>%1 in %2 ist mit Methode %3 gepackt, die Korvane nicht entpackt (nur gespeicherte oder mit Deflate gepackte Einträge)</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Vollständiger Pfad</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>%1, ... Properties</source>
        <translation>Eigenschaften von %1, ...</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation>Ordner auswählen:</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Converting </source>
        <translation>Umwandlung von </translation>
    </message>
    <message>
        <source>Reading Weaving information</source>
        <translation>Webmusterangaben werden gelesen</translation>
    </message>
    <message>
        <source>Reading Warp</source>
        <translation>Kette wird gelesen</translation>
    </message>
    <message>
        <source>Reading Weft</source>
        <translation>Schuss wird gelesen</translation>
    </message>
    <message>
        <source>Reading Tie Up</source>
        <translation>Anschnürung wird gelesen</translation>
    </message>
    <message>
        <source>Reading Color Palette</source>
        <translation>Farbpalette wird gelesen</translation>
    </message>
    <message>
        <source>Writing Warp</source>
        <translation>Kette wird geschrieben</translation>
    </message>
    <message>
        <source>Writing Weft</source>
        <translation>Schuss wird geschrieben</translation>
    </message>
    <message>
        <source>Writing Color Palette</source>
        <translation>Farbpalette wird geschrieben</translation>
    </message>
    <message>
        <source>Reading Weaving Information</source>
        <translation>Webmusterangaben werden gelesen</translation>
    </message>
    <message>
        <source>Writing Tie Up</source>
        <translation>Anschnürung wird geschrieben</translation>
    </message>
    <message>
        <source>Writing Weaving description</source>
        <translation>Webmusterbeschreibung wird geschrieben</translation>
    </message>
    <message>
        <source>Reading Description</source>
        <translation>Beschreibung wird gelesen</translation>
    </message>
    <message>
        <source>Reading Weaving Title</source>
        <translation>Webmustertitel wird gelesen</translation>
    </message>
    <message>
        <source>Writing Weaving Information</source>
        <translation>Webmusterangaben werden geschrieben</translation>
    </message>
    <message>
        <source>Reading weaving description</source>
        <translation>Webmusterbeschreibung wird gelesen</translation>
    </message>
    <message>
        <source>Reading TempoWeave archive</source>
        <translation>TempoWeave-Archiv wird gelesen</translation>
    </message>
</context>
<context>
    <name>StopOffer</name>
    <message>
        <source>&amp;Stop Conversion</source>
        <translation>Umwandlung an&amp;halten</translation>
    </message>
    <message>
        <source>End the conversion now; this file and the ones after it stay in the list</source>
        <translation>Die Umwandlung jetzt beenden; diese Datei und die folgenden bleiben in der Liste</translation>
    </message>
</context>
<context>
    <name>korvane::ui</name>
    <message>
        <source>%1: %2 ends × %3 picks — page %4 of %5</source>
        <translation>%1: %2 Kettfäden × %3 Schussfäden — Seite %4 von %5</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Das PDF-Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BatchReportDialog</name>
    <message>
        <source>Old files deleted with the set of files that replaced them:</source>
        <translation>Alte Dateien, die mit dem Dateisatz gelöscht wurden, der sie ersetzt hat:</translation>
    </message>
    <message>
        <source>Conversion Report</source>
        <translation>Umwandlungsbericht</translation>
    </message>
    <message>
        <source>Files not converted, and why:</source>
        <translation>Nicht umgewandelte Dateien und der Grund:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation>%1-Datei auswählen</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpBrowserWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation>Korvane-Hilfe</translation>
    </message>
    <message>
        <source>%1 - Korvane Help</source>
        <translation>%1 – Korvane-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Help navigation</source>
        <translation>Navigation der Hilfe</translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>korvane::ui::OutputFields</name>
    <message>
        <source>Error: An unknown error has occoured.</source>
        <translation>Fehler: Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewLoader</name>
    <message>
        <source>This file holds %1 drafts; the preview shows draft 1.</source>
        <translation>Diese Datei enthält %1 Patronen; die Vorschau zeigt Patrone 1.</translation>
    </message>
    <message>
        <source>Shown as a WIF file from another program; Korvane&apos;s standard WIF reader refuses it (%1). To convert it, turn on %2.</source>
        <translation>Als WIF-Datei eines anderen Programms gezeigt; Korvanes WIF-Leser lehnt sie ab (%1). Um sie umzuwandeln, schalten Sie %2 ein.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The draft of the selected file</source>
        <translation>Die Patrone der ausgewählten Datei</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Previewed file</source>
        <translation>Datei in der Vorschau</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Preview message</source>
        <translation>Hinweis der Vorschau</translation>
    </message>
    <message>
        <source>Draft picture</source>
        <translation>Bild der Patrone</translation>
    </message>
    <message>
        <source>Preview note</source>
        <translation>Anmerkung der Vorschau</translation>
    </message>
    <message>
        <source>Select a file to see its draft.</source>
        <translation>Wählen Sie eine Datei, um ihre Patrone zu sehen.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>The preview waits until the conversion ends.</source>
        <translation>Die Vorschau wartet, bis die Umwandlung beendet ist.</translation>
    </message>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>%1 kann nicht angezeigt werden:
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
%2 Kettfäden, %3 Schussfäden</translation>
    </message>
    <message>
        <source>Draft of %1</source>
        <translation>Patrone von %1</translation>
    </message>
    <message>
        <source>no treadles (lift plan)</source>
        <translation>keine Tritte (Schaftfolge)</translation>
    </message>
    <message>
        <source>%1 of %2 treadles used</source>
        <translation>%1 von %2 Tritten benutzt</translation>
    </message>
    <message>
        <source>%1 ends, %2 picks, %3 of %4 shafts used, %5, %6 colours used</source>
        <translation>%1 Kettfäden, %2 Schussfäden, %3 von %4 Schäften benutzt, %5, %6 Farben benutzt</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Hand Weaving File Conversion Utility</source>
        <translation>Umwandlungsprogramm für Handweberei-Dateien</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvane developers</source>
        <translation>Copyright © 2026 Die Korvane-Entwickler</translation>
    </message>
    <message>
        <source>Korvane is provided as is, without warranty of any kind. Keep a copy of your original drafts, and check every converted draft before you weave from it: formats differ in what they can hold, and Korvane may shorten or leave out what a format cannot store.</source>
        <translation>Korvane wird ohne jede Gewährleistung bereitgestellt. Bewahren Sie eine Kopie Ihrer ursprünglichen Patronen auf und prüfen Sie jede umgewandelte Patrone, bevor Sie danach weben: Die Formate unterscheiden sich darin, was sie aufnehmen können, und Korvane kann kürzen oder weglassen, was ein Format nicht speichern kann.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copyrights...</source>
        <translation>&amp;Urheberrechte...</translation>
    </message>
    <message>
        <source>&amp;Korvane Homepage...</source>
        <translation>&amp;Korvane-Webseite...</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>Could not open your default web browser.<byte value="xd"/>
Please make sure it is correctly installed.</source>
        <translation>Ihr Standard-Webbrowser konnte nicht geöffnet werden.<byte value="xd"/>
Bitte prüfen Sie, ob er richtig installiert ist.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmCopyright</name>
    <message>
        <source>Copyright Information</source>
        <translation>Urheberrechtshinweise</translation>
    </message>
    <message>
        <source>Patternland and its weaving file formats PWV, PWE and PWA are the property of their owner and are protected by copyright. Korvane reads and writes these formats only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Patternland.</source>
        <translation>Patternland und seine Webdatei-Formate PWV, PWE und PWA sind Eigentum ihres Inhabers und urheberrechtlich geschützt. Korvane liest und schreibt diese Formate nur, damit Weberinnen und Weber ihre eigenen Patronen zwischen Programmen austauschen können; es wird vom Inhaber von Patternland weder hergestellt noch genehmigt oder unterstützt.</translation>
    </message>
    <message>
        <source>Fiberworks PCW and its DES draft file format are the property of their owner and are protected by copyright. Korvane reads and writes DES files only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Fiberworks PCW.</source>
        <translation>Fiberworks PCW und sein Patronen-Dateiformat DES sind Eigentum ihres Inhabers und urheberrechtlich geschützt. Korvane liest und schreibt DES-Dateien nur, damit Weberinnen und Weber ihre eigenen Patronen zwischen Programmen austauschen können; es wird vom Inhaber von Fiberworks PCW weder hergestellt noch genehmigt oder unterstützt.</translation>
    </message>
    <message>
        <source>The WIF format (Weaving Information File) belongs to its authors, who published it so that every weaving program may read and write it. Korvane follows the published format; it is not made, approved or supported by its authors.</source>
        <translation>Das WIF-Format (Weaving Information File) gehört seinen Autoren, die es veröffentlicht haben, damit jedes Webprogramm es lesen und schreiben kann. Korvane folgt dem veröffentlichten Format; es wird von dessen Autoren weder hergestellt noch genehmigt oder unterstützt.</translation>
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
        <translation>Webmusterbeschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation>Diesen Dialog nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Fiberworks DES format is limited to 28 characters for the weaving description.  The description for %1 is longer than 28 characters.</source>
        <translation>Das Fiberworks-Format DES erlaubt für die Webmusterbeschreibung höchstens 28 Zeichen.  Die Beschreibung von %1 ist länger als 28 Zeichen.</translation>
    </message>
    <message>
        <source>Weaving description</source>
        <translation>Webmusterbeschreibung</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files already in the output folder</source>
        <translation>Dateien, die schon im Ausgabeordner liegen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmKRVXMain</name>
    <message>
        <source>%1 (an old file of the set written from %2)</source>
        <translation>%1 (eine alte Datei des Satzes, der aus %2 geschrieben wurde)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove Selected File(s)</source>
        <translation>Ausgewählte Datei(en) entfernen</translation>
    </message>
    <message>
        <source>Remo&amp;ve All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>Begin &amp;Conversion</source>
        <translation>&amp;Umwandlung starten</translation>
    </message>
    <message>
        <source>Begin Conversion</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>&amp;Stop Conversion</source>
        <translation>Umwandlung an&amp;halten</translation>
    </message>
    <message>
        <source>Stop after the current file</source>
        <translation>Nach der aktuellen Datei anhalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>A&amp;bsteigend</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>&amp;Kleine Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole a&amp;nordnen</translation>
    </message>
    <message>
        <source>Korvane &amp;Help</source>
        <translation>Korvane-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Korvane</source>
        <translation>Ü&amp;ber Korvane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>lvwFiles</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Files to Convert:</source>
        <translation>Umzuwandelnde Dateien:</translation>
    </message>
    <message>
        <source>Files to Convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
    <message>
        <source>The files to convert. Delete removes the selected files, the menu key opens their commands.</source>
        <translation>Die umzuwandelnden Dateien. Entf entfernt die ausgewählten Dateien, die Menütaste öffnet ihre Befehle.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The selected files have not been converted.<byte value="xd"/>Are you sure you want to exit?</source>
        <translation>Die ausgewählten Dateien wurden nicht umgewandelt.<byte value="xd"/>Möchten Sie Korvane wirklich beenden?</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source>Stopping after this file...</source>
        <translation>Anhalten nach dieser Datei...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Show the draft of the selected file</source>
        <translation>Die Patrone der ausgewählten Datei zeigen</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the draft of the selected file as a picture</source>
        <translation>Die Patrone der ausgewählten Datei als Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Print Draft...</source>
        <translation>Patrone &amp;drucken...</translation>
    </message>
    <message>
        <source>Print the draft of the selected file</source>
        <translation>Die Patrone der ausgewählten Datei drucken</translation>
    </message>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>%1 kann nicht angezeigt werden:
%2</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Cannot write %1:
%2</source>
        <translation>%1 kann nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Print Draft: %1</source>
        <translation>Patrone drucken: %1</translation>
    </message>
    <message>
        <source>Cannot print %1:
%2</source>
        <translation>%1 kann nicht gedruckt werden:
%2</translation>
    </message>
    <message>
        <source>To convert it, turn on %1.</source>
        <translation>Um sie umzuwandeln, schalten Sie %1 ein.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPCW3Select</name>
    <message>
        <source>Select Draft</source>
        <translation>Patrone auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drafts in the file</source>
        <translation>Patronen in der Datei</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPrefs</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Korvane Options</source>
        <translation>Korvane-Optionen</translation>
    </message>
    <message>
        <source>Fiberworks</source>
        <translation>Fiberworks</translation>
    </message>
    <message>
        <source>Fiberworks Import/Export Options</source>
        <translation>Optionen für Fiberworks-Import/-Export</translation>
    </message>
    <message>
        <source>Patternland</source>
        <translation>Patternland</translation>
    </message>
    <message>
        <source>Patternland Import/Export Options</source>
        <translation>Optionen für Patternland-Import/-Export</translation>
    </message>
    <message>
        <source>WIF</source>
        <translation>WIF</translation>
    </message>
    <message>
        <source>WIF Import/Export Options</source>
        <translation>Optionen für WIF-Import/-Export</translation>
    </message>
    <message>
        <source>Korvane Preferences</source>
        <translation>Korvane-Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default Output &amp;Format</source>
        <translation>Standard-&amp;Ausgabeformat</translation>
    </message>
    <message>
        <source>Default Output &amp;Directory</source>
        <translation>Standard-Ausgabe&amp;ordner</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Prompt For &amp;Output Filenames</source>
        <translation>Nach &amp;Namen der Ausgabedateien fragen</translation>
    </message>
    <message>
        <source>&amp;Confirm Before Overwriting</source>
        <translation>Vor dem Über&amp;schreiben nachfragen</translation>
    </message>
    <message>
        <source>Edit &amp;Description When Exporting DES If Text Is Too Long</source>
        <translation>&amp;Beschreibung beim DES-Export bearbeiten, wenn sie zu lang ist</translation>
    </message>
    <message>
        <source>&amp;Warn If Color Palette May Cause Display Problems In Fiberworks</source>
        <translation>&amp;Warnen, wenn die Farbpalette in Fiberworks Anzeigeprobleme verursachen kann</translation>
    </message>
    <message>
        <source>&amp;Prompt For All Files When Importing PWA And PWE</source>
        <translation>Beim Import von PWA und PWE nach allen &amp;Dateien fragen</translation>
    </message>
    <message>
        <source>Prompt For P&amp;TL File When Importing PWV</source>
        <translation>Beim Import von PWV nach der P&amp;TL-Datei fragen</translation>
    </message>
    <message>
        <source>&amp;Read WIF files from other programs</source>
        <translation>WIF-Dateien anderer Programme &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write WIF for other programs</source>
        <translation>WIF für andere Programme &amp;schreiben</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
    <message>
        <source>Options ▸ Preferences ▸ WIF ▸ Read WIF files from other programs</source>
        <translation>Optionen ▸ Einstellungen ▸ WIF ▸ WIF-Dateien anderer Programme lesen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmProp</name>
    <message>
        <source>[File] Properties</source>
        <translation>Eigenschaften von [Datei]</translation>
    </message>
    <message>
        <source>Output &amp;Format</source>
        <translation>Ausgabe&amp;format</translation>
    </message>
    <message>
        <source>Output &amp;Directory</source>
        <translation>Ausgabe&amp;ordner</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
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
    <name>korvane::ui::frmWarnDESPaletteFix</name>
    <message>
        <source>DES Color Palette</source>
        <translation>DES-Farbpalette</translation>
    </message>
    <message>
        <source>The weaving you are converting has a color palette that redefines colors 7 and 8 (used for menus in the DOS version of Fiberworks). This palette may cause display problems when you load the file into the DOS version of Fiberworks. Do you want to reset the two colors below to white and black?</source>
        <translation>Das Webmuster, das Sie umwandeln, hat eine Farbpalette, die die Farben 7 und 8 ändert (in der DOS-Version von Fiberworks für die Menüs verwendet). Diese Palette kann Anzeigeprobleme verursachen, wenn Sie die Datei in die DOS-Version von Fiberworks laden. Möchten Sie die beiden Farben unten auf Weiß und Schwarz zurücksetzen?</translation>
    </message>
    <message>
        <source>New Color #7 (Normally White) :</source>
        <translation>Neue Farbe Nr. 7 (normalerweise Weiß):</translation>
    </message>
    <message>
        <source>New Color #8 (Normally Black):</source>
        <translation>Neue Farbe Nr. 8 (normalerweise Schwarz):</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation>Diesen Dialog nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Converts hand-weaving drafts between file formats.
When Korvane is open already, the files go into its list.</source>
        <translation>Wandelt Webpatronen zwischen Dateiformaten um.
Ist Korvane schon offen, kommen die Dateien in seine Liste.</translation>
    </message>
    <message>
        <source>Drafts or folders of drafts to add to the list.</source>
        <translation>Patronen oder Ordner mit Patronen für die Liste.</translation>
    </message>
</context>
</TS>
