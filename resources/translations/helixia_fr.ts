<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Helixia, a molecular biology teaching tool: DNA properties, transcription and translation.</source>
        <translation>Helixia, un outil d&apos;enseignement de la biologie moléculaire&#xa0;: propriétés de l&apos;ADN, transcription et traduction.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version of Helixia.</source>
        <translation>Afficher la version de Helixia.</translation>
    </message>
    <message>
        <source>A FASTA or text file to load into the DNA box, or into the RNA box when it holds an RNA sequence.</source>
        <translation>Un fichier FASTA ou texte à charger dans la zone ADN, ou dans la zone ARN s&apos;il contient une séquence d&apos;ARN.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help text gives the file argument.</extracomment>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>TfBases</name>
    <message>
        <source>Nucleic acids code table</source>
        <translation>Table des codes des acides nucléiques</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Bases (DNA)</source>
        <translation>Bases (ADN)</translation>
    </message>
    <message>
        <source>Bases (RNA)</source>
        <translation>Bases (ARN)</translation>
    </message>
    <message>
        <source>adenine</source>
        <translation>adénine</translation>
    </message>
    <message>
        <source>cytosine</source>
        <translation>cytosine</translation>
    </message>
    <message>
        <source>guanine</source>
        <translation>guanine</translation>
    </message>
    <message>
        <source>thymine</source>
        <translation>thymine</translation>
    </message>
    <message>
        <source>uracil</source>
        <translation>uracile</translation>
    </message>
    <message>
        <source>amino</source>
        <translation>amino</translation>
    </message>
    <message>
        <source>A or C</source>
        <translation>A ou C</translation>
    </message>
    <message>
        <source>purine</source>
        <translation>purine</translation>
    </message>
    <message>
        <source>A or G</source>
        <translation>A ou G</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>A or T</source>
        <translation>A ou T</translation>
    </message>
    <message>
        <source>A or U</source>
        <translation>A ou U</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>C or G</source>
        <translation>C ou G</translation>
    </message>
    <message>
        <source>pyrimidine</source>
        <translation>pyrimidine</translation>
    </message>
    <message>
        <source>C or T</source>
        <translation>C ou T</translation>
    </message>
    <message>
        <source>C or U</source>
        <translation>C ou U</translation>
    </message>
    <message>
        <source>keto</source>
        <translation>céto</translation>
    </message>
    <message>
        <source>G or T</source>
        <translation>G ou T</translation>
    </message>
    <message>
        <source>G or U</source>
        <translation>G ou U</translation>
    </message>
    <message>
        <source>A or C or G</source>
        <translation>A, C ou G</translation>
    </message>
    <message>
        <source>A or C or T</source>
        <translation>A, C ou T</translation>
    </message>
    <message>
        <source>A or C or U</source>
        <translation>A, C ou U</translation>
    </message>
    <message>
        <source>A or G or T</source>
        <translation>A, G ou T</translation>
    </message>
    <message>
        <source>A or G or U</source>
        <translation>A, G ou U</translation>
    </message>
    <message>
        <source>C or G or T</source>
        <translation>C, G ou T</translation>
    </message>
    <message>
        <source>C or G or U</source>
        <translation>C, G ou U</translation>
    </message>
    <message>
        <source>any</source>
        <translation>quelconque</translation>
    </message>
    <message>
        <source>A or G or C or T</source>
        <translation>A, G, C ou T</translation>
    </message>
    <message>
        <source>A or G or C or U</source>
        <translation>A, G, C ou U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfDNA</name>
    <message>
        <source>DNA properties, transcription and translation</source>
        <translation>Propriétés de l&apos;ADN, transcription et traduction</translation>
    </message>
    <message>
        <source>Sample nucleic acids sequence</source>
        <translation>Exemple de séquence d&apos;acide nucléique</translation>
    </message>
    <message>
        <source>DNA sequence</source>
        <translation>Séquence d&apos;ADN</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Reverse complement</source>
        <translation>Complément inverse</translation>
    </message>
    <message>
        <source>RNA sequence</source>
        <translation>Séquence d&apos;ARN</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Reading frame</source>
        <translation>Cadre de lecture</translation>
    </message>
    <message>
        <source>Reverse transcribe</source>
        <translation>Rétrotranscrire</translation>
    </message>
    <message>
        <source>Polypeptide sequence</source>
        <translation>Séquence du polypeptide</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>3-letter code</source>
        <translation>Code 3 lettres</translation>
    </message>
    <message>
        <source>Sequence translation report:</source>
        <translation>Rapport de traduction de la séquence&#xa0;:</translation>
    </message>
    <message>
        <source>Sequence length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>bases</translation>
    </message>
    <message>
        <source>Molecular weight:</source>
        <translation>Masse moléculaire&#xa0;:</translation>
    </message>
    <message>
        <source>ssDNA</source>
        <translation>ADNsb</translation>
    </message>
    <message>
        <source>dsDNA</source>
        <translation>ADNdb</translation>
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
        <translation>Composition en bases&#xa0;:</translation>
    </message>
    <message>
        <source>Base count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Purines</source>
        <translation>Purines</translation>
    </message>
    <message>
        <source>Purines percentage</source>
        <translation>Pourcentage de purines</translation>
    </message>
    <message>
        <source>Pyrimidines</source>
        <translation>Pyrimidines</translation>
    </message>
    <message>
        <source>Pyrimidines percentage</source>
        <translation>Pourcentage de pyrimidines</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnues</translation>
    </message>
    <message>
        <source>Unknown percentage</source>
        <translation>Pourcentage d&apos;inconnues</translation>
    </message>
    <message>
        <source>GC content</source>
        <translation>Teneur en GC</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Load DNA</source>
        <translation>Charger l&apos;ADN</translation>
    </message>
    <message>
        <source>Random DNA</source>
        <translation>ADN aléatoire</translation>
    </message>
    <message>
        <source>Clear DNA</source>
        <translation>Effacer l&apos;ADN</translation>
    </message>
    <message>
        <source>Save DNA</source>
        <translation>Enregistrer l&apos;ADN</translation>
    </message>
    <message>
        <source>Load RNA</source>
        <translation>Charger l&apos;ARN</translation>
    </message>
    <message>
        <source>Random RNA</source>
        <translation>ARN aléatoire</translation>
    </message>
    <message>
        <source>Clear RNA</source>
        <translation>Effacer l&apos;ARN</translation>
    </message>
    <message>
        <source>Save RNA</source>
        <translation>Enregistrer l&apos;ARN</translation>
    </message>
    <message>
        <source>Save polypeptide</source>
        <translation>Enregistrer le polypeptide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Allow &amp;lowercase base codes</source>
        <translation>Autoriser les codes de bases en &amp;minuscules</translation>
    </message>
    <message>
        <source>Allow &amp;extended base codes</source>
        <translation>Autoriser les codes de bases &amp;étendus</translation>
    </message>
    <message>
        <source>&amp;Initiate translation at start codon</source>
        <translation>Commencer la traduction au codon &amp;initiateur</translation>
    </message>
    <message>
        <source>&amp;Terminate translation at stop codon</source>
        <translation>Terminer la traduction au codon &amp;stop</translation>
    </message>
    <message>
        <source>&amp;Random sequence properties...</source>
        <translation>Propriétés des séquences &amp;aléatoires...</translation>
    </message>
    <message>
        <source>Sequence &amp;display format...</source>
        <translation>&amp;Format d&apos;affichage des séquences...</translation>
    </message>
    <message>
        <source>Display &amp;base codes table</source>
        <translation>Afficher la table des codes des &amp;bases</translation>
    </message>
    <message>
        <source>Display &amp;genetic code table</source>
        <translation>Afficher la table du code &amp;génétique</translation>
    </message>
    <message>
        <source>&amp;6 reading frames translation...</source>
        <translation>Traduction dans les &amp;6 cadres de lecture...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>Aide de &amp;biologie</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Aide de l&apos;a&amp;pplication</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Position in the sequence box with the focus</source>
        <translation>Position dans la zone de séquence active</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Occurrence &amp;précédente</translation>
    </message>
