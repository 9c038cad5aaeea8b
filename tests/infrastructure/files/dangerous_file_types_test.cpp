/*
 * Tests isDangerousFileType on file names. Only the last extension counts, so Rechnung.pdf.exe is
 * refused while Rechnung.pdf is not. Case is ignored, as Seite.HTML shows, and a name without an
 * extension passes. The macro-enabled Office forms are refused while their plain x forms are
 * allowed.
 */
#include "infrastructure/files/dangerous_file_types.h"

#include <gtest/gtest.h>

TEST(DangerousFileTypes, RefusesWhatRunsCodeWhenOpenedAndKeepsPlainDocuments) {
    for (const char *name :
         {"Abzug.img", "Zugang.rdp", "Notizen.one", "Notizen.onepkg", "setup.appinstaller", "suche.search-ms",
          "bibliothek.library-ms", "Brief.docm", "Vorlage.dotm", "Tabelle.xlsm", "Vorlage.xltm", "addin.xlam",
          "Folien.pptm", "Show.ppsm", "addin.ppam", "Seite.htm", "Seite.HTML", "Seite.xhtml", "Bild.svg",
          "Archiv.mht", "Archiv.mhtml", "Link.url", "Link.website", "Rechnung.pdf.exe"}) {
        EXPECT_TRUE(isDangerousFileType(QString::fromUtf8(name))) << name;
    }
    for (const char *name : {"Rechnung.pdf", "Brief.docx", "Tabelle.xlsx", "Folien.pptx", "Foto.png", "Notiz.txt",
                             "Daten.csv", "ohne Endung"}) {
        EXPECT_FALSE(isDangerousFileType(QString::fromUtf8(name))) << name;
    }
}
