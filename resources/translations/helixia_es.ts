<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Helixia, a molecular biology teaching tool: DNA properties, transcription and translation.</source>
        <translation>Helixia, una herramienta didáctica de biología molecular: propiedades del ADN, transcripción y traducción.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version of Helixia.</source>
        <translation>Mostrar la versión de Helixia.</translation>
    </message>
    <message>
        <source>A FASTA or text file to load into the DNA box, or into the RNA box when it holds an RNA sequence.</source>
        <translation>Un archivo FASTA o de texto que se carga en el cuadro de ADN, o en el de ARN si contiene una secuencia de ARN.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help text gives the file argument.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>TfBases</name>
    <message>
        <source>Nucleic acids code table</source>
        <translation>Tabla de códigos de ácidos nucleicos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>adenina</translation>
    </message>
    <message>
        <source>cytosine</source>
        <translation>citosina</translation>
    </message>
    <message>
        <source>guanine</source>
        <translation>guanina</translation>
    </message>
    <message>
        <source>thymine</source>
        <translation>timina</translation>
    </message>
    <message>
        <source>uracil</source>
        <translation>uracilo</translation>
    </message>
    <message>
        <source>amino</source>
        <translation>amino</translation>
    </message>
    <message>
        <source>A or C</source>
        <translation>A o C</translation>
    </message>
    <message>
        <source>purine</source>
        <translation>purina</translation>
    </message>
    <message>
        <source>A or G</source>
        <translation>A o G</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>A or T</source>
        <translation>A o T</translation>
    </message>
    <message>
        <source>A or U</source>
        <translation>A o U</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>C or G</source>
        <translation>C o G</translation>
    </message>
    <message>
        <source>pyrimidine</source>
        <translation>pirimidina</translation>
    </message>
    <message>
        <source>C or T</source>
        <translation>C o T</translation>
    </message>
    <message>
        <source>C or U</source>
        <translation>C o U</translation>
    </message>
    <message>
        <source>keto</source>
        <translation>ceto</translation>
    </message>
    <message>
        <source>G or T</source>
        <translation>G o T</translation>
    </message>
    <message>
        <source>G or U</source>
        <translation>G o U</translation>
    </message>
    <message>
        <source>A or C or G</source>
        <translation>A, C o G</translation>
    </message>
    <message>
        <source>A or C or T</source>
        <translation>A, C o T</translation>
    </message>
    <message>
        <source>A or C or U</source>
        <translation>A, C o U</translation>
    </message>
    <message>
        <source>A or G or T</source>
        <translation>A, G o T</translation>
    </message>
    <message>
        <source>A or G or U</source>
        <translation>A, G o U</translation>
    </message>
    <message>
        <source>C or G or T</source>
        <translation>C, G o T</translation>
    </message>
    <message>
        <source>C or G or U</source>
        <translation>C, G o U</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>A or G or C or T</source>
        <translation>A, G, C o T</translation>
    </message>
    <message>
        <source>A or G or C or U</source>
        <translation>A, G, C o U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfDNA</name>
    <message>
        <source>DNA properties, transcription and translation</source>
        <translation>Propiedades del ADN, transcripción y traducción</translation>
    </message>
    <message>
        <source>Sample nucleic acids sequence</source>
        <translation>Secuencia de ácido nucleico de ejemplo</translation>
    </message>
    <message>
        <source>DNA sequence</source>
        <translation>Secuencia de ADN</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Reverse complement</source>
        <translation>Complemento inverso</translation>
    </message>
    <message>
        <source>RNA sequence</source>
        <translation>Secuencia de ARN</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Reading frame</source>
        <translation>Marco de lectura</translation>
    </message>
    <message>
        <source>Reverse transcribe</source>
        <translation>Retrotranscribir</translation>
    </message>
    <message>
        <source>Polypeptide sequence</source>
        <translation>Secuencia del polipéptido</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>3-letter code</source>
        <translation>3 letras</translation>
    </message>
    <message>
        <source>Sequence translation report:</source>
        <translation>Informe de traducción de la secuencia:</translation>
    </message>
    <message>
        <source>Sequence length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>bases</translation>
    </message>
    <message>
        <source>Molecular weight:</source>
        <translation>Masa molecular:</translation>
    </message>
    <message>
        <source>ssDNA</source>
        <translation>ADNmc</translation>
    </message>
    <message>
        <source>dsDNA</source>
        <translation>ADNbc</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Base composition:</source>
        <translation>Composición de bases:</translation>
    </message>
    <message>
        <source>Base count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Purines</source>
        <translation>Purinas</translation>
    </message>
    <message>
        <source>Purines percentage</source>
        <translation>Porcentaje de purinas</translation>
    </message>
    <message>
        <source>Pyrimidines</source>
        <translation>Pirimidinas</translation>
    </message>
    <message>
        <source>Pyrimidines percentage</source>
        <translation>Porcentaje de pirimidinas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocidas</translation>
    </message>
    <message>
        <source>Unknown percentage</source>
        <translation>Porcentaje de desconocidas</translation>
    </message>
    <message>
        <source>GC content</source>
        <translation>Contenido de GC</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Load DNA</source>
        <translation>Cargar ADN</translation>
    </message>
    <message>
        <source>Random DNA</source>
        <translation>ADN aleatorio</translation>
    </message>
    <message>
        <source>Clear DNA</source>
        <translation>Borrar ADN</translation>
    </message>
    <message>
        <source>Save DNA</source>
        <translation>Guardar ADN</translation>
    </message>
    <message>
        <source>Load RNA</source>
        <translation>Cargar ARN</translation>
    </message>
    <message>
        <source>Random RNA</source>
        <translation>ARN aleatorio</translation>
    </message>
    <message>
        <source>Clear RNA</source>
        <translation>Borrar ARN</translation>
    </message>
    <message>
        <source>Save RNA</source>
        <translation>Guardar ARN</translation>
    </message>
    <message>
        <source>Save polypeptide</source>
        <translation>Guardar el polipéptido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Allow &amp;lowercase base codes</source>
        <translation>Permitir códigos de bases en &amp;minúsculas</translation>
    </message>
    <message>
        <source>Allow &amp;extended base codes</source>
        <translation>Permitir códigos de bases &amp;ampliados</translation>
    </message>
    <message>
        <source>&amp;Initiate translation at start codon</source>
        <translation>&amp;Iniciar la traducción en el codón de inicio</translation>
    </message>
    <message>
        <source>&amp;Terminate translation at stop codon</source>
        <translation>&amp;Terminar la traducción en el codón de terminación</translation>
    </message>
    <message>
        <source>&amp;Random sequence properties...</source>
        <translation>&amp;Propiedades de las secuencias aleatorias...</translation>
    </message>
    <message>
        <source>Sequence &amp;display format...</source>
        <translation>&amp;Formato de presentación de las secuencias...</translation>
    </message>
    <message>
        <source>Display &amp;base codes table</source>
        <translation>Mostrar la tabla de códigos de &amp;bases</translation>
    </message>
    <message>
        <source>Display &amp;genetic code table</source>
        <translation>Mostrar la tabla del código &amp;genético</translation>
    </message>
    <message>
        <source>&amp;6 reading frames translation...</source>
        <translation>Traducción en los &amp;6 marcos de lectura...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>Ayuda de &amp;biología</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Ayuda del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Position in the sequence box with the focus</source>
        <translation>Posición en el cuadro de secuencia con el foco</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>B&amp;uscar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