</context>
<context>
    <name>TfGenCode</name>
    <message>
        <source>Standard genetic code</source>
        <translation>Code génétique standard</translation>
    </message>
    <message>
        <source>Codons beginning with A</source>
        <translation>Codons commençant par A</translation>
    </message>
    <message>
        <source> Codon</source>
        <translation> Codon</translation>
    </message>
    <message>
        <source>Amino acid</source>
        <translation>Acide aminé</translation>
    </message>
    <message>
        <source>Amino acid (aa3)</source>
        <translation>Acide aminé (aa3)</translation>
    </message>
    <message>
        <source>Codons beginning with C</source>
        <translation>Codons commençant par C</translation>
    </message>
    <message>
        <source>Codons beginning with G</source>
        <translation>Codons commençant par G</translation>
    </message>
    <message>
        <source>Codons beginning with U</source>
        <translation>Codons commençant par U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfRSeq</name>
    <message>
        <source>Random sequences</source>
        <translation>Séquences aléatoires</translation>
    </message>
    <message>
        <source>Random sequences properties:</source>
        <translation>Propriétés des séquences aléatoires&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Longueur min.</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>bases</translation>
    </message>
    <message>
        <source>Maximum length</source>
        <translation>Longueur max.</translation>
    </message>
    <message>
        <source>Uncertain bases</source>
        <translation>Bases ambiguës</translation>
    </message>
    <message>
        <source> Unknown bases only</source>
        <translation> Bases inconnues seules</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>helixia::FileError</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot load the file &quot;%1&quot;: %2</source>
        <translation>Impossible de charger le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1&#xa0;Mio</translation>
    </message>
