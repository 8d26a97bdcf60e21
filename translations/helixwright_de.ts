<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoreTexts</name>
    <message>
        <source>This is not a creature export: the file does not start with a Creature object.</source>
        <translation>Dies ist kein Kreaturexport: Die Datei beginnt nicht mit einem Creature-Objekt.</translation>
    </message>
    <message>
        <source>This creature export is of a version the editor does not know.</source>
        <translation>Dieser Kreaturexport hat eine Version, die der Editor nicht kennt.</translation>
    </message>
    <message>
        <source>The export holds no CGenome object.</source>
        <translation>Der Export enthält kein CGenome-Objekt.</translation>
    </message>
    <message>
        <source>The export holds more than one CGenome object; such exports are not read.</source>
        <translation>Der Export enthält mehr als ein CGenome-Objekt; solche Exporte werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The export&apos;s CGenome object is not of the export&apos;s version.</source>
        <translation>Das CGenome-Objekt des Exports hat nicht die Version des Exports.</translation>
    </message>
    <message>
        <source>The genes in the export do not end in &quot;gend&quot; where its length field says.</source>
        <translation>Die Gene im Export enden nicht dort mit „gend“, wo es sein Längenfeld angibt.</translation>
    </message>
    <message>
        <source>The export holds more after its genome; such exports are not read.</source>
        <translation>Der Export enthält nach seinem Genom weitere Daten; solche Exporte werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The genome and the export must be of the same version.</source>
        <translation>Das Genom und der Export müssen dieselbe Version haben.</translation>
    </message>
    <message>
        <source>The genome is too large for an export.</source>
        <translation>Das Genom ist zu groß für einen Export.</translation>
    </message>
    <message>
        <source>With this genome the export would not read back as written; it is not written.</source>
        <translation>Mit diesem Genom ließe sich der Export nicht so zurücklesen, wie er geschrieben wurde; er wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>The creature&apos;s brain, organs and chemistry in the export were built from its old genome and stay as they are.</source>
        <translation>Gehirn, Organe und Chemie der Kreatur im Export wurden aus ihrem alten Genom gebildet und bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>This is not an egg: the file does not start with &quot;eggf&quot;.</source>
        <translation>Dies ist kein Ei: Die Datei beginnt nicht mit „eggf“.</translation>
    </message>
    <message>
        <source>The egg ends before its layout does.</source>
        <translation>Das Ei endet, bevor sein Aufbau zu Ende ist.</translation>
    </message>
    <message>
        <source>The egg&apos;s sex is not 0 (random), 1 (male) or 2 (female).</source>
        <translation>Das Geschlecht des Eis ist nicht 0 (zufällig), 1 (männlich) oder 2 (weiblich).</translation>
    </message>
    <message>
        <source>The egg&apos;s picture is not one of 0 to 16.</source>
        <translation>Das Bild des Eis liegt nicht zwischen 0 und 16.</translation>
    </message>
    <message>
        <source>Eggs hold V2 genomes only.</source>
        <translation>Eier enthalten nur V2-Genome.</translation>
    </message>
    <message>
        <source>A genome in the egg does not end where its length says.</source>
        <translation>Ein Genom im Ei endet nicht dort, wo seine Länge es angibt.</translation>
    </message>
    <message>
        <source>The egg holds more after its genomes.</source>
        <translation>Das Ei enthält nach seinen Genomen weitere Daten.</translation>
    </message>
    <message>
        <source>A moniker is four characters: letters, digits or other visible ASCII characters.</source>
        <translation>Ein Moniker besteht aus vier Zeichen: Buchstaben, Ziffern oder anderen sichtbaren ASCII-Zeichen.</translation>
    </message>
    <message>
        <source>The egg is too large to be written.</source>
        <translation>Das Ei ist zu groß, um geschrieben zu werden.</translation>
    </message>
    <message>
        <source>The egg would not read back as written; it is not written.</source>
        <translation>Das Ei ließe sich nicht so zurücklesen, wie es geschrieben wurde; es wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>The egg holds no father&apos;s genome.</source>
        <translation>Das Ei enthält kein Genom des Vaters.</translation>
    </message>
    <message>
        <source>The genome has no genus gene.</source>
        <translation>Das Genom hat kein Gattungsgen.</translation>
    </message>
    <message>
        <source>The genus gene is not the first gene of the genome.</source>
        <translation>Das Gattungsgen ist nicht das erste Gen des Genoms.</translation>
    </message>
    <message>
        <source>Stands before the first organ gene, so it acts in no organ.</source>
        <translation>Steht vor dem ersten Organ-Gen und wirkt daher in keinem Organ.</translation>
    </message>
    <message>
        <source>Organ without receptor, emitter or reaction genes.</source>
        <translation>Organ ohne Rezeptor-, Emitter- oder Reaktionsgene.</translation>
    </message>
    <message>
        <source>The child and its parents must be genomes of the same version.</source>
        <translation>Das Kind und seine Eltern müssen Genome derselben Version sein.</translation>
    </message>
    <message>
        <source>The open genome and the genome compared with it must be of the same version.</source>
        <translation>Das geöffnete Genom und das damit verglichene Genom müssen dieselbe Version haben.</translation>
    </message>
    <message>
        <source>BASE, CHANGED and TARGET must be genomes of the same version.</source>
        <translation>BASE, CHANGED und TARGET müssen Genome derselben Version sein.</translation>
    </message>
    <message>
        <source>changed in CHANGED, but TARGET&apos;s gene is neither BASE&apos;s nor CHANGED&apos;s</source>
        <translation>in CHANGED geändert, aber das Gen von TARGET ist weder das von BASE noch das von CHANGED</translation>
    </message>
    <message>
        <source>changed in CHANGED, but TARGET has no such gene</source>
        <translation>in CHANGED geändert, aber TARGET hat kein solches Gen</translation>
    </message>
    <message>
        <source>added in CHANGED, but TARGET already has a different gene of that identity</source>
        <translation>in CHANGED hinzugefügt, aber TARGET hat bereits ein anderes Gen dieser Identität</translation>
    </message>
    <message>
        <source>removed in CHANGED, but TARGET&apos;s gene differs from BASE&apos;s</source>
        <translation>in CHANGED entfernt, aber das Gen von TARGET weicht von dem von BASE ab</translation>
    </message>
    <message>
        <source>data byte </source>
        <translation>Datenbyte </translation>
    </message>
    <message>
        <source>The folder does not exist or cannot be read.</source>
        <translation>Der Ordner existiert nicht oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading the folder was cancelled.</source>
        <translation>Das Lesen des Ordners wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The moniker %1 is carried by more than one file: %2. The first is taken as the parent.</source>
        <translation>Den Moniker %1 tragen mehrere Dateien: %2. Die erste wird als Elternteil genommen.</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>The file has been changed by another program since it was opened. Overwrite it?</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>The file has been changed by another program. Reload it?</source>
        <translation>Die Datei wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>The file has been changed by another program; saving will ask before overwriting it.</source>
        <translation>Die Datei wurde von einem anderen Programm geändert; beim Speichern wird vor dem Überschreiben nachgefragt.</translation>
    </message>
    <message>
        <source>Not saved: the file on disk was left as it is.</source>
        <translation>Nicht gespeichert: Die Datei auf dem Datenträger blieb unverändert.</translation>
    </message>
    <message>
        <source>not a regular file: a device or socket is neither read nor replaced</source>
        <translation>keine reguläre Datei: Ein Gerät oder Socket wird weder gelesen noch ersetzt</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>another user&apos;s symbolic link in a shared folder is not followed</source>
        <translation>der symbolische Link eines anderen Benutzers in einem gemeinsamen Ordner wird nicht verfolgt</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no new file can be made in its folder</source>
        <translation>in ihrem Ordner kann keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>die neue Datei konnte die alte nicht ersetzen</translation>
    </message>
    <message>
        <source>cannot be opened for writing</source>
        <translation>kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not write to standard output</source>
        <translation>Die Standardausgabe konnte nicht beschrieben werden</translation>
    </message>
    <message>
        <source>Not enough memory for this operation.</source>
        <translation>Nicht genug Speicher für diesen Vorgang.</translation>
    </message>
    <message>
        <source>Import file must be V1 genome!</source>
        <translation>Die Importdatei muss ein V1-Genom sein!</translation>
    </message>
    <message>
        <source>Import file must be V2 genome!</source>
        <translation>Die Importdatei muss ein V2-Genom sein!</translation>
    </message>
    <message>
        <source>Genes inserted</source>
        <translation>Gene eingefügt</translation>
    </message>
    <message>
        <source>All inserted genes have been marked.</source>
        <translation>Alle eingefügten Gene wurden markiert.</translation>
    </message>
    <message>
        <source>Genes found</source>
        <translation>Gene gefunden</translation>
    </message>
    <message>
        <source>All genes could be found and have been marked.</source>
        <translation>Alle Gene wurden gefunden und markiert.</translation>
    </message>
    <message>
        <source>Some genes could be found; the found ones have been marked.</source>
        <translation>Einige Gene wurden gefunden; die gefundenen wurden markiert.</translation>
    </message>
    <message>
        <source>Could not find even one gene.</source>
        <translation>Es wurde kein einziges Gen gefunden.</translation>
    </message>
    <message>
        <source>Searched for an empty genome; nothing to do.</source>
        <translation>Nach einem leeren Genom gesucht; nichts zu tun.</translation>
    </message>
    <message>
        <source>Could not open the file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not get file size.</source>
        <translation>Die Dateigröße konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Could not allocate memory to load file.</source>
        <translation>Es konnte kein Speicher zum Laden der Datei reserviert werden.</translation>
    </message>
    <message>
        <source>Could not read file.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not close file.</source>
        <translation>Die Datei konnte nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>Could not allocate memory for genome</source>
        <translation>Es konnte kein Speicher für das Genom reserviert werden</translation>
    </message>
    <message>
        <source>illegal file format.</source>
        <translation>ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>malformed gene file - at least 4 bytes expected</source>
        <translation>fehlerhafte Gen-Datei - mindestens 4 Bytes erwartet</translation>
    </message>
    <message>
        <source>&quot;gene&quot; expected - file malformed.</source>
        <translation>„gene“ erwartet - Datei fehlerhaft.</translation>
    </message>
    <message>
        <source>malformed gene file - expected a gene header</source>
        <translation>fehlerhafte Gen-Datei - Gen-Kopf erwartet</translation>
    </message>
    <message>
        <source>malformed gene file - expected at least 4 bytes</source>
        <translation>fehlerhafte Gen-Datei - erwartet wurden mindestens 4 Bytes</translation>
    </message>
    <message>
        <source>Could not allocate memory for gene.</source>
        <translation>Es konnte kein Speicher für das Gen reserviert werden.</translation>
    </message>
    <message>
        <source>Could not allocate memory to serialize genome.</source>
        <translation>Es konnte kein Speicher zum Serialisieren des Genoms reserviert werden.</translation>
    </message>
    <message>
        <source>Could not write file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The notes file is too short: it ends before the number of notes.</source>
        <translation>Die Notizdatei ist zu kurz: Sie endet vor der Anzahl der Notizen.</translation>
    </message>
    <message>
        <source>The notes file holds data after its last note.</source>
        <translation>Die Notizdatei enthält Daten nach ihrer letzten Notiz.</translation>
    </message>
    <message>
        <source>Too many notes: a notes file holds at most 65535 notes.</source>
        <translation>Zu viele Notizen: Eine Notizdatei enthält höchstens 65535 Notizen.</translation>
    </message>
    <message>
        <source>The notes file is too large: notes files of over 64 MiB are not read.</source>
        <translation>Die Notizdatei ist zu groß: Notizdateien über 64 MiB werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The notes would make a file of over 64 MiB, which could not be read again.</source>
        <translation>Die Notizen ergäben eine Datei über 64 MiB, die sich nicht wieder lesen ließe.</translation>
    </message>
    <message>
        <source>The text holds characters that a notes file cannot store.</source>
        <translation>Der Text enthält Zeichen, die eine Notizdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Organs exist in V2 genomes only.</source>
        <translation>Organe gibt es nur in V2-Genomen.</translation>
    </message>
    <message>
        <source>The graph could not be laid out.</source>
        <translation>Der Graph konnte nicht angeordnet werden.</translation>
    </message>
    <message>
        <source>Laying out the picture was cancelled.</source>
        <translation>Das Anordnen des Bildes wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The graph is too large to be laid out in a reasonable time.</source>
        <translation>Der Graph ist zu groß, um in angemessener Zeit angeordnet zu werden.</translation>
    </message>
    <message>
        <source>Graphviz&apos;s tidy layout did not finish within %3 s for these %1 shapes and %2 links; they are placed by its faster sfdp layout, with straight links.</source>
        <translation>Das saubere Layout von Graphviz wurde für diese %1 Formen und %2 Verbindungen nicht innerhalb von %3 s fertig; sie werden mit seinem schnelleren sfdp-Layout und geraden Verbindungen platziert.</translation>
    </message>
    <message>
        <source>%1 shapes and %2 links; at most %3 in all</source>
        <translation>%1 Formen und %2 Verbindungen; höchstens %3 insgesamt</translation>
    </message>
    <message>
        <source>%1 shapes and %2 links, not laid out within %3 s</source>
        <translation>%1 Formen und %2 Verbindungen, nicht innerhalb von %3 s angeordnet</translation>
    </message>
    <message>
        <source>This genome&apos;s version has no brain lobes.</source>
        <translation>Die Version dieses Genoms hat keine Hirnlappen.</translation>
    </message>
    <message>
        <source>This genome&apos;s version has no chemicals.</source>
        <translation>Die Version dieses Genoms hat keine Chemikalien.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>eine leere Datei</translation>
    </message>
    <message>
        <source>a genome file</source>
        <translation>eine Genomdatei</translation>
    </message>
    <message>
        <source>a creature export</source>
        <translation>ein Kreaturexport</translation>
    </message>
    <message>
        <source>an egg</source>
        <translation>ein Ei</translation>
    </message>
    <message>
        <source>a gene notes file</source>
        <translation>eine Gen-Notizdatei</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>eine Datei anderer Art</translation>
    </message>
    <message>
        <source>The reference genome is itself damaged. Choose a sound genome of the same version: a stock genome or a relative.</source>
        <translation>Das Referenzgenom ist selbst beschädigt. Wählen Sie ein unbeschädigtes Genom derselben Version: ein Standardgenom oder einen Verwandten.</translation>
    </message>
    <message>
        <source>The reference is a V%1 genome and the damaged genome a V%2 one: choose a reference of the same version.</source>
        <translation>Die Referenz ist ein V%1-Genom, das beschädigte Genom ein V%2-Genom: Wählen Sie eine Referenz derselben Version.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Clock rate</source>
        <translation>Taktrate</translation>
    </message>
    <message>
        <source>How often the organ works its receptors, emitters and reactions: 0 never ... 255 the most often. Range 0 to 255.</source>
        <translation>Wie oft das Organ seine Rezeptoren, Emitter und Reaktionen arbeiten lässt: 0 nie ... 255 am häufigsten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Repair rate</source>
        <translation>Reparaturrate</translation>
    </message>
    <message>
        <source>How fast the organ heals its injuries while it has energy: 0 no repair ... 255 the fastest. Range 0 to 255.</source>
        <translation>Wie schnell das Organ seine Verletzungen heilt, solange es Energie hat: 0 keine Reparatur ... 255 am schnellsten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Life force start</source>
        <translation>Lebenskraft zu Beginn</translation>
    </message>
    <message>
        <source>The organ&apos;s life force at birth, which injury wears away until the organ fails: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Die Lebenskraft des Organs bei der Geburt; Verletzungen zehren sie auf, bis das Organ versagt: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Biotick start</source>
        <translation>Biotick-Start</translation>
    </message>
    <message>
        <source>Where the organ&apos;s clock starts at birth, so that organs with the same clock rate need not work on the same tick. Range 0 to 255.</source>
        <translation>Wo der Takt des Organs bei der Geburt beginnt, damit Organe mit gleicher Taktrate nicht im selben Tick arbeiten müssen. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>ATP damage coefficient</source>
        <translation>ATP-Schadenskoeffizient</translation>
    </message>
    <message>
        <source>How much the organ is injured when it lacks the energy (ATP) to work: 0 no harm ... 255 the most. Range 0 to 255.</source>
        <translation>Wie stark das Organ verletzt wird, wenn ihm die Energie (ATP) zum Arbeiten fehlt: 0 kein Schaden ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Organ/Tissue/Site</source>
        <translation>Organ/Gewebe/Stelle</translation>
    </message>
    <message>
        <source>The organ the receptor belongs to; organ, tissue and site together say what the chemical controls. Changed in advanced mode only.</source>
        <translation>Das Organ, zu dem der Rezeptor gehört; Organ, Gewebe und Stelle zusammen bestimmen, was die Chemikalie steuert. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Tissue</source>
        <translation>Gewebe</translation>
    </message>
    <message>
        <source>The part of the organ the receptor acts on; the list depends on the organ. Changed in advanced mode only.</source>
        <translation>Der Teil des Organs, auf den der Rezeptor wirkt; die Liste hängt vom Organ ab. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>The value the receptor sets from the chemical&apos;s level (a drive, a neurone, an organ&apos;s rate...); the list depends on organ and tissue. Changed in advanced mode only.</source>
        <translation>Der Wert, den der Rezeptor aus dem Spiegel der Chemikalie setzt (ein Trieb, ein Neuron, die Rate eines Organs ...); die Liste hängt von Organ und Gewebe ab. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Chemical</source>
        <translation>Chemikalie</translation>
    </message>
    <message>
        <source>Chemical information</source>
        <translation>Chemikalien-Angaben</translation>
    </message>
    <message>
        <source>The chemical whose concentration in the bloodstream the receptor measures (codes 00 to FF).</source>
        <translation>Die Chemikalie, deren Konzentration im Blutkreislauf der Rezeptor misst (Codes 00 bis FF).</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>The concentration the chemical must pass before the receptor responds: 0 ... 255 units of concentration.</source>
        <translation>Die Konzentration, die die Chemikalie überschreiten muss, bevor der Rezeptor anspricht: 0 ... 255 Konzentrationseinheiten.</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>The value the site rests at when the receptor gets no signal: 0 ... 255.</source>
        <translation>Der Wert, auf dem die Stelle ruht, solange der Rezeptor kein Signal erhält: 0 ... 255.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>How strongly the site follows the concentration above the threshold: 0 not at all ... 255 the most. Range 0 to 255.</source>
        <translation>Wie stark die Stelle der Konzentration oberhalb des Schwellenwerts folgt: 0 gar nicht ... 255 am stärksten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Output reduces when increased stimulation</source>
        <translation>Ausgabe sinkt bei stärkerer Reizung</translation>
    </message>
    <message>
        <source>When checked, more chemical lowers the output instead of raising it.</source>
        <translation>Wenn angehakt, senkt mehr Chemikalie die Ausgabe, statt sie zu erhöhen.</translation>
    </message>
    <message>
        <source>Digital (o/p = nominal +/- gain if signal &gt; threshold)</source>
        <translation>Digital (Ausg. = Nennwert +/- Verstärkung, wenn Signal &gt; Schwellenwert)</translation>
    </message>
    <message>
        <source>When checked, the output jumps to nominal plus (or minus) gain as soon as the concentration passes the threshold, instead of rising with it.</source>
        <translation>Wenn angehakt, springt die Ausgabe auf Nennwert plus (oder minus) Verstärkung, sobald die Konzentration den Schwellenwert überschreitet, statt mit ihr zu steigen.</translation>
    </message>
    <message>
        <source>The organ the emitter belongs to; organ, tissue and site together say what it reads. Changed in advanced mode only.</source>
        <translation>Das Organ, zu dem der Emitter gehört; Organ, Gewebe und Stelle zusammen bestimmen, was er liest. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>The part of the organ the emitter reads from; the list depends on the organ. Changed in advanced mode only.</source>
        <translation>Der Teil des Organs, aus dem der Emitter liest; die Liste hängt vom Organ ab. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>The value the emitter reads (a drive, a neurone&apos;s output, a sense...); the list depends on organ and tissue. Changed in advanced mode only.</source>
        <translation>Der Wert, den der Emitter liest (ein Trieb, die Ausgabe eines Neurons, ein Sinn ...); die Liste hängt von Organ und Gewebe ab. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>The chemical the emitter releases into the bloodstream (codes 00 to FF).</source>
        <translation>Die Chemikalie, die der Emitter in den Blutkreislauf abgibt (Codes 00 bis FF).</translation>
    </message>
    <message>
        <source>The level the signal must pass before anything is released: 0 ... 255.</source>
        <translation>Der Pegel, den das Signal überschreiten muss, bevor etwas abgegeben wird: 0 ... 255.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>How often the emitter reads its site, in biochemistry ticks: 0 or 1 every tick ... 255 once every 255 ticks (larger is slower).</source>
        <translation>Wie oft der Emitter seine Stelle liest, in Biochemie-Ticks: 0 oder 1 jeden Tick ... 255 alle 255 Ticks einmal (größer ist langsamer).</translation>
    </message>
    <message>
        <source>How much chemical is released for the signal: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel Chemikalie für das Signal abgegeben wird: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Clear source byte after reading</source>
        <translation>Quellbyte nach dem Lesen löschen</translation>
    </message>
    <message>
        <source>When checked, the site is set back to 0 after each reading, so each signal is released once.</source>
        <translation>Wenn angehakt, wird die Stelle nach jedem Lesen auf 0 zurückgesetzt, sodass jedes Signal nur einmal abgegeben wird.</translation>
    </message>
    <message>
        <source>digital (o/p = gain if signal &gt; threshold)</source>
        <translation>digital (Ausg. = Verstärkung, wenn Signal &gt; Schwellenwert)</translation>
    </message>
    <message>
        <source>Emitter type</source>
        <translation>Emitter-Typ</translation>
    </message>
    <message>
        <source>Analogue (o/p = (signal - threshold) * gain)</source>
        <translation>Analog (Ausg. = (Signal - Schwellenwert) * Verstärkung)</translation>
    </message>
    <message>
        <source>Digital: releases the gain as soon as the signal passes the threshold. Analogue: releases (signal - threshold) * gain.</source>
        <translation>Digital: gibt die Verstärkung ab, sobald das Signal den Schwellenwert überschreitet. Analog: gibt (Signal - Schwellenwert) * Verstärkung ab.</translation>
    </message>
    <message>
        <source>Invert input signal (s = 255 - s)</source>
        <translation>Eingangssignal umkehren (s = 255 - s)</translation>
    </message>
    <message>
        <source>When checked, the signal is taken as 255 minus the site&apos;s value, so a low value releases the chemical.</source>
        <translation>Wenn angehakt, gilt als Signal 255 minus der Wert der Stelle, sodass ein niedriger Wert die Chemikalie freisetzt.</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reaktanten</translation>
    </message>
    <message>
        <source>How many units of the first reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only.</source>
        <translation>Wie viele Einheiten des ersten Reaktanten eine Reaktion verbraucht (hex, 00 bis FF). Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>The first reactant: the chemical the reaction uses up. Changed in advanced mode only.</source>
        <translation>Der erste Reaktant: die Chemikalie, die die Reaktion verbraucht. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>How many units of the second reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only.</source>
        <translation>Wie viele Einheiten des zweiten Reaktanten eine Reaktion verbraucht (hex, 00 bis FF). Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>The second reactant (00 none). Changed in advanced mode only.</source>
        <translation>Der zweite Reaktant (00 none = keiner). Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>How many units of the first product one reaction makes (hex, 00 to FF).</source>
        <translation>Wie viele Einheiten des ersten Produkts eine Reaktion erzeugt (hex, 00 bis FF).</translation>
    </message>
    <message>
        <source>The first product: the chemical the reaction makes (00 none).</source>
        <translation>Das erste Produkt: die Chemikalie, die die Reaktion erzeugt (00 none = keines).</translation>
    </message>
    <message>
        <source>How many units of the second product one reaction makes (hex, 00 to FF).</source>
        <translation>Wie viele Einheiten des zweiten Produkts eine Reaktion erzeugt (hex, 00 bis FF).</translation>
    </message>
    <message>
        <source>The second product (00 none).</source>
        <translation>Das zweite Produkt (00 none = keines).</translation>
    </message>
    <message>
        <source>Reaction rate</source>
        <translation>Reaktionsrate</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>How fast the reaction runs while its reactants are there: slow ... fast. Range 0 to 255.</source>
        <translation>Wie schnell die Reaktion abläuft, solange ihre Reaktanten vorhanden sind: langsam ... schnell. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>The chemical put into the bloodstream when the gene switches on. Changed in advanced mode only.</source>
        <translation>Die Chemikalie, die in den Blutkreislauf gegeben wird, wenn sich das Gen einschaltet. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation>Anfangskonzentration</translation>
    </message>
    <message>
        <source>How much of the chemical: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel von der Chemikalie: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>The event this gene describes (being patted, eating, hearing a word...), as the creature feels it. Changed in advanced mode, V2 only.</source>
        <translation>Das Ereignis, das dieses Gen beschreibt (gestreichelt werden, fressen, ein Wort hören ...), so wie die Kreatur es empfindet. Im Expertenmodus änderbar, nur V2.</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>How much the event counts when the creature learns from it: 0 not at all ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel das Ereignis zählt, wenn die Kreatur daraus lernt: 0 gar nicht ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Sensory
