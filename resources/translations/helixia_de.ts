<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Helixia, a molecular biology teaching tool: DNA properties, transcription and translation.</source>
        <translation>Helixia, ein Lernprogramm für Molekularbiologie: DNA-Eigenschaften, Transkription und Translation.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version of Helixia.</source>
        <translation>Die Version von Helixia anzeigen.</translation>
    </message>
    <message>
        <source>A FASTA or text file to load into the DNA box, or into the RNA box when it holds an RNA sequence.</source>
        <translation>Eine FASTA- oder Textdatei, die in das DNA-Feld geladen wird, oder in das RNA-Feld, wenn sie eine RNA-Sequenz enthält.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Mit „%1 --help“ erhalten Sie weitere Informationen.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help text gives the file argument.</extracomment>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>TfBases</name>
    <message>
        <source>Nucleic acids code table</source>
        <translation>Codetabelle der Nukleinsäuren</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bases (DNA)</source>
        <translation>Basen (DNA)</translation>
    </message>
    <message>
        <source>Bases (RNA)</source>
        <translation>Basen (RNA)</translation>
    </message>
    <message>
        <source>adenine</source>
        <translation>Adenin</translation>
    </message>
    <message>
        <source>cytosine</source>
        <translation>Cytosin</translation>
    </message>
    <message>
        <source>guanine</source>
        <translation>Guanin</translation>
    </message>
    <message>
        <source>thymine</source>
        <translation>Thymin</translation>
    </message>
    <message>
        <source>uracil</source>
        <translation>Uracil</translation>
    </message>
    <message>
        <source>amino</source>
        <translation>Amino</translation>
    </message>
    <message>
        <source>A or C</source>
        <translation>A oder C</translation>
    </message>
    <message>
        <source>purine</source>
        <translation>Purin</translation>
    </message>
    <message>
        <source>A or G</source>
        <translation>A oder G</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>A or T</source>
        <translation>A oder T</translation>
    </message>
    <message>
        <source>A or U</source>
        <translation>A oder U</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>C or G</source>
        <translation>C oder G</translation>
    </message>
    <message>
        <source>pyrimidine</source>
        <translation>Pyrimidin</translation>
    </message>
    <message>
        <source>C or T</source>
        <translation>C oder T</translation>
    </message>
    <message>
        <source>C or U</source>
        <translation>C oder U</translation>
    </message>
    <message>
        <source>keto</source>
        <translation>Keto</translation>
    </message>
    <message>
        <source>G or T</source>
        <translation>G oder T</translation>
    </message>
    <message>
        <source>G or U</source>
        <translation>G oder U</translation>
    </message>
    <message>
        <source>A or C or G</source>
        <translation>A, C oder G</translation>
    </message>
    <message>
        <source>A or C or T</source>
        <translation>A, C oder T</translation>
    </message>
    <message>
        <source>A or C or U</source>
        <translation>A, C oder U</translation>
    </message>
    <message>
        <source>A or G or T</source>
        <translation>A, G oder T</translation>
    </message>
    <message>
        <source>A or G or U</source>
        <translation>A, G oder U</translation>
    </message>
    <message>
        <source>C or G or T</source>
        <translation>C, G oder T</translation>
    </message>
    <message>
        <source>C or G or U</source>
        <translation>C, G oder U</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>A or G or C or T</source>
        <translation>A, G, C oder T</translation>
    </message>
    <message>
        <source>A or G or C or U</source>
        <translation>A, G, C oder U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfDNA</name>
    <message>
        <source>DNA properties, transcription and translation</source>
        <translation>DNA-Eigenschaften, Transkription und Translation</translation>
    </message>
    <message>
        <source>Sample nucleic acids sequence</source>
        <translation>Beispielsequenz einer Nukleinsäure</translation>
    </message>
    <message>
        <source>DNA sequence</source>
        <translation>DNA-Sequenz</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Reverse complement</source>
        <translation>Revers-Komplement</translation>
    </message>
    <message>
        <source>RNA sequence</source>
        <translation>RNA-Sequenz</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translatieren</translation>
    </message>
    <message>
        <source>Reading frame</source>
        <translation>Leseraster</translation>
    </message>
    <message>
        <source>Reverse transcribe</source>
        <translation>Revers transkribieren</translation>
    </message>
    <message>
        <source>Polypeptide sequence</source>
        <translation>Polypeptidsequenz</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>3-letter code</source>
        <translation>3-Buchstaben</translation>
    </message>
    <message>
        <source>Sequence translation report:</source>
        <translation>Bericht der Translation:</translation>
    </message>
    <message>
        <source>Sequence length</source>
        <translation>Sequenzlänge</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>Basen</translation>
    </message>
    <message>
        <source>Molecular weight:</source>
        <translation>Molekülmasse:</translation>
    </message>
    <message>
        <source>ssDNA</source>
        <translation>ssDNA</translation>
    </message>
    <message>
        <source>dsDNA</source>
        <translation>dsDNA</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Base composition:</source>
        <translation>Basenzusammensetzung:</translation>
    </message>
    <message>
        <source>Base count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Anteil in %</translation>
    </message>
    <message>
        <source>Purines</source>
        <translation>Purine</translation>
    </message>
    <message>
        <source>Purines percentage</source>
        <translation>Anteil der Purine</translation>
    </message>
    <message>
        <source>Pyrimidines</source>
        <translation>Pyrimidine</translation>
    </message>
    <message>
        <source>Pyrimidines percentage</source>
        <translation>Anteil der Pyrimidine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown percentage</source>
        <translation>Anteil der unbekannten</translation>
    </message>
    <message>
        <source>GC content</source>
        <translation>GC-Gehalt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Load DNA</source>
        <translation>DNA laden</translation>
    </message>
    <message>
        <source>Random DNA</source>
        <translation>Zufällige DNA</translation>
    </message>
    <message>
        <source>Clear DNA</source>
        <translation>DNA leeren</translation>
    </message>
    <message>
        <source>Save DNA</source>
        <translation>DNA speichern</translation>
    </message>
    <message>
        <source>Load RNA</source>
        <translation>RNA laden</translation>
    </message>
    <message>
        <source>Random RNA</source>
        <translation>Zufällige RNA</translation>
    </message>
    <message>
        <source>Clear RNA</source>
        <translation>RNA leeren</translation>
    </message>
    <message>
        <source>Save RNA</source>
        <translation>RNA speichern</translation>
    </message>
    <message>
        <source>Save polypeptide</source>
        <translation>Polypeptid speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Allow &amp;lowercase base codes</source>
        <translation>Basencodes in &amp;Kleinbuchstaben erlauben</translation>
    </message>
    <message>
        <source>Allow &amp;extended base codes</source>
        <translation>&amp;Erweiterte Basencodes erlauben</translation>
    </message>
    <message>
        <source>&amp;Initiate translation at start codon</source>
        <translation>Translation am &amp;Startcodon beginnen</translation>
    </message>
    <message>
        <source>&amp;Terminate translation at stop codon</source>
        <translation>Translation am S&amp;toppcodon beenden</translation>
    </message>
    <message>
        <source>&amp;Random sequence properties...</source>
        <translation>Eigenschaften der &amp;Zufallssequenzen...</translation>
    </message>
    <message>
        <source>Sequence &amp;display format...</source>
        <translation>&amp;Anzeigeformat der Sequenzen...</translation>
    </message>
    <message>
        <source>Display &amp;base codes table</source>
        <translation>Tabelle der &amp;Basencodes anzeigen</translation>
    </message>
    <message>
        <source>Display &amp;genetic code table</source>
        <translation>Tabelle des &amp;genetischen Codes anzeigen</translation>
    </message>
    <message>
        <source>&amp;6 reading frames translation...</source>
        <translation>Translation in &amp;6 Leserastern...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>Hilfe zur &amp;Biologie</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Hilfe zum &amp;Programm</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Position in the sequence box with the focus</source>
        <translation>Position im Sequenzfeld mit dem Fokus</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