</context>
<context>
    <name>helixia::FindBar</name>
    <message>
        <source>&amp;Both strands</source>
        <translation>Les &amp;deux brins</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Pré&amp;cédent</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>More of the find bar</source>
        <translation>Suite de la barre de recherche</translation>
    </message>
    <message>
        <source>Type a motif to find</source>
        <translation>Saisissez un motif à rechercher</translation>
    </message>
</context>
<context>
    <name>helixia::IntegerText</name>
    <message>
        <source>&quot;%1&quot; is not a whole number from -2147483648 to 2147483647.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de -2147483648 à 2147483647.</translation>
    </message>
</context>
<context>
    <name>helixia::QtDialogs</name>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to show it was found.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: aucun programme pour l&apos;afficher n&apos;a été trouvé.</translation>
    </message>
</context>
<context>
    <name>helixia::RunCommand</name>
    <message>
        <source>There is not enough memory to complete this command.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour exécuter cette commande.</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>La commande a échoué pour une raison inconnue.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceFile</name>
    <message>
        <source>File already exists. Do you want to override it?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save sequence</source>
        <translation>Enregistrer la séquence</translation>
    </message>
    <message>
        <source>No FASTA header found. Save anyway?</source>
        <translation>Aucun en-tête FASTA trouvé. Enregistrer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceReader</name>
    <message>
        <source>Invalid DNA sequence!</source>
        <translation>Séquence d&apos;ADN non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid RNA sequence!</source>
        <translation>Séquence d&apos;ARN non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Erreur de données</translation>
    </message>
</context>
<context>
    <name>helixia::TfDNA</name>
    <message>
        <source>% minimum</source>
        <translation>% minimum</translation>
    </message>
    <message>
        <source>About &quot;Helixia&quot;</source>
        <translation>À propos de «&#xa0;Helixia&#xa0;»</translation>
    </message>
    <message>
        <source>Molecular biology:<byte value="xd"/>
DNA properties, transcription and translation.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, the Helixia authors, 2026</source>
        <translation>Biologie moléculaire&#xa0;:<byte value="xd"/>