</context>
<context>
    <name>TfGenCode</name>
    <message>
        <source>Standard genetic code</source>
        <translation>Código genético estándar</translation>
    </message>
    <message>
        <source>Codons beginning with A</source>
        <translation>Codones que empiezan por A</translation>
    </message>
    <message>
        <source> Codon</source>
        <translation> Codón</translation>
    </message>
    <message>
        <source>Amino acid</source>
        <translation>Aminoácido</translation>
    </message>
    <message>
        <source>Amino acid (aa3)</source>
        <translation>Aminoácido (aa3)</translation>
    </message>
    <message>
        <source>Codons beginning with C</source>
        <translation>Codones que empiezan por C</translation>
    </message>
    <message>
        <source>Codons beginning with G</source>
        <translation>Codones que empiezan por G</translation>
    </message>
    <message>
        <source>Codons beginning with U</source>
        <translation>Codones que empiezan por U</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfRSeq</name>
    <message>
        <source>Random sequences</source>
        <translation>Secuencias aleatorias</translation>
    </message>
    <message>
        <source>Random sequences properties:</source>
        <translation>Propiedades de las secuencias aleatorias:</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Longitud mín.</translation>
    </message>
    <message>
        <source>bases</source>
        <translation>bases</translation>
    </message>
    <message>
        <source>Maximum length</source>
        <translation>Longitud máx.</translation>
    </message>
    <message>
        <source>Uncertain bases</source>
        <translation>Bases inciertas</translation>
    </message>
    <message>
        <source> Unknown bases only</source>
        <translation> Solo desconocidas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>helixia::FileError</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot load the file &quot;%1&quot;: %2</source>
        <translation>No se puede cargar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;: %2</source>
        <translation>No se puede guardar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
