/*
 * Table-driven checks of two file-name guards. safeFileName turns any name into one that stays
 * inside its folder and is usable on Windows. isDangerousFileType decides from the last extension
 * whether a name would run code. The last test links them: cleaning a name first drops trailing
 * dots and spaces, so the check sees the real extension.
 */
#include "infrastructure/files/dangerous_file_types.h"
#include "infrastructure/files/safe_file_name.h"

#include <gtest/gtest.h>

TEST(SafeFileName, KeepsTheNameInsideItsFolderAndHarmlessOnWindows) {
    struct Case {
        const char *name;
        const char *safe;
    };
    // Each row is an input and its expected result. Separators, colons, *?"<>| and control
    // characters become underscores, and outer blanks plus trailing dots and spaces are dropped.
    // Names that are blank or only dots fall back to a fixed default. Reserved device names get a
    // leading underscore in any case, also with an extension or before a space. COM10 and console
    // are not reserved.
    const Case cases[] = {
        {"Bericht 2024.pdf", "Bericht 2024.pdf"},
        {"  Bericht.pdf  ", "Bericht.pdf"},
        {"C:/Users/x.pdf", "C__Users_x.pdf"},
        {"a:b/c.pdf", "a_b_c.pdf"},
        {"..\\..\\evil.pdf", ".._.._evil.pdf"},
        {"a*b?c\"d<e>f|g.txt", "a_b_c_d_e_f_g.txt"},
        {"tab\there\x01.txt", "tab_here_.txt"},
        {"", "dokument"},
        {"   ", "dokument"},
        {".", "dokument"},
        {"..", "dokument"},
        {". . .", "dokument"},
        {"Bericht.pdf. . ", "Bericht.pdf"},
        {"CON", "_CON"},
        {"nul.txt", "_nul.txt"},
        {"Com1.pdf", "_Com1.pdf"},
        {"LPT9", "_LPT9"},
        {"aux .pdf", "_aux .pdf"},
        {"conout$", "_conout$"},
        {"COM10.pdf", "COM10.pdf"},
        {"console.pdf", "console.pdf"},
        {".hidden", ".hidden"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(safeFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

TEST(DangerousFileTypes, RefusesWhatWouldRunCodeByItsLastExtension) {
    const char *dangerous[] = {"setup.exe", "Rechnung.pdf.exe",
                               "x.JS",      "a.lnk",
                               "link.url",  "s.ps1",
                               "r.reg",     "app.jar",
                               "i.msi",     "w.wsf",
                               "h.hta",     "c.cmd",
                               "b.bat",     "v.vbs",
                               "p.pif",     "scr.SCR",
                               "m.msp",     "start.desktop",
                               "run.sh"};
    for (const char *name : dangerous)
        EXPECT_TRUE(isDangerousFileType(QString::fromUtf8(name))) << name;

    // "exe" alone has no extension and a.exe.pdf ends in pdf, so only the last extension decides.
    const char *harmless[] = {"Bericht.pdf", "foto.jpeg", "Liste.xlsx", "ohne_endung", "exe", "a.exe.pdf"};
    for (const char *name : harmless)
        EXPECT_FALSE(isDangerousFileType(QString::fromUtf8(name))) << name;
}

TEST(DangerousFileTypes, ATrailingDotCannotHideTheType) {
    EXPECT_TRUE(isDangerousFileType(safeFileName(QStringLiteral("evil.exe. "))));
}
