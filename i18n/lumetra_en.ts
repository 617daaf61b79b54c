<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Leiste zum Aktualisieren der Anzeige</source>
        <translation>Bar that updates the display</translation>
    </message>
    <message>
        <source>Anzeige aktualisieren</source>
        <translation>Update display</translation>
    </message>
    <message>
        <source>Darstellungsart</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Darstellung ohne Strahlen</source>
        <translation>Display with no rays</translation>
    </message>
    <message>
        <source>Darstellung Achsparallelstrahlen</source>
        <translation>Display rays parallel to the axis</translation>
    </message>
    <message>
        <source>Darstellung Fernpunktstrahlen</source>
        <translation>Display far-point rays</translation>
    </message>
    <message>
        <source>Darstellung korrigiertes Auge</source>
        <translation>Display corrected eye</translation>
    </message>
    <message>
        <source>Darstellung Didi-Gebiete (Bereiche deutlichen Sehens)</source>
        <translation>Display ranges of clear vision</translation>
    </message>
    <message>
        <source>Zeichnung: Modellauge auf der optischen Achse</source>
        <translation>Drawing: model eye on the optical axis</translation>
    </message>
    <message>
        <source>Unendlich-Zeichen links</source>
        <translation>Infinity sign on the left</translation>
    </message>
    <message>
        <source>Unendlich-Zeichen rechts</source>
        <translation>Infinity sign on the right</translation>
    </message>
    <message>
        <source>Optische Achse</source>
        <translation>Optical axis</translation>
    </message>
    <message>
        <source>Fernpunkt R (Myopie)</source>
        <translation>Far point R (myopia)</translation>
    </message>
    <message>
        <source>Fernpunkt R (Hyperopie)</source>
        <translation>Far point R (hyperopia)</translation>
    </message>
    <message>
        <source>Marke des Fernpunkts (Myopie)</source>
        <translation>Mark of the far point (myopia)</translation>
    </message>
    <message>
        <source>Marke des Fernpunkts (Hyperopie)</source>
        <translation>Mark of the far point (hyperopia)</translation>
    </message>
    <message>
        <source>Marke des Brennpunkts F&apos;</source>
        <translation>Mark of the second focal point F&apos;</translation>
    </message>
    <message>
        <source>Bildseitiger Brennpunkt F&apos;</source>
        <translation>Second focal point F&apos;</translation>
    </message>
    <message>
        <source>Refraktion Emmetropie</source>
        <translation>Refraction emmetropia</translation>
    </message>
    <message>
        <source>Refraktion Myopie</source>
        <translation>Refraction myopia</translation>
    </message>
    <message>
        <source>Refraktion Hyperopie</source>
        <translation>Refraction hyperopia</translation>
    </message>
    <message>
        <source>Fernpunktrefraktion AR in dpt</source>
        <translation>Ocular refraction AR in dioptres</translation>
    </message>
    <message>
        <source>Schieberegler für die Fernpunktlage bei Myopie</source>
        <translation>Slider for the far-point position in myopia</translation>
    </message>
    <message>
        <source>Schieberegler für die Fernpunktlage bei Hyperopie</source>
        <translation>Slider for the far-point position in hyperopia</translation>
    </message>
    <message>
        <source>Schieberegler für die Akkommodationsbreite ΔAmax</source>
        <translation>Slider for the amplitude of accommodation ΔAmax</translation>
    </message>
    <message>
        <source>Daten des Auges</source>
        <translation>Data of the eye</translation>
    </message>
    <message>
        <source>Fernpunktweite aR bei Myopie in m</source>
        <translation>Far-point distance aR in myopia in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aR bei Myopie in cm</source>
        <translation>Far-point distance aR in myopia in centimetres</translation>
    </message>
    <message>
        <source>Fernpunktweite aR in m: minus unendlich</source>
        <translation>Far-point distance aR in metres: minus infinity</translation>
    </message>
    <message>
        <source>Fernpunktweite aR in cm: minus unendlich</source>
        <translation>Far-point distance aR in centimetres: minus infinity</translation>
    </message>
    <message>
        <source>Fernpunktweite aR bei Hyperopie in m</source>
        <translation>Far-point distance aR in hyperopia in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aR bei Hyperopie in cm</source>
        <translation>Far-point distance aR in hyperopia in centimetres</translation>
    </message>
    <message>
        <source>Scheitelbrechwert des Brillenglases S&apos; in dpt</source>
        <translation>Back vertex power of the spectacle lens S&apos; in dioptres</translation>
    </message>
    <message>
        <source>Hornhautscheitelabstand e in mm</source>
        <translation>Vertex distance e in millimetres</translation>
    </message>
    <message>
        <source>Bildseitige Brennweite des Auges f&apos; in mm</source>
        <translation>Second focal length of the eye f&apos; in millimetres</translation>
    </message>
    <message>
        <source>Brechkraft des Auges D in dpt</source>
        <translation>Power of the eye F in dioptres</translation>
    </message>
    <message>
        <source>Verordnung</source>
        <translation>Prescription</translation>
    </message>
    <message>
        <source>Sphäre sph der Verordnung in dpt</source>
        <translation>Sphere sph of the prescription in dioptres</translation>
    </message>
    <message>
        <source>Zylinder cyl der Verordnung in dpt</source>
        <translation>Cylinder cyl of the prescription in dioptres</translation>
    </message>
    <message>
        <source>Zylinderachse A der Verordnung in Grad</source>
        <translation>Cylinder axis of the prescription in degrees</translation>
    </message>
    <message>
        <source>Addition Add der Verordnung in dpt</source>
        <translation>Near addition Add of the prescription in dioptres</translation>
    </message>
    <message>
        <source>Akkommodationsbreite ΔAmax in dpt</source>
        <translation>Amplitude of accommodation ΔAmax in dioptres</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>A max</source>
        <translation>A max</translation>
    </message>
    <message>
        <source>Bereiche deutlichen Sehens</source>
        <translation>Ranges of clear vision</translation>
    </message>
    <message>
        <source>Bereiche deutlichen Sehens berechnen und anzeigen</source>
        <translation>Compute and show the ranges of clear vision</translation>
    </message>
    <message>
        <source>Hauptschnitt HS1 in dpt</source>
        <translation>Principal meridian HS1 in dioptres</translation>
    </message>
    <message>
        <source>Hauptschnitt HS2 in dpt</source>
        <translation>Principal meridian HS2 in dioptres</translation>
    </message>
    <message>
        <source>Rahmen der Brillenarten</source>
        <translation>Frame of the kinds of spectacles</translation>
    </message>
    <message>
        <source>Brillenart</source>
        <translation>Kind of spectacles</translation>
    </message>
    <message>
        <source>ohne Anzeige</source>
        <translation>no display</translation>
    </message>
    <message>
        <source>ohne Korrektion (s. c.)</source>
        <translation>uncorrected (s.c.)</translation>
    </message>
    <message>
        <source>mit Fernkorrektion (c. c.)</source>
        <translation>with distance correction (c.c.)</translation>
    </message>
    <message>
        <source>Lesebrille</source>
        <translation>Reading glasses</translation>
    </message>
    <message>
        <source>Bifokalbrille</source>
        <translation>Bifocals</translation>
    </message>
    <message>
        <source>Trifokalbrille</source>
        <translation>Trifocals</translation>
    </message>
    <message>
        <source>Gleitsichtbrille</source>
        <translation>Progressive lenses</translation>
    </message>
    <message>
        <source>Nahkomfortglas</source>
        <translation>Degressive-power lens (office lens)</translation>
    </message>
    <message>
        <source>Fernpunktweite aR im Hauptschnitt 1 ohne Korrektion in m</source>
        <translation>Far-point distance aR in principal meridian 1, uncorrected, in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aP im Hauptschnitt 1 ohne Korrektion in m</source>
        <translation>Near-point distance aP in principal meridian 1, uncorrected, in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aR im Hauptschnitt 2 ohne Korrektion in m</source>
        <translation>Far-point distance aR in principal meridian 2, uncorrected, in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aP im Hauptschnitt 2 ohne Korrektion in m</source>
        <translation>Near-point distance aP in principal meridian 2, uncorrected, in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aR im Hauptschnitt 1: minus unendlich</source>
        <translation>Far-point distance aR in principal meridian 1: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aP im Hauptschnitt 1: plus unendlich</source>
        <translation>Near-point distance aP in principal meridian 1: plus infinity</translation>
    </message>
    <message>
        <source>Fernpunktweite aR im Hauptschnitt 2: minus unendlich</source>
        <translation>Far-point distance aR in principal meridian 2: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aP im Hauptschnitt 2: plus unendlich</source>
        <translation>Near-point distance aP in principal meridian 2: plus infinity</translation>
    </message>
    <message>
        <source>Fernpunktweite aRcc mit Fernkorrektion: minus unendlich</source>
        <translation>Far-point distance aRcc with distance correction: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aPcc mit Fernkorrektion in m</source>
        <translation>Near-point distance aPcc with distance correction in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccN mit Lesebrille in m</source>
        <translation>Far-point distance aRccN with reading glasses in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccN mit Lesebrille in m</source>
        <translation>Near-point distance aPccN with reading glasses in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccF durch das Fernteil der Bifokalbrille: minus unendlich</source>
        <translation>Far-point distance aRccF through the distance portion of the bifocals: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccF durch das Fernteil der Bifokalbrille in m</source>
        <translation>Near-point distance aPccF through the distance portion of the bifocals in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccN durch das Nahteil der Bifokalbrille in m</source>
        <translation>Far-point distance aRccN through the near portion of the bifocals in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccN durch das Nahteil der Bifokalbrille in m</source>
        <translation>Near-point distance aPccN through the near portion of the bifocals in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccF durch das Fernteil der Trifokalbrille: minus unendlich</source>
        <translation>Far-point distance aRccF through the distance portion of the trifocals: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccF durch das Fernteil der Trifokalbrille in m</source>
        <translation>Near-point distance aPccF through the distance portion of the trifocals in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccZ durch das Zwischenteil der Trifokalbrille in m</source>
        <translation>Far-point distance aRccZ through the intermediate portion of the trifocals in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccZ durch das Zwischenteil der Trifokalbrille in m</source>
        <translation>Near-point distance aPccZ through the intermediate portion of the trifocals in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccN durch das Nahteil der Trifokalbrille in m</source>
        <translation>Far-point distance aRccN through the near portion of the trifocals in metres</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccN durch das Nahteil der Trifokalbrille in m</source>
        <translation>Near-point distance aPccN through the near portion of the trifocals in metres</translation>
    </message>
    <message>
        <source>Fernpunktweite aRccF mit Gleitsichtbrille: minus unendlich</source>
        <translation>Far-point distance aRccF with progressive lenses: minus infinity</translation>
    </message>
    <message>
        <source>Nahpunktweite aPccN mit Gleitsichtbrille in m</source>
        <translation>Near-point distance aPccN with progressive lenses in metres</translation>
    </message>
    <message>
        <source>Degression D = Z N plus 1 durch a Emax</source>
        <translation>Degression equals Add plus 1 over a Emax</translation>
    </message>
    <message>
        <source>Z (Addition) plus</source>
        <translation>plus (Add, the near addition)</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Fraction bar</translation>
    </message>
    <message>
        <source>Ferngrenze aEmax des Nahkomfortglases in m</source>
        <translation>Far limit aEmax of the degressive lens in metres</translation>
    </message>
    <message>
        <source>Didi-Gebiet des Nahkomfortglases</source>
        <translation>Range of clear vision of the degressive lens</translation>
    </message>
    <message>
        <source>Didi-Gebiet des Nahkomfortglases von, in m</source>
        <translation>Range of clear vision of the degressive lens from, in metres</translation>
    </message>
    <message>
        <source>Didi-Gebiet des Nahkomfortglases bis, in m</source>
        <translation>Range of clear vision of the degressive lens to, in metres</translation>
    </message>
    <message>
        <source>Bestellwerte des Nahkomfortglases</source>
        <translation>Order values of the degressive lens</translation>
    </message>
    <message>
        <source>Berechnung Bestellwerte des Nahkomfortglases</source>
        <translation>Calculate the order values of the degressive lens</translation>
    </message>
    <message>
        <source>Bestellwert Sphäre sph in dpt</source>
        <translation>Order value sphere sph in dioptres</translation>
    </message>
    <message>
        <source>Bestellwert Zylinder cyl in dpt</source>
        <translation>Order value cylinder cyl in dioptres</translation>
    </message>
    <message>
        <source>Bestellwert Achse A in Grad</source>
        <translation>Order value axis in degrees</translation>
    </message>
    <message>
        <source>Bestellwert Degression in dpt</source>
        <translation>Order value degression in dioptres</translation>
    </message>
    <message>
        <source>Taste F5</source>
        <translation>Key F5</translation>
    </message>
    <message>
        <source>Gegenstände über den Bereichen zeigen: Tafel 5 m, Bildschirm 60 cm, Buch 35 cm</source>
        <translation>Show objects over the ranges: board 5 m, screen 60 cm, book 35 cm</translation>
    </message>
    <message>
        <source>Abstand eines eigenen Gegenstands vor dem Auge (0: keiner) in cm</source>
        <translation>Distance of an object of your own in front of the eye (0: none) in cm</translation>
    </message>
    <message>
        <source>%1 dpt</source>
        <translation>%1 dioptres</translation>
    </message>
    <message>
        <source>ΔAmax %1 dpt</source>
        <translation>ΔAmax %1 dioptres</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>&quot;%1&quot; muss ein Text sein.</source>
        <translation>&quot;%1&quot; must be a text.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist länger als %2 Zeichen.</source>
        <translation>&quot;%1&quot; is longer than %2 characters.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; enthält ein Steuerzeichen.</source>
        <translation>&quot;%1&quot; contains a control character.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss eine Zahl sein.</source>
        <translation>&quot;%1&quot; must be a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; = %2 liegt nicht zwischen %3 und %4.</source>
        <translation>&quot;%1&quot; = %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; = %2 hat mehr Nachkommastellen, als das Feld zeigt (%3).</source>
        <translation>&quot;%1&quot; = %2 has more decimals than its box shows (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss eine ganze Zahl sein.</source>
        <translation>&quot;%1&quot; must be a whole number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss einer dieser Werte sein: %2.</source>
        <translation>&quot;%1&quot; must be one of these values: %2.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für einen Fall (höchstens %2 Bytes).</source>
        <translation>At %1 bytes the file is too large for a case (at most %2 bytes).</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei ist kein UTF-8-Text.</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Die Datei ist tiefer verschachtelt, als ein Fall es je ist.</source>
        <translation>The file is nested more deeply than a case ever is.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON (Fehler bei Byte %1).</source>
        <translation>The file is not valid JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>Die Datei ist kein Lumetra-Fall.</source>
        <translation>The file is not a Lumetra case.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Lumetra-Fall (&quot;format&quot; ist nicht &quot;%1&quot;).</source>
        <translation>The file is not a Lumetra case (&quot;format&quot; is not &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Dem Fall fehlt seine Version (&quot;version&quot;).</source>
        <translation>The case has no version (&quot;version&quot;).</translation>
    </message>
    <message>
        <source>Der Fall hat die Version %1 des Formats; dieses Lumetra öffnet Fälle bis Version %2. Eine neuere Version von Lumetra öffnet ihn.</source>
        <translation>The case has version %1 of the format; this Lumetra opens cases up to version %2. A newer version of Lumetra opens it.</translation>
    </message>
    <message>
        <source>Ein Fall hat entweder &quot;farPointSlider&quot; oder &quot;typedAR_dpt&quot;, nicht beide.</source>
        <translation>A case has either &quot;farPointSlider&quot; or &quot;typedAR_dpt&quot;, not both.</translation>
    </message>
    <message>
        <source>&quot;farPointSlider&quot; gibt es nur bei Myopie oder Hyperopie.</source>
        <translation>&quot;farPointSlider&quot; exists only with myopia or hyperopia.</translation>
    </message>
    <message>
        <source>&quot;farPointSlider&quot; = 0 ist bei Myopie das emmetrope Ende; die Myopie reicht von 1 bis 23.</source>
        <translation>&quot;farPointSlider&quot; = 0 is the emmetropic end in myopia; myopia goes from 1 to 23.</translation>
    </message>
    <message>
        <source>&quot;farPointSlider&quot; = 23 ist bei Hyperopie das emmetrope Ende; die Hyperopie reicht von 0 bis 22.</source>
        <translation>&quot;farPointSlider&quot; = 23 is the emmetropic end in hyperopia; hyperopia goes from 0 to 22.</translation>
    </message>
    <message>
        <source>&quot;typedAR_dpt&quot; = %1 passt nicht zu &quot;refraction&quot; = &quot;%2&quot;.</source>
        <translation>&quot;typedAR_dpt&quot; = %1 does not fit &quot;refraction&quot; = &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;deltaAmax_dpt&quot; = %1 ist keine Stufe des Schiebereglers (1 bis 4 dpt in Stufen von 0.25 dpt).</source>
        <translation>&quot;deltaAmax_dpt&quot; = %1 is not a step of the slider (1 to 4 D in steps of 0.25 D).</translation>
    </message>
    <message>
        <source>&quot;add_dpt&quot; = %1: Eine Addition unter 0.5 dpt setzt die Anzeige auf 0.</source>
        <translation>&quot;add_dpt&quot; = %1: the display sets a near addition below 0.5 D to 0.</translation>
    </message>
    <message>
        <source>Verordnung, ΔAmax und &quot;rangePage&quot; gehören zur Anzeige &quot;ranges&quot; (&quot;displayMode&quot;); dieser Fall hat &quot;%1&quot;.</source>
        <translation>The prescription, ΔAmax and &quot;rangePage&quot; belong to the display &quot;ranges&quot; (&quot;displayMode&quot;); this case has &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;rangePage&quot; = &quot;%1&quot; gibt es nur mit einer Addition (&quot;add_dpt&quot;).</source>
        <translation>&quot;rangePage&quot; = &quot;%1&quot; exists only with a near addition (&quot;add_dpt&quot;).</translation>
    </message>
    <message>
        <source>Der Fall kann nicht geöffnet werden:
%1

%2</source>
        <translation>The case cannot be opened:
%1

%2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Der Fall konnte nicht gespeichert werden:
%1

%2</source>
        <translation>The case could not be saved:
%1

%2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Fall (&quot;#case=…&quot;).</source>
        <translation>The link holds no case (&quot;#case=…&quot;).</translation>
    </message>
    <message>
        <source>Der Fall im Link ist zu groß für einen Fall (höchstens %1 Bytes).</source>
        <translation>The case in the link is too large for a case (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Der Link ist unvollständig oder beschädigt: Der Fall darin lässt sich nicht lesen.</source>
        <translation>The link is incomplete or damaged: the case in it cannot be read.</translation>
    </message>
    <message>
        <source>Die Version des Formats</source>
        <translation>The version of the format</translation>
    </message>
    <message>
        <source>Die Version %1 des Formats</source>
        <translation>The format version %1</translation>
    </message>
    <message>
        <source>Der Titel</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Die Notiz</source>
        <translation>The note</translation>
    </message>
    <message>
        <source>Die Refraktion</source>
        <translation>The refraction</translation>
    </message>
    <message>
        <source>Die Refraktion %1</source>
        <translation>The refraction %1</translation>
    </message>
    <message>
        <source>Die Stufe des Fernpunkt-Schiebereglers</source>
        <translation>The step of the far-point slider</translation>
    </message>
    <message>
        <source>Die Stufe %1 des Fernpunkt-Schiebereglers</source>
        <translation>Step %1 of the far-point slider</translation>
    </message>
    <message>
        <source>Die Fernpunktrefraktion AR</source>
        <translation>The ocular refraction AR</translation>
    </message>
    <message>
        <source>Die Fernpunktrefraktion AR = %1</source>
        <translation>The ocular refraction AR = %1</translation>
    </message>
    <message>
        <source> dpt</source>
        <translation> D</translation>
    </message>
    <message>
        <source>Der Hornhautscheitelabstand e</source>
        <translation>The vertex distance e</translation>
    </message>
    <message>
        <source>Der Hornhautscheitelabstand e = %1</source>
        <translation>The vertex distance e = %1</translation>
    </message>
    <message>
        <source>Die Sphäre sph der Verordnung</source>
        <translation>The sphere sph of the prescription</translation>
    </message>
    <message>
        <source>Die Sphäre sph = %1</source>
        <translation>The sphere sph = %1</translation>
    </message>
    <message>
        <source>Der Zylinder cyl der Verordnung</source>
        <translation>The cylinder cyl of the prescription</translation>
    </message>
    <message>
        <source>Der Zylinder cyl = %1</source>
        <translation>The cylinder cyl = %1</translation>
    </message>
    <message>
        <source>Die Zylinderachse A der Verordnung</source>
        <translation>The cylinder axis A of the prescription</translation>
    </message>
    <message>
        <source>Die Zylinderachse A = %1</source>
        <translation>The cylinder axis A = %1</translation>
    </message>
    <message>
        <source>Die Addition Add</source>
        <translation>The near addition Add</translation>
    </message>
    <message>
        <source>Die Addition Add = %1</source>
        <translation>The near addition Add = %1</translation>
    </message>
    <message>
        <source>Die Akkommodationsbreite ΔAmax</source>
        <translation>The amplitude of accommodation ΔAmax</translation>
    </message>
    <message>
        <source>Die Akkommodationsbreite ΔAmax = %1</source>
        <translation>The amplitude of accommodation ΔAmax = %1</translation>
    </message>
    <message>
        <source>Die Darstellungsart</source>
        <translation>The display mode</translation>
    </message>
    <message>
        <source>Die Darstellungsart %1</source>
        <translation>The display mode %1</translation>
    </message>
    <message>
        <source>Die Seite der Bereiche deutlichen Sehens</source>
        <translation>The page of the ranges of clear vision</translation>
    </message>
    <message>
        <source>Die Seite %1 der Bereiche deutlichen Sehens</source>
        <translation>The page %1 of the ranges of clear vision</translation>
    </message>
    <message>
        <source>Die Nummer des Aufgabenblatts</source>
        <translation>The number of the task set</translation>
    </message>
    <message>
        <source>Das Aufgabenblatt Nr. %1</source>
        <translation>The task set %1</translation>
    </message>
    <message>
        <source>Emmetropie</source>
        <translation>emmetropia</translation>
    </message>
    <message>
        <source>Myopie</source>
        <translation>myopia</translation>
    </message>
    <message>
        <source>Hyperopie</source>
        <translation>hyperopia</translation>
    </message>
    <message>
        <source>ohne Strahlen</source>
        <translation>No rays</translation>
    </message>
    <message>
        <source>Achsparallelstrahlen</source>
        <translation>Rays parallel to the axis</translation>
    </message>
    <message>
        <source>Fernpunktstrahlen</source>
        <translation>Far-point rays</translation>
    </message>
    <message>
        <source>Korrigiertes Auge</source>
        <translation>Corrected eye</translation>
    </message>
    <message>
        <source>Didi-Gebiete</source>
        <translation>Ranges of clear vision</translation>
    </message>
    <message>
        <source>ohne Anzeige</source>
        <translation>no display</translation>
    </message>
    <message>
        <source>s. c.</source>
        <translation>s.c.</translation>
    </message>
    <message>
        <source>c. c.</source>
        <translation>c.c.</translation>
    </message>
    <message>
        <source>Lesebrille</source>
        <translation>Reading glasses</translation>
    </message>
    <message>
        <source>Bifo</source>
        <translation>Bifocal</translation>
    </message>
    <message>
        <source>Trifo</source>
        <translation>Trifocal</translation>
    </message>
    <message>
        <source>Gleitsichtbrille</source>
        <translation>Progressive</translation>
    </message>
    <message>
        <source>Nahkomfortglas</source>
        <translation>Degressive</translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>der Text %1</source>
        <translation>the text %1</translation>
    </message>
    <message>
        <source>„wahr“ (true)</source>
        <translation>“true”</translation>
    </message>
    <message>
        <source>„falsch“ (false)</source>
        <translation>“false”</translation>
    </message>
    <message>
        <source>nichts (null)</source>
        <translation>nothing (null)</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>eine Gruppe von Angaben</source>
        <translation>a group of entries</translation>
    </message>
    <message>
        <source>%1 muss ein Text sein; in der Datei steht %2.</source>
        <translation>%1 must be a text; the file has %2.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 Zeichen zu lang; erlaubt sind höchstens %3 Zeichen.</source>
        <translation>%1 is too long at %2 characters; at most %3 characters are allowed.</translation>
    </message>
    <message>
        <source>%1 muss in einer Zeile stehen, hat aber einen Zeilenumbruch.</source>
        <translation>%1 must stand on one line but has a line break.</translation>
    </message>
    <message>
        <source>%1 enthält nach %2 Zeichen ein unsichtbares Steuerzeichen.</source>
        <translation>%1 contains an invisible control character after %2 characters.</translation>
    </message>
    <message>
        <source>%1 muss eine Zahl sein; in der Datei steht %2.</source>
        <translation>%1 must be a number; the file has %2.</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb von %2.</source>
        <translation>%1 lies outside %2.</translation>
    </message>
    <message>
        <source>%1 ist feiner angegeben, als das Feld dafür zeigt; es nimmt Schritte von %2.</source>
        <translation>%1 is finer than its box shows; the box takes steps of %2.</translation>
    </message>
    <message>
        <source>%1 muss eine ganze Zahl sein; in der Datei steht %2.</source>
        <translation>%1 must be a whole number; the file has %2.</translation>
    </message>
    <message>
        <source>%1 kennt Lumetra nicht; möglich sind: %2.</source>
        <translation>%1 is not one Lumetra knows; it can be one of: %2.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Lumetra-Fall (sie ist beschädigt oder keine Falldatei).</source>
        <translation>The file is not a Lumetra case (it is damaged or not a case file).</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Die Datei ist %1 groß; ein Fall ist höchstens %2 groß. Sie ist wohl keine Falldatei.</source>
        <translation>The file is %1 in size; a case is at most %2. It is probably not a case file.</translation>
    </message>
    <message>
        <source>%1 Bytes, nur Leerraum.</source>
        <translation>%1 bytes, only white space.</translation>
    </message>
    <message>
        <source>Zeile %1, Zeichen %2: %3</source>
        <translation>Line %1, character %2: %3</translation>
    </message>
    <message>
        <source>Der Fall nennt die Version seines Formats nicht; ohne sie öffnet Lumetra ihn nicht.</source>
        <translation>The case does not name the version of its format; without it Lumetra does not open it.</translation>
    </message>
    <message>
        <source>Der Fall gibt den Fernpunkt zweimal an, als Stufe %1 des Schiebereglers und als eingetippte Fernpunktrefraktion AR = %2; ein Fall hat nur eines von beiden.</source>
        <translation>The case gives the far point twice, as step %1 of the slider and as a typed ocular refraction AR = %2; a case has only one of them.</translation>
    </message>
    <message>
        <source>Die Stufe %1 des Fernpunkt-Schiebereglers passt nicht zur Emmetropie: Einen Schieberegler für den Fernpunkt gibt es nur bei Myopie oder Hyperopie.</source>
        <translation>Step %1 of the far-point slider does not fit emmetropia: there is a slider for the far point only with myopia or hyperopia.</translation>
    </message>
    <message>
        <source>Die Stufe 0 des Myopie-Schiebereglers ist das emmetrope Auge; eine Myopie reicht von Stufe 1 bis 23.</source>
        <translation>Step 0 of the myopia slider is the emmetropic eye; myopia goes from step 1 to 23.</translation>
    </message>
    <message>
        <source>Die Stufe 23 des Hyperopie-Schiebereglers ist das emmetrope Auge; eine Hyperopie reicht von Stufe 0 bis 22.</source>
        <translation>Step 23 of the hyperopia slider is the emmetropic eye; hyperopia goes from step 0 to 22.</translation>
    </message>
    <message>
        <source>Die Fernpunktrefraktion AR = %1 passt nicht zur Refraktion %2: Bei Myopie ist AR negativ, bei Hyperopie positiv, bei Emmetropie 0.</source>
        <translation>The ocular refraction AR = %1 does not fit the refraction %2: AR is negative in myopia, positive in hyperopia and 0 in emmetropia.</translation>
    </message>
    <message>
        <source>Die Akkommodationsbreite ΔAmax = %1 ist keine Stufe ihres Schiebereglers; er reicht von %2 in Stufen von %3.</source>
        <translation>The amplitude of accommodation ΔAmax = %1 is not a step of its slider; the slider goes from %2 in steps of %3.</translation>
    </message>
    <message>
        <source>Die Addition Add = %1 ist kleiner als %2; eine so kleine Addition setzt die Anzeige auf 0. Erlaubt sind 0 oder %3.</source>
        <translation>The near addition Add = %1 is smaller than %2; the display sets so small an addition to 0. Allowed are 0 or %3.</translation>
    </message>
    <message>
        <source>Verordnung, ΔAmax und die Seite der Bereiche deutlichen Sehens gehören zur Darstellung %1; dieser Fall hat die Darstellung %2.</source>
        <translation>The prescription, ΔAmax and the page of the ranges of clear vision belong to the display mode %1; this case has the display mode %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Bereiche deutlichen Sehens gibt es nur mit einer Addition; die Addition dieses Falls ist 0.</source>
        <translation>The page %1 of the ranges of clear vision exists only with a near addition; the near addition of this case is 0.</translation>
    </message>
    <message>
        <source>%1 Zeichen nach &quot;case=&quot;, höchstens %2.</source>
        <translation>%1 characters after &quot;case=&quot;, at most %2.</translation>
    </message>
    <message>
        <source>Nach &quot;case=&quot; steht ein Zeichen, das es in base64url nicht gibt.</source>
        <translation>After &quot;case=&quot; stands a character that base64url does not have.</translation>
    </message>
    <message>
        <source>Was nach &quot;case=&quot; steht, ist kein vollständiges base64url.</source>
        <translation>What follows &quot;case=&quot; is not complete base64url.</translation>
    </message>
    <message>
        <source>Die Aufgabenarten des Aufgabenblatts</source>
        <translation>The kinds of task of the task set</translation>
    </message>
    <message>
        <source>Die Aufgabenart %1</source>
        <translation>The kind of task %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist eine Liste aus diesen Werten: %2.</source>
        <translation>&quot;%1&quot; is a list of these values: %2.</translation>
    </message>
    <message>
        <source>%1 müssen eine Liste mit mindestens einer Aufgabenart sein; in der Datei steht %2. Möglich sind: %3.</source>
        <translation>%1 must be a list of at least one kind of task; the file has %2. Possible are: %3.</translation>
    </message>
    <message>
        <source>eine leere Liste</source>
        <translation>an empty list</translation>
    </message>
    <message>
        <source>Der Fall wählt Aufgabenarten, nennt aber kein Aufgabenblatt, zu dem sie gehören.</source>
        <translation>The case chooses kinds of task but names no task set they belong to.</translation>
    </message>
    <message>
        <source>&quot;taskKinds&quot; gibt es nur mit &quot;taskSet&quot;.</source>
        <translation>&quot;taskKinds&quot; exists only with &quot;taskSet&quot;.</translation>
    </message>
    <message>
        <source>Der Abstand des eigenen Gegenstands</source>
        <translation>The distance of the own object</translation>
    </message>
    <message>
        <source>Der Abstand %1 des eigenen Gegenstands</source>
        <translation>The distance %1 of the own object</translation>
    </message>
    <message>
        <source>Die Gegenstände über den Bereichen gehören zur Darstellung %1; dieser Fall hat die Darstellung %2.</source>
        <translation>The objects over the ranges belong to the display %1; this case has the display %2.</translation>
    </message>
    <message>
        <source>&quot;objectMarks_cm&quot; gehört zur Anzeige &quot;ranges&quot; (&quot;displayMode&quot;); dieser Fall hat &quot;%1&quot;.</source>
        <translation>&quot;objectMarks_cm&quot; belongs to the display &quot;ranges&quot; (&quot;displayMode&quot;); this case has &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Abstand %1 des eigenen Gegenstands liegt außerhalb von %2; 0 heißt: kein eigener Gegenstand.</source>
        <translation>The distance %1 of the own object lies outside %2; 0 means: no object of your own.</translation>
    </message>
    <message>
        <source>&quot;objectMarks_cm&quot; = %1 ist weder 0 noch zwischen %2 und %3.</source>
        <translation>&quot;objectMarks_cm&quot; = %1 is neither 0 nor between %2 and %3.</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>a pipe</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>„%1“ ist keine Datei, sondern %2.</source>
        <translation>“%1” is not a file but %2.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Die Datei lässt sich dort nicht anlegen (Ordner schreibgeschützt oder nicht vorhanden).</source>
        <translation>The file cannot be created there (the folder is write-protected or does not exist).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben (Datenträger voll oder schreibgeschützt?).</source>
        <translation>The file could not be written completely (is the disk full or write-protected?).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht unter diesem Namen ablegen.</source>
        <translation>The file could not be stored under this name.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Fenster kopieren</source>
        <translation>Copy window</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Abbildung kopieren</source>
        <translation>Copy figure</translation>
    </message>
    <message>
        <source>Abbildung speichern …</source>
        <translation>Save figure …</translation>
    </message>
    <message>
        <source>Abbildung</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Abbildung speichern</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>Die Abbildung konnte nicht gespeichert werden:
%1

%2</source>
        <translation>The figure could not be saved:
%1

%2</translation>
    </message>
    <message>
        <source>Dieser Browser lässt kein Bild in die Zwischenablage.
„Abbildung speichern …“ lädt die Abbildung herunter.</source>
        <translation>This browser does not let a picture onto the clipboard.
“Save figure …” downloads the figure.</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Ursprüngliche Größe</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Anzeige aktualisieren</source>
        <translation>Update display</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1

%2</source>
        <translation>The picture could not be saved:
%1

%2</translation>
    </message>
    <message>
        <source>Der Drucker ließ sich nicht ansprechen.</source>
        <translation>The printer could not be reached.</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sprache: Deutsch / English</source>
        <translation>Language: Deutsch / English</translation>
    </message>
    <message>
        <source>Dieser Browser lässt kein Bild in die Zwischenablage.
„Bild speichern …“ lädt das Bild herunter.</source>
        <translation>This browser does not let a picture onto the clipboard.
“Save picture …” downloads the picture.</translation>
    </message>
    <message>
        <source>Drucken ist nicht möglich: Das Druckmodul des Programms (lumetra-print) fehlt oder lässt sich nicht laden.</source>
        <translation>Printing is not possible: the program’s print module (lumetra-print) is missing or cannot be loaded.</translation>
    </message>
    <message>
        <source>Fall speichern …</source>
        <translation>Save case …</translation>
    </message>
    <message>
        <source>Fall öffnen …</source>
        <translation>Open case …</translation>
    </message>
    <message>
        <source>Diese Angaben des Falls kennt dieses Lumetra nicht; sie bleiben unbeachtet: %1</source>
        <translation>This version of Lumetra does not know these entries of the case; they are ignored: %1</translation>
    </message>
    <message>
        <source>Lumetra-Fall (*.lumetra)</source>
        <translation>Lumetra case (*.lumetra)</translation>
    </message>
    <message>
        <source>Fall speichern</source>
        <translation>Save case</translation>
    </message>
    <message>
        <source>Fall öffnen</source>
        <translation>Open case</translation>
    </message>
    <message>
        <source>z. B.: Welches Glas korrigiert dieses Auge bei e = 14 mm?</source>
        <translation>e.g.: Which lens corrects this eye at e = 14 mm?</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Notiz:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Diese Situation lässt sich nicht als Fall speichern:
%1</source>
        <translation>This situation cannot be saved as a case:
%1</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Menü des Bildes</source>
        <translation>Menu of the picture</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Link öffnet keinen Fall:
%1</source>
        <translation>The link opens no case:
%1</translation>
    </message>
    <message>
        <source>Diese Situation lässt sich nicht als Link weitergeben:
%1</source>
        <translation>This situation cannot be passed on as a link:
%1</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Übungen …</source>
        <translation>Exercises …</translation>
    </message>
    <message>
        <source>Beschreibung des Falls …</source>
        <translation>Case description …</translation>
    </message>
    <message>
        <source>Beschreibung des Falls</source>
        <translation>Case description</translation>
    </message>
    <message>
        <source>Abbildung mit Bildunterschrift</source>
        <translation>Figure with caption</translation>
    </message>
    <message>
        <source>%1 Angaben des Falls kennt dieses Lumetra nicht; sie bleiben unbeachtet: %2 und %3 weitere.</source>
        <translation>This version of Lumetra does not know %1 of the case’s entries; they are ignored: %2 and %3 more.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Myopie −2 dpt mit Fernpunktstrahlen</source>
        <translation>Myopia −2 D with far-point rays</translation>
    </message>
    <message>
        <source>Ein myopes Auge mit der Fernpunktrefraktion AR = −2 dpt: Sein Fernpunkt R liegt 50 cm vor dem Auge. Die Fernpunktstrahlen gehen von R aus und werden auf der Netzhaut vereinigt; was weiter entfernt ist, bildet das entspannte Auge vor der Netzhaut ab und sieht es unscharf.</source>
        <translation>A myopic eye with the ocular refraction AR = −2 D: its far point R lies 50 cm in front of the eye. The far-point rays start from R and meet on the retina; the relaxed eye images anything farther away in front of the retina and sees it blurred.</translation>
    </message>
    <message>
        <source>Hyperopie +7 dpt</source>
        <translation>Hyperopia +7 D</translation>
    </message>
    <message>
        <source>Ein hyperopes Auge mit AR = +7 dpt: Achsparallele Strahlen werden erst hinter der Netzhaut vereinigt, der bildseitige Brennpunkt F&apos; liegt hinter ihr. Der Fernpunkt R ist virtuell und liegt 14,3 cm hinter dem Auge; ohne Akkommodation sieht dieses Auge nichts scharf.</source>
        <translation>A hyperopic eye with AR = +7 D: rays parallel to the axis meet only behind the retina; the second focal point F&apos; lies behind it. The far point R is virtual and lies 14.3 cm behind the eye; without accommodation this eye sees nothing sharply.</translation>
    </message>
    <message>
        <source>Korrigierte Myopie, e = 12 mm</source>
        <translation>Corrected myopia, e = 12 mm</translation>
    </message>
    <message>
        <source>Ein myopes Auge mit AR = −5 dpt und ein Brillenglas im Hornhautscheitelabstand e = 12 mm. Das Glas bildet ein fernes Objekt in den Fernpunkt R des Auges ab; weil es vor dem Auge steht, braucht es mehr Minus als AR: Vergleichen Sie S&apos; mit AR und ändern Sie e.</source>
        <translation>A myopic eye with AR = −5 D and a spectacle lens at the vertex distance e = 12 mm. The lens images a distant object into the far point R of the eye; because it stands in front of the eye it needs more minus than AR: compare S&apos; with AR and change e.</translation>
    </message>
    <message>
        <source>Korrigierte Hyperopie, e = 12 mm</source>
        <translation>Corrected hyperopia, e = 12 mm</translation>
    </message>
    <message>
        <source>Ein hyperopes Auge mit AR = +4 dpt und ein Sammelglas im Hornhautscheitelabstand e = 12 mm. Der Fernpunkt R liegt hinter dem Auge; das Glas bildet ein fernes Objekt dorthin ab und braucht dafür weniger Plus als AR: Vergleichen Sie S&apos; mit AR und ändern Sie e.</source>
        <translation>A hyperopic eye with AR = +4 D and a plus lens at the vertex distance e = 12 mm. The far point R lies behind the eye; the lens images a distant object there and needs less plus than AR to do so: compare S&apos; with AR and change e.</translation>
    </message>
    <message>
        <source>Astigmatismus ohne Korrektur: sph −2,00 cyl −1,50</source>
        <translation>Uncorrected astigmatism: sph −2.00 cyl −1.50</translation>
    </message>
    <message>
        <source>Ein junges astigmatisches Auge (ΔAmax = 4 dpt) ohne Brille. Die beiden Hauptschnitte haben −2,00 dpt und −3,50 dpt: Jeder hat seinen eigenen Fern- und Nahpunkt, und nur wo sich ihre Bereiche überdecken, sieht das Auge in beiden Hauptschnitten scharf.</source>
        <translation>A young astigmatic eye (ΔAmax = 4 D) without spectacles. The two principal meridians have −2.00 D and −3.50 D: each has its own far and near point, and only where their ranges overlap does the eye see sharply in both principal meridians.</translation>
    </message>
    <message>
        <source>Presbyopie mit Lesebrille</source>
        <translation>Presbyopia with reading glasses</translation>
    </message>
    <message>
        <source>Ein emmetropes Auge mit nur noch 1 dpt Akkommodationsbreite: Ohne Brille liegt sein Nahpunkt 1 m vor dem Auge. Die Lesebrille mit der Addition 2 dpt bringt den Bereich deutlichen Sehens auf 50 cm bis 33 cm, dafür ist die Ferne mit ihr unscharf.</source>
        <translation>An emmetropic eye with an amplitude of accommodation of only 1 D: without spectacles its near point lies 1 m in front of the eye. Reading glasses with a near addition of 2 D bring the range of clear vision to 50 cm to 33 cm; through them, the distance is blurred.</translation>
    </message>
    <message>
        <source>Trifokalglas, Add 2 dpt</source>
        <translation>Trifocal lens, Add 2 D</translation>
    </message>
    <message>
        <source>Dasselbe presbyope Auge (ΔAmax = 1 dpt, Add = 2 dpt) mit einem Trifokalglas: Fernteil, Zwischenteil und Nahteil haben je ihren Bereich deutlichen Sehens. Prüfen Sie, ob zwischen den Bereichen Lücken bleiben.</source>
        <translation>The same presbyopic eye (ΔAmax = 1 D, Add = 2 D) with a trifocal lens: the distance, intermediate and near portions each have their own range of clear vision. Check whether gaps remain between the ranges.</translation>
    </message>
    <message>
        <source>Gleitsichtglas</source>
        <translation>Progressive lens</translation>
    </message>
    <message>
        <source>Ein leicht myopes presbyopes Auge (sph −1,00, ΔAmax = 1,25 dpt, Add = 2 dpt) mit einem Gleitsichtglas: Die Wirkung nimmt vom Fernteil zum Nahteil stetig zu, so dass jede Entfernung von der Ferne bis zum Nahpunkt des Nahteils in einem Teil des Glases scharf ist.</source>
        <translation>A slightly myopic presbyopic eye (sph −1.00, ΔAmax = 1.25 D, Add = 2 D) with a progressive lens: the power rises steadily from the distance portion to the near portion, so that every distance from far away to the near point of the near portion is sharp in some part of the lens.</translation>
    </message>
    <message>
        <source>Nahkomfortglas, Add 2 dpt</source>
        <translation>Degressive-power lens, Add 2 D</translation>
    </message>
    <message>
        <source>Ein presbyopes Auge (ΔAmax = 1 dpt, Add = 2 dpt) mit einem Nahkomfortglas für den Arbeitsplatz: Es korrigiert die Nähe voll und nimmt nach oben um die Degression ab, so dass alles von der Ferngrenze aEmax (2 m) bis zum Nahpunkt scharf ist, der Bildschirm wie das Buch, nicht aber die Ferne.</source>
        <translation>A presbyopic eye (ΔAmax = 1 D, Add = 2 D) with a degressive-power lens for the workplace: it corrects the near range fully and its power falls by the degression towards the top, so that everything from the far limit aEmax (2 m) to the near point is sharp, the screen as well as the book, but not the distance.</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <translation>Task %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Richtig.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Nicht richtig. Rechnen Sie noch einmal nach, oder lassen Sie sich die Lösung zeigen.</source>
        <translation>Not right. Work it out again, or have the solution shown.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben, mit Komma oder Punkt (z. B. −4,25).</source>
        <translation>Please type a number, with a point or a comma (e.g. −4.25).</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Brille.</source>
        <translation>Please choose at least one pair of spectacles.</translation>
    </message>
    <message>
        <source>Lösung (das Hauptfenster zeigt diesen Fall):</source>
        <translation>Solution (the main window shows this case):</translation>
    </message>
    <message>
        <source>Lösung:</source>
        <translation>Solution:</translation>
    </message>
    <message>
        <source>Richtig gelöst: %1 von %2</source>
        <translation>Solved: %1 of %2</translation>
    </message>
    <message>
        <source>Übungen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>&amp;Aufgabenblatt Nr.:</source>
        <translation>&amp;Task set no.:</translation>
    </message>
    <message>
        <source>Nummer des Aufgabenblatts</source>
        <translation>Number of the task set</translation>
    </message>
    <message>
        <source>Blatt ö&amp;ffnen</source>
        <translation>&amp;Open set</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Lösung zeigen</source>
        <translation>Show &amp;solution</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Aufgabenblatt &amp;speichern …</source>
        <translation>Sa&amp;ve task set …</translation>
    </message>
    <message>
        <source>Arbeitsblatt &amp;drucken …</source>
        <translation>&amp;Print worksheet …</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>auf %1 %2</source>
        <translation>to %1 %2</translation>
    </message>
    <message>
        <source>einen Bildschirm in 60 cm Abstand</source>
        <translation>a screen 60 cm away</translation>
    </message>
    <message>
        <source>ein Buch in 35 cm Abstand</source>
        <translation>a book 35 cm away</translation>
    </message>
    <message>
        <source>die Tafel in 5 m Abstand</source>
        <translation>the board 5 m away</translation>
    </message>
    <message>
        <source>minimale</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>mittlere</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>maximale</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Brillenglas für einen Fernpunkt</source>
        <translation>Spectacle lens for a far point</translation>
    </message>
    <message>
        <source>Fernpunkt aus der Fernpunktrefraktion</source>
        <translation>Far point from the ocular refraction</translation>
    </message>
    <message>
        <source>Fernpunktrefraktion aus dem Fernpunkt</source>
        <translation>Ocular refraction from the far point</translation>
    </message>
    <message>
        <source>Bereich deutlichen Sehens</source>
        <translation>Range of clear vision</translation>
    </message>
    <message>
        <source>Welche Brille?</source>
        <translation>Which spectacles?</translation>
    </message>
    <message>
        <source>Akkommodationsbreite und Alter</source>
        <translation>Amplitude of accommodation and age</translation>
    </message>
    <message>
        <source>ohne Brille</source>
        <translation>without spectacles</translation>
    </message>
    <message>
        <source>Fernbrille</source>
        <translation>Distance spectacles</translation>
    </message>
    <message>
        <source>Lesebrille</source>
        <translation>Reading glasses</translation>
    </message>
    <message>
        <source>Bifokalbrille</source>
        <translation>Bifocals</translation>
    </message>
    <message>
        <source>Trifokalbrille</source>
        <translation>Trifocals</translation>
    </message>
    <message>
        <source>Gleitsichtbrille</source>
        <translation>Progressive lens</translation>
    </message>
    <message>
        <source>Nahkomfortglas</source>
        <translation>Degressive lens (office lens)</translation>
    </message>
    <message>
        <source>dpt</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Der Fernpunkt R eines Auges liegt bei aR = %1 cm (von der Hauptebene H aus; negativ: vor dem Auge).</source>
        <translation>The far point R of an eye lies at aR = %1 cm (from the principal plane H; negative: in front of the eye).</translation>
    </message>
    <message>
        <source>Ein Auge hat die Fernpunktrefraktion AR = %1 dpt, gemessen an der Hauptebene H.</source>
        <translation>An eye has the ocular refraction AR = %1 D, measured at the principal plane H.</translation>
    </message>
    <message>
        <source>Welchen Scheitelbrechwert S&apos; braucht das Brillenglas, das dieses Auge im Hornhautscheitelabstand e = %1 mm korrigiert? Das dünne Glas steht e + 1,5 mm vor H. Geben Sie S&apos; %2 an.</source>
        <translation>Which back vertex power S&apos; does the spectacle lens need that corrects this eye at the vertex distance e = %1 mm? The thin lens stands e + 1.5 mm in front of H. Give S&apos; %2.</translation>
    </message>
    <message>
        <source>Ein Auge hat die Fernpunktrefraktion AR = %1 dpt, gemessen an der Hauptebene H. Wo liegt sein Fernpunkt R? Geben Sie aR (von H aus; negativ: vor dem Auge) %2 an.</source>
        <translation>An eye has the ocular refraction AR = %1 D, measured at the principal plane H. Where is its far point R? Give aR (from H; negative: in front of the eye) %2.</translation>
    </message>
    <message>
        <source>Der Fernpunkt R eines Auges liegt bei aR = %1 cm (von H aus; negativ: vor dem Auge). Wie groß ist seine Fernpunktrefraktion AR? Geben Sie AR %2 an.</source>
        <translation>The far point R of an eye lies at aR = %1 cm (from H; negative: in front of the eye). What is its ocular refraction AR? Give AR %2.</translation>
    </message>
    <message>
        <source>Ein Auge mit der Refraktion sph %1 dpt und der Akkommodationsbreite ΔAmax = %2 dpt</source>
        <translation>An eye with the refraction sph %1 D and the amplitude of accommodation ΔAmax = %2 D</translation>
    </message>
    <message>
        <source>sieht ohne Brille. Wo liegen sein Fernpunkt aR und sein Nahpunkt aP?</source>
        <translation>looks without spectacles. Where are its far point aR and its near point aP?</translation>
    </message>
    <message>
        <source>sieht ohne Brille. Wo liegt sein Nahpunkt aP?</source>
        <translation>looks without spectacles. Where is its near point aP?</translation>
    </message>
    <message>
        <source>trägt seine Fernbrille (vollkorrigiert). Bis wohin sieht es in der Nähe scharf (Nahpunkt aP)?</source>
        <translation>wears its distance spectacles (full correction). How near does it see clearly (near point aP)?</translation>
    </message>
    <message>
        <source>trägt eine Gleitsichtbrille mit Add = %1 dpt. Bis wohin sieht es in der Nähe scharf (Nahpunkt aP)?</source>
        <translation>wears a progressive lens with Add = %1 D. How near does it see clearly (near point aP)?</translation>
    </message>
    <message>
        <source>trägt ein Nahkomfortglas mit Add = %1 dpt und der Ferngrenze aEmax = %2 m. Bis wohin sieht es in der Nähe scharf (Nahpunkt aP)?</source>
        <translation>wears a degressive lens with Add = %1 D and the far limit aEmax = %2 m. How near does it see clearly (near point aP)?</translation>
    </message>
    <message>
        <source>Abstände von der Hauptebene H aus, negativ vor dem Auge, %1.</source>
        <translation>Distances from the principal plane H, negative in front of the eye, %1.</translation>
    </message>
    <message>
        <source>aR = %1 cm = %2 m</source>
        <translation>aR = %1 cm = %2 m</translation>
    </message>
    <message>
        <source>S&apos; = 1 / (e + 1,5 mm + aR): Der Brennpunkt des Glases fällt auf den Fernpunkt R.</source>
        <translation>S&apos; = 1 / (e + 1.5 mm + aR): the focal point of the lens falls on the far point R.</translation>
    </message>
    <message>
        <source>Ohne Brille ist die Fernpunktrefraktion AR = sph = %1 dpt; der Nahpunkt hat die Refraktion AP = AR − ΔAmax.</source>
        <translation>Without spectacles the ocular refraction is AR = sph = %1 D; the near point has the refraction AP = AR − ΔAmax.</translation>
    </message>
    <message>
        <source>Fernpunkt</source>
        <translation>Far point</translation>
    </message>
    <message>
        <source>Fernpunkt: AR = 0 dpt, aR = −∞ (im Unendlichen)</source>
        <translation>Far point: AR = 0 D, aR = −∞ (at infinity)</translation>
    </message>
    <message>
        <source>Nahpunkt</source>
        <translation>Near point</translation>
    </message>
    <message>
        <source>Die Fernbrille korrigiert voll: Der Fernpunkt liegt im Unendlichen, der Nahpunkt hat die Vergenz −ΔAmax.</source>
        <translation>The distance spectacles correct fully: the far point lies at infinity, the near point has the vergence −ΔAmax.</translation>
    </message>
    <message>
        <source>Die Lesebrille hat Add mehr als die Vollkorrektion: Das entspannte Auge sieht bei A = −Add scharf, voll akkommodiert bei A = −(Add + ΔAmax).</source>
        <translation>Reading glasses have Add more than the full correction: the relaxed eye sees clearly at A = −Add, fully accommodated at A = −(Add + ΔAmax).</translation>
    </message>
    <message>
        <source>Das Nahteil der Bifokalbrille wirkt wie eine Lesebrille: von A = −Add bis A = −(Add + ΔAmax).</source>
        <translation>The near portion of bifocals acts like reading glasses: from A = −Add to A = −(Add + ΔAmax).</translation>
    </message>
    <message>
        <source>Das Zwischenteil hat Add / 2 = %1 dpt: von A = −Add / 2 bis A = −(Add / 2 + ΔAmax).</source>
        <translation>The intermediate portion has Add / 2 = %1 D: from A = −Add / 2 to A = −(Add / 2 + ΔAmax).</translation>
    </message>
    <message>
        <source>Die Gleitsichtbrille reicht ohne Lücke vom Unendlichen bis zum Nahpunkt des Nahteils, A = −(Add + ΔAmax).</source>
        <translation>The progressive lens reaches without a gap from infinity to the near point of its near portion, A = −(Add + ΔAmax).</translation>
    </message>
    <message>
        <source>Das Nahkomfortglas reicht von der Ferngrenze aEmax bis zum Nahpunkt A = −(Add + ΔAmax).</source>
        <translation>The degressive lens reaches from its far limit aEmax to the near point A = −(Add + ΔAmax).</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>unscharf</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Richtig: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Das Fenster zeigt dieses Auge nicht: Der Regler ΔAmax reicht von 1 bis 4 dpt in Schritten von 0,25 dpt.</source>
        <translation>The window does not show this eye: the ΔAmax slider reaches from 1 to 4 D in steps of 0.25 D.</translation>
    </message>
    <message>
        <source>Aufgabenblatt %1</source>
        <translation>Task set %1</translation>
    </message>
    <message>
        <source>Nicht richtig.</source>
        <translation>Not right.</translation>
    </message>
    <message>
        <source>%1: A = %2, a = 1 / A = 1 / %3 = %4 m</source>
        <translation>%1: A = %2, a = 1 / A = 1 / %3 = %4 m</translation>
    </message>
    <message>
        <source>Ferngrenze aR</source>
        <translation>Far limit aR</translation>
    </message>
    <message>
        <source>Nahgrenze aP</source>
        <translation>Near limit aP</translation>
    </message>
    <message>
        <source>Der Betrag stimmt, das Vorzeichen nicht: Abstände vor dem Auge sind negativ, ein Minusglas korrigiert ein kurzsichtiges Auge.</source>
        <translation>The magnitude is right, the sign is not: distances in front of the eye are negative, and a minus lens corrects a myopic eye.</translation>
    </message>
    <message>
        <source>Die Zahl passt zu einer anderen Einheit: Gefragt ist der Wert in %1 (1 m = 100 cm, A in dpt = 1 / a in m).</source>
        <translation>The number fits another unit: the value is asked in %1 (1 m = 100 cm, A in D = 1 / a in m).</translation>
    </message>
    <message>
        <source>Die beiden Grenzen sind vertauscht: aR ist die ferne Grenze, aP die nahe.</source>
        <translation>The two limits are swapped: aR is the far limit, aP the near one.</translation>
    </message>
    <message>
        <source>Knapp daneben: Vermutlich wurde ein Zwischenwert zu früh gerundet. Rechnen Sie mit allen Stellen weiter und runden Sie erst das Ergebnis.</source>
        <translation>Close: an intermediate value was probably rounded too early. Carry every digit and round only the result.</translation>
    </message>
    <message>
        <source>Der Abstand des Glases fehlt: Das Glas steht e + 1,5 mm vor der Hauptebene H, S&apos; = 1 / (e + 1,5 mm + aR).</source>
        <translation>The lens&apos;s distance is missing: the lens stands e + 1.5 mm in front of the principal plane H, S&apos; = 1 / (e + 1.5 mm + aR).</translation>
    </message>
    <message>
        <source>trägt eine Lesebrille mit der Addition Add = %1 dpt. Wo liegen die Grenzen seines Bereichs deutlichen Sehens: die Ferngrenze aR und die Nahgrenze aP?</source>
        <translation>wears reading glasses with the near addition Add = %1 D. Where are the limits of its range of clear vision: the far limit aR and the near limit aP?</translation>
    </message>
    <message>
        <source>trägt eine Bifokalbrille mit Add = %1 dpt. Wo liegen die Grenzen des Bereichs, den es durch das Nahteil scharf sieht: die Ferngrenze aR und die Nahgrenze aP?</source>
        <translation>wears bifocals with Add = %1 D. Where are the limits of the range it sees clearly through the near portion: the far limit aR and the near limit aP?</translation>
    </message>
    <message>
        <source>trägt eine Trifokalbrille mit Add = %1 dpt; ihr Zwischenteil hat die halbe Addition. Wo liegen die Grenzen des Bereichs, den es durch das Zwischenteil scharf sieht: die Ferngrenze aR und die Nahgrenze aP?</source>
        <translation>wears trifocals with Add = %1 D; their intermediate portion has half the addition. Where are the limits of the range it sees clearly through the intermediate portion: the far limit aR and the near limit aP?</translation>
    </message>
    <message>
        <source>Ein Presbyoper mit der Akkommodationsbreite ΔAmax = %1 dpt braucht die Addition Add = %2 dpt; jede Brille korrigiert seine Ametropie voll, das Nahkomfortglas hat die Ferngrenze aEmax = %3 m. Er möchte %4 (von der Hauptebene H aus) scharf sehen. Mit welchen Brillen gelingt das? Wählen Sie alle, die passen.</source>
        <translation>A presbyope with the amplitude of accommodation ΔAmax = %1 D needs the near addition Add = %2 D; every pair of spectacles fully corrects his ametropia, and the near-comfort lens has the far limit aEmax = %3 m. He wants to see %4 (measured from the principal plane H) clearly. With which spectacles can he? Choose all that do.</translation>
    </message>
    <message>
        <source>Wie groß ist nach Hofstetter die %1 Akkommodationsbreite eines %2 Jahre alten Menschen (%3 = %4 dpt − %5 dpt · Alter in Jahren)? Geben Sie %3 %6 an.</source>
        <translation>By Hofstetter, what is the %1 amplitude of accommodation of a person aged %2 years (%3 = %4 D − %5 D · age in years)? Give %3 %6.</translation>
    </message>
    <message>
        <source>aR = 1 / AR = 1 / %1 = %2 m</source>
        <translation>aR = 1 / AR = 1 / %1 = %2 m</translation>
    </message>
    <message>
        <source>S&apos; = 1 / (%1 m + %2 m + %3) = 1 / %4</source>
        <translation>S&apos; = 1 / (%1 m + %2 m + %3) = 1 / %4</translation>
    </message>
    <message>
        <source>AR = 1 / aR = 1 / %1 = %2 dpt</source>
        <translation>AR = 1 / aR = 1 / %1 = %2 D</translation>
    </message>
    <message>
        <source>Das Objekt hat die Vergenz A = 1 / a = 1 / %1 = %2 dpt; es wird scharf gesehen, wo A in einem Bereich der Brille liegt.</source>
        <translation>The object has the vergence A = 1 / a = 1 / %1 = %2 D; it is seen clearly where A lies in a range of the spectacles.</translation>
    </message>
    <message>
        <source>%1 = %2 dpt − %3 dpt · %4 = %5 dpt</source>
        <translation>%1 = %2 D − %3 D · %4 = %5 D</translation>
    </message>
    <message>
        <source>ΔAmax,min</source>
        <translation>ΔAmax,min</translation>
    </message>
    <message>
        <source>ΔAmax,mittel</source>
        <translation>ΔAmax,mean</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>not answered</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nicht richtig</source>
        <translation>not right</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Übersicht über Aufgabenblatt %1. %2</source>
        <translation>Summary of task set %1. %2</translation>
    </message>
    <message>
        <source>Aufgaben des Blatts</source>
        <translation>Tasks of the set</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2 – %3</source>
        <translation>Task %1: %2 – %3</translation>
    </message>
    <message>
        <source>Den Fortschritt in Aufgabenblatt %1 verwerfen und neu beginnen?</source>
        <translation>Discard the progress in task set %1 and start again?</translation>
    </message>
    <message>
        <source>Ü&amp;bersicht</source>
        <translation>Su&amp;mmary</translation>
    </message>
    <message>
        <source>Zur gewählten Auf&amp;gabe</source>
        <translation>To the selected tas&amp;k</translation>
    </message>
    <message>
        <source>&amp;Neu beginnen</source>
        <translation>Start a&amp;gain</translation>
    </message>
    <message>
        <source>&amp;Verwerfen und neu beginnen</source>
        <translation>&amp;Discard and start again</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ΔAmax,max</source>
        <translation>ΔAmax,max</translation>
    </message>
    <message>
        <source>Aufgabena&amp;rten: alle</source>
        <translation>Task k&amp;inds: all</translation>
    </message>
    <message>
        <source>Aufgabena&amp;rten: %1 von %2</source>
        <translation>Task k&amp;inds: %1 of %2</translation>
    </message>
    <message>
        <source>Mindestens eine Aufgabenart ankreuzen.</source>
        <translation>Tick at least one kind of task.</translation>
    </message>
    <message>
        <source>Aufgabenarten des Blatts</source>
        <translation>Kinds of task of the set</translation>
    </message>
    <message>
        <source>%1 (nur %2)</source>
        <translation>%1 (only %2)</translation>
    </message>
    <message>
        <source>Die Ergebnisse werden nicht aufgezeichnet.</source>
        <translation>Results are not being recorded.</translation>
    </message>
    <message>
        <source>Die Lernplattform hat dieses Blatt gestellt.</source>
        <translation>The learning platform has set this task set.</translation>
    </message>
    <message>
        <source>Das Lernpaket wird erstellt …</source>
        <translation>Making the learning package …</translation>
    </message>
    <message>
        <source>Lernpaket gespeichert: Aufgabenblatt %1, bestanden ab %2 von %3 richtigen Antworten.</source>
        <translation>Learning package saved: task set %1, passed with %2 of %3 right answers.</translation>
    </message>
    <message>
        <source>Das Lernpaket ließ sich nicht erstellen: Die Dateien der Seite waren nicht zu laden.</source>
        <translation>The learning package could not be made: the page&apos;s files could not be loaded.</translation>
    </message>
    <message>
        <source>Als Lernpa&amp;ket speichern …</source>
        <translation>Save as learning pac&amp;kage …</translation>
    </message>
    <message>
        <source>Dieses Blatt als SCORM-Paket für die Lernplattform der Schule (z. B. Moodle), die die Ergebnisse aufzeichnet</source>
        <translation>This task set as a SCORM package for the school&apos;s learning platform (Moodle, for example), which records the results</translation>
    </message>
    <message>
        <source>An der Stelle der Datei %1 steht keine Datei.</source>
        <translation>Something other than a file stands in the place of the file %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht lesen.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht schreiben.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist schreibgeschützt.</source>
        <translation>The file %1 is read-only.</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners %1 steht kein Ordner.</source>
        <translation>Something other than a folder stands in the place of the folder %1.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>The folder %1 is read-only.</translation>
    </message>
    <message>
        <source>Der Fortschritt der Übungen kann auf diesem Computer nicht gehalten werden: %1 Die Übungen gehen weiter; was Sie jetzt lösen, ist beim nächsten Start nicht mehr da.</source>
        <translation>The progress of the exercises cannot be kept on this computer: %1 The exercises go on; what you solve now will be gone at the next start.</translation>
    </message>
    <message>
        <source>Der Betrag stimmt, das Vorzeichen nicht: Die Akkommodationsbreite ΔAmax ist immer positiv.</source>
        <translation>The magnitude is right, the sign is not: the amplitude of accommodation ΔAmax is always positive.</translation>
    </message>
    <message>
        <source>Der Betrag stimmt, das Vorzeichen nicht: Abstände vor dem Auge sind negativ.</source>
        <translation>The magnitude is right, the sign is not: distances in front of the eye are negative.</translation>
    </message>
    <message>
        <source>Der Betrag stimmt, das Vorzeichen nicht: Bei Myopie liegt der Fernpunkt vor dem Auge, aR und AR sind negativ; bei Hyperopie sind beide positiv.</source>
        <translation>The magnitude is right, the sign is not: in myopia the far point lies in front of the eye, and aR and AR are negative; in hyperopia both are positive.</translation>
    </message>
    <message>
        <source>Das ist S&apos; = AR / (1 + e · AR) mit AR am Hornhautscheitel. Hier gilt AR an H: S&apos; = 1 / (e + 1,5 mm + aR).</source>
        <translation>That is S&apos; = AR / (1 + e · AR) with AR at the corneal apex. Here AR is at H: S&apos; = 1 / (e + 1.5 mm + aR).</translation>
    </message>
    <message>
        <source>Richtig – zählt aber nicht, weil die Lösung schon gezeigt wurde.</source>
        <translation>Right – but it does not count, as the solution was shown first.</translation>
    </message>
    <message>
        <source>Lumetra: Test</source>
        <translation>Lumetra: Test</translation>
    </message>
    <message>
        <source>Lösungen zeigen</source>
        <comment>in the list of what a package forbids</comment>
        <translation>show solutions</translation>
    </message>
    <message>
        <source>Lösungsblätter drucken</source>
        <comment>in the list of what a package forbids</comment>
        <translation>print answer keys</translation>
    </message>
    <message>
        <source>erneut prüfen</source>
        <comment>in the list of what a package forbids</comment>
        <translation>check again</translation>
    </message>
    <message>
        <source>In der Lernplattform ist alles erlaubt.</source>
        <translation>Everything is allowed in the learning platform.</translation>
    </message>
    <message>
        <source>In der Lernplattform nicht erlaubt: %1.</source>
        <translation>Not allowed in the learning platform: %1.</translation>
    </message>
    <message>
        <source>Lernpaket von Aufgabenblatt %1</source>
        <translation>Learning package of task set %1</translation>
    </message>
    <message>
        <source>der Lernplattform</source>
        <translation>of the learning platform</translation>
    </message>
    <message>
        <source>der Lernplattform (nur %1)</source>
        <translation>of the learning platform (only %1)</translation>
    </message>
    <message>
        <source>Nicht richtig. Rechnen Sie noch einmal nach.</source>
        <translation>Not right. Work it out again.</translation>
    </message>
    <message>
        <source>%1 (bestanden ab %2)</source>
        <translation>%1 (passed with %2)</translation>
    </message>
    <message>
        <source>%1 – bestanden</source>
        <translation>%1 – passed</translation>
    </message>
    <message>
        <source>%1 – nicht bestanden (bestanden ab %2)</source>
        <translation>%1 – not passed (passed with %2)</translation>
    </message>
    <message>
        <source>Bes&amp;tanden ab richtigen Antworten:</source>
        <translation>Passed wi&amp;th right answers:</translation>
    </message>
    <message>
        <source>In der Lernplattform erlaubt (für einen Test alles abwählen):</source>
        <translation>Allowed in the learning platform (for a test, untick everything):</translation>
    </message>
    <message>
        <source>Lösungen zeigen</source>
        <translation>Show solutions</translation>
    </message>
    <message>
        <source>Lösungsblätter drucken</source>
        <translation>Print answer keys</translation>
    </message>
    <message>
        <source>Aufgaben erneut prüfen und neu beginnen</source>
        <translation>Check tasks again and start again</translation>
    </message>
    <message>
        <source>Lernpaket &amp;erstellen</source>
        <translation>Mak&amp;e learning package</translation>
    </message>
    <message>
        <source>Noch nicht übernommen: „Blatt öffnen“ öffnet das Blatt mit den angekreuzten Aufgabenarten.</source>
        <translation>Not applied yet: “Open set” opens the set with the kinds of task ticked.</translation>
    </message>
    <message>
        <source>Der Browser lässt diese Seite nichts speichern.</source>
        <translation>The browser lets this page store nothing.</translation>
    </message>
    <message>
        <source>Der Speicher des Browsers für diese Seite ist voll.</source>
        <translation>The browser&apos;s storage for this page is full.</translation>
    </message>
    <message>
        <source>Der Browser nimmt nichts in den Speicher dieser Seite auf.</source>
        <translation>The browser takes nothing into this page&apos;s storage.</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>rot – Hauptschnitt 1 ohne Korrektion</source>
        <translation>red – principal meridian 1 uncorrected</translation>
    </message>
    <message>
        <source>grün – Hauptschnitt 2 ohne Korrektion</source>
        <translation>green – principal meridian 2 uncorrected</translation>
    </message>
    <message>
        <source>blau – mit Fernkorrektion</source>
        <translation>blue – with distance correction</translation>
    </message>
    <message>
        <source>kastanienbraun – Lesebrille</source>
        <translation>maroon – reading glasses</translation>
    </message>
    <message>
        <source>blau – Fernteil der Bifokalbrille</source>
        <translation>blue – distance portion of bifocals</translation>
    </message>
    <message>
        <source>kastanienbraun – Nahteil der Bifokalbrille</source>
        <translation>maroon – near portion of bifocals</translation>
    </message>
    <message>
        <source>blau – Fernteil der Trifokalbrille</source>
        <translation>blue – distance portion of trifocals</translation>
    </message>
    <message>
        <source>oliv – Zwischenteil der Trifokalbrille</source>
        <translation>olive – intermediate portion of trifocals</translation>
    </message>
    <message>
        <source>kastanienbraun – Nahteil der Trifokalbrille</source>
        <translation>maroon – near portion of trifocals</translation>
    </message>
    <message>
        <source>petrol – Gleitsichtbrille</source>
        <translation>teal – progressive lenses</translation>
    </message>
    <message>
        <source>violett – Nahkomfortglas</source>
        <translation>purple – degressive lens</translation>
    </message>
    <message>
        <source>HS1</source>
        <translation>HS1</translation>
    </message>
    <message>
        <source>HS2</source>
        <translation>HS2</translation>
    </message>
    <message>
        <source>Ferne</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Nähe</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>Zwischenteil</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>%1: %2 bis %3</source>
        <translation>%1: %2 to %3</translation>
    </message>
    <message>
        <source>Bereich deutlichen Sehens</source>
        <translation>Range of clear vision</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;h2&gt;Lumetra – Hilfe&lt;/h2&gt;
&lt;p&gt;Lumetra zeigt ein reduziertes Modellauge (Augapfel, Hornhaut, Hauptebene H, Netzhautpunkt) auf der
optischen Achse zwischen zwei Unendlich-Zeichen. Mit &lt;b&gt;Emmetropie&lt;/b&gt;, &lt;b&gt;Myopie&lt;/b&gt; und &lt;b&gt;Hyperopie&lt;/b&gt;
wählen Sie die Refraktion, mit den Schiebereglern oder dem Feld &lt;b&gt;AR&lt;/b&gt; die Lage des Fernpunkts.&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Lumetra – Help&lt;/h2&gt;
&lt;p&gt;Lumetra shows a reduced model eye (eyeball, cornea, principal plane H, retinal point) on the
optical axis between two infinity signs. &lt;b&gt;Emmetropia&lt;/b&gt;, &lt;b&gt;Myopia&lt;/b&gt; and &lt;b&gt;Hyperopia&lt;/b&gt;
choose the refraction; the sliders or the box &lt;b&gt;AR&lt;/b&gt; set the position of the far point.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Die fünf Darstellungsarten&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;ohne Strahlen&lt;/b&gt; – nur das Auge mit den Marken des Fernpunkts R und des Brennpunkts F&apos;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Achsparallelstrahlen&lt;/b&gt; – ein achsparallel einfallender Strahl trifft die Hauptebene H und läuft
von dort zum bildseitigen Brennpunkt F&apos;. Bei Emmetropie liegt F&apos; auf der Netzhaut, bei Myopie davor,
bei Hyperopie dahinter.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fernpunktstrahlen&lt;/b&gt; – Strahlen, die vom Fernpunkt R kommen (bei Hyperopie auf ihn zulaufen),
werden vom Auge ohne Akkommodation genau auf den Netzhautpunkt gebrochen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Korrigiertes Auge&lt;/b&gt; – ein Brillenglas im Hornhautscheitelabstand e lenkt paralleles Licht so ab,
dass es vom Fernpunkt R zu kommen (Myopie) oder auf ihn zuzulaufen scheint (Hyperopie); der gestrichelte
Teil des Strahls ist virtuell. Unter der Zeichnung steht der Scheitelbrechwert S&apos; des Glases, gerechnet
für ein dünnes Glas e + 1,5 mm vor H. Das Glas ist immer an derselben Stelle gezeichnet, welches e Sie
auch eingeben (e = 0, 12 und 30 mm geben dasselbe Bild): e wirkt nur auf S&apos;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Didi-Gebiete&lt;/b&gt; – die Bereiche deutlichen Sehens (auf den Seiten auch Didi-Gebiet, oben Akkommodationsgebiete genannt) zu einer Verordnung
(sph, cyl, A, Add) und der Akkommodationsbreite ΔAmax: ohne Korrektion, mit Fernkorrektion, mit
Lesebrille, Bifokal-, Trifokal- und Gleitsichtbrille und mit einem Nahkomfortglas. Die Seiten unten wählen
die Brillenart; ihre Gebiete erscheinen als farbige Balken auf der Achse.&lt;/li&gt;
&lt;/ul&gt;

</source>
        <translation>&lt;h3&gt;The five display modes&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;No rays&lt;/b&gt; – only the eye with the marks of the far point R and of the second focal point F&apos;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rays parallel to the axis&lt;/b&gt; – a ray entering parallel to the axis meets the principal plane H and
runs from there to the second focal point F&apos;. In emmetropia F&apos; lies on the retina, in myopia in front
of it, in hyperopia behind it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Far-point rays&lt;/b&gt; – rays that come from the far point R (in hyperopia: that converge towards it)
are refracted by the unaccommodated eye exactly onto the retinal point.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Corrected eye&lt;/b&gt; – a spectacle lens at the vertex distance e refracts parallel light so that it
seems to come from the far point R (myopia) or to converge towards it (hyperopia); the dashed part of the
ray is virtual. Below the drawing stands the back vertex power S&apos; of the lens, computed for a thin lens
e + 1.5 mm in front of H. The lens is always drawn in the same place, whatever e you enter (e = 0, 12
and 30 mm give the same picture): e acts on S&apos; only.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ranges of clear vision&lt;/b&gt; – the ranges of clear vision for a prescription
(sph, cyl, ax, Add) and the amplitude of accommodation ΔAmax: uncorrected, with distance correction, with
reading glasses, bifocals, trifocals and progressive lenses, and with a degressive-power lens (office lens).
The pages below choose the kind of spectacles; their ranges appear as coloured bars on the axis.&lt;/li&gt;
&lt;/ul&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Größen und Zeichen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;R&lt;/b&gt; – Fernpunkt: der Punkt auf der Achse, der bei entspannter Akkommodation zur Netzhaut
konjugiert ist, dessen Bild also auf der Netzhaut liegt. Bei Myopie liegt er reell vor dem Auge, bei
Hyperopie virtuell hinter dem Auge (auf ihn zulaufendes Licht wird auf der Netzhaut vereinigt), bei
Emmetropie im Unendlichen.
&lt;b&gt;AR&lt;/b&gt; ist die Fernpunktrefraktion in dpt, die Vergenz des Fernpunkts in H (negativ bei Myopie,
positiv bei Hyperopie),
&lt;b&gt;aR&lt;/b&gt; = 1 / AR die Fernpunktweite in m, von H aus gemessen und vor dem Auge negativ.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F&apos;&lt;/b&gt; – bildseitiger Brennpunkt des Auges: Dort schneiden sich achsparallel einfallende Strahlen.
&lt;b&gt;f&apos;&lt;/b&gt; ist die bildseitige Brennweite, &lt;b&gt;D&lt;/b&gt; die Brechkraft des Auges.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;H&lt;/b&gt; – Hauptebene des reduzierten Auges: In ihr wird die ganze Brechung des Auges zusammengefasst.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;S&apos;&lt;/b&gt; – Scheitelbrechwert des Brillenglases in dpt, das den Fernpunkt ausgleicht: Sein
bildseitiger Brennpunkt fällt auf R. Lumetra rechnet ihn für ein dünnes Glas e + 1,5 mm vor H.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;e&lt;/b&gt; – Hornhautscheitelabstand in mm: der Abstand vom hinteren Scheitel des Brillenglases bis
zum Hornhautscheitel. Weil e vom hinteren Scheitel aus gemessen wird, ist S&apos; ein Scheitelbrechwert.
Das Feld nimmt 0 bis 40 mm auf 0,1 mm genau (10,5 oder 10.5).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ΔAmax&lt;/b&gt; – Akkommodationsbreite in dpt: um so viel kann das Auge seine Brechkraft höchstens
steigern (einstellbar von 1 bis 4 dpt in Schritten von 0,25 dpt).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;sph, cyl, A, Add&lt;/b&gt; – die Verordnung: Sphäre und Zylinder in dpt, Achse A in Grad und die
Addition Add (der Nahzusatz) in dpt. Die Achse nimmt ganze Grad von 0 bis 180 (TABO).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;HS1, HS2&lt;/b&gt; – die Brechwerte der beiden Hauptschnitte (HS) aus sph und cyl; HS1 ist der kleinere.
&lt;b&gt;aP&lt;/b&gt; ist die Nahpunktweite. &lt;b&gt;s. c.&lt;/b&gt; heißt ohne, &lt;b&gt;c. c.&lt;/b&gt; mit Korrektion; der Zusatz cc in
den Namen der Weiten bedeutet „mit Korrektion“, F, Z und N stehen dort für Fern-, Zwischen- und Nahteil
eines Glases (aRccN: Fernpunktweite durch das Nahteil).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;aEmax&lt;/b&gt; – Ferngrenze des Nahkomfortglases in m: die größte Entfernung, in der man mit ihm noch
deutlich sieht (Voreinstellung −2 m). Auf der Seite Nahkomfortglas steht die Addition als
&lt;b&gt;Z&lt;sub&gt;N&lt;/sub&gt;&lt;/b&gt; (Nahzusatz, = Add; nicht das Zwischenteil), die Degression als &lt;b&gt;D&lt;/b&gt; (nicht zu verwechseln mit D (Auge), der Brechkraft des Auges) bzw.
&lt;b&gt;Deg.&lt;/b&gt;&lt;/li&gt;
&lt;/ul&gt;

</source>
        <translation>&lt;h3&gt;Quantities and symbols&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;R&lt;/b&gt; – far point: the point on the axis that is conjugate to the retina when accommodation is
relaxed, so that its image lies on the retina. In myopia it is real, in front of the eye; in hyperopia it
is virtual, behind the eye (light converging towards it is focused on the retina); in emmetropia it lies
at infinity.
&lt;b&gt;AR&lt;/b&gt; is the ocular refraction in D, the vergence of the far point at H (negative in myopia,
positive in hyperopia),
&lt;b&gt;aR&lt;/b&gt; = 1 / AR the far-point distance in m, measured from H and negative in front of the eye.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F&apos;&lt;/b&gt; – second focal point of the eye: rays entering parallel to the axis meet there.
&lt;b&gt;f&apos;&lt;/b&gt; is the second focal length, &lt;b&gt;F&lt;/b&gt; the power of the eye.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;H&lt;/b&gt; – principal plane of the reduced eye: the whole refraction of the eye is gathered in it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;S&apos;&lt;/b&gt; – back vertex power in D of the spectacle lens that corrects the far point: its second
focal point falls on R. Lumetra computes it for a thin lens e + 1.5 mm in front of H.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;e&lt;/b&gt; – vertex distance in mm: the distance from the back vertex of the spectacle lens to the
corneal apex. Because e is measured from the back vertex, S&apos; is a back vertex power.
The box takes 0 to 40 mm to the nearest 0.1 mm (10.5 or 10,5).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ΔAmax&lt;/b&gt; – amplitude of accommodation in D: the most the eye can increase its power
(set from 1 to 4 D in steps of 0.25 D).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;sph, cyl, ax, Add&lt;/b&gt; – the prescription: sphere and cylinder in D, cylinder axis in degrees and
the near addition Add in D. The axis takes whole degrees from 0 to 180 (TABO).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;HS1, HS2&lt;/b&gt; – the powers of the two principal meridians (HS) from sph and cyl; HS1 is the smaller.
&lt;b&gt;aP&lt;/b&gt; is the near-point distance. &lt;b&gt;s.c.&lt;/b&gt; means without, &lt;b&gt;c.c.&lt;/b&gt; with correction; the suffix cc
in the names of the distances means “with correction”, and F, Z and N there stand for the distance,
intermediate and near portion of a lens (aRccN: far-point distance through the near portion).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;aEmax&lt;/b&gt; – far limit of the degressive lens in m: the greatest distance at which it still gives
clear vision (preset −2 m). On its page the degression is written &lt;b&gt;Deg.&lt;/b&gt; and the near addition
Add: Deg. = Add + 1 / aEmax.&lt;/li&gt;
&lt;/ul&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Formeln&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Brechkraft des Auges: D = 59,74 dpt − AR&lt;/li&gt;
&lt;li&gt;Bildseitige Brennweite: f&apos; = 1,336 / D (in m; angezeigt in mm)&lt;/li&gt;
&lt;li&gt;Brillenglas: S&apos; = 1 / (aR + e + 1,5 mm), alle Längen in m; das dünne Glas steht e + 1,5 mm vor H.
Ein Lehrbuch rechnet meist vom Glas zum Hornhautscheitel, S&apos; = AR / (1 + e · AR) mit AR am Hornhautscheitel;
hier ist AR an der Hauptebene H gemessen. Je stärker das Glas, desto weiter liegen die beiden Werte
auseinander, bei −8 dpt schon in der ersten Dezimale (e = 12 mm):
&lt;table border=1 cellpadding=3&gt;&lt;tr&gt;&lt;th&gt;AR&lt;/th&gt;&lt;th&gt;S&apos; hier (AR an H)&lt;/th&gt;&lt;th&gt;S&apos; = AR / (1 + e · AR)&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−4 dpt&lt;/td&gt;&lt;td&gt;−4,23 dpt&lt;/td&gt;&lt;td&gt;−4,20 dpt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−8 dpt&lt;/td&gt;&lt;td&gt;−8,97 dpt&lt;/td&gt;&lt;td&gt;−8,85 dpt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−12 dpt&lt;/td&gt;&lt;td&gt;−14,32 dpt&lt;/td&gt;&lt;td&gt;−14,02 dpt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−20 dpt&lt;/td&gt;&lt;td&gt;−27,40 dpt&lt;/td&gt;&lt;td&gt;−26,32 dpt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+4 dpt&lt;/td&gt;&lt;td&gt;+3,80 dpt&lt;/td&gt;&lt;td&gt;+3,82 dpt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+8 dpt&lt;/td&gt;&lt;td&gt;+7,22 dpt&lt;/td&gt;&lt;td&gt;+7,30 dpt&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/li&gt;
&lt;li&gt;Nahpunkt: Nahpunktrefraktion = Fernpunktrefraktion − ΔAmax, also AP = AR − ΔAmax und aP = 1 / AP.&lt;/li&gt;
&lt;li&gt;Hauptschnitte: HS1 = kleinerer, HS2 = größerer der Werte sph und sph + cyl.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Die Gebiete der Brillenarten (Weiten in m, von H aus gemessen und vor dem Auge negativ; sph, cyl und
Add gelten als Refraktionen in H, e geht nicht ein):&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;ohne Korrektion (s. c.)&lt;/b&gt;: je Hauptschnitt von aR = 1 / HS bis aP = 1 / (HS − ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;mit Fernkorrektion (c. c.)&lt;/b&gt;: von unendlich bis aPcc = −1 / ΔAmax&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Lesebrille&lt;/b&gt;: von aRccN = −1 / Add bis aPccN = −1 / (Add + ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bifokalbrille&lt;/b&gt;: Fernteil wie mit Fernkorrektion, Nahteil wie die Lesebrille&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Trifokalbrille&lt;/b&gt;: Fernteil wie mit Fernkorrektion; Zwischenteil mit halber Addition, von
aRccZ = −1 / (Add / 2) bis aPccZ = −1 / (Add / 2 + ΔAmax); Nahteil wie die Lesebrille&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Gleitsichtbrille&lt;/b&gt;: ohne Unterbrechung von unendlich bis aPccN = −1 / (Add + ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Nahkomfortglas&lt;/b&gt;: von der Ferngrenze aEmax (Voreinstellung −2 m) bis aPccN; Degression
= Add + 1 / aEmax (auf der Seite: D = Z&lt;sub&gt;N&lt;/sub&gt; + 1 / a&lt;sub&gt;Emax&lt;/sub&gt; mit Z&lt;sub&gt;N&lt;/sub&gt; = Add);
Bestellwerte: sph + Add, cyl, Achse A und die Degression&lt;/li&gt;
&lt;/ul&gt;

</source>
        <translation>&lt;h3&gt;Formulas&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Power of the eye: F = 59.74 D − AR&lt;/li&gt;
&lt;li&gt;Second focal length: f&apos; = 1.336 / F (in m; shown in mm)&lt;/li&gt;
&lt;li&gt;Spectacle lens: S&apos; = 1 / (aR + e + 1.5 mm), all lengths in m; the thin lens stands e + 1.5 mm in front of H.
A textbook usually works from the lens to the cornea, S&apos; = AR / (1 + e · AR) with AR at the corneal apex;
here AR is measured at the principal plane H. The stronger the lens, the further apart the two values lie,
at −8 D already in the first decimal (e = 12 mm):
&lt;table border=1 cellpadding=3&gt;&lt;tr&gt;&lt;th&gt;AR&lt;/th&gt;&lt;th&gt;S&apos; here (AR at H)&lt;/th&gt;&lt;th&gt;S&apos; = AR / (1 + e · AR)&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−4 D&lt;/td&gt;&lt;td&gt;−4.23 D&lt;/td&gt;&lt;td&gt;−4.20 D&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−8 D&lt;/td&gt;&lt;td&gt;−8.97 D&lt;/td&gt;&lt;td&gt;−8.85 D&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−12 D&lt;/td&gt;&lt;td&gt;−14.32 D&lt;/td&gt;&lt;td&gt;−14.02 D&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;−20 D&lt;/td&gt;&lt;td&gt;−27.40 D&lt;/td&gt;&lt;td&gt;−26.32 D&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+4 D&lt;/td&gt;&lt;td&gt;+3.80 D&lt;/td&gt;&lt;td&gt;+3.82 D&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+8 D&lt;/td&gt;&lt;td&gt;+7.22 D&lt;/td&gt;&lt;td&gt;+7.30 D&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/li&gt;
&lt;li&gt;Near point: near-point refraction = ocular refraction − ΔAmax, so AP = AR − ΔAmax and aP = 1 / AP.&lt;/li&gt;
&lt;li&gt;Principal meridians: HS1 = the smaller, HS2 = the larger of the values sph and sph + cyl.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The ranges of the kinds of spectacles (distances in m, measured from H and negative in front of the eye;
sph, cyl and Add count as refractions at H, e does not enter):&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;uncorrected (s.c.)&lt;/b&gt;: in each principal meridian from aR = 1 / HS to aP = 1 / (HS − ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;with distance correction (c.c.)&lt;/b&gt;: from infinity to aPcc = −1 / ΔAmax&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Reading glasses&lt;/b&gt;: from aRccN = −1 / Add to aPccN = −1 / (Add + ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bifocals&lt;/b&gt;: distance portion as with distance correction, near portion as the reading glasses&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Trifocals&lt;/b&gt;: distance portion as with distance correction; intermediate portion with half the
addition, from aRccZ = −1 / (Add / 2) to aPccZ = −1 / (Add / 2 + ΔAmax); near portion as the reading glasses&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Progressive lenses&lt;/b&gt;: without a break from infinity to aPccN = −1 / (Add + ΔAmax)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Degressive lens&lt;/b&gt;: from the far limit aEmax (preset −2 m) to aPccN; degression
= Add + 1 / aEmax, as on its page; order values: sph + Add, cyl, axis and the degression&lt;/li&gt;
&lt;/ul&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Grenzen des Modells&lt;/h3&gt;
&lt;p&gt;Lumetra vereinfacht bewusst:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Reduziertes Auge&lt;/b&gt;: Das Auge hat eine einzige Hauptebene H und eine feste Baulänge; eine
Fehlsichtigkeit erscheint als geänderte Brechkraft D (Brechungsametropie), nicht als zu langes oder zu
kurzes Auge. Die Strahlen zeigen keine Abbildungsfehler, keine Pupille und keine Schärfentiefe;
der Zylinder der Verordnung wirkt nur auf die Bereiche deutlichen Sehens.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Strahlen in festen Pixelschritten&lt;/b&gt;: Die Marke des Fernpunkts rückt je Reglerstufe um 20 Pixel
(Myopie) bzw. 25 Pixel (Hyperopie) weiter, der Brennpunkt F&apos; um ein Pixel. Die Zeichnung ist darum nicht
maßstäblich; die berechneten Werte stehen in den Feldern. Ein eingetippter Fernpunkt wird in der
Zeichnung bei der nächstgelegenen Reglerstufe gezeigt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Nichtlineare dioptrische Skala&lt;/b&gt;: Die Balken der Bereiche deutlichen Sehens stehen auf einer Skala
mit festen Stufen: Kleine Brechwerte sind gedehnt, große gestaucht, über 19 dpt ist das Ende erreicht.
Längen auf dem Bildschirm sind daher weder den Metern noch den Dioptrien proportional.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dünnes Glas e + 1,5 mm vor H&lt;/b&gt;: S&apos; wird für ein dünnes Glas gerechnet, das um e und den festen
Abstand von 1,5 mm zwischen Hornhautscheitel und Hauptpunkt H vor H steht; ein Fernpunkt innerhalb von
±0,1 dpt gilt dabei als 1000 m entfernt. Ein Lehrbuch, das vom Glas zum Hornhautscheitel rechnet,
kommt auf einen anderen Wert, bei −8 dpt schon in der ersten Dezimale (AR = −8 dpt, e = 12 mm: hier −8,97 dpt,
am Hornhautscheitel −8,85 dpt; mehr Werte unter Formeln). Die Zeichnung zeigt das Glas immer an derselben Stelle, gleich welches e
eingegeben ist.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Gebiete in H, ohne Hornhautscheitelabstand&lt;/b&gt;: Die Bereiche deutlichen Sehens werden aus sph, cyl
und Add als Refraktionen in der Hauptebene H gerechnet, als stünde das Glas in H; e geht anders als
bei S&apos; nicht ein. Beispiel: Ein Glas sph −8 dpt in e = 12 mm gleicht einen Fernpunkt 13,85 cm vor H
aus, die Seite s. c. zeigt aR = 1 / sph = −0,125 m, also 12,5 cm.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>&lt;h3&gt;Limits of the model&lt;/h3&gt;
&lt;p&gt;Lumetra simplifies on purpose:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Reduced eye&lt;/b&gt;: the eye has a single principal plane H and a fixed axial length; an
ametropia appears as a changed power F (refractive ametropia), not as an eye that is too long or too
short. The rays show no aberrations, no pupil and no depth of field;
the cylinder of the prescription acts only on the ranges of clear vision.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rays in fixed pixel steps&lt;/b&gt;: the mark of the far point moves 20 pixels per slider step
(myopia) or 25 pixels (hyperopia), the second focal point F&apos; one pixel. The drawing is therefore not to
scale; the computed values stand in the boxes. A typed far point is shown in the
drawing at the nearest slider step.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Non-linear dioptric scale&lt;/b&gt;: the bars of the ranges of clear vision stand on a scale
with fixed steps: small powers are stretched, large ones compressed, above 19 D the end is reached.
Lengths on the screen are therefore proportional neither to metres nor to dioptres.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Thin lens e + 1.5 mm in front of H&lt;/b&gt;: S&apos; is computed for a thin lens that stands in front of H
by e and the fixed distance of 1.5 mm between the corneal apex and the principal point H; a far point
within ±0.1 D counts there as 1000 m away. A textbook that works from the lens to the corneal apex
reaches another value, at −8 D already in the first decimal (AR = −8 D, e = 12 mm: −8.97 D here, −8.85 D at the
corneal apex; more values under Formulas). The drawing always shows the lens in the same place, whatever e is entered.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ranges at H, without the vertex distance&lt;/b&gt;: the ranges of clear vision are computed from sph, cyl
and Add as refractions at the principal plane H, as if the lens stood at H; unlike S&apos;, they leave e out.
Example: a lens of sph −8 D at e = 12 mm corrects a far point 13.85 cm in front of H, while the page s.c.
shows aR = 1 / sph = −0.125 m, that is 12.5 cm.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Übungen&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Übungen …&lt;/b&gt; im Menü der Zeichnung (oder &lt;b&gt;F9&lt;/b&gt;) öffnet neben dem Fenster Aufgaben mit
Zufallswerten: das Brillenglas S&apos; für einen Fernpunkt und e, Fernpunkt und Fernpunktrefraktion, Nahpunkt
und Bereich deutlichen Sehens ohne und mit einer Brille, die passenden Brillen eines Presbyopen und die
Akkommodationsbreite nach dem Alter. Jede Aufgabe nennt, wie genau die Antwort sein soll (etwa
„auf 0,01 dpt“); eine Zahl, die auf diese Stelle gerundet dem Ergebnis des Modells gleicht, ist richtig.
Zwischenwerte rechnet man mit allen Stellen und rundet erst das Ergebnis; die Lösung schreibt ihre
Zwischenwerte so genau, dass richtig ist, wer ihr folgt. Weicht eine falsche Antwort nur im Vorzeichen,
in der Einheit (cm statt m), in der Reihenfolge zweier Grenzen, durch zu frühes Runden oder durch den
fehlenden Abstand des Glases ab, sagt ein Hinweis das.
Komma und Punkt sind beide erlaubt, &lt;b&gt;Enter&lt;/b&gt; prüft. &lt;b&gt;Lösung zeigen&lt;/b&gt; stellt das Fenster auf die
Situation der Aufgabe und rechnet sie vor: Formel, eingesetzte Zahlen, Ergebnis. Gezählt werden die
richtig gelösten Aufgaben des Blatts.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Fortschritt und Übersicht.&lt;/b&gt; Je Aufgabe eines Blatts bleiben die gegebene Antwort, ob sie richtig
war und ob die Lösung gezeigt wurde, auf diesem Rechner (im Browser im Speicher der Seite), bis das Blatt
mit &lt;b&gt;Neu beginnen&lt;/b&gt; (nach einer Rückfrage) neu begonnen wird; nichts davon wird gesendet. Wieder
geöffnet, auch nach einem Neustart, zeigt das Blatt seinen Stand; &lt;b&gt;Zurück&lt;/b&gt; zeigt eine beantwortete
Aufgabe mit der Antwort und ihrem Ergebnis. Nach der ersten Antwort auf die letzte Aufgabe, und mit
&lt;b&gt;Übersicht&lt;/b&gt; jederzeit, listet das Fenster alle Aufgaben mit ihrem Stand (richtig, nicht richtig,
Lösung gezeigt, nicht beantwortet) und der Zahl der richtig gelösten; &lt;b&gt;Enter&lt;/b&gt; auf einer Zeile führt
zu ihrer Aufgabe, &lt;b&gt;Esc&lt;/b&gt; zurück. Esc schließt das Fenster nur, solange darin nichts verloren ginge.&lt;/p&gt;
&lt;p&gt;Ein &lt;b&gt;Aufgabenblatt&lt;/b&gt; hat eine Nummer von 1 bis 99999: Dieselbe Nummer gibt auf jedem Rechner und
im Browser dieselben zehn Aufgaben, etwa „Aufgabenblatt 4711“ für eine ganze Klasse. Ein Fall, der
gespeichert oder als Link kopiert wird, während die Übungen offen sind, trägt die Nummer mit und öffnet
die Übungen wieder. &lt;b&gt;Aufgabenarten&lt;/b&gt; zeigt die sechs Arten von Aufgaben zum Ankreuzen: Eine
Lehrkraft wählt so ein Blatt etwa nur aus Bereichen deutlichen Sehens, &lt;b&gt;Blatt öffnen&lt;/b&gt; öffnet es.
Nummer und Auswahl zusammen geben überall dieselben Aufgaben; Fall und Link tragen die Auswahl mit,
das Arbeitsblatt nennt sie, und der Fortschritt eines solchen Blatts bleibt für sich.
&lt;b&gt;Arbeitsblatt drucken …&lt;/b&gt; bietet drei Dokumente, jedes für sich: das
&lt;b&gt;Arbeitsblatt&lt;/b&gt; mit den Aufgaben und je einer kleinen Abbildung, die keine Lösung verrät, ohne Lösungen;
&lt;b&gt;Lösungen (kurz)&lt;/b&gt; mit den Ergebnissen jeder Aufgabe; &lt;b&gt;Lösungen (ausführlich)&lt;/b&gt; mit dem Rechenweg
und der Abbildung der Lösung.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Lernplattform.&lt;/b&gt; Im Browser speichert &lt;b&gt;Als Lernpaket speichern …&lt;/b&gt; das offene Blatt als
SCORM-Paket für die Lernplattform der Schule (etwa Moodle). Dort gestartet, meldet die Seite jede
geprüfte Aufgabe der Plattform: die Zahl der richtig gelösten, bestanden mit der Hälfte des Blatts, und
den Stand zum Weitermachen; sonst nichts, und an niemanden sonst. Das Blatt, das die Plattform stellt,
bleibt dort das offene Blatt.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Akkommodationsbreite und Alter&lt;/b&gt; (Hofstetter): minimal 15 − 0,25 · Alter, mittel
18,5 − 0,30 · Alter, maximal 25 − 0,40 · Alter (dpt, Alter in Jahren); die Aufgaben fragen nach Altern
von 10 bis 60 Jahren, in denen jede der drei Geraden eine Breite ab 0 dpt gibt. Die Geraden sind aus Messungen an
Menschen von etwa 8 bis 60 Jahren gewonnen; danach geben sie 0 dpt, gemessen bleibt wegen der
Schärfentiefe eine kleine Restbreite. Gemessene Werte hängen vom Verfahren ab (Annäherung eines
Sehzeichens gibt mehr als das Vorsetzen von Minusgläsern, objektive Messungen weniger als subjektive)
und streuen von Mensch zu Mensch. Der Regler ΔAmax reicht von 1 bis 4 dpt; eine Breite außerhalb davon
zeigt das Fenster nicht, die Lösung sagt es dann.&lt;/p&gt;

</source>
        <translation>&lt;h3&gt;Exercises&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Exercises …&lt;/b&gt; in the picture&apos;s menu (or &lt;b&gt;F9&lt;/b&gt;) opens tasks with random values beside the window:
the spectacle lens S&apos; for a far point and e, far point and ocular refraction, near point and range of clear
vision without and with spectacles, the spectacles that suit a presbyope, and the amplitude of accommodation
by age. Each task states how precise the answer should be (e.g. &quot;to 0.01 D&quot;); a number that, rounded to that
place, equals the model&apos;s result is right. Intermediate values are carried with every digit and only the result
is rounded; the solution writes its intermediate values precisely enough that whoever follows it is right. A wrong
answer that is off only in its sign, its unit (cm for m), the order of two limits, by rounding too early or by
leaving out the lens&apos;s distance gets a hint that says so. A point and a comma are both taken, &lt;b&gt;Enter&lt;/b&gt; checks.
&lt;b&gt;Show solution&lt;/b&gt; brings the window to the task&apos;s situation and works it out: formula, the numbers put in,
the result. The tasks of the set solved right are counted.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Progress and summary.&lt;/b&gt; For each task of a set, the answer given, whether it was right and whether
the solution was shown stay on this computer (in the browser in the page&apos;s storage) until the set is started
anew with &lt;b&gt;Start again&lt;/b&gt; (after asking); none of it is sent. Opened again, also after a restart, the set
shows where it stands; &lt;b&gt;Back&lt;/b&gt; shows a task already answered with its answer and result. After the first
answer to the last task, and any time with &lt;b&gt;Summary&lt;/b&gt;, the window lists every task with its state (right,
not right, solution shown, not answered) and the number solved right; &lt;b&gt;Enter&lt;/b&gt; on a row leads to its task,
&lt;b&gt;Esc&lt;/b&gt; back. Esc closes the window only while nothing in it would be lost.&lt;/p&gt;
&lt;p&gt;A &lt;b&gt;task set&lt;/b&gt; has a number from 1 to 99999: the same number gives the same ten tasks on every computer
and in the browser, e.g. &quot;task set 4711&quot; for a whole class. A case saved or a link copied while the exercises
are open carries the number and opens the exercises again. &lt;b&gt;Task kinds&lt;/b&gt; shows the six kinds of task to tick: a
teacher makes a set of, say, ranges of clear vision only, and &lt;b&gt;Open set&lt;/b&gt; opens it. Number and choice
together give the same tasks everywhere; a case and a link carry the choice, the worksheet names it, and the progress
of such a set is kept on its own. &lt;b&gt;Print worksheet …&lt;/b&gt; offers three documents, each on its own: the
&lt;b&gt;Worksheet&lt;/b&gt; with the tasks and a small figure each that gives no answer away, without solutions;
&lt;b&gt;Answers (short)&lt;/b&gt; with each task&apos;s results; &lt;b&gt;Worked solutions&lt;/b&gt; with the working
and the figure of the answer.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Learning platform.&lt;/b&gt; In the browser, &lt;b&gt;Save as learning package …&lt;/b&gt; saves the open sheet as a
SCORM package for the school&apos;s learning platform (Moodle, for example). Started there, the page reports each
checked task to the platform: the number solved right, passed with half of the sheet, and the state to go on
from; nothing else, and to no one else. The sheet the platform sets stays the open sheet there.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Amplitude of accommodation and age&lt;/b&gt; (Hofstetter): minimum 15 − 0.25 · age, mean 18.5 − 0.30 · age,
maximum 25 − 0.40 · age (D, age in years); the tasks ask for ages from 10 to 60 years, where each of the three
lines gives an amplitude of 0 D or more. The lines were fitted to measurements of people aged about 8 to 60;
beyond that they give 0 D, while a small residual amplitude is measured because of the depth of focus.
Measured values depend on the method (moving a target closer gives more than adding minus lenses, objective
measurements less than subjective ones) and vary from person to person. The ΔAmax slider reaches from 1 to
4 D; an amplitude outside that is not shown by the window, and the solution says so.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bedienung mit der Tastatur&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; und &lt;b&gt;Umschalt+Tab&lt;/b&gt; gehen von Element zu Element, die &lt;b&gt;Leertaste&lt;/b&gt; wählt eine
Darstellungsart oder Refraktion und drückt eine Schaltfläche.&lt;/li&gt;
&lt;li&gt;In einem Eingabefeld beginnt die &lt;b&gt;Leertaste&lt;/b&gt; eine neue Eingabe wie ein Mausklick;
&lt;b&gt;Enter&lt;/b&gt; übernimmt den Wert.&lt;/li&gt;
&lt;li&gt;Die &lt;b&gt;Pfeiltasten&lt;/b&gt; bewegen einen Schieberegler und wechseln die Seite der Brillenarten.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F5&lt;/b&gt; – Anzeige aktualisieren (wie ein Klick auf die Leiste oben)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Strg+C&lt;/b&gt; – Bild kopieren (in einem Eingabefeld: dessen Text), &lt;b&gt;Strg+Umschalt+C&lt;/b&gt; – Fenster
kopieren, &lt;b&gt;Strg+S&lt;/b&gt; – Bild speichern, &lt;b&gt;Strg+P&lt;/b&gt; – Drucken&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Strg+Umschalt+S&lt;/b&gt; – Fall speichern (die Situation mit Titel und Notiz), &lt;b&gt;Strg+O&lt;/b&gt; – Fall
öffnen; eine Falldatei, die auf das Fenster gezogen wird, öffnet sich ebenso.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Strg+Plus&lt;/b&gt;, &lt;b&gt;Strg+Minus&lt;/b&gt; – Fenster vergrößern oder verkleinern (50 % bis 200 %),
&lt;b&gt;Strg+0&lt;/b&gt; – zurück zur Größe beim Start, die zum Bildschirm passt&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; – diese Hilfe. Ein Rechtsklick auf die Zeichnung, &lt;b&gt;Umschalt+F10&lt;/b&gt; oder die Menütaste
öffnen ein Menü mit diesen Befehlen, den Beispielen (fertige Fälle mit Titel und Beschreibung) und der
Sprache (Deutsch / English).&lt;/li&gt;
&lt;li&gt;Nur im Menü: &lt;b&gt;Beschreibung des Falls …&lt;/b&gt; zeigt Titel und Notiz des zuletzt geöffneten Falls
oder Beispiels noch einmal, in einem Fenster neben der Zeichnung, das offen bleiben kann, während man
am Fenster weiterarbeitet.&lt;/li&gt;
&lt;li&gt;Nur im Menü: &lt;b&gt;Abbildung kopieren&lt;/b&gt; und &lt;b&gt;Abbildung speichern …&lt;/b&gt; geben die Zeichnung, wie sie
in ein Arbeitsblatt gehört: mit optischer Achse, Unendlich-Zeichen und den Marken (R, F&apos;), auf Weiß und
ohne Schaltflächen, Felder und Regler. Bei den Bereichen deutlichen Sehens steht die Entfernungsskala dort in
doppelt so großer Schrift, und eine Legende unter der Zeichnung nennt die Farben der gezeigten Balken.
&lt;b&gt;Bild kopieren&lt;/b&gt; und &lt;b&gt;Bild speichern …&lt;/b&gt; geben die
Zeichenfläche allein, &lt;b&gt;Fenster kopieren&lt;/b&gt; das ganze Fenster.&lt;/li&gt;
&lt;li&gt;Nur im Menü: Ist &lt;b&gt;Abbildung mit Bildunterschrift&lt;/b&gt; angehakt, trägt die Abbildung unter der
Zeichnung eine Zeile mit den Werten der Situation: bei den Bereichen deutlichen Sehens die Verordnung (sph,
cyl, A, Add), ΔAmax und die gezeigte Brille und in einer zweiten Zeile die Bereiche deutlichen Sehens der
gezeigten Balken, wie die Seite der Brille sie zeigt; sonst die Refraktion mit AR und, wo sie zu sehen sind,
e und S&apos;.&lt;/li&gt;
&lt;/ul&gt;

</source>
        <translation>&lt;h3&gt;Using the keyboard&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; go from control to control; the &lt;b&gt;Space bar&lt;/b&gt; chooses a
display mode or refraction and presses a button.&lt;/li&gt;
&lt;li&gt;In a box the &lt;b&gt;Space bar&lt;/b&gt; starts a new entry as a mouse click does;
&lt;b&gt;Enter&lt;/b&gt; applies the value.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;arrow keys&lt;/b&gt; move a slider and switch the page of the kinds of spectacles.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F5&lt;/b&gt; – update display (as a click on the bar at the top)&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+C&lt;/b&gt; – copy picture (in a box: its text), &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; – copy
window, &lt;b&gt;Ctrl+S&lt;/b&gt; – save picture, &lt;b&gt;Ctrl+P&lt;/b&gt; – print&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+Shift+S&lt;/b&gt; – save case (the situation with a title and a note), &lt;b&gt;Ctrl+O&lt;/b&gt; – open
case; a case file dragged onto the window opens as well.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+Plus&lt;/b&gt;, &lt;b&gt;Ctrl+Minus&lt;/b&gt; – zoom the window in or out (50 % to 200 %),
&lt;b&gt;Ctrl+0&lt;/b&gt; – back to the size at start, the one that fits the screen&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; – this help. A right click on the drawing, &lt;b&gt;Shift+F10&lt;/b&gt; or the menu key
open a menu with these commands, the examples (ready cases with a title and a description) and the
language (Deutsch / English).&lt;/li&gt;
&lt;li&gt;In the menu only: &lt;b&gt;Case description …&lt;/b&gt; shows the title and note of the case or example
opened last once more, in a window beside the drawing that can stay open while you go on working in the
window.&lt;/li&gt;
&lt;li&gt;In the menu only: &lt;b&gt;Copy figure&lt;/b&gt; and &lt;b&gt;Save figure …&lt;/b&gt; give the drawing as it belongs on a
worksheet: with the optical axis, the infinity signs and the marks (R, F&apos;), on white and without
buttons, boxes and sliders. For the ranges of clear vision the distance scale is set there in letters
twice as large, and a legend under the drawing names the colours of the bars shown.
&lt;b&gt;Copy picture&lt;/b&gt; and &lt;b&gt;Save picture …&lt;/b&gt; give the drawing surface
alone, &lt;b&gt;Copy window&lt;/b&gt; the whole window.&lt;/li&gt;
&lt;li&gt;In the menu only: when &lt;b&gt;Figure with caption&lt;/b&gt; is ticked, the figure carries a line under the
drawing with the values of the situation: for the ranges of clear vision the prescription (sph, cyl, A, Add),
ΔAmax and the spectacles shown, and on a second line the ranges of the bars shown as the spectacles&apos; page
shows them; otherwise the refraction with AR and, where they are shown, e and S&apos;.&lt;/li&gt;
&lt;/ul&gt;

</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Die Balken der Bereiche deutlichen Sehens&lt;/h3&gt;
&lt;p&gt;Jeder Balken reicht vom Fernpunkt bis zum Nahpunkt eines Gebiets. Abgetragen wird die Vergenz eines
Punkts, sein dioptrischer Abstand 1 / a in dpt von H aus. Das linke Unendlich-Zeichen steht für 0 dpt
vor dem Auge; je weiter ein Punkt davon entfernt ist, desto größer ist der Betrag seiner Vergenz. Punkte
hinter dem Auge (positive Vergenz) werden vom rechten Unendlich-Zeichen aus nach links abgetragen. Die
Gebiete sind als Refraktionen in H gerechnet, ohne den Hornhautscheitelabstand e (siehe Grenzen des
Modells).&lt;/p&gt;
&lt;p&gt;Unter den Balken steht eine Entfernungsskala (−∞, 4 m, 2 m, 1 m, 67 cm, 50 cm … vor dem Auge; +4 m,
+2 m … hinter dem Auge, für virtuelle Punkte, vom rechten Unendlich-Zeichen aus). Die Skala trägt in
Stufen ab: Ein Balkenende steht auf der Stufe seiner Vergenz und damit für alle Entfernungen dieser Stufe
(4 m und 5 m liegen beide auf der Stufe bis 0,25 dpt). Jeder Strich steht auf einer Stufe: Ein Balken,
der zwischen zwei Strichen endet, endet zwischen ihren Entfernungen, einer, der an einem Strich endet, bei
dieser Entfernung oder wenig weiter. Stünden zwei Beschriftungen zu eng, steht die zweite eine Zeile
tiefer.&lt;/p&gt;
&lt;p&gt;Mit &lt;b&gt;Gegenstände&lt;/b&gt; (links unter HS1 und HS2) stehen über den Balken Marken für Dinge des Alltags:
die Tafel in 5 m, der Bildschirm in 60 cm und das Buch in 35 cm. Jede Marke zeigt mit einem kleinen Pfeil
auf die Stelle, an der ihre Entfernung liegt: zwischen zwei Stufen der Skala nach ihrer Vergenz, auf einer
Stufe genau dort, wo ein Strich dieser Entfernung steht; darüber stehen der Gegenstand und seine
Entfernung. Unter &lt;b&gt;eigener Gegenstand&lt;/b&gt; kommt eine Entfernung von 10 bis 1000 cm hinzu (Enter; 0:
keiner). Stünden zwei Beschriftungen zu eng, steht die spätere eine Zeile höher. So liest man ab, durch
welchen Teil einer Brille ein Gegenstand scharf erscheint: Er liegt über dem Balken dieses Teils, und nur
dann – auch wo ein Balkenende auf der Stufe des Gegenstands steht, zeigt seine Marke neben den Balken,
wenn er außerhalb des Gebiets liegt.&lt;/p&gt;
&lt;p&gt;Stoßen zwei Gebiete einer Bifokal- oder Trifokalbrille aneinander (Add = ΔAmax bzw. Add / 2 = ΔAmax),
stoßen auch ihre Balken aneinander; eine Lücke zwischen den Balken ist eine Entfernung, in der das Auge
durch keinen Teil scharf sieht. Liegen die Grenzen einer schmalen Lücke auf derselben Stufe der Skala,
bleibt zwischen den Balken ein Abstand von 8 Pixeln.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;span style=&quot;color:#ff0000&quot;&gt;&lt;b&gt;rot&lt;/b&gt;&lt;/span&gt; – Hauptschnitt 1 ohne Korrektion;
&lt;span style=&quot;color:#008000&quot;&gt;&lt;b&gt;grün&lt;/b&gt;&lt;/span&gt; – Hauptschnitt 2 ohne Korrektion&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#0000ff&quot;&gt;&lt;b&gt;blau&lt;/b&gt;&lt;/span&gt; – mit Fernkorrektion, und das Fernteil der Bifokal- und
der Trifokalbrille&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#800000&quot;&gt;&lt;b&gt;kastanienbraun&lt;/b&gt;&lt;/span&gt; – Lesebrille, und das Nahteil der Bifokal- und
der Trifokalbrille&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#808000&quot;&gt;&lt;b&gt;oliv&lt;/b&gt;&lt;/span&gt; – Zwischenteil der Trifokalbrille&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#008080&quot;&gt;&lt;b&gt;petrol&lt;/b&gt;&lt;/span&gt; – Gleitsichtbrille&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#800080&quot;&gt;&lt;b&gt;violett&lt;/b&gt;&lt;/span&gt; – Nahkomfortglas&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Balken und Strahlen werden mit einem invertierenden Stift gezeichnet: Wo sie andere Linien kreuzen,
entstehen Mischfarben.&lt;/p&gt;

</source>
        <translation>&lt;h3&gt;The bars of the ranges of clear vision&lt;/h3&gt;
&lt;p&gt;Each bar reaches from the far point to the near point of a range. The scale shows the vergence of a
point, its dioptric distance 1 / a in D from H. The left infinity sign stands for 0 D in front of the eye;
the farther a point is from it, the larger the magnitude of its vergence. Points behind the eye (positive
vergence) are plotted to the left from the right infinity sign. The ranges are computed as refractions
at H, leaving out the vertex distance e (see Limits of the model).&lt;/p&gt;
&lt;p&gt;Under the bars stands a distance scale (−∞, 4 m, 2 m, 1 m, 67 cm, 50 cm … in front of the eye; +4 m,
+2 m … behind the eye, for virtual points, from the right infinity sign). The scale plots in steps: a bar end
stands on the step of its vergence and so for every distance of that step (4 m and 5 m both lie on the step
up to 0.25 D). Each tick stands on a step: a bar that ends between two ticks ends between their distances,
one that ends at a tick ends at that distance or a little farther. Where two labels would stand too close,
the second stands a line lower.&lt;/p&gt;
&lt;p&gt;With &lt;b&gt;Objects&lt;/b&gt; (on the left under HS1 and HS2) marks for things of daily life stand over the bars:
the board at 5 m, the screen at 60 cm and the book at 35 cm. Each mark points with a small arrow at the
place where its distance lies: between two steps of the scale by its vergence, on a step exactly where a
tick of that distance stands; above it stand the object and its distance. Under &lt;b&gt;own object&lt;/b&gt; a
distance of 10 to 1000 cm is added (Enter; 0: none). Where two labels would stand too close, the later one
stands a line higher. So one reads through which portion of a pair of spectacles an object appears sharp: it
lies over that portion&apos;s bar, and only then – also where a bar end stands on the object&apos;s step, its
mark points beside the bar when the object lies outside the range.&lt;/p&gt;
&lt;p&gt;Where two ranges of bifocals or trifocals meet (Add = ΔAmax, or Add / 2 = ΔAmax), their bars meet too;
a gap between the bars is a distance at which the eye sees sharply through no portion. Where the limits of a
narrow gap lie on the same step of the scale, the bars stay 8 pixels apart.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;span style=&quot;color:#ff0000&quot;&gt;&lt;b&gt;red&lt;/b&gt;&lt;/span&gt; – principal meridian 1 uncorrected;
&lt;span style=&quot;color:#008000&quot;&gt;&lt;b&gt;green&lt;/b&gt;&lt;/span&gt; – principal meridian 2 uncorrected&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#0000ff&quot;&gt;&lt;b&gt;blue&lt;/b&gt;&lt;/span&gt; – with distance correction, and the distance portion of
bifocals and trifocals&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#800000&quot;&gt;&lt;b&gt;maroon&lt;/b&gt;&lt;/span&gt; – reading glasses, and the near portion of bifocals
and trifocals&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#808000&quot;&gt;&lt;b&gt;olive&lt;/b&gt;&lt;/span&gt; – intermediate portion of trifocals&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#008080&quot;&gt;&lt;b&gt;teal&lt;/b&gt;&lt;/span&gt; – progressive lenses&lt;/li&gt;
&lt;li&gt;&lt;span style=&quot;color:#800080&quot;&gt;&lt;b&gt;purple&lt;/b&gt;&lt;/span&gt; – degressive lens&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Bars and rays are drawn with an inverting pen: where they cross other lines, mixed colours
appear.&lt;/p&gt;

</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>Nicht angenommen: „%1“</source>
        <translation>Not accepted: “%1”</translation>
    </message>
    <message>
        <source>Einfügen nicht angenommen: mehrere Zeilen</source>
        <translation>Paste not accepted: several lines</translation>
    </message>
    <message>
        <source>Einfügen nicht angenommen: „%1“</source>
        <translation>Paste not accepted: “%1”</translation>
    </message>
</context>
<context>
    <name>ObjectMarks</name>
    <message>
        <source>Tafel</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Buch</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Gegenstand</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;
</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen] [Fall.lumetra | Link]
Lumetra – Lehrprogramm für physiologische Optik und Brillenoptik am reduzierten Modellauge.

Optionen:
  -h, --help      zeigt diese Hilfe
  -v, --version   zeigt die Versionsnummer
  --lang de|en    Deutsch oder Englisch (sonst die Sprache des Desktops)
  Fall.lumetra    öffnet diesen Fall (gespeichert mit „Fall speichern …“)
  Link            öffnet den Fall einer Adresse mit „#case=…“ (aus „Link kopieren“)

Ohne Optionen öffnet Lumetra sein Fenster; dort zeigt F1 die Hilfe zum Programm.
</source>
        <translation>Usage: %1 [options] [case.lumetra | link]
Lumetra – teaching program for physiological and spectacle optics on a reduced model eye.

Options:
  -h, --help      shows this help
  -v, --version   shows the version number
  --lang de|en    German or English (else the language of the desktop)
  case.lumetra    opens this case (saved with “Save case …”)
  link            opens the case of an address with “#case=…” (from “Copy link”)

Without options Lumetra opens its window; there F1 shows the help on the program.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> A n z e i g e     a k t u a l i s i e r e n</source>
        <translation> U p d a t e     d i s p l a y</translation>
    </message>
    <message>
        <source>ohne Strahlen</source>
        <translation>No rays</translation>
    </message>
    <message>
        <source>Achsparallelstrahlen</source>
        <translation>Rays parallel to the axis</translation>
    </message>
    <message>
        <source>Fernpunktstrahlen</source>
        <translation>Far-point rays</translation>
    </message>
    <message>
        <source>Korrigiertes Auge</source>
        <translation>Corrected eye</translation>
    </message>
    <message>
        <source>Didi-Gebiete</source>
        <translation>Ranges of clear vision</translation>
    </message>
    <message>
        <source>Emmetropie</source>
        <translation>Emmetropia</translation>
    </message>
    <message>
        <source>Myopie</source>
        <translation>Myopia</translation>
    </message>
    <message>
        <source>dpt</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hyperopie</source>
        <translation>Hyperopia</translation>
    </message>
    <message>
        <source>Schieberegler für die Fernpunktlage</source>
        <translation>Slider for the far-point position</translation>
    </message>
    <message>
        <source>Fernpunktweite</source>
        <translation>Far-point distance</translation>
    </message>
    <message>
        <source>S&apos; =                dpt</source>
        <translation>S&apos; =                D</translation>
    </message>
    <message>
        <source>f&apos; (Auge) =</source>
        <translation>f&apos; (eye) =</translation>
    </message>
    <message>
        <source>D (Auge) =</source>
        <translation>F (eye) =</translation>
    </message>
    <message>
        <source>Verordnung</source>
        <translation>Prescription</translation>
    </message>
    <message>
        <source>A</source>
        <translation>ax</translation>
    </message>
    <message>
        <source>zw. 1 und 4 dpt</source>
        <translation>between 1 and 4 D</translation>
    </message>
    <message>
        <source>A k k o m m o d a t i o n s g e b i e t e   b e r e c h n e n    und    a n z e i g e n</source>
        <translation>C o m p u t e    and    s h o w   t h e   r a n g e s   o f   a c c o m m o d a t i o n</translation>
    </message>
    <message>
        <source>HS1 =                dpt</source>
        <translation>HS1 =                D</translation>
    </message>
    <message>
        <source>HS2 =                dpt</source>
        <translation>HS2 =                D</translation>
    </message>
    <message>
        <source> ohne Anzeige </source>
        <translation> no display </translation>
    </message>
    <message>
        <source>   s. c.</source>
        <translation>   s.c.</translation>
    </message>
    <message>
        <source>   c. c.</source>
        <translation>   c.c.</translation>
    </message>
    <message>
        <source> Lesebrille </source>
        <translation> Reading glasses </translation>
    </message>
    <message>
        <source>   Bifo</source>
        <translation>   Bifocal</translation>
    </message>
    <message>
        <source>  Trifo</source>
        <translation>  Trifocal</translation>
    </message>
    <message>
        <source> Gleitsichtbrille </source>
        <translation> Progressive </translation>
    </message>
    <message>
        <source>    Nahkomfortglas    </source>
        <translation>  Degressive  </translation>
    </message>
    <message>
        <source>Abhängig von der Verordnung und ΔAmax werden - je nachdem, welche Brille Sie wählen - die entsprechenden Akkommodationsgebiete angezeigt.</source>
        <translation>Depending on the prescription and ΔAmax, the ranges of clear vision are shown for the spectacles you choose.</translation>
    </message>
    <message>
        <source>Ohne Korrektionsglas sieht das Auge folgende/n Bereich/e deutlich:</source>
        <translation>Without a correcting lens the eye sees this range (these ranges) clearly:</translation>
    </message>
    <message>
        <source>HS1       von</source>
        <translation>HS1       from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>HS2       von</source>
        <translation>HS2       from</translation>
    </message>
    <message>
        <source>Mit Fernkorrektion kann das Auge folgenden Bereich deutlich sehen:</source>
        <translation>With distance correction the eye can see this range clearly:</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Fernbereich:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>In der Lesebrille ist die Fernkorrektion mit Addition enthalten.</source>
        <translation>Reading glasses contain the distance correction plus the addition.</translation>
    </message>
    <message>
        <source>Das Didi-Gebiet ist nur der Nahbereich:</source>
        <translation>The range of clear vision is the near range only:</translation>
    </message>
    <message>
        <source>In der Bifokalbrille sind Fern- und Nahkorrektion enthalten.</source>
        <translation>Bifocals contain the distance and the near correction.</translation>
    </message>
    <message>
        <source>Ferne</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Nähe</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>In der Trifokalbrille sind Fern-, Zwischen- und Nahkorrektion enthalten.</source>
        <translation>Trifocals contain the distance, the intermediate and the near correction.</translation>
    </message>
    <message>
        <source>Zwischenteil</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>= Addition</source>
        <translation>Add: the near addition</translation>
    </message>
    <message>
        <source>Didi-Gebiet: von               m        bis                m</source>
        <translation>Clear vision               m        to                m</translation>
    </message>
    <message>
        <source>Berechnung Bestellwerte des Nahkomfortglases</source>
        <translation>Calculate the order values of the degressive lens</translation>
    </message>
    <message>
        <source>Fenstergröße: %1 X %2</source>
        <translation>Window size: %1 X %2</translation>
    </message>
    <message>
        <source>Die Fernpunktweite muss negativ sein (Myopie).</source>
        <translation>The far-point distance must be negative (myopia).</translation>
    </message>
    <message>
        <source>Die Fernpunktweite muss positiv sein (Hyperopie).</source>
        <translation>The far-point distance must be positive (hyperopia).</translation>
    </message>
    <message>
        <source>Mit der Gleitsichtbrille ist stufenloses Sehen möglich:</source>
        <translation>Progressive lenses allow seamless clear vision:</translation>
    </message>
    <message>
        <source>Voreinstellung für aEmax ist -2 m in untenstehender Gleichung. Geben Sie hier auch eigene Daten ein. Mit Enter beenden oder auf &quot;Berechnung Bestellwerte des Nahkomfortglases&quot; klicken.</source>
        <translation>aEmax is preset to -2 m in the equation below; you may enter your own value here. Finish with Enter or click &quot;Calculate the order values of the degressive lens&quot;.</translation>
    </message>
    <message>
        <source>Degression D =</source>
        <translation>Deg. = Add</translation>
    </message>
    <message>
        <source>Z    +</source>
        <translation>+</translation>
    </message>
    <message>
        <source>N</source>
        <translation> </translation>
    </message>
    <message>
        <source>AR in dpt, −20 bis 20, auf 0,01 dpt</source>
        <translation>AR in D, −20 to 20, to 0.01 D</translation>
    </message>
    <message>
        <source>aR in m, −99 bis 0, auf 0,001 m</source>
        <translation>aR in m, −99 to 0, to 0.001 m</translation>
    </message>
    <message>
        <source>aR in cm, −9999 bis 1000, auf 0,1 cm</source>
        <translation>aR in cm, −9999 to 1000, to 0.1 cm</translation>
    </message>
    <message>
        <source>e in Millimetern, 0 bis 40, auf 0,1 mm</source>
        <translation>e in millimetres, 0 to 40, to 0.1 mm</translation>
    </message>
    <message>
        <source>aR in m, 0 bis 100, auf 0,001 m</source>
        <translation>aR in m, 0 to 100, to 0.001 m</translation>
    </message>
    <message>
        <source>aR in cm, 0 bis 1000, auf 0,1 cm</source>
        <translation>aR in cm, 0 to 1000, to 0.1 cm</translation>
    </message>
    <message>
        <source>sph in dpt, −12 bis 12, auf 0,01 dpt</source>
        <translation>sph in D, −12 to 12, to 0.01 D</translation>
    </message>
    <message>
        <source>cyl in dpt, −4 bis 4, auf 0,01 dpt</source>
        <translation>cyl in D, −4 to 4, to 0.01 D</translation>
    </message>
    <message>
        <source>Achse A in ganzen Grad, 0 bis 180</source>
        <translation>Axis A in whole degrees, 0 to 180</translation>
    </message>
    <message>
        <source>Add in dpt, 0 bis 3, auf 0,01 dpt</source>
        <translation>Add in D, 0 to 3, to 0.01 D</translation>
    </message>
    <message>
        <source>ΔAmax in dpt, 1 bis 4, auf 0,01 dpt</source>
        <translation>ΔAmax in D, 1 to 4, to 0.01 D</translation>
    </message>
    <message>
        <source>aEmax in m, −4 bis −1, auf 0,01 m</source>
        <translation>aEmax in m, −4 to −1, to 0.01 m</translation>
    </message>
    <message>
        <source>Gegenstände</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>eigener Gegenstand:</source>
        <translation>own object:</translation>
    </message>
    <message>
        <source>0 (keiner) oder 10 bis 1000 cm</source>
        <translation>0 (none) or 10 to 1000 cm</translation>
    </message>
    <message>
        <source>Abstand vor dem Auge in cm, 10 bis 1000; 0: kein eigener Gegenstand</source>
        <translation>Distance in front of the eye in cm, 10 to 1000; 0: no object of your own</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt – Aufgabenblatt %1</source>
        <translation>Worksheet – task set %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Lösungen (kurz) – Aufgabenblatt %1</source>
        <translation>Answers (short) – task set %1</translation>
    </message>
    <message>
        <source>Lösungen (ausführlich) – Aufgabenblatt %1</source>
        <translation>Worked solutions – task set %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt-%1.pdf</source>
        <translation>Worksheet-%1.pdf</translation>
    </message>
    <message>
        <source>Loesungen-%1.pdf</source>
        <translation>Answers-%1.pdf</translation>
    </message>
    <message>
        <source>Loesungen-ausfuehrlich-%1.pdf</source>
        <translation>Worked-solutions-%1.pdf</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblatt</source>
        <translation>&amp;Worksheet</translation>
    </message>
    <message>
        <source>Lösungen (&amp;kurz)</source>
        <translation>&amp;Answers (short)</translation>
    </message>
    <message>
        <source>Lösungen (aus&amp;führlich)</source>
        <translation>Worked &amp;solutions</translation>
    </message>
    <message>
        <source>Was drucken?</source>
        <translation>What to print?</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Nur diese Aufgabenarten: %1</source>
        <translation>Only these kinds of task: %1</translation>
    </message>
</context>
</TS>