</context>
<context>
    <name>helixia::FindBar</name>
    <message>
        <source>&amp;Both strands</source>
        <translation>Am&amp;bas cadenas</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>More of the find bar</source>
        <translation>Resto de la barra de búsqueda</translation>
    </message>
    <message>
        <source>Type a motif to find</source>
        <translation>Escriba un motivo para buscar</translation>
    </message>
</context>
<context>
    <name>helixia::IntegerText</name>
    <message>
        <source>&quot;%1&quot; is not a whole number from -2147483648 to 2147483647.</source>
        <translation>«%1» no es un número entero entre -2147483648 y 2147483647.</translation>
    </message>
</context>
<context>
    <name>helixia::QtDialogs</name>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to show it was found.</source>
        <translation>No se puede abrir «%1»: no se encontró ningún programa para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>helixia::RunCommand</name>
    <message>
        <source>There is not enough memory to complete this command.</source>
        <translation>No hay memoria suficiente para completar este comando.</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>El comando ha fallado por un motivo desconocido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceFile</name>
    <message>
        <source>File already exists. Do you want to override it?</source>
        <translation>El archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save sequence</source>
        <translation>Guardar la secuencia</translation>
    </message>
    <message>
        <source>No FASTA header found. Save anyway?</source>
        <translation>No se encontró ningún encabezado FASTA. ¿Guardar de todos modos?</translation>
    </message>
</context>
<context>
    <name>helixia::SequenceReader</name>
    <message>
        <source>Invalid DNA sequence!</source>
        <translation>¡Secuencia de ADN no válida!</translation>
    </message>
    <message>
        <source>Invalid RNA sequence!</source>
        <translation>¡Secuencia de ARN no válida!</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Error de datos</translation>
    </message>
</context>
<context>
    <name>helixia::TfDNA</name>
    <message>
        <source>% minimum</source>
        <translation>% mínimo</translation>
    </message>
    <message>
        <source>About &quot;Helixia&quot;</source>
        <translation>Acerca de «Helixia»</translation>
    </message>
    <message>
        <source>Molecular biology:<byte value="xd"/>
DNA properties, transcription and translation.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, the Helixia authors, 2026</source>
        <translation>Biología molecular:<byte value="xd"/>