</context>
<context>
    <name>TfGenCode</name>
    <message>
        <source>Standard genetic code</source>
        <translation>Genetischer Standardcode</translation>
    </message>
    <message>
        <source>Codons beginning with A</source>
        <translation>Codons, die mit A beginnen</translation>
    </message>
    <message>
        <source> Codon</source>
        <translation> Codon</translation>
    </message>
    <message>
        <source>Amino acid</source>
        <translation>Aminosäure</translation>
    </message>
    <message>
        <source>Amino acid (aa3)</source>
        <translation>Aminosäure (aa3)</translation>
    </message>
    <message>
        <source>Codons beginning with C</source>
        <translation>Codons, die mit C beginnen</translation>
    </message>
    <message>
        <source>Codons beginning with G</source>
        <translation>Codons, die mit G beginnen</translation>
    </message>
    <message>
        <source>Codons beginning with U</source>
        <translation>Codons, die mit U beginnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfRSeq</name>
    <message>
        <source>Random sequences</source>
        <translation>Zufallssequenzen</translation>
    </message>
    <message>
        <source>Random sequences properties:</source>
        <translation>Eigenschaften der Zufallssequenzen:</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Mindestlänge</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>Basen</translation>
    </message>
    <message>
        <source>Maximum length</source>
        <translation>Höchstlänge</translation>
    </message>
    <message>
        <source>Uncertain bases</source>
        <translation>Unsichere Basen</translation>
    </message>
    <message>
        <source> Unknown bases only</source>
        <translation> Nur unbekannte Basen</translation>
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
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>helixia::FileError</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot load the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>helixia::FindBar</name>
    <message>
        <source>&amp;Both strands</source>
        <translation>&amp;Beide Stränge</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>More of the find bar</source>
        <translation>Weitere Elemente der Suchleiste</translation>
    </message>
    <message>
        <source>Type a motif to find</source>
        <translation>Geben Sie ein Motiv ein</translation>
    </message>