neurone</source>
        <translation>Sensorisches
Neuron</translation>
    </message>
    <message>
        <source>The sensory neurone the event fires, or FF none. Changed in advanced mode, V2 only.</source>
        <translation>Das sensorische Neuron, das das Ereignis auslöst, oder FF none (keines). Im Expertenmodus änderbar, nur V2.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>How strongly the event fires its sensory neurone: 0 ... 255; stored as 0 when there is no neurone.</source>
        <translation>Wie stark das Ereignis sein sensorisches Neuron auslöst: 0 ... 255; als 0 gespeichert, wenn es kein Neuron gibt.</translation>
    </message>
    <message>
        <source>Modulate using sensory signal</source>
        <translation>Mit Sinnessignal modulieren</translation>
    </message>
    <message>
        <source>When checked, the neurone fires as strongly as the sense signal is, not with the fixed intensity.</source>
        <translation>Wenn angehakt, feuert das Neuron so stark wie das Sinnessignal, nicht mit der festen Intensität.</translation>
    </message>
    <message>
        <source>Add offset to neurone (eg word #)</source>
        <translation>Versatz zum Neuron addieren (z. B. Wort-Nr.)</translation>
    </message>
    <message>
        <source>When checked, the neurone fired is offset from the one chosen, for example by the number of the word heard.</source>
        <translation>Wenn angehakt, wird das ausgelöste Neuron gegenüber dem gewählten verschoben, zum Beispiel um die Nummer des gehörten Worts.</translation>
    </message>
    <message>
        <source>Detected even if asleep</source>
        <translation>Auch im Schlaf bemerkt</translation>
    </message>
    <message>
        <source>When checked, the creature notices the event while it is asleep.</source>
        <translation>Wenn angehakt, bemerkt die Kreatur das Ereignis auch, während sie schläft.</translation>
    </message>
    <message>
        <source>Cemicals emitted</source>
        <translation>Abgegebene Chemikalien</translation>
    </message>
    <message>
        <source>A chemical the event releases into the bloodstream (00 none).</source>
        <translation>Eine Chemikalie, die das Ereignis in den Blutkreislauf abgibt (00 none = keine).</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel von dieser Chemikalie das Ereignis abgibt: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>The creature&apos;s species.</source>
        <translation>Die Art der Kreatur.</translation>
    </message>
    <message>
        <source>Mothers moniker</source>
        <translation>Moniker der Mutter</translation>
    </message>
    <message>
        <source>The first four characters of the mother&apos;s moniker (the name that tells creatures apart); empty for a creature without a mother.</source>
        <translation>Die ersten vier Zeichen des Monikers der Mutter (des Namens, der Kreaturen unterscheidet); leer bei einer Kreatur ohne Mutter.</translation>
    </message>
    <message>
        <source>Fathers moniker</source>
        <translation>Moniker des Vaters</translation>
    </message>
    <message>
        <source>The first four characters of the father&apos;s moniker; empty for a creature without a father.</source>
        <translation>Die ersten vier Zeichen des Monikers des Vaters; leer bei einer Kreatur ohne Vater.</translation>
    </message>
    <message>
        <source>body location</source>
        <translation>Körperteil</translation>
    </message>
    <message>
        <source>The body part this gene shapes (head, body, legs, arms, tail). Changed in advanced mode only.</source>
        <translation>Der Körperteil, den dieses Gen formt (Kopf, Körper, Beine, Arme, Schwanz). Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Sprite type</source>
        <translation>Sprite-Typ</translation>
    </message>
    <message>
        <source>Which set of pictures the part is drawn with.</source>
        <translation>Mit welchem Satz Bilder der Körperteil gezeichnet wird.</translation>
    </message>
    <message>
        <source>The species whose pictures are used for the part (V2 only).</source>
        <translation>Die Art, deren Bilder für den Körperteil verwendet werden (nur V2).</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>The number of the pose this gene describes. Changed in advanced mode only.</source>
        <translation>Die Nummer der Pose, die dieses Gen beschreibt. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Pose string (15 characters)</source>
        <translation>Posen-Zeichenkette (15 Zeichen)</translation>
    </message>
    <message>
        <source>How each body part stands in the pose, one character each: a digit 0 to 9 for its angle, x to leave it as it is, ! and ? as the game reads them.</source>
        <translation>Wie jeder Körperteil in der Pose steht, je ein Zeichen: eine Ziffer 0 bis 9 für seinen Winkel, x, um ihn zu lassen, wie er ist, ! und ? so, wie das Spiel sie liest.</translation>
    </message>
    <message>
        <source>Gait</source>
        <translation>Gangart</translation>
    </message>
    <message>
        <source>The way of walking this gene describes. Changed in advanced mode only.</source>
        <translation>Die Gangart, die dieses Gen beschreibt. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Pose 1</source>
        <translation>Pose 1</translation>
    </message>
    <message>
        <source>The first pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die erste Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 2</source>
        <translation>Pose 2</translation>
    </message>
    <message>
        <source>The second pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die zweite Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 3</source>
        <translation>Pose 3</translation>
    </message>
    <message>
        <source>The third pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die dritte Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 4</source>
        <translation>Pose 4</translation>
    </message>
    <message>
        <source>The fourth pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die vierte Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 5</source>
        <translation>Pose 5</translation>
    </message>
    <message>
        <source>The fifth pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die fünfte Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 6</source>
        <translation>Pose 6</translation>
    </message>
    <message>
        <source>The sixth pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die sechste Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 7</source>
        <translation>Pose 7</translation>
    </message>
    <message>
        <source>The seventh pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die siebte Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>Pose 8</source>
        <translation>Pose 8</translation>
    </message>
    <message>
        <source>The eighth pose of the walk; the creature steps through the eight poses in turn.</source>
        <translation>Die achte Pose des Gangs; die Kreatur durchläuft die acht Posen der Reihe nach.</translation>
    </message>
    <message>
        <source>lobe</source>
        <translation>Lappen</translation>
    </message>
    <message>
        <source>Lobe/Cell condition</source>
        <translation>Bedingung Lappen/Zelle</translation>
    </message>
    <message>
        <source>The brain lobe of the first condition (00 none).</source>
        <translation>Der Hirnlappen der ersten Bedingung (00 none = keiner).</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>The cell of that lobe that must fire for the instinct to apply; the list depends on the lobe.</source>
        <translation>Die Zelle dieses Lappens, die feuern muss, damit der Instinkt greift; die Liste hängt vom Lappen ab.</translation>
    </message>
    <message>
        <source>The brain lobe of the second condition (00 none).</source>
        <translation>Der Hirnlappen der zweiten Bedingung (00 none = keiner).</translation>
    </message>
    <message>
        <source>The cell of that lobe that must fire; the list depends on the lobe.</source>
        <translation>Die Zelle dieses Lappens, die feuern muss; die Liste hängt vom Lappen ab.</translation>
    </message>
    <message>
        <source>The brain lobe of the third condition (00 none).</source>
        <translation>Der Hirnlappen der dritten Bedingung (00 none = keiner).</translation>
    </message>
    <message>
        <source>Creature action</source>
        <translation>Handlung der Kreatur</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handlung</translation>
    </message>
    <message>
        <source>The action the instinct teaches the creature to take while the conditions hold.</source>
        <translation>Die Handlung, die der Instinkt der Kreatur beibringt, solange die Bedingungen erfüllt sind.</translation>
    </message>
    <message>
        <source>chemical (usually Reward/Punishment)</source>
        <translation>Chemikalie (meist Reward/Punishment)</translation>
    </message>
    <message>
        <source>The chemical given when the creature dreams of the action: usually Reward or Punishment.</source>
        <translation>Die Chemikalie, die gegeben wird, wenn die Kreatur von der Handlung träumt: meist Reward oder Punishment.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>How much of the chemical: low ... high. Range 0 to 255.</source>
        <translation>Wie viel von der Chemikalie: niedrig ... hoch. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Pigment</source>
        <translation>Pigment</translation>
    </message>
    <message>
        <source>The colour (red, green or blue) the gene changes.</source>
        <translation>Die Farbe (Rot, Grün oder Blau), die das Gen verändert.</translation>
    </message>
    <message>
        <source>How much of that colour: 0 the least ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel von dieser Farbe: 0 am wenigsten ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>How far the colours are turned round into one another: low ... high. Range 0 to 255.</source>
        <translation>Wie weit die Farben ineinander gedreht werden: niedrig ... hoch. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>How much red and blue change places: low ... high. Range 0 to 255.</source>
        <translation>Wie stark Rot und Blau die Plätze tauschen: niedrig ... hoch. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>active since</source>
        <translation>aktiv ab</translation>
    </message>
    <message>
        <source>The life stage at which the gene switches on, from embryo to senility. Changed in advanced mode only.</source>
        <translation>Die Lebensphase, in der sich das Gen einschaltet, vom Embryo bis zur Senilität. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Sex dependence</source>
        <translation>Geschlechtsabhängigkeit</translation>
    </message>
    <message>
        <source>In which sex the gene is at work: none (both), male only, female only. Changed in advanced mode only.</source>
        <translation>In welchem Geschlecht das Gen wirkt: keine (beide), nur männlich, nur weiblich. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Mutation rate</source>
        <translation>Mutationsrate</translation>
    </message>
    <message>
        <source>How likely the gene is to mutate when it is passed on: 0 never ... 255 the most. V2 only; changed in advanced mode.</source>
        <translation>Wie wahrscheinlich das Gen bei der Weitergabe mutiert: 0 nie ... 255 am häufigsten. Nur V2; im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>mutable</source>
        <translation>mutierbar</translation>
    </message>
    <message>
        <source>When checked, the gene&apos;s bytes may mutate when it is passed on. Changed in advanced mode only.</source>
        <translation>Wenn angehakt, dürfen die Bytes des Gens bei der Weitergabe mutieren. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>duplicatable</source>
        <translation>duplizierbar</translation>
    </message>
    <message>
        <source>When checked, the gene may be copied twice into the offspring. Changed in advanced mode only.</source>
        <translation>Wenn angehakt, darf das Gen doppelt in die Nachkommen kopiert werden. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>deletable</source>
        <translation>löschbar</translation>
    </message>
    <message>
        <source>When checked, the gene may be left out of the offspring. Changed in advanced mode only.</source>
        <translation>Wenn angehakt, darf das Gen bei den Nachkommen wegfallen. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>dormancy</source>
        <translation>ruhend</translation>
    </message>
    <message>
        <source>When checked, the gene is carried and passed on but does nothing. Changed in advanced mode only.</source>
        <translation>Wenn angehakt, wird das Gen getragen und weitergegeben, bewirkt aber nichts. Nur im Expertenmodus änderbar.</translation>
    </message>
    <message>
        <source>Lobe position and size</source>
        <translation>Lage und Größe des Lappens</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Column of the lobe&apos;s left edge on the brain&apos;s grid of cells (hex), from 1.</source>
        <translation>Spalte des linken Rands des Lappens im Zellraster des Gehirns (hex), ab 1.</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Row of the lobe&apos;s top edge on the brain&apos;s grid of cells (hex), from 1.</source>
        <translation>Zeile des oberen Rands des Lappens im Zellraster des Gehirns (hex), ab 1.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Width of the lobe in cells (hex), from 1.</source>
        <translation>Breite des Lappens in Zellen (hex), ab 1.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height of the lobe in cells (hex), from 1.</source>
        <translation>Höhe des Lappens in Zellen (hex), ab 1.</translation>
    </message>
    <message>
        <source>Data copied to perception lobe ?</source>
        <translation>Daten in den Wahrnehmungslappen kopieren?</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>mutually exclusive</source>
        <translation>gegenseitig ausschließend</translation>
    </message>
    <message>
        <source>Whether the lobe&apos;s cells are copied into the perception lobe: no, yes, or mutually exclusive (only the strongest cell).</source>
        <translation>Ob die Zellen des Lappens in den Wahrnehmungslappen kopiert werden: nein, ja oder gegenseitig ausschließend (nur die stärkste Zelle).</translation>
    </message>
    <message>
        <source>Cell body dynamics</source>
        <translation>Dynamik des Zellkörpers</translation>
    </message>
    <message>
        <source>Nominal threshold</source>
        <translation>Nenn-Schwelle</translation>
    </message>
    <message>
        <source>How much input a cell needs before it fires: 0 ... 255.</source>
        <translation>Wie viel Eingabe eine Zelle braucht, bevor sie feuert: 0 ... 255.</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Leckrate</translation>
    </message>
    <message>
        <source>How fast a cell&apos;s state falls back to its rest state: 0 not at all ... 255 the fastest. Range 0 to 255.</source>
        <translation>Wie schnell der Zustand einer Zelle in ihren Ruhezustand zurückfällt: 0 gar nicht ... 255 am schnellsten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Rest state</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>The state a cell goes back to without input: 0 ... 255.</source>
        <translation>Der Zustand, in den eine Zelle ohne Eingabe zurückkehrt: 0 ... 255.</translation>
    </message>
    <message>
        <source>Input gain lo-hi</source>
        <translation>Eingangsverstärkung niedrig-hoch</translation>
    </message>
    <message>
        <source>How strongly the inputs add to a cell&apos;s state: low ... high. Range 0 to 255.</source>
        <translation>Wie stark die Eingaben zum Zustand einer Zelle beitragen: niedrig ... hoch. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Source lobe</source>
        <translation>Quelllappen</translation>
    </message>
    <message>
        <source>The lobe this kind of dendrite reaches into for its source cells.</source>
        <translation>Der Lappen, in dem diese Art Dendrit ihre Quellzellen sucht.</translation>
    </message>
    <message>
        <source>Dendrite properties</source>
        <translation>Eigenschaften der Dendriten</translation>
    </message>
    <message>
        <source>Minimum #</source>
        <translation>Mindestanzahl</translation>
    </message>
    <message>
        <source>The fewest dendrites of this kind each cell grows (hex).</source>
        <translation>Die wenigsten Dendriten dieser Art, die jede Zelle bildet (hex).</translation>
    </message>
    <message>
        <source>Maximum #</source>
        <translation>Höchstanzahl</translation>
    </message>
    <message>
        <source>The most dendrites of this kind each cell grows (hex).</source>
        <translation>Die meisten Dendriten dieser Art, die jede Zelle bildet (hex).</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>How the dendrites are spread over the source lobe.</source>
        <translation>Wie die Dendriten über den Quelllappen verteilt werden.</translation>
    </message>
    <message>
        <source>Initial attachment</source>
        <translation>Anfängliche Verbindung</translation>
    </message>
    <message>
        <source>Fanout</source>
        <translation>Auffächerung</translation>
    </message>
    <message>
        <source>How far from its first source cell a dendrite may reach: 0 ... 255.</source>
        <translation>Wie weit ein Dendrit von seiner ersten Quellzelle aus reichen darf: 0 ... 255.</translation>
    </message>
    <message>
        <source>Min. LTW</source>
        <translation>Min. LTW</translation>
    </message>
    <message>
        <source>The least long-term weight (the lasting strength of a connection) a new dendrite starts with: 0 ... 255.</source>
        <translation>Das kleinste Langzeitgewicht (die dauerhafte Stärke einer Verbindung), mit dem ein neuer Dendrit beginnt: 0 ... 255.</translation>
    </message>
    <message>
        <source>Max. LTW</source>
        <translation>Max. LTW</translation>
    </message>
    <message>
        <source>The most long-term weight a new dendrite starts with: 0 ... 255.</source>
        <translation>Das größte Langzeitgewicht, mit dem ein neuer Dendrit beginnt: 0 ... 255.</translation>
    </message>
    <message>
        <source>Min. strength</source>
        <translation>Min. Festigkeit</translation>
    </message>
    <message>
        <source>The least strength (how firmly it stays attached) a new dendrite starts with: 0 ... 255.</source>
        <translation>Die kleinste Festigkeit (wie fest er verbunden bleibt), mit der ein neuer Dendrit beginnt: 0 ... 255.</translation>
    </message>
    <message>
        <source>Max. strength</source>
        <translation>Max. Festigkeit</translation>
    </message>
    <message>
        <source>The most strength a new dendrite starts with: 0 ... 255.</source>
        <translation>Die größte Festigkeit, mit der ein neuer Dendrit beginnt: 0 ... 255.</translation>
    </message>
    <message>
        <source>Migration rules</source>
        <translation>Wanderungsregeln</translation>
    </message>
    <message>
        <source>Dendrites do not migrate</source>
        <translation>Dendriten wandern nicht</translation>
    </message>
    <message>
        <source>Migrate if ANY dendrite is loose and the cell is firing</source>
        <translation>Wandern, wenn IRGENDEIN Dendrit lose ist und die Zelle feuert</translation>
    </message>
    <message>
        <source>Migrate when ALL dens are loose</source>
        <translation>Wandern, wenn ALLE Dendriten lose sind</translation>
    </message>
    <message>
        <source>When loose dendrites let go of their source cell and look for another.</source>
        <translation>Wann lose Dendriten ihre Quellzelle loslassen und eine andere suchen.</translation>
    </message>
    <message>
        <source>Atrophy and consolidation</source>
        <translation>Abbau und Festigung</translation>
    </message>
    <message>
        <source>Relax susceptibility</source>
        <translation>Empfänglichkeit abklingen</translation>
    </message>
    <message>
        <source>How quickly a dendrite&apos;s readiness to be reinforced fades: fast ... slow. Range 0 to 255.</source>
        <translation>Wie schnell die Bereitschaft eines Dendriten, verstärkt zu werden, nachlässt: schnell ... langsam. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Relax STW</source>
        <translation>STW abklingen</translation>
    </message>
    <message>
        <source>How quickly the short-term weight relaxes back towards the long-term weight: fast ... slow. Range 0 to 255.</source>
        <translation>Wie schnell das Kurzzeitgewicht zum Langzeitgewicht zurückkehrt: schnell ... langsam. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>LTW Gain rate</source>
        <translation>LTW-Zuwachsrate</translation>
    </message>
    <message>
        <source>How quickly the long-term weight follows the short-term weight, that is how fast lasting learning happens: fast ... slow. Range 0 to 255.</source>
        <translation>Wie schnell das Langzeitgewicht dem Kurzzeitgewicht folgt, also wie schnell dauerhaftes Lernen geschieht: schnell ... langsam. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Strength adjustment</source>
        <translation>Anpassung der Festigkeit</translation>
    </message>
    <message>
        <source>Gain every</source>
        <translation>Zuwachs je Mal</translation>
    </message>
    <message>
        <source>How much strength a dendrite gains each time its cells fire together: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel Festigkeit ein Dendrit gewinnt, wenn seine Zellen gemeinsam feuern: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Loose every</source>
        <translation>Verlust je Mal</translation>
    </message>
    <message>
        <source>How much strength an unused dendrite loses, until it comes loose: 0 none ... 255 the most. Range 0 to 255.</source>
        <translation>Wie viel Festigkeit ein unbenutzter Dendrit verliert, bis er sich löst: 0 keine ... 255 am meisten. Bereich 0 bis 255.</translation>
    </message>
</context>
<context>
    <name>UiTexts</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>The genome file exists, overwrite ?</source>
        <translation>Die Genomdatei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>The export file exists, overwrite ?</source>
        <translation>Die Gen-Exportdatei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Der Pfad existiert nicht.
Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Select Vivacules genome file</source>
        <translation>Vivacules-Genomdatei auswählen</translation>
    </message>
    <message>
        <source>Vivacules genome file (*.gen)</source>
        <translation>Vivacules-Genomdatei (*.gen)</translation>
    </message>
    <message>
        <source>Select Vivacules genome export file</source>
        <translation>Vivacules-Gen-Exportdatei auswählen</translation>
    </message>
    <message>
        <source>Vivacules genome export file (*.gex)</source>
        <translation>Vivacules-Gen-Exportdatei (*.gex)</translation>
    </message>
    <message>
        <source>Select a folder of Vivacules genome files</source>
        <translation>Ordner mit Vivacules-Genomdateien auswählen</translation>
    </message>
    <message>
        <source>Creature exports (*.exp)</source>
        <translation>Kreaturexporte (*.exp)</translation>
    </message>
    <message>
        <source>Eggs (*.egg)</source>
        <translation>Eier (*.egg)</translation>
    </message>
    <message>
        <source>Select Vivacules egg file</source>
        <translation>Vivacules-Ei-Datei auswählen</translation>
    </message>
    <message>
        <source>The egg file exists, overwrite ?</source>
        <translation>Die Ei-Datei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Creature export</source>
        <translation>Kreaturexport</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>The egg holds two genomes. Which one do you want to open?</source>
        <translation>Das Ei enthält zwei Genome. Welches möchten Sie öffnen?</translation>
    </message>
    <message>
        <source>The mother&apos;s genome (%1)</source>
        <translation>Das Genom der Mutter (%1)</translation>
    </message>
    <message>
        <source>The father&apos;s genome (%1)</source>
        <translation>Das Genom des Vaters (%1)</translation>
    </message>
    <message>
        <source>Make egg</source>
        <translation>Ei erzeugen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a creature export. Write the genome into it? Only the export&apos;s genome is replaced: the creature&apos;s brain, organs, chemistry and every other byte are kept.</source>
        <translation>„%1“ ist ein Kreaturexport. Das Genom hineinschreiben? Nur das Genom des Exports wird ersetzt: Gehirn, Organe und Chemie der Kreatur und jedes andere Byte bleiben erhalten.</translation>
    </message>
    <message>
        <source>The egg holds two genomes. Which one does the genome replace?</source>
        <translation>Das Ei enthält zwei Genome. Welches soll das Genom ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an egg. Write the genome into it in place of %2? Every other byte of the egg is kept: its sex, picture, monikers, description and any other genome.</source>
        <translation>„%1“ ist ein Ei. Das Genom hineinschreiben und damit %2 ersetzen? Jedes andere Byte des Eis bleibt erhalten: Geschlecht, Bild, Moniker, Beschreibung und ein etwaiges anderes Genom.</translation>
    </message>
    <message>
        <source>a gene export file</source>
        <translation>eine Gen-Exportdatei</translation>
    </message>
    <message>
        <source>the mother&apos;s genome (%1)</source>
        <translation>das Genom der Mutter (%1)</translation>
    </message>
    <message>
        <source>the father&apos;s genome (%1)</source>
        <translation>das Genom des Vaters (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not %3. Replace it with %3?</source>
        <translation>„%1“ ist %2, nicht %3. Durch %3 ersetzen?</translation>
    </message>
    <message>
        <source>There is no creature export &quot;%1&quot; to write the genome into. Creature exports are made by the game; to put a genome into a copy of one, use &quot;helixwright-cli replace&quot;. To save the genome on its own, choose a name ending in &quot;.gen&quot;.</source>
        <translation>Es gibt keinen Kreaturexport „%1“, in den das Genom geschrieben werden könnte. Kreaturexporte erzeugt das Spiel; um ein Genom in die Kopie eines Exports zu schreiben, verwenden Sie „helixwright-cli replace“. Um das Genom für sich allein zu speichern, wählen Sie einen Namen mit der Endung „.gen“.</translation>
    </message>
    <message>
        <source>There is no egg &quot;%1&quot; to write the genome into. To make one, use &quot;Make egg&quot; in the File menu. To save the genome on its own, choose a name ending in &quot;.gen&quot;.</source>
        <translation>Es gibt kein Ei „%1“, in das das Genom geschrieben werden könnte. Um eines zu erzeugen, verwenden Sie „Ei erzeugen“ im Menü „Datei“. Um das Genom für sich allein zu speichern, wählen Sie einen Namen mit der Endung „.gen“.</translation>
    </message>
    <message>
        <source>none: the egg hatches a clone</source>
        <translation>keiner: Aus dem Ei schlüpft ein Klon</translation>
    </message>
    <message>
        <source>The description holds a character an egg cannot store.</source>
        <translation>Die Beschreibung enthält ein Zeichen, das ein Ei nicht speichern kann.</translation>
    </message>
    <message>
        <source>%1: egg written</source>
        <translation>%1: Ei geschrieben</translation>
    </message>
    <message>
        <source>Closing current file</source>
        <translation>Aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>Do you want to save your changes ?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Reloading file</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>You will loose your changes! Continue ?</source>
        <translation>Ihre Änderungen gehen verloren! Fortfahren?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>The mother&apos;s genome</source>
        <translation>Das Genom der Mutter</translation>
    </message>
    <message>
        <source>The father&apos;s genome</source>
        <translation>Das Genom des Vaters</translation>
    </message>
    <message>
        <source>The genome to compare with</source>
        <translation>Das Vergleichsgenom</translation>
    </message>
    <message>
        <source>Genes will not read back</source>
        <translation>Gene lassen sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>These genes will not read back as they are written:</source>
        <translation>Diese Gene lassen sich nicht so zurücklesen, wie sie geschrieben werden:</translation>
    </message>
    <message>
        <source>gene %1, %2: %3</source>
        <translation>Gen %1, %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Write the file anyway?</source>
        <translation>Die Datei trotzdem schreiben?</translation>
    </message>
    <message>
        <source>Ooops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>This version of &quot;Helixwright&quot; can not handle the
selected gene! Please wait for the next version.</source>
        <translation>Diese Version von „Helixwright“ kann das ausgewählte
Gen nicht bearbeiten! Bitte warten Sie auf die nächste Version.</translation>
    </message>
    <message>
        <source>
Continue anyway?</source>
        <translation>
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>
Continue anyway ?</source>
        <translation>
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source> Continue anyway ?</source>
        <translation> Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>This version of &quot;Helixwright&quot; can not handle
genes of selected type! Please wait for the next version.</source>
        <translation>Diese Version von „Helixwright“ kann Gene des
ausgewählten Typs nicht bearbeiten! Bitte warten Sie auf die nächste Version.</translation>
    </message>
    <message>
        <source>This version of &quot;Helixwright&quot; can not create
genes of selected type! Please wait for the next version.</source>
        <translation>Diese Version von „Helixwright“ kann keine Gene des
ausgewählten Typs erzeugen! Bitte warten Sie auf die nächste Version.</translation>
    </message>
    <message>
        <source>Could not find free sub type numbers</source>
        <translation>Keine freien Subtyp-Nummern gefunden</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Moniker</source>
        <translation>Moniker</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>Genes</source>
        <translation>Gene</translation>
    </message>
    <message>
        <source>Mutated</source>
        <translation>Mutiert</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliziert</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Crossovers</source>
        <translation>Crossover</translation>
    </message>
    <message>
        <source>not in the folder</source>
        <translation>nicht im Ordner</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Pedigree</source>
        <translation>Stammbaum</translation>
    </message>
    <message>
        <source>Export pedigree...</source>
        <translation>Stammbaum exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compare with parents</source>
        <translation>Mit Eltern vergleichen</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>%1 genomes</source>
        <translation>%1 Genome</translation>
    </message>
    <message>
        <source>, %1 unreadable</source>
        <translation>, %1 nicht lesbar</translation>
    </message>
    <message>
        <source>Select the mother&apos;s genome file</source>
        <translation>Genomdatei der Mutter auswählen</translation>
    </message>
    <message>
        <source>Select the father&apos;s genome file</source>
        <translation>Genomdatei des Vaters auswählen</translation>
    </message>
    <message>
        <source>Comparison with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Comparison with the parents %1 and %2</source>
        <translation>Vergleich mit den Eltern %1 und %2</translation>
    </message>
    <message>
        <source>hide the genus gene</source>
        <translation>Gattungsgen ausblenden</translation>
    </message>
    <message>
        <source>hide header-only changes</source>
        <translation>Änderungen nur am Gen-Kopf ausblenden</translation>
    </message>
    <message>
        <source>Apply to the open genome</source>
        <translation>Auf das geöffnete Genom anwenden</translation>
    </message>
    <message>
        <source>crossovers: %1</source>
        <translation>Crossover: %1</translation>
    </message>
    <message>
        <source>&amp;Brain map</source>
        <translation>&amp;Hirnkarte</translation>
    </message>
    <message>
        <source>Bio&amp;chemistry graph</source>
        <translation>&amp;Biochemie-Graph</translation>
    </message>
    <message>
        <source>Brain map - %1</source>
        <translation>Hirnkarte - %1</translation>
    </message>
    <message>
        <source>Biochemistry graph - %1</source>
        <translation>Biochemie-Graph - %1</translation>
    </message>
    <message>
        <source>new genome</source>
        <translation>neues Genom</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Laying out the picture...</source>
        <translation>Bild wird angeordnet...</translation>
    </message>
    <message>
        <source>all chemicals</source>
        <translation>alle Chemikalien</translation>
    </message>
    <message>
        <source>Around:</source>
        <translation>Umgebung von:</translation>
    </message>
    <message>
        <source>The picture file exists, overwrite ?</source>
        <translation>Die Bilddatei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <translation>SVG-Bild (*.svg);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>before the first organ</source>
        <translation>vor dem ersten Organ</translation>
    </message>
    <message>
        <source>gene nr</source>
        <translation>Gen-Nr.</translation>
    </message>
    <message>
        <source>gene</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>organ data</source>
        <translation>Organdaten</translation>
    </message>
    <message>
        <source>Edit gene</source>
        <translation>Gen bearbeiten</translation>
    </message>
    <message>
        <source>Delete gene</source>
        <translation>Gen löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Move gene up</source>
        <translation>Gen nach oben</translation>
    </message>
    <message>
        <source>Move gene down</source>
        <translation>Gen nach unten</translation>
    </message>
    <message>
        <source>Gene %1 moved from %2 to %3.</source>
        <translation>Gen %1 verschoben: vorher %2, jetzt %3.</translation>
    </message>
    <message numerus="yes">
        <source>The move took %n gene(s) to another organ.</source>
        <translation>
            <numerusform>Die Verschiebung brachte %n Gen in ein anderes Organ.</numerusform>
            <numerusform>Die Verschiebung brachte %n Gene in ein anderes Organ.</numerusform>
        </translation>
    </message>
    <message>
        <source>organ id %1 (gene %2)</source>
        <translation>Organ-ID %1 (Gen %2)</translation>
    </message>
    <message>
        <source>no organ</source>
        <translation>kein Organ</translation>
    </message>
    <message>
        <source>%1 organs</source>
        <translation>%1 Organe</translation>
    </message>
    <message>
        <source>Chemicals</source>
        <translation>Chemikalien</translation>
    </message>
    <message>
        <source>chemical</source>
        <translation>Chemikalie</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>initial</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>emitters</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>receptors</source>
        <translation>Rezeptoren</translation>
    </message>
    <message>
        <source>reactions</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>instincts</source>
        <translation>Instinkte</translation>
    </message>
    <message>
        <source>stimuli</source>
        <translation>Reize</translation>
    </message>
    <message>
        <source>No gene refers to a chemical.</source>
        <translation>Kein Gen verweist auf eine Chemikalie.</translation>
    </message>
    <message>
        <source>Check genome</source>
        <translation>Genom prüfen</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>genome</source>
        <translation>Genom</translation>
    </message>
    <message>
        <source>The check finds nothing.</source>
        <translation>Die Prüfung findet nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s).</source>
        <translation>
            <numerusform>%n Befund.</numerusform>
            <numerusform>%n Befunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>The notes file exists, overwrite ?</source>
        <translation>Die Notizdatei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Select Vivacules gene notes file</source>
        <translation>Vivacules-Gen-Notizdatei auswählen</translation>
    </message>
    <message>
        <source>Vivacules gene notes file (*.gno)</source>
        <translation>Vivacules-Gen-Notizdatei (*.gno)</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the gene notes ?</source>
        <translation>Möchten Sie Ihre Änderungen an den Gen-Notizen speichern?</translation>
    </message>
    <message>
        <source>Gene notes</source>
        <translation>Gen-Notizen</translation>
    </message>
    <message>
        <source> [gene notes *]</source>
        <translation> [Gen-Notizen *]</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No gene selected.</source>
        <translation>Kein Gen ausgewählt.</translation>
    </message>
    <message>
        <source>Rich text: its words are shown, and it is kept as it was unless you edit it.</source>
        <translation>Formatierter Text: Seine Wörter werden angezeigt, und er bleibt, wie er war, solange Sie ihn nicht bearbeiten.</translation>
    </message>
    <message>
        <source>Gene notes saved to %1</source>
        <translation>Gen-Notizen in %1 gespeichert</translation>
    </message>
    <message>
        <source>Set header of selected genes</source>
        <translation>Gen-Kopf der ausgewählten Gene setzen</translation>
    </message>
    <message>
        <source>Changes the header of the %1 selected genes in one step; Undo takes it back.</source>
        <translation>Ändert den Gen-Kopf der %1 ausgewählten Gene in einem Schritt; „Rückgängig“ nimmt das zurück.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Partly ticked: leave as each gene has it. Ticked: set. Empty: clear.</source>
        <translation>Teilweise angekreuzt: bei jedem Gen lassen, wie es ist. Angekreuzt: setzen. Leer: löschen.</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Setzen auf</translation>
    </message>
    <message>
        <source>%1 of %2 selected genes changed.</source>
        <translation>%1 von %2 ausgewählten Genen geändert.</translation>
    </message>
    <message>
        <source>&amp;Find genes</source>
        <translation>Gene &amp;suchen</translation>
    </message>
    <message>
        <source>What&apos;s &amp;this?</source>
        <translation>Was ist &amp;das?</translation>
    </message>
    <message>
        <source>Recent f&amp;iles</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear recent files</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 gene written to %2</source>
        <translation>%1 Gen in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 genes written to %2</source>
        <translation>%1 Gene in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 replaced, %3 appended</source>
        <translation>%1: %2 ersetzt, %3 angehängt</translation>
    </message>
    <message>
        <source>Unlocks the gene header and the fields that make the gene another gene (its organ, chemicals of identity, life stage...). Leave it off to change only how the gene behaves.</source>
        <translation>Gibt den Gen-Kopf und die Felder frei, die das Gen zu einem anderen Gen machen (sein Organ, die Chemikalien seiner Identität, die Lebensphase...). Lassen Sie es aus, um nur das Verhalten des Gens zu ändern.</translation>
    </message>
    <message>
        <source>Find genes by description, type or header</source>
        <translation>Gene nach Beschreibung, Typ oder Gen-Kopf suchen</translation>
    </message>
    <message>
        <source>Lists the genes whose description, type, sub type or header contains what you type, whatever the filters choose (case does not matter). Esc clears it; Down or Return goes to the first gene found.</source>
        <translation>Listet die Gene, deren Beschreibung, Typ, Subtyp oder Gen-Kopf das Eingegebene enthält, unabhängig von den Filtern (Groß- und Kleinschreibung egal). Esc leert das Feld; Pfeil nach unten oder Eingabe springt zum ersten gefundenen Gen.</translation>
    </message>
    <message>
        <source>severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>The reference genome</source>
        <translation>Das Referenzgenom</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>yes: 1 gene</source>
        <translation>ja: 1 Gen</translation>
    </message>
    <message>
        <source>yes: %1 genes</source>
        <translation>ja: %1 Gene</translation>
    </message>
    <message>
        <source>Select a sound genome to repair from</source>
        <translation>Unbeschädigtes Genom für die Reparatur wählen</translation>
    </message>
</context>
<context>
    <name>hw::gui::AboutDialog</name>
    <message>
        <source>This is Tamsk&apos;s Vivacules genome editor</source>
        <translation>Dies ist Tamsks Vivacules-Genom-Editor</translation>
    </message>
    <message>
        <source>version 1.2b (early beta)</source>
        <translation>Version 1.2b (frühe Beta)</translation>
    </message>
    <message>
        <source>Because the is an early beta i can not give you
guaranties that it will work without any
problems!. It should work with both versions
of this famous game; but i only tested it with
V2 - i could not find any problems. I ask
everybody using this application to report
errors, so i can fix them!!!</source>
        <translation>Da dies eine frühe Beta ist, kann ich keine Garantie
geben, dass es ohne jedes Problem läuft!
Es sollte mit beiden Versionen dieses
berühmten Spiels laufen; getestet habe ich es
aber nur mit V2 - Probleme fand ich keine.
Ich bitte alle, die dieses Programm nutzen,
Fehler zu melden, damit ich sie beheben kann!!!</translation>
    </message>
    <message>
        <source>What this program knows about genetics was
gathered from pages that players published
about the game. If you know more, or know
better, please send it in, so that the next
version can use it.</source>
        <translation>Was dieses Programm über Genetik weiß, stammt
von Seiten, die Spieler über das Spiel
veröffentlicht haben. Wenn Sie mehr oder
Genaueres wissen, schicken Sie es bitte ein,
damit die nächste Version es nutzen kann.</translation>
    </message>
    <message>
        <source>Have fun,</source>
        <translation>Viel Spaß,</translation>
    </message>
    <message>
        <source>About Tamsk&apos;s Genome Editor</source>
        <translation>Über Tamsks Genom-Editor</translation>
    </message>
</context>
<context>
    <name>hw::gui::CellBodyPage</name>
    <message>
        <source>When checked, only the cell with the strongest state in the lobe fires; the others rest.</source>
        <translation>Wenn angekreuzt, feuert nur die Zelle mit dem stärksten Zustand im Lappen; die anderen ruhen.</translation>
    </message>
    <message>
        <source>A flag the game does not use: shown for completeness, never set or read.</source>
        <translation>Ein Flag, das das Spiel nicht verwendet: der Vollständigkeit halber gezeigt, nie gesetzt oder gelesen.</translation>
    </message>
    <message>
        <source>The state rule that works out each cell&apos;s new state from its inputs, its state and the threshold, every tick.</source>
        <translation>Die Zustandsregel, die in jedem Takt aus den Eingaben, dem Zustand und der Schwelle den neuen Zustand jeder Zelle berechnet.</translation>
    </message>
    <message>
        <source>Cell body</source>
        <translation>Zellkörper</translation>
    </message>
    <message>
        <source>Winner takes all</source>
        <translation>Gewinner nimmt alles</translation>
    </message>
    <message>
        <source>Unused flags</source>
        <translation>Unbenutzte Flags</translation>
    </message>
    <message>
        <source>unused flag %1</source>
        <translation>unbenutztes Flag %1</translation>
    </message>
    <message>
        <source>Neurone state rule</source>
        <translation>Neuron-Zustandsregel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>hw::gui::ChemicalsWindow</name>
    <message>
        <source>Gene %1</source>
        <translation>Gen %1</translation>
    </message>
</context>
<context>
    <name>hw::gui::ComparisonActions</name>
    <message>
        <source>Co&amp;mpare with…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>Compare &amp;with parents…</source>
        <translation>Mit Elte&amp;rn vergleichen…</translation>
    </message>
</context>
<context>
    <name>hw::gui::ComparisonModel</name>
    <message>
        <source>mutated from mother %1</source>
        <translation>mutiert von Mutter %1</translation>
    </message>
    <message>
        <source>mutated from father %1</source>
        <translation>mutiert von Vater %1</translation>
    </message>
    <message>
        <source>missing from mother %1</source>
        <translation>fehlt von Mutter %1</translation>
    </message>
    <message>
        <source>missing from father %1</source>
        <translation>fehlt von Vater %1</translation>
    </message>
    <message>
        <source>only there %1</source>
        <translation>nur dort %1</translation>
    </message>
    <message>
        <source>nr</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>gene</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>Herkunft</translation>
    </message>
</context>
<context>
    <name>hw::gui::ComparisonRows</name>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>mutated</source>
        <translation>mutiert</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>only here</source>
        <translation>nur hier</translation>
    </message>
    <message>
        <source>only there</source>
        <translation>nur dort</translation>
    </message>
</context>
<context>
    <name>hw::gui::ComparisonWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hw::gui::DendriteDynamicsPage</name>
    <message>
        <source>if</source>
        <translation>wenn</translation>
    </message>
    <message>
        <source>Gain every</source>
        <translation>Zuwachs je Mal</translation>
    </message>
    <message>
        <source>The state rule that decides when a dendrite gains strength: the gain applies while it comes out above 0.</source>
        <translation>Die Zustandsregel, die entscheidet, wann ein Dendrit an Stärke gewinnt: Der Zuwachs gilt, solange sie über 0 ergibt.</translation>
    </message>
    <message>
        <source>Loose every</source>
        <translation>Verlust je Mal</translation>
    </message>
    <message>
        <source>The state rule that decides when a dendrite loses strength: the loss applies while it comes out above 0.</source>
        <translation>Die Zustandsregel, die entscheidet, wann ein Dendrit an Stärke verliert: Der Verlust gilt, solange sie über 0 ergibt.</translation>
    </message>
    <message>
        <source>Susceptibility</source>
        <translation>Empfänglichkeit</translation>
    </message>
    <message>
        <source>The state rule that makes a dendrite ready to be reinforced, from the cell&apos;s and the dendrite&apos;s states.</source>
        <translation>Die Zustandsregel, die einen Dendriten aus den Zuständen der Zelle und des Dendriten bereit zur Verstärkung macht.</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>The state rule that reinforces a susceptible dendrite, usually from reward and punishment.</source>
        <translation>Die Zustandsregel, die einen empfänglichen Dendriten verstärkt, meist aus Belohnung und Bestrafung.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>The state rule that gives the signal a dendrite passes from its source cell to its cell.</source>
        <translation>Die Zustandsregel, die das Signal ergibt, das ein Dendrit von seiner Quellzelle an seine Zelle weitergibt.</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>The state rule that works back from the cell to the dendrite&apos;s source cell.</source>
        <translation>Die Zustandsregel, die von der Zelle zurück zur Quellzelle des Dendriten wirkt.</translation>
    </message>
    <message>
        <source>D%1 dynamics</source>
        <translation>D%1-Dynamik</translation>
    </message>
    <message>
        <source>D%1 %2 state rule</source>
        <translation>D%1-Zustandsregel „%2“</translation>
    </message>
</context>
<context>
    <name>hw::gui::DendriteGrowthPage</name>
    <message>
        <source>D%1 growth</source>
        <translation>D%1-Wachstum</translation>
    </message>
    <message>
        <source>Source lobe</source>
        <translation>Quelllappen</translation>
    </message>
</context>
<context>
    <name>hw::gui::DocumentActions</name>
    <message>
        <source>new V&amp;1 genome</source>
        <translation>Neues V&amp;1-Genom</translation>
    </message>
    <message>
        <source>new V&amp;2 genome</source>
        <translation>Neues V&amp;2-Genom</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>hw::gui::EditActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Set &amp;header of selected genes…</source>
        <translation>Gen-&amp;Kopf der ausgewählten Gene setzen…</translation>
    </message>
    <message>
        <source>&amp;Lock selected genes</source>
        <translation>Ausgewählte Gene s&amp;perren</translation>
    </message>
    <message>
        <source>Lock selected genes</source>
        <translation>Ausgewählte Gene sperren</translation>
    </message>
</context>
<context>
    <name>hw::gui::EditorFrame</name>
    <message>
        <source>original description :</source>
        <translation>Ursprüngliche Beschreibung:</translation>
    </message>
    <message>
        <source>advanced mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Gene header</source>
        <translation>Gen-Kopf</translation>
    </message>
</context>
<context>
    <name>hw::gui::EggActions</name>
    <message>
        <source>Make e&amp;gg…</source>
        <translation>&amp;Ei erzeugen…</translation>
    </message>
</context>
<context>
    <name>hw::gui::FamilyActions</name>
    <message>
        <source>Open &amp;folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
</context>
<context>
    <name>hw::gui::FreeIdDialog</name>
    <message>
        <source>Select free gene sub type number</source>
        <translation>Freie Gen-Subtypnummer wählen</translation>
    </message>
    <message>
        <source>Gene type and gene sub type</source>
        <translation>Gen-Typ und Gen-Subtyp</translation>
    </message>
    <message>
        <source>Gene type</source>
        <translation>Gen-Typ</translation>
    </message>
    <message>
        <source>Gene sub type</source>
        <translation>Gen-Subtyp</translation>
    </message>
    <message>
        <source>Select free sub type number</source>
        <translation>Freie Subtypnummer wählen</translation>
    </message>
    <message>
        <source>Free sub types</source>
        <translation>Freie Subtypen</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneBrowser</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 (gene %2): D%3</source>
        <translation>%1 (Gen %2): D%3</translation>
    </message>
    <message>
        <source>These dendrites grow from the lobe %1:

%2

Deleted, the lobe leaves them without a source: they will name no lobe. Delete it anyway?</source>
        <translation>Diese Dendriten wachsen aus dem Lappen %1:

%2

Gelöscht, lässt der Lappen sie ohne Quelle: Sie nennen dann keinen Lappen. Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Delete gene</source>
        <translation>Gen löschen</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneEditorDialog</name>
    <message>
        <source>Gene data</source>
        <translation>Gen-Daten</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneExchangeCommands</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneFilterPanel</name>
    <message>
        <source>00 gene type</source>
        <translation>00 Gen-Typ</translation>
    </message>
    <message>
        <source>01 gene type</source>
        <translation>01 Gen-Typ</translation>
    </message>
    <message>
        <source>02 gene type</source>
        <translation>02 Gen-Typ</translation>
    </message>
    <message>
        <source>03 gene type</source>
        <translation>03 Gen-Typ</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>injected</source>
        <translation>injiziert</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>00 sub type</source>
        <translation>00 Untertyp</translation>
    </message>
    <message>
        <source>01 sub type</source>
        <translation>01 Untertyp</translation>
    </message>
    <message>
        <source>02 sub type</source>
        <translation>02 Untertyp</translation>
    </message>
    <message>
        <source>03 sub type</source>
        <translation>03 Untertyp</translation>
    </message>
    <message>
        <source>04 sub type</source>
        <translation>04 Untertyp</translation>
    </message>
    <message>
        <source>05 sub type</source>
        <translation>05 Untertyp</translation>
    </message>
    <message>
        <source>06 sub type</source>
        <translation>06 Untertyp</translation>
    </message>
    <message>
        <source>07 sub type</source>
        <translation>07 Untertyp</translation>
    </message>
    <message>
        <source>Gene type</source>
        <translation>Gen-Typ</translation>
    </message>
    <message>
        <source>Gene sub type</source>
        <translation>Gen-Untertyp</translation>
    </message>
    <message>
        <source>Sex dependence</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Active since</source>
        <translation>Aktiv ab</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneHeaderGroup</name>
    <message>
        <source>Gene header</source>
        <translation>Gen-Kopf</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneListPanel</name>
    <message>
        <source>Edit gene</source>
        <translation>Gen bearbeiten</translation>
    </message>
    <message>
        <source>Delete gene</source>
        <translation>Gen löschen</translation>
    </message>
    <message>
        <source>New gene</source>
        <translation>Neues Gen</translation>
    </message>
    <message>
        <source>Copy gene</source>
        <translation>Gen kopieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Export selected</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>genome version:</source>
        <translation>Genom-Version:</translation>
    </message>
    <message>
        <source> total number of genes:</source>
        <translation> Gesamtzahl der Gene:</translation>
    </message>
    <message>
        <source>genes in this category:</source>
        <translation>Gene in der Kategorie:</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>undo step</comment>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneOrderPanel</name>
    <message>
        <source>Move gene up by %1</source>
        <translation>Gen um %1 nach oben</translation>
    </message>
    <message>
        <source>Move gene down by %1</source>
        <translation>Gen um %1 nach unten</translation>
    </message>
    <message>
        <source>Edit gene</source>
        <translation>Gen bearbeiten</translation>
    </message>
    <message>
        <source>Delete gene</source>
        <translation>Gen löschen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>genome version:</source>
        <translation>Genom-Version:</translation>
    </message>
    <message>
        <source> total number of genes:</source>
        <translation> Gesamtzahl der Gene:</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneRowsModel</name>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>gene nr</source>
        <translation>Gen-Nr.</translation>
    </message>
    <message>
        <source>gene type</source>
        <translation>Gen-Typ</translation>
    </message>
    <message>
        <source>gene sub type</source>
        <translation>Gen-Untertyp</translation>
    </message>
    <message>
        <source>gene sub type number</source>
        <translation>Untertyp-Nummer</translation>
    </message>
    <message>
        <source>gene header</source>
        <translation>Gen-Kopf</translation>
    </message>
    <message>
        <source>gene data</source>
        <translation>Gen-Daten</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>hw::gui::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lobe ID</source>
        <translation>Lappen-ID</translation>
    </message>
    <message>
        <source>%1 neurone(s)</source>
        <translation>%1 Neuron(en)</translation>
    </message>
</context>
<context>
    <name>hw::gui::GenomeCheckModel</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>hw::gui::GenomeCheckWindow</name>
    <message>
        <source>every finding</source>
        <translation>alle Befunde</translation>
    </message>
    <message>
        <source>warnings and errors</source>
        <translation>Warnungen und Fehler</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>every code</source>
        <translation>alle Codes</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>C&amp;ode:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>Co&amp;mpare with…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>Lists only what this genome has that another genome (the genome before your edits) does not.</source>
        <translation>Zeigt nur, was dieses Genom hat und ein anderes Genom (das Genom vor Ihren Änderungen) nicht.</translation>
    </message>
    <message>
        <source>Compare with &amp;parents…</source>
        <translation>Mit &amp;Eltern vergleichen…</translation>
    </message>
    <message>
        <source>Lists only what this genome has that neither parent has: what breeding added.</source>
        <translation>Zeigt nur, was dieses Genom hat und keiner der Eltern: was die Zucht hinzugefügt hat.</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>Only what %1 does not have.</source>
        <translation>Nur, was %1 nicht hat.</translation>
    </message>
    <message>
        <source>Only what %1 and %2 do not have.</source>
        <translation>Nur, was %1 und %2 nicht haben.</translation>
    </message>
</context>
<context>
    <name>hw::gui::GenomeDocument</name>
    <message>
        <source>Edit gene</source>
        <translation>Gen bearbeiten</translation>
    </message>
    <message>
        <source>Delete gene</source>
        <translation>Gen löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n dendrite source(s) renumbered</source>
        <translation>
            <numerusform>%n Dendritenquelle umnummeriert</numerusform>
            <numerusform>%n Dendritenquellen umnummeriert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n source lobe(s) gone</source>
        <translation>
            <numerusform>%n Quelllappen fehlt</numerusform>
            <numerusform>%n Quelllappen fehlen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hw::gui::HalfLivesEditorDialog</name>
    <message>
        <source>Which chemical&apos;s half life the slider shows; choosing one does not change the gene.</source>
        <translation>Die Chemikalie, deren Halbwertszeit der Schieberegler zeigt; die Auswahl ändert das Gen nicht.</translation>
    </message>
    <message>
        <source>How long the chosen chemical lasts in the bloodstream before half of it has decayed: 0 it vanishes at once ... 255 the longest. Range 0 to 255.</source>
        <translation>Wie lange die gewählte Chemikalie im Blut bleibt, bis die Hälfte davon zerfallen ist: 0 verschwindet sofort ... 255 am längsten. Bereich 0 bis 255.</translation>
    </message>
    <message>
        <source>Chemical</source>
        <translation>Chemikalie</translation>
    </message>
    <message>
        <source>Half live of cemical</source>
        <translation>Halbwertszeit der Chemikalie</translation>
    </message>
</context>
<context>
    <name>hw::gui::HelpActions</name>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>hw::gui::HexEditorDialog</name>
    <message>
        <source>Gene data</source>
        <translation>Gen-Daten</translation>
    </message>
</context>
<context>
    <name>hw::gui::MainMenus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Mutations</source>
        <translation>&amp;Mutationen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>hw::gui::MainWindow</name>
    <message>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>hw::gui::MakeEggDialog</name>
    <message>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Mutter:</translation>
    </message>
    <message>
        <source>Mother&apos;s moniker:</source>
        <translation>Moniker der Mutter:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Vater:</translation>
    </message>
    <message>
        <source>Father&apos;s moniker:</source>
        <translation>Moniker des Vaters:</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
</context>
<context>
    <name>hw::gui::NotesActions</name>
    <message>
        <source>Open no&amp;tes…</source>
        <translation>No&amp;tizen öffnen…</translation>
    </message>
    <message>
        <source>Save not&amp;es</source>
        <translation>Notizen spe&amp;ichern</translation>
    </message>
    <message>
        <source>Sa&amp;ve notes as…</source>
        <translation>Notizen speic&amp;hern unter…</translation>
    </message>
    <message>
        <source>Gene &amp;notes</source>
        <translation>Gen-&amp;Notizen</translation>
    </message>
</context>
<context>
    <name>hw::gui::OptionsActions</name>
    <message>
        <source>&amp;Advanced mode always</source>
        <translation>Immer &amp;Expertenmodus</translation>
    </message>
    <message>
        <source>&amp;Hex edit always</source>
        <translation>Immer &amp;Hex-Bearbeitung</translation>
    </message>
</context>
<context>
    <name>hw::gui::RepairActions</name>
    <message>
        <source>Re&amp;pair from reference…</source>
        <translation>Aus Referenz re&amp;parieren…</translation>
    </message>
    <message>
        <source>Repair it from a sound genome of the same version (a stock genome or a relative)? Nothing is written until you save, and then to another file.</source>
        <translation>Aus einem unbeschädigten Genom derselben Version (einem Standardgenom oder einem Verwandten) reparieren? Geschrieben wird erst beim Speichern, und dann in eine andere Datei.</translation>
    </message>
    <message>
        <source>Damaged genome</source>
        <translation>Beschädigtes Genom</translation>
    </message>
    <message>
        <source>Repair from reference</source>
        <translation>Aus Referenz reparieren</translation>
    </message>
    <message>
        <source>This genome shows no damage: there is nothing to repair.</source>
        <translation>Dieses Genom zeigt keine Beschädigung: Es gibt nichts zu reparieren.</translation>
    </message>
    <message>
        <source>Repair from %1</source>
        <translation>Reparatur aus %1</translation>
    </message>
    <message>
        <source>Repaired from %1: %2 genes restored, %3 guessed, %4 left as they were.</source>
        <translation>Aus %1 repariert: %2 Gene wiederhergestellt, %3 geschätzt, %4 unverändert gelassen.</translation>
    </message>
    <message>
        <source>A guessed gene took the reference&apos;s bytes where its own were lost; a gene left as it was has no gene of its kind in the reference. The genome check shows what is still damaged.</source>
        <translation>Ein geschätztes Gen hat die Bytes der Referenz übernommen, wo seine eigenen verloren waren; ein unverändert gelassenes Gen hat kein Gen seiner Art in der Referenz. Die Genomprüfung zeigt, was noch beschädigt ist.</translation>
    </message>
</context>
<context>
    <name>hw::gui::StateRuleDialog</name>
    <message>
        <source>State rule</source>
        <translation>Zustandsregel</translation>
    </message>
</context>
<context>
    <name>hw::gui::StimulusEditorDialog</name>
    <message>
        <source>FF none</source>
        <translation>FF keines</translation>
    </message>
</context>
<context>
    <name>hw::gui::ViewActions</name>
    <message>
        <source>List by gene &amp;type</source>
        <translation>Nach Gen&amp;typ auflisten</translation>
    </message>
    <message>
        <source>List by file &amp;order</source>
        <translation>Nach &amp;Dateireihenfolge auflisten</translation>
    </message>
    <message>
        <source>List by or&amp;gan</source>
        <translation>Nach &amp;Organ auflisten</translation>
    </message>
    <message>
        <source>C&amp;hemicals</source>
        <translation>&amp;Chemikalien</translation>
    </message>
    <message>
        <source>Chec&amp;k genome</source>
        <translation>&amp;Genom prüfen</translation>
    </message>
</context>
<context>
    <name>hw::gui::WindowShell</name>
    <message numerus="yes">
        <source>%n dendrite source(s) renumbered to keep the brain&apos;s wiring.</source>
        <translation>
            <numerusform>%n Dendritenquelle umnummeriert, damit die Verdrahtung des Gehirns bleibt.</numerusform>
            <numerusform>%n Dendritenquellen umnummeriert, damit die Verdrahtung des Gehirns bleibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dendrite type(s) lost their source lobe and now name none.</source>
        <translation>
            <numerusform>%n Dendritentyp hat seinen Quelllappen verloren und nennt nun keinen.</numerusform>
            <numerusform>%n Dendritentypen haben ihren Quelllappen verloren und nennen nun keinen.</numerusform>
        </translation>
    </message>
</context>
</TS>