Propiedades del ADN, transcripción y traducción.<byte value="xd"/>
<byte value="xd"/>
Versión 1.0, los autores de Helixia, 2026</translation>
    </message>
    <message>
        <source>Random sequence</source>
        <translation>Secuencia aleatoria</translation>
    </message>
    <message>
        <source>A random sequence can be at most %1 bases long. Please lower the lengths in &quot;Random sequence properties...&quot;.</source>
        <extracomment>The quoted name is that of the Settings menu&apos;s item.</extracomment>
        <translation>Una secuencia aleatoria puede tener como máximo %1 bases. Reduzca las longitudes en «Propiedades de las secuencias aleatorias...».</translation>
    </message>
    <message>
        <source>DNA: %1</source>
        <extracomment>%1 is the words of the sequence&apos;s FASTA header.</extracomment>
        <translation>ADN: %1</translation>
    </message>
    <message>
        <source>RNA: %1</source>
        <translation>ARN: %1</translation>
    </message>
    <message>
        <source>Unknown DNA sequence</source>
        <translation>Secuencia de ADN desconocida</translation>
    </message>
    <message>
        <source>Unknown RNA sequence</source>
        <translation>Secuencia de ARN desconocida</translation>
    </message>
    <message>
        <source>Custom DNA sequence</source>
        <translation>Secuencia de ADN propia</translation>
    </message>
    <message>
        <source>Custom RNA sequence</source>
        <translation>Secuencia de ARN propia</translation>
    </message>
    <message>
        <source>FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>Archivos FASTA|*.fasta;*.fas|Archivos de texto|*.txt|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Load sequence</source>
        <translation>Cargar una secuencia</translation>
    </message>
    <message>
        <source>Several files were dropped. One file at a time can be loaded.</source>
        <translation>Se han soltado varios archivos. Solo se puede cargar un archivo cada vez.</translation>
    </message>
    <message>
        <source>FASTA file|*.fasta|Text file|*.txt|Any file|*.*</source>
        <extracomment>Names and patterns alternate, split by &quot;|&quot;; only the names change.</extracomment>
        <translation>Archivo FASTA|*.fasta|Archivo de texto|*.txt|Cualquier archivo|*.*</translation>
    </message>
    <message>
        <source>Sequence format</source>
        <translation>Formato de las secuencias</translation>
    </message>
    <message>
        <source>Number of base resp. amino acid codes per line</source>
        <translation>Número de códigos de bases o de aminoácidos por línea</translation>
    </message>
    <message>
        <source>6 reading frames translation</source>
        <translation>Traducción en los 6 marcos de lectura</translation>
    </message>
    <message>
        <source>No reading frame gives a polypeptide, so there is nothing to save.</source>
        <translation>Ningún marco de lectura da un polipéptido, así que no hay nada que guardar.</translation>
    </message>
    <message>
        <source>Save sequences</source>
        <translation>Guardar las secuencias</translation>
    </message>
    <message>
        <source>RNA translation</source>
        <translation>Traducción del ARN</translation>
    </message>
    <message>
        <source>No start codon found!</source>
        <translation>¡No se encontró ningún codón de inicio!</translation>
    </message>
    <message>
        <source>Several files were named. One file at a time can be loaded, so only the first one is.</source>
        <translation>Se han indicado varios archivos. Solo se puede cargar un archivo cada vez, así que solo se carga el primero.</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>terminación</translation>
    </message>
    <message>
        <source>Click in a sequence box to see where its bases stand</source>
        <translation>Haga clic en un cuadro de secuencia para ver la posición de sus bases</translation>
    </message>
    <message>
        <source>No sequence in this box</source>
        <translation>No hay ninguna secuencia en este cuadro</translation>
    </message>
    <message>
        <source>Base %1 of %2</source>
        <translation>Base %1 de %2</translation>
    </message>
    <message>
        <source>Amino acid %1 of %2: %3</source>
        <translation>Aminoácido %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the parts of the position line: &quot;Base 5 of 90&quot; and &quot;3 bases selected&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>codon %1 %2: amino acid %1, %3</source>
        <translation>codón %1 %2: aminoácido %1, %3</translation>
    </message>
    <message>
        <source>codon %1 %2: stop codon</source>
        <translation>codón %1 %2: codón de terminación</translation>
    </message>
    <message>
        <source>1 base selected</source>
        <translation>1 base seleccionada</translation>
    </message>
    <message>
        <source>%1 bases selected</source>
        <translation>%1 bases seleccionadas</translation>
    </message>
    <message>
        <source>codon %1 at bases %2-%3</source>
        <translation>codón %1 en las bases %2-%3</translation>
    </message>
    <message>
        <source>1 amino acid selected</source>
        <translation>1 aminoácido seleccionado</translation>
    </message>
    <message>
        <source>%1 amino acids selected</source>
        <translation>%1 aminoácidos seleccionados</translation>
    </message>
    <message>
        <source>Find in DNA:</source>
        <translation>Buscar en el ADN:</translation>
    </message>
    <message>
        <source>Find in RNA:</source>
        <translation>Buscar en el ARN:</translation>
    </message>
    <message>
        <source>Find in polypeptide:</source>
        <translation>Buscar en el polipéptido:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Ninguna coincidencia</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amino acid code</source>
        <extracomment>%1 is the character of the motif that is no code.</extracomment>
        <translation>«%1» no es un código de aminoácido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a base code</source>
        <translation>«%1» no es un código de base</translation>
    </message>
    <message>
        <source>forward strand</source>
        <translation>cadena directa</translation>
    </message>
    <message>
        <source>reverse strand</source>
        <translation>cadena complementaria</translation>
    </message>
    <message>
        <source>both strands</source>
        <translation>ambas cadenas</translation>
    </message>
    <message>
        <source>Press Return to search</source>
        <translation>Pulse Intro para buscar</translation>
    </message>
    <message>
        <source>Match %1 of %2 at base %3</source>
        <translation>Coincidencia %1 de %2 en la base %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acid %3</source>
        <translation>Coincidencia %1 de %2 en el aminoácido %3</translation>
    </message>
    <message>
        <source>Match %1 of %2 at bases %3-%4</source>
        <translation>Coincidencia %1 de %2 en las bases %3-%4</translation>
    </message>
    <message>
        <source>Match %1 of %2 at amino acids %3-%4</source>
        <translation>Coincidencia %1 de %2 en los aminoácidos %3-%4</translation>
    </message>
    <message>
        <source>First invalid character at line %1, column %2</source>
        <translation>Primer carácter no válido en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>A motif has at most %1 characters</source>
        <translation>Un motivo tiene como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>helixia::TfRSeq</name>
    <message>
        <source>Missing or invalid sequence minimum length</source>
        <translation>Falta la longitud mínima de la secuencia o no es válida</translation>
    </message>
    <message>
        <source>Missing or invalid sequence maximum length</source>
        <translation>Falta la longitud máxima de la secuencia o no es válida</translation>
    </message>
    <message>
        <source>Missing or invalid percentage of uncertain bases</source>
        <translation>Falta el porcentaje de bases inciertas o no es válido</translation>
    </message>