Propriétés de l&apos;ADN, transcription et traduction.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, les auteurs de Helixia, 2026</translation>
    </message>
    <message>
        <source>Random sequence</source>
        <translation>Séquence aléatoire</translation>
    </message>
    <message>
        <source>A random sequence can be at most %1 bases long. Please lower the lengths in &quot;Random sequence properties...&quot;.</source>
        <extracomment>The quoted name is that of the Settings menu&apos;s item.</extracomment>
        <translation>Une séquence aléatoire peut compter au plus %1 bases. Veuillez réduire les longueurs dans «&#xa0;Propriétés des séquences aléatoires...&#xa0;».</translation>
    </message>
    <message>
        <source>DNA: %1</source>
        <extracomment>%1 is the words of the sequence&apos;s FASTA header.</extracomment>
        <translation>ADN&#xa0;: %1</translation>
    </message>
    <message>
        <source>RNA: %1</source>
        <translation>ARN&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown DNA sequence</source>
        <translation>Séquence d&apos;ADN inconnue</translation>
    </message>
    <message>
        <source>Unknown RNA sequence</source>
        <translation>Séquence d&apos;ARN inconnue</translation>
    </message>
    <message>
        <source>Custom DNA sequence</source>
        <translation>Séquence d&apos;ADN saisie</translation>
    </message>
    <message>
        <source>Custom RNA sequence</source>
        <translation>Séquence d&apos;ARN saisie</translation>
    </message>
    <message>
        <source>FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>Fichiers FASTA|*.fasta;*.fas|Fichiers texte|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Load sequence</source>
        <translation>Charger une séquence</translation>
    </message>
    <message>
        <source>Several files were dropped. One file at a time can be loaded.</source>
        <translation>Plusieurs fichiers ont été déposés. Un seul fichier peut être chargé à la fois.</translation>
    </message>
    <message>
        <source>FASTA file|*.fasta|Text file|*.txt|Any file|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>Fichier FASTA|*.fasta|Fichier texte|*.txt|Tout fichier|*.*</translation>
    </message>
    <message>
        <source>Sequence format</source>
        <translation>Format des séquences</translation>
    </message>
    <message>
        <source>Number of base resp. amino acid codes per line</source>
        <translation>Nombre de codes de bases ou d&apos;acides aminés par ligne</translation>
    </message>
    <message>
        <source>6 reading frames translation</source>
        <translation>Traduction dans les 6 cadres de lecture</translation>
    </message>
    <message>
        <source>No reading frame gives a polypeptide, so there is nothing to save.</source>
        <translation>Aucun cadre de lecture ne donne de polypeptide, il n&apos;y a donc rien à enregistrer.</translation>
    </message>
    <message>
        <source>Save sequences</source>
        <translation>Enregistrer les séquences</translation>
    </message>
    <message>
        <source>RNA translation</source>
        <translation>Traduction de l&apos;ARN</translation>
    </message>
    <message>
        <source>No start codon found!</source>
        <translation>Aucun codon initiateur trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Several files were named. One file at a time can be loaded, so only the first one is.</source>
        <translation>Plusieurs fichiers ont été indiqués. Un seul fichier peut être chargé à la fois, seul le premier l&apos;est donc.</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Click in a sequence box to see where its bases stand</source>
        <translation>Cliquez dans une zone de séquence pour voir la position de ses bases</translation>
    </message>
    <message>
        <source>No sequence in this box</source>
        <translation>Aucune séquence dans cette zone</translation>
    </message>
    <message>
        <source>Base %1 of %2</source>
        <translation>Base %1 sur %2</translation>
    </message>
    <message>
        <source>Amino acid %1 of %2: %3</source>
        <translation>Acide aminé %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the parts of the position line: &quot;Base 5 of 90&quot; and &quot;3 bases selected&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>codon %1 %2: amino acid %1, %3</source>
        <translation>codon %1 %2&#xa0;: acide aminé %1, %3</translation>
    </message>
    <message>
        <source>codon %1 %2: stop codon</source>
        <translation>codon %1 %2&#xa0;: codon stop</translation>
    </message>
    <message>
        <source>1 base selected</source>
        <translation>1 base sélectionnée</translation>
    </message>
    <message>
        <source>%1 bases selected</source>
        <translation>%1 bases sélectionnées</translation>
    </message>
    <message>
        <source>codon %1 at bases %2-%3</source>
        <translation>codon %1 aux bases %2-%3</translation>
    </message>
    <message>
        <source>1 amino acid selected</source>
        <translation>1 acide aminé sélectionné</translation>
    </message>
    <message>
        <source>%1 amino acids selected</source>
        <translation>%1 acides aminés sélectionnés</translation>
    </message>
    <message>
        <source>Find in DNA:</source>
        <translation>Rechercher dans l&apos;ADN&#xa0;:</translation>
    </message>
    <message>
        <source>Find in RNA:</source>
        <translation>Rechercher dans l&apos;ARN&#xa0;:</translation>
    </message>
    <message>
        <source>Find in polypeptide:</source>
        <translation>Rechercher dans le polypeptide&#xa0;:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occurrence</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amino acid code</source>
        <extracomment>%1 is the character of the motif that is no code.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code d&apos;acide aminé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a base code</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de base</translation>
    </message>
    <message>
        <source>forward strand</source>
        <translation>brin direct</translation>
    </message>
    <message>
        <source>reverse strand</source>
        <translation>brin complémentaire</translation>
    </message>
    <message>
        <source>both strands</source>
        <translation>les deux brins</translation>
    </message>
    <message>
        <source>Press Return to search</source>
        <translation>Appuyez sur Entrée pour rechercher</translation>
    </message>
    <message>
        <source>Match %1 of %2 at base %3</source>
        <translation>Occurrence %1 sur %2 à la base %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acid %3</source>
        <translation>Occurrence %1 sur %2 à l&apos;acide aminé %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at bases %3-%4</source>
        <translation>Occurrence %1 sur %2 aux bases %3-%4</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acids %3-%4</source>
        <translation>Occurrence %1 sur %2 aux acides aminés %3-%4</translation>
    </message>
    <message>
        <source>First invalid character at line %1, column %2</source>
        <translation>Premier caractère non valide à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>A motif has at most %1 characters</source>
        <translation>Un motif a au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>helixia::TfRSeq</name>
    <message>
        <source>Missing or invalid sequence minimum length</source>
        <translation>Longueur minimale de la séquence absente ou non valide</translation>
    </message>
    <message>
        <source>Missing or invalid sequence maximum length</source>
        <translation>Longueur maximale de la séquence absente ou non valide</translation>
    </message>
    <message>
        <source>Missing or invalid percentage of uncertain bases</source>
        <translation>Pourcentage de bases incertaines absent ou non valide</translation>
    </message>