</context>
<context>
    <name>helixia::IntegerText</name>
    <message>
        <source>&quot;%1&quot; is not a whole number from -2147483648 to 2147483647.</source>
        <translation>„%1“ ist keine ganze Zahl von -2147483648 bis 2147483647.</translation>
    </message>
</context>
<context>
    <name>helixia::QtDialogs</name>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to show it was found.</source>
        <translation>„%1“ kann nicht geöffnet werden: Es wurde kein Programm gefunden, das es anzeigt.</translation>
    </message>
</context>
<context>
    <name>helixia::RunCommand</name>
    <message>
        <source>There is not enough memory to complete this command.</source>
        <translation>Für diesen Befehl ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>Der Befehl ist aus unbekanntem Grund fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceFile</name>
    <message>
        <source>File already exists. Do you want to override it?</source>
        <translation>Die Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Save sequence</source>
        <translation>Sequenz speichern</translation>
    </message>
    <message>
        <source>No FASTA header found. Save anyway?</source>
        <translation>Keine FASTA-Kopfzeile gefunden. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceReader</name>
    <message>
        <source>Invalid DNA sequence!</source>
        <translation>Ungültige DNA-Sequenz!</translation>
    </message>
    <message>
        <source>Invalid RNA sequence!</source>
        <translation>Ungültige RNA-Sequenz!</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Datenfehler</translation>
    </message>
</context>
<context>
    <name>helixia::TfDNA</name>
    <message>
        <source>% minimum</source>
        <translation>% Minimum</translation>
    </message>
    <message>
        <source>About &quot;Helixia&quot;</source>
        <translation>Über „Helixia“</translation>
    </message>
    <message>
        <source>Molecular biology:<byte value="xd"/>
DNA properties, transcription and translation.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, the Helixia authors, 2026</source>
        <translation>Molekularbiologie:<byte value="xd"/>