</context>
<context>
    <name>helixia::TranslationReport</name>
    <message>
        <source>from start codon AUG at position %1</source>
        <translation>desde el codón de inicio AUG en la posición %1</translation>
    </message>
    <message>
        <source>from sequence begin at position %1 (not considering start codon)</source>
        <translation>desde el inicio de la secuencia a partir de la posición %1 (sin tener en cuenta el codón de inicio)</translation>
    </message>
    <message>
        <source>from sequence begin (not considering start codon)</source>
        <translation>desde el inicio de la secuencia (sin tener en cuenta el codón de inicio)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons)</source>
        <translation>hasta el final de la secuencia (sin tener en cuenta los codones de terminación)</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last base</source>
        <translation>hasta el final de la secuencia (sin tener en cuenta los codones de terminación), ignorando la última base</translation>
    </message>
    <message>
        <source>to sequence end (not considering stop codons), ignoring the last 2 bases</source>
        <translation>hasta el final de la secuencia (sin tener en cuenta los codones de terminación), ignorando las 2 últimas bases</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found)</source>
        <translation>hasta el final de la secuencia (no se encontró ningún codón de terminación)</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last base</source>
        <translation>hasta el final de la secuencia (no se encontró ningún codón de terminación), ignorando la última base</translation>
    </message>
    <message>
        <source>to sequence end (no stop codon found), ignoring the last 2 bases</source>
        <translation>hasta el final de la secuencia (no se encontró ningún codón de terminación), ignorando las 2 últimas bases</translation>
    </message>
    <message>
        <source>to stop codon %1 at position %2</source>
        <translation>hasta el codón de terminación %1 en la posición %2</translation>
    </message>
    <message>
        <source>Nucleic acid translated %1 %2.</source>
        <extracomment>%1 tells where the translation began, %2 where it ended.</extracomment>
        <translation>Ácido nucleico traducido %1 %2.</translation>
    </message>
    <message>
        <source>Translated RNA length = %1 nucleotides.</source>
        <extracomment>The two length lines are aligned at their &quot;=&quot; signs.</extracomment>
        <translation>ARN traducido = %1 nucleótidos.</translation>
    </message>
    <message>
        <source>Polypeptide length    = %1 amino acids.</source>
        <translation>Polipéptido   = %1 aminoácidos.</translation>
    </message>
</context>
</TS>