</context>
<context>
    <name>helixia::TranslationReport</name>
    <message>
        <source>from start codon AUG at position %1</source>
        <translation>depuis le codon initiateur AUG en position %1</translation>
    </message>
    <message>
        <source>from sequence begin at position %1 (not considering start codon)</source>
        <translation>depuis le début de la séquence à partir de la position %1 (sans tenir compte du codon initiateur)</translation>
    </message>
    <message>
        <source>from sequence begin (not considering start codon)</source>
        <translation>depuis le début de la séquence (sans tenir compte du codon initiateur)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons)</source>
        <translation>jusqu&apos;à la fin de la séquence (sans tenir compte des codons stop)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last base</source>
        <translation>jusqu&apos;à la fin de la séquence (sans tenir compte des codons stop), en ignorant la dernière base</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last 2 bases</source>
        <translation>jusqu&apos;à la fin de la séquence (sans tenir compte des codons stop), en ignorant les 2 dernières bases</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found)</source>
        <translation>jusqu&apos;à la fin de la séquence (aucun codon stop trouvé)</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last base</source>
        <translation>jusqu&apos;à la fin de la séquence (aucun codon stop trouvé), en ignorant la dernière base</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last 2 bases</source>
        <translation>jusqu&apos;à la fin de la séquence (aucun codon stop trouvé), en ignorant les 2 dernières bases</translation>
    </message>
    <message>
        <source>to stop codon %1 at position %2</source>
        <translation>jusqu&apos;au codon stop %1 en position %2</translation>
    </message>
    <message>
        <source>Nucleic acid translated %1 %2.</source>
        <extracomment>%1 tells where the translation began, %2 where it ended.</extracomment>
        <translation>Acide nucléique traduit %1 %2.</translation>
    </message>
    <message>
        <source>Translated RNA length = %1 nucleotides.</source>
        <extracomment>The two length lines are aligned at their &quot;=&quot; signs.</extracomment>
        <translation>ARN traduit = %1 nucléotides.</translation>
    </message>
    <message>
        <source>Polypeptide length    = %1 amino acids.</source>
        <translation>Polypeptide = %1 acides aminés.</translation>
    </message>
</context>
</TS>