DNA-Eigenschaften, Transkription und Translation.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, die Autoren von Helixia, 2026</translation>
    </message>
    <message>
        <source>Random sequence</source>
        <translation>Zufallssequenz</translation>
    </message>
    <message>
        <source>A random sequence can be at most %1 bases long. Please lower the lengths in &quot;Random sequence properties...&quot;.</source>
        <extracomment>The quoted name is that of the Settings menu&apos;s item.</extracomment>
        <translation>Eine Zufallssequenz kann höchstens %1 Basen lang sein. Bitte verringern Sie die Längen unter „Eigenschaften der Zufallssequenzen...“.</translation>
    </message>
    <message>
        <source>DNA: %1</source>
        <extracomment>%1 is the words of the sequence&apos;s FASTA header.</extracomment>
        <translation>DNA: %1</translation>
    </message>
    <message>
        <source>RNA: %1</source>
        <translation>RNA: %1</translation>
    </message>
    <message>
        <source>Unknown DNA sequence</source>
        <translation>Unbekannte DNA-Sequenz</translation>
    </message>
    <message>
        <source>Unknown RNA sequence</source>
        <translation>Unbekannte RNA-Sequenz</translation>
    </message>
    <message>
        <source>Custom DNA sequence</source>
        <translation>Eigene DNA-Sequenz</translation>
    </message>
    <message>
        <source>Custom RNA sequence</source>
        <translation>Eigene RNA-Sequenz</translation>
    </message>
    <message>
        <source>FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>FASTA-Dateien|*.fasta;*.fas|Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Load sequence</source>
        <translation>Sequenz laden</translation>
    </message>
    <message>
        <source>Several files were dropped. One file at a time can be loaded.</source>
        <translation>Es wurden mehrere Dateien abgelegt. Es kann immer nur eine Datei geladen werden.</translation>
    </message>
    <message>
        <source>FASTA file|*.fasta|Text file|*.txt|Any file|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>FASTA-Datei|*.fasta|Textdatei|*.txt|Beliebige Datei|*.*</translation>
    </message>
    <message>
        <source>Sequence format</source>
        <translation>Sequenzformat</translation>
    </message>
    <message>
        <source>Number of base resp. amino acid codes per line</source>
        <translation>Anzahl der Basen- bzw. Aminosäurecodes pro Zeile</translation>
    </message>
    <message>
        <source>6 reading frames translation</source>
        <translation>Translation in 6 Leserastern</translation>
    </message>
    <message>
        <source>No reading frame gives a polypeptide, so there is nothing to save.</source>
        <translation>Kein Leseraster ergibt ein Polypeptid, daher gibt es nichts zu speichern.</translation>
    </message>
    <message>
        <source>Save sequences</source>
        <translation>Sequenzen speichern</translation>
    </message>
    <message>
        <source>RNA translation</source>
        <translation>Translation der RNA</translation>
    </message>
    <message>
        <source>No start codon found!</source>
        <translation>Kein Startcodon gefunden!</translation>
    </message>
    <message>
        <source>Several files were named. One file at a time can be loaded, so only the first one is.</source>
        <translation>Es wurden mehrere Dateien genannt. Es kann immer nur eine Datei geladen werden, daher nur die erste.</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Click in a sequence box to see where its bases stand</source>
        <translation>Klicken Sie in ein Sequenzfeld, um die Position seiner Basen zu sehen</translation>
    </message>
    <message>
        <source>No sequence in this box</source>
        <translation>Keine Sequenz in diesem Feld</translation>
    </message>
    <message>
        <source>Base %1 of %2</source>
        <translation>Base %1 von %2</translation>
    </message>
    <message>
        <source>Amino acid %1 of %2: %3</source>
        <translation>Aminosäure %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the parts of the position line: &quot;Base 5 of 90&quot; and &quot;3 bases selected&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>codon %1 %2: amino acid %1, %3</source>
        <translation>Codon %1 %2: Aminosäure %1, %3</translation>
    </message>
    <message>
        <source>codon %1 %2: stop codon</source>
        <translation>Codon %1 %2: Stoppcodon</translation>
    </message>
    <message>
        <source>1 base selected</source>
        <translation>1 Base ausgewählt</translation>
    </message>
    <message>
        <source>%1 bases selected</source>
        <translation>%1 Basen ausgewählt</translation>
    </message>
    <message>
        <source>codon %1 at bases %2-%3</source>
        <translation>Codon %1 an den Basen %2-%3</translation>
    </message>
    <message>
        <source>1 amino acid selected</source>
        <translation>1 Aminosäure ausgewählt</translation>
    </message>
    <message>
        <source>%1 amino acids selected</source>
        <translation>%1 Aminosäuren ausgewählt</translation>
    </message>
    <message>
        <source>Find in DNA:</source>
        <translation>In DNA suchen:</translation>
    </message>
    <message>
        <source>Find in RNA:</source>
        <translation>In RNA suchen:</translation>
    </message>
    <message>
        <source>Find in polypeptide:</source>
        <translation>Im Polypeptid suchen:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amino acid code</source>
        <extracomment>%1 is the character of the motif that is no code.</extracomment>
        <translation>„%1“ ist kein Aminosäurecode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a base code</source>
        <translation>„%1“ ist kein Basencode</translation>
    </message>
    <message>
        <source>forward strand</source>
        <translation>Vorwärtsstrang</translation>
    </message>
    <message>
        <source>reverse strand</source>
        <translation>Gegenstrang</translation>
    </message>
    <message>
        <source>both strands</source>
        <translation>beide Stränge</translation>
    </message>
    <message>
        <source>Press Return to search</source>
        <translation>Zum Suchen die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Match %1 of %2 at base %3</source>
        <translation>Treffer %1 von %2 an Base %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acid %3</source>
        <translation>Treffer %1 von %2 an Aminosäure %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at bases %3-%4</source>
        <translation>Treffer %1 von %2 an den Basen %3-%4</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acids %3-%4</source>
        <translation>Treffer %1 von %2 an den Aminosäuren %3-%4</translation>
    </message>
    <message>
        <source>First invalid character at line %1, column %2</source>
        <translation>Erstes ungültiges Zeichen in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>A motif has at most %1 characters</source>
        <translation>Ein Motiv hat höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>helixia::TfRSeq</name>
    <message>
        <source>Missing or invalid sequence minimum length</source>
        <translation>Mindestlänge der Sequenz fehlt oder ist ungültig</translation>
    </message>
    <message>
        <source>Missing or invalid sequence maximum length</source>
        <translation>Höchstlänge der Sequenz fehlt oder ist ungültig</translation>
    </message>
    <message>
        <source>Missing or invalid percentage of uncertain bases</source>
        <translation>Anteil unsicherer Basen fehlt oder ist ungültig</translation>
    </message>
