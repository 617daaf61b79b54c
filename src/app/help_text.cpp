// SPDX-License-Identifier: GPL-3.0-or-later

// The text of the help window: the display modes, the quantities and colours,
// the formulas the program computes with, the keys, and the model's limits.
// One translatable text per section, each a whole piece of HTML.

#include "app/classroom.h"

#include <QCoreApplication>

QString helpText()
{
    static const char *const sections[] = {
        QT_TRANSLATE_NOOP("Help",
                          "<h2>Lumetra – Hilfe</h2>\n"
                          "<p>Lumetra zeigt ein reduziertes Modellauge (Augapfel, Hornhaut, Hauptebene H, Netzhautpunkt) auf der\n"
                          "optischen Achse zwischen zwei Unendlich-Zeichen. Mit <b>Emmetropie</b>, <b>Myopie</b> und <b>Hyperopie</b>\n"
                          "wählen Sie die Refraktion, mit den Schiebereglern oder dem Feld <b>AR</b> die Lage des Fernpunkts.</p>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Die fünf Darstellungsarten</h3>\n"
                          "<ul>\n"
                          "<li><b>ohne Strahlen</b> – nur das Auge mit den Marken des Fernpunkts R und des Brennpunkts F'.</li>\n"
                          "<li><b>Achsparallelstrahlen</b> – ein achsparallel einfallender Strahl trifft die Hauptebene H und läuft\n"
                          "von dort zum bildseitigen Brennpunkt F'. Bei Emmetropie liegt F' auf der Netzhaut, bei Myopie davor,\n"
                          "bei Hyperopie dahinter.</li>\n"
                          "<li><b>Fernpunktstrahlen</b> – Strahlen, die vom Fernpunkt R kommen (bei Hyperopie auf ihn zulaufen),\n"
                          "werden vom Auge ohne Akkommodation genau auf den Netzhautpunkt gebrochen.</li>\n"
                          "<li><b>Korrigiertes Auge</b> – ein Brillenglas im Hornhautscheitelabstand e lenkt paralleles Licht so ab,\n"
                          "dass es vom Fernpunkt R zu kommen (Myopie) oder auf ihn zuzulaufen scheint (Hyperopie); der gestrichelte\n"
                          "Teil des Strahls ist virtuell. Unter der Zeichnung steht der Scheitelbrechwert S' des Glases.</li>\n"
                          "<li><b>Didi-Gebiete</b> – die Akkommodationsgebiete (Bereiche deutlichen Sehens) zu einer Verordnung\n"
                          "(sph, cyl, A, Add) und der Akkommodationsbreite ΔAmax: ohne Korrektion, mit Fernkorrektion, mit\n"
                          "Lesebrille, Bifokal-, Trifokal- und Gleitsichtbrille und mit einem Nahkomfortglas. Die Seiten unten wählen\n"
                          "die Brillenart; ihre Gebiete erscheinen als farbige Balken auf der Achse.</li>\n"
                          "</ul>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Größen und Zeichen</h3>\n"
                          "<ul>\n"
                          "<li><b>R</b> – Fernpunkt: der Punkt, den das Auge ohne Akkommodation scharf sieht. Bei Myopie liegt er\n"
                          "vor dem Auge, bei Hyperopie (virtuell) hinter dem Auge, bei Emmetropie im Unendlichen.\n"
                          "<b>AR</b> ist die Fernpunktrefraktion in dpt (negativ bei Myopie, positiv bei Hyperopie),\n"
                          "<b>aR</b> = 1 / AR die Fernpunktweite in m, von H aus gemessen und vor dem Auge negativ.</li>\n"
                          "<li><b>F'</b> – bildseitiger Brennpunkt des Auges: Dort schneiden sich achsparallel einfallende Strahlen.\n"
                          "<b>f'</b> ist die bildseitige Brennweite, <b>D</b> die Brechkraft des Auges.</li>\n"
                          "<li><b>H</b> – Hauptebene des reduzierten Auges: In ihr wird die ganze Brechung des Auges zusammengefasst.</li>\n"
                          "<li><b>S'</b> – Scheitelbrechwert des Brillenglases in dpt, das den Fernpunkt ausgleicht.</li>\n"
                          "<li><b>e</b> – Hornhautscheitelabstand in mm: der Abstand des Brillenglases vom Hornhautscheitel.</li>\n"
                          "<li><b>ΔAmax</b> – Akkommodationsbreite in dpt: um so viel kann das Auge seine Brechkraft höchstens\n"
                          "steigern (einstellbar von 1 bis 4 dpt in Schritten von 0,25 dpt).</li>\n"
                          "<li><b>HS1, HS2</b> – die Brechwerte der beiden Hauptschnitte aus sph und cyl; HS1 ist der kleinere.\n"
                          "<b>aP</b> ist die Nahpunktweite. Der Zusatz cc bedeutet „mit Korrektion“, F, Z und N stehen für\n"
                          "Fern-, Zwischen- und Nahteil eines Glases.</li>\n"
                          "</ul>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Die Balken der Akkommodationsgebiete</h3>\n"
                          "<p>Jeder Balken reicht vom Fernpunkt bis zum Nahpunkt eines Gebiets. Das linke Unendlich-Zeichen steht\n"
                          "für 0 dpt vor dem Auge; je weiter ein Punkt davon entfernt ist, desto größer ist der Betrag seiner\n"
                          "Refraktion. Punkte hinter dem Auge (positive Refraktion) werden vom rechten Unendlich-Zeichen aus nach\n"
                          "links abgetragen.</p>\n"
                          "<ul>\n"
                          "<li><span style=\"color:#ff0000\"><b>rot</b></span> – Hauptschnitt 1 ohne Korrektion;\n"
                          "<span style=\"color:#008000\"><b>grün</b></span> – Hauptschnitt 2 ohne Korrektion</li>\n"
                          "<li><span style=\"color:#0000ff\"><b>blau</b></span> – mit Fernkorrektion, und das Fernteil der Bifokal- und\n"
                          "der Trifokalbrille</li>\n"
                          "<li><span style=\"color:#800000\"><b>kastanienbraun</b></span> – Lesebrille, und das Nahteil der Bifokal- und\n"
                          "der Trifokalbrille</li>\n"
                          "<li><span style=\"color:#808000\"><b>oliv</b></span> – Zwischenteil der Trifokalbrille</li>\n"
                          "<li><span style=\"color:#008080\"><b>petrol</b></span> – Gleitsichtbrille</li>\n"
                          "<li><span style=\"color:#800080\"><b>violett</b></span> – Nahkomfortglas</li>\n"
                          "</ul>\n"
                          "<p>Balken und Strahlen werden mit einem invertierenden Stift gezeichnet: Wo sie andere Linien kreuzen,\n"
                          "entstehen Mischfarben.</p>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Formeln</h3>\n"
                          "<ul>\n"
                          "<li>Brechkraft des Auges: D = 59,74 dpt − AR</li>\n"
                          "<li>Bildseitige Brennweite: f' = 1,336 / D (in m; angezeigt in mm)</li>\n"
                          "<li>Brillenglas: S' = 1 / (aR + e + 1,5 mm), alle Längen in m; das Glas steht e + 1,5 mm vor H.</li>\n"
                          "<li>Nahpunkt: Nahpunktrefraktion = Fernpunktrefraktion − ΔAmax, also AP = AR − ΔAmax und aP = 1 / AP.</li>\n"
                          "<li>Hauptschnitte: HS1 = kleinerer, HS2 = größerer der Werte sph und sph + cyl.</li>\n"
                          "</ul>\n"
                          "<p>Die Gebiete der Brillenarten (Weiten in m, vor dem Auge negativ):</p>\n"
                          "<ul>\n"
                          "<li><b>ohne Korrektion (s. c.)</b>: je Hauptschnitt von aR = 1 / HS bis aP = 1 / (HS − ΔAmax)</li>\n"
                          "<li><b>mit Fernkorrektion (c. c.)</b>: von unendlich bis aPcc = −1 / ΔAmax</li>\n"
                          "<li><b>Lesebrille</b>: von aRccN = −1 / Add bis aPccN = −1 / (Add + ΔAmax)</li>\n"
                          "<li><b>Bifokalbrille</b>: Fernteil wie mit Fernkorrektion, Nahteil wie die Lesebrille</li>\n"
                          "<li><b>Trifokalbrille</b>: Fernteil wie mit Fernkorrektion; Zwischenteil mit halber Addition, von\n"
                          "aRccZ = −1 / (Add / 2) bis aPccZ = −1 / (Add / 2 + ΔAmax); Nahteil wie die Lesebrille</li>\n"
                          "<li><b>Gleitsichtbrille</b>: ohne Unterbrechung von unendlich bis aPccN = −1 / (Add + ΔAmax)</li>\n"
                          "<li><b>Nahkomfortglas</b>: von der Ferngrenze aEmax (Voreinstellung −2 m) bis aPccN; Degression\n"
                          "= Add + 1 / aEmax; Bestellwerte: sph + Add, cyl, Achse A und die Degression</li>\n"
                          "</ul>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Bedienung mit der Tastatur</h3>\n"
                          "<ul>\n"
                          "<li><b>Tab</b> und <b>Umschalt+Tab</b> gehen von Element zu Element, die <b>Leertaste</b> wählt eine\n"
                          "Darstellungsart oder Refraktion und drückt eine Schaltfläche.</li>\n"
                          "<li>In einem Eingabefeld beginnt die <b>Leertaste</b> eine neue Eingabe wie ein Mausklick;\n"
                          "<b>Enter</b> übernimmt den Wert.</li>\n"
                          "<li>Die <b>Pfeiltasten</b> bewegen einen Schieberegler und wechseln die Seite der Brillenarten.</li>\n"
                          "<li><b>F5</b> – Anzeige aktualisieren (wie ein Klick auf die Leiste oben)</li>\n"
                          "<li><b>Strg+C</b> – Bild kopieren (in einem Eingabefeld: dessen Text), <b>Strg+Umschalt+C</b> – Fenster\n"
                          "kopieren, <b>Strg+S</b> – Bild speichern, <b>Strg+P</b> – Drucken</li>\n"
                          "<li><b>Strg+Plus</b>, <b>Strg+Minus</b> – Fenster vergrößern oder verkleinern (50 % bis 200 %),\n"
                          "<b>Strg+0</b> – zurück zur Größe beim Start, die zum Bildschirm passt</li>\n"
                          "<li><b>F1</b> – diese Hilfe. Ein Rechtsklick auf die Zeichnung öffnet ein Menü mit diesen Befehlen und der\n"
                          "Sprache (Deutsch / English).</li>\n"
                          "</ul>\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Help",
                          "<h3>Grenzen des Modells</h3>\n"
                          "<p>Lumetra vereinfacht bewusst:</p>\n"
                          "<ul>\n"
                          "<li><b>Reduziertes Auge</b>: Das Auge hat eine einzige Hauptebene H und eine feste Baulänge; eine\n"
                          "Fehlsichtigkeit erscheint als geänderte Brechkraft D (Brechungsametropie), nicht als zu langes oder zu\n"
                          "kurzes Auge. Die Strahlen zeigen keine Abbildungsfehler, keine Pupille und keine Schärfentiefe;\n"
                          "der Zylinder der Verordnung wirkt nur auf die Akkommodationsgebiete.</li>\n"
                          "<li><b>Strahlen in festen Pixelschritten</b>: Die Marke des Fernpunkts rückt je Reglerstufe um 20 Pixel\n"
                          "(Myopie) bzw. 25 Pixel (Hyperopie) weiter, der Brennpunkt F' um ein Pixel. Die Zeichnung ist darum nicht\n"
                          "maßstäblich; die berechneten Werte stehen in den Feldern. Ein eingetippter Fernpunkt wird in der\n"
                          "Zeichnung bei der nächstgelegenen Reglerstufe gezeigt.</li>\n"
                          "<li><b>Nichtlineare dioptrische Skala</b>: Die Balken der Akkommodationsgebiete stehen auf einer Skala\n"
                          "mit festen Stufen: Kleine Brechwerte sind gedehnt, große gestaucht, über 19 dpt ist das Ende erreicht.\n"
                          "Längen auf dem Bildschirm sind daher weder den Metern noch den Dioptrien proportional.</li>\n"
                          "<li><b>Fester Abstand von 1,5 mm</b> zwischen Hornhautscheitel und Hauptpunkt H bei der Berechnung von S';\n"
                          "ein Fernpunkt innerhalb von ±0,1 dpt gilt dabei als 1000 m entfernt.</li>\n"
                          "</ul>\n"),
    };
    QString text;
    for (const char *section : sections)
        text += QCoreApplication::translate("Help", section);
    return text;
}