</context>
<context>
    <name>helixia::TranslationReport</name>
    <message>
        <source>from start codon AUG at position %1</source>
        <translation>vom Startcodon AUG an Position %1</translation>
    </message>
    <message>
        <source>from sequence begin at position %1 (not considering start codon)</source>
        <translation>vom Sequenzanfang ab Position %1 (ohne Rücksicht auf Startcodons)</translation>
    </message>
    <message>
        <source>from sequence begin (not considering start codon)</source>
        <translation>vom Sequenzanfang (ohne Rücksicht auf Startcodons)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons)</source>
        <translation>bis zum Sequenzende (ohne Rücksicht auf Stoppcodons)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last base</source>
        <translation>bis zum Sequenzende (ohne Rücksicht auf Stoppcodons), ohne die letzte Base</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last 2 bases</source>
        <translation>bis zum Sequenzende (ohne Rücksicht auf Stoppcodons), ohne die letzten 2 Basen</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found)</source>
        <translation>bis zum Sequenzende (kein Stoppcodon gefunden)</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last base</source>
        <translation>bis zum Sequenzende (kein Stoppcodon gefunden), ohne die letzte Base</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last 2 bases</source>
        <translation>bis zum Sequenzende (kein Stoppcodon gefunden), ohne die letzten 2 Basen</translation>
    </message>
    <message>
        <source>to stop codon %1 at position %2</source>
        <translation>bis zum Stoppcodon %1 an Position %2</translation>
    </message>
    <message>
        <source>Nucleic acid translated %1 %2.</source>
        <extracomment>%1 tells where the translation began, %2 where it ended.</extracomment>
        <translation>Nukleinsäure translatiert %1 %2.</translation>
    </message>
    <message>
        <source>Translated RNA length = %1 nucleotides.</source>
        <extracomment>The two length lines are aligned at their &quot;=&quot; signs.</extracomment>
        <translation>Translatierte RNA = %1 Nukleotide.</translation>
    </message>
    <message>
        <source>Polypeptide length    = %1 amino acids.</source>
        <translation>Polypeptid        = %1 Aminosäuren.</translation>
    </message>
</context>
</TS>
