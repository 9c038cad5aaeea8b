/*
 * Tests the codec that reads stored activity texts, plain or MIME mail, into styled runs, plain
 * text and an alignment, and writes edited runs back. Samples come from codecMessage; savedText
 * compares edited runs and alignment with what mimeToRuns and mimeToAlign read from the stored
 * text; withDocumentSize gives the runs a written document reads back as. The tests cover reading
 * each sample, writing a new message, replacing text parts in place while keeping everything else,
 * keeping unchanged text byte for byte, malformed input, deep nesting and a large body.
 */
#include "infrastructure/utils/rich_text_codec.h"

#include "codec_messages.h"
#include "format_run_printing.h"

#include <gtest/gtest.h>

// Named: its style constants share their names with the HTML reader's test in one unity batch.
namespace rich_text_codec_test {

const RunStyle codecPlain;
const RunStyle arial{.fontFamily = QStringLiteral("Arial")};

// The activity page's save rule: the stored text stays unless the runs or the alignment changed.
QString savedText(const QString &stored, const QList<FormatRun> &runs, RunAlign align) {
    // runsEqual ignores how runs are split, so differently split content with the same alignment
    // returns the stored string untouched.
    if (runsEqual(runs, mimeToRuns(stored)) && align == mimeToAlign(stored))
        return stored;
    return mimeWithReplacedRuns(stored, runs, align);
}

// What reading a written document gives: its body sets 12pt on every run without a size.
QList<FormatRun> withDocumentSize(QList<FormatRun> runs) {
    // Only runs without a size get 12pt; a run with its own size, such as 10.5, keeps it.
    for (FormatRun &run : runs) {
        if (!run.style.fontSize)
            run.style.fontSize = 12.0;
    }
    return runs;
}

// The text holds an ampersand, angle brackets, an '=' and umlauts, every style field and a blank
// line, so writing exercises HTML and quoted-printable escaping.
const QList<FormatRun> edited{
    {"Sehr geehrte Damen & Herren,\n", codecPlain},
    {"bitte", {.bold = true, .color = 0xFF336699u}},
    {" <Termin> ", {.italic = true, .underline = true, .fontFamily = QStringLiteral("Segoe UI")}},
    {"bestätigen = danke.\n\nGruß", {.fontSize = 10.5}},
};

TEST(RichTextCodecTest, TextWithoutMimeHeadersIsPlainText) {
    const QString text = codecMessage("not_mime.txt");
    // Text without MIME headers becomes one unstyled run with its blanks kept, and left alignment.
    EXPECT_EQ(mimeToRuns(text), (QList<FormatRun>{{text, codecPlain}}));
    EXPECT_EQ(mimeToRuns("  padded  "), (QList<FormatRun>{{"  padded  ", codecPlain}}));
    EXPECT_EQ(mimeToPlainText(text), text);
    EXPECT_EQ(mimeToAlign(text), RunAlign::left);
    // Writing into a non-MIME text gives just the runs' joined text, without styles or alignment.
    EXPECT_EQ(mimeWithReplacedRuns(text, edited, RunAlign::center), QString("Sehr geehrte Damen & Herren,\nbitte <Termin> bestätigen = danke.\n\nGruß"));

    // A text of only whitespace gives no runs and an empty plain text.
    EXPECT_TRUE(mimeToRuns(" \n\t").isEmpty());
    EXPECT_EQ(mimeToPlainText(" \n\t"), "");
}

TEST(RichTextCodecTest, ReadsQuotedPrintableAlternative) {
    const QString message = codecMessage("alternative_qp.eml");
    // arial is the base set by the HTML, and each inline style is layered over it with copyWith.
    const QList<FormatRun> expected{
        {"Guten Tag Frau Müller,\ndie ", arial},
        {"Wartung", arial.copyWith({.bold = true})},
        {" ist für ", arial},
        {"Dienstag", arial.copyWith({.color = 0xFFC00000u, .fontSize = 12.0})},
        {" geplant.\n", arial},
        {"Viele Grüße", arial.copyWith({.italic = true})},
        {"\nJonas Brandt", arial},
    };
    EXPECT_EQ(mimeToRuns(message), expected);
    EXPECT_EQ(mimeToAlign(message), RunAlign::center);
    // The plain text comes from the plain part, which has a blank line where the runs have a
    // single break.
    EXPECT_EQ(mimeToPlainText(message), "Guten Tag Frau Müller,\n\ndie Wartung ist für Dienstag geplant.\n\nViele Grüße\nJonas Brandt");
    // CRLF line ends read the same.
    QString crlf = message;
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(mimeToRuns(crlf), expected);
}

TEST(RichTextCodecTest, ReadsNestedBase64PartsBesideAnAttachment) {
    const QString message = codecMessage("mixed_base64_with_image.eml");
    // The font face "Verdana, Geneva" is kept whole, and the base64 HTML part is found inside
    // nested parts beside an image.
    const QList<FormatRun> expected{
        {"Hallo Team,\nanbei das ", codecPlain},
        {"Foto", {.underline = true}},
        {" vom ", codecPlain},
        {"Schaden", {.color = 0xFFFF0000u, .fontFamily = QStringLiteral("Verdana, Geneva")}},
        {".", codecPlain},
    };
    EXPECT_EQ(mimeToRuns(message), expected);
    EXPECT_EQ(mimeToPlainText(message), "Hallo Team,\nanbei das Foto vom Schaden.");
    EXPECT_EQ(mimeToAlign(message), RunAlign::left);
}

TEST(RichTextCodecTest, ReadsSinglePartsAndBrokenStructure) {
    const QString plainOnly = codecMessage("plain_only.eml");
    EXPECT_EQ(mimeToRuns(plainOnly), (QList<FormatRun>{{"Bitte den Zählerstand bis Freitag melden.", codecPlain}}));
    EXPECT_EQ(mimeToPlainText(plainOnly), "Bitte den Zählerstand bis Freitag melden.");
    EXPECT_EQ(mimeToAlign(plainOnly), RunAlign::left);

    const QString htmlOnly = codecMessage("html_only.eml");
    // An HTML-only message gets runs and plain text from its HTML and its paragraph alignment,
    // here right.
    EXPECT_EQ(mimeToRuns(htmlOnly), (QList<FormatRun>{{"Rundschreiben: ", codecPlain},
                                                      {"Betriebsferien", {.bold = true}},
                                                      {" vom 23.12. bis 2.1.", codecPlain}}));
    EXPECT_EQ(mimeToPlainText(htmlOnly), "Rundschreiben: Betriebsferien vom 23.12. bis 2.1.");
    EXPECT_EQ(mimeToAlign(htmlOnly), RunAlign::right);

    const QString unclosed = codecMessage("missing_closing_boundary.eml");
    // With the closing delimiter missing, the last part still reads to the end of the text.
    EXPECT_EQ(mimeToRuns(unclosed), (QList<FormatRun>{{"Erste ", codecPlain}, {"Fassung", {.italic = true}}}));
    EXPECT_EQ(mimeToPlainText(unclosed), "Erste Fassung");
}

TEST(RichTextCodecTest, PlainTextFallsBackToHtmlWhenThePlainPartIsBlank) {
    const QString message = "Content-Type: multipart/alternative; boundary=x\n\n"
                            "--x\nContent-Type: text/plain\n\n   \n"
                            "--x\nContent-Type: text/html\n\n<p>A&amp;B</p><p>c</p>\n"
                            "--x--\n";
    // The plain part holds only blanks, so plain text falls back to the HTML: paragraphs become
    // lines, entities decode and the trailing break is trimmed.
    EXPECT_EQ(mimeToPlainText(message), "A&B\nc");
    // Without any text part the plain text is empty.
    EXPECT_EQ(mimeToPlainText("Content-Type: multipart/mixed; boundary=x\n\n--x\nContent-Type: image/png\n\nPNG\n--x--"), "");
}

TEST(RichTextCodecTest, MessageWithoutHtmlPartBecomesANewTwoPartMessage) {
    const QList<FormatRun> runs{{"Hallo ", codecPlain}, {"Welt", {.bold = true}}};
    // plain_only.eml has no HTML part, so the stored text is replaced by a new alternative message
    // with fixed headers, parameters folded onto tab-indented lines, and both parts in
    // quoted-printable, where the HTML's '=' becomes "=3D".
    const QString message = mimeWithReplacedRuns(codecMessage("plain_only.eml"), runs, RunAlign::left);
    const QString boundary = "----=_BrantelMobile_b4375bf1";  // FNV-1a of "Hallo Welt"
    const QString expected =
        "MIME-Version: 1.0\r\nX-Mailer: Brantel Mobile\r\nContent-Type: multipart/alternative;\r\n\tboundary=\"" + boundary
        + "\"\r\n\r\n\r\n--" + boundary
        + "\r\nContent-Type: text/plain;\r\n\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
          "Hallo Welt\r\n--" + boundary
        + "\r\nContent-Type: text/html;\r\n\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
          "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
          "<html><head>\r\n"
          "<meta content=3D\"text/html; charset=3Dutf-8\" http-equiv=3D\"Content-Type\" />\r\n"
          "</head>\r\n"
          "<body style=3D\"font-size: 12pt\">\r\n"
          "<p>Hallo <strong>Welt</strong></p></body></html>\r\n--" + boundary + "--\r\n";
    EXPECT_EQ(message, expected);
    // Reading the new message back gives the runs with the document's 12pt body size added.
    EXPECT_EQ(mimeToRuns(message), withDocumentSize(runs));
}

TEST(RichTextCodecTest, WrittenRunsReadBackAsWritten) {
    const QString editedText = "Sehr geehrte Damen & Herren,\nbitte <Termin> bestätigen = danke.\n\nGruß";
    // Each sample, alignment and line-end style is written and read back: runs with the 12pt
    // default, the alignment, and the plain text, which for html_only.eml doubles every line feed
    // while the blank line before "Gruß" stays two line feeds.
    for (const char *name : {"alternative_qp.eml", "mixed_base64_with_image.eml", "plain_only.eml", "html_only.eml"}) {
        for (const RunAlign align : {RunAlign::left, RunAlign::center, RunAlign::right, RunAlign::justify}) {
            for (const bool crlf : {false, true}) {
                QString stored = codecMessage(name);
                if (crlf)
                    stored.replace("\n", "\r\n");
                const QString written = mimeWithReplacedRuns(stored, edited, align);
                EXPECT_EQ(mimeToRuns(written), withDocumentSize(edited)) << name;
                EXPECT_EQ(mimeToAlign(written), align) << name;
                // Without a plain part the text comes from the HTML, where each "<br>" is followed
                // by a line feed of the source.
                EXPECT_EQ(mimeToPlainText(written),
                          QString(name) == "html_only.eml" ? QString(editedText).replace("\n", "\n\n").replace("\n\n\n\n", "\n\n")
                                                           : editedText)
                    << name;
                // The stored text keeps its line ends; a new message always has CRLF.
                const bool allCrlf = written.count("\r\n") == written.count(u'\n');
                // Only plain_only.eml is replaced by a new message, so only it is all CRLF when
                // stored with LF.
                EXPECT_EQ(allCrlf, crlf || QString(name) == "plain_only.eml") << name;
            }
        }
    }
}

TEST(RichTextCodecTest, UnchangedContentKeepsTheStoredTextByteForByte) {
    for (const char *name : {"alternative_qp.eml", "mixed_base64_with_image.eml", "plain_only.eml", "html_only.eml",
                             "missing_closing_boundary.eml", "not_mime.txt"}) {
        QString stored = codecMessage(name);
        // The sample gets CRLF line ends first, so keeping it byte for byte also keeps those.
        stored.replace("\n", "\r\n");
        const QList<FormatRun> loaded = mimeToRuns(stored);
        const RunAlign align = mimeToAlign(stored);
        // Runs and alignment read from the text itself count as unchanged, so the stored string
        // must come back exactly.
        EXPECT_EQ(savedText(stored, loaded, align), stored) << name;
        // Runs split differently or with empty runs between them are the same content.
        QList<FormatRun> resplit;
        // Each run is cut after its first character with an empty bold run in between, which
        // runsEqual ignores.
        for (const FormatRun &run : loaded) {
            resplit.append({run.text.left(1), run.style});
            resplit.append({QString(), {.bold = true}});
            resplit.append({run.text.mid(1), run.style});
        }
        EXPECT_EQ(savedText(stored, resplit, align), stored) << name;
    }
    const QString message = codecMessage("alternative_qp.eml");
    // Changing only the alignment counts as a change: the text is rewritten and reads back
    // justified.
    const QString realigned = savedText(message, mimeToRuns(message), RunAlign::justify);
    EXPECT_NE(realigned, message);
    EXPECT_EQ(mimeToAlign(realigned), RunAlign::justify);
}

TEST(RichTextCodecTest, RewritingKeepsHeadersOtherPartsAndEncodings) {
    const QString stored = codecMessage("mixed_base64_with_image.eml");
    const QString written = mimeWithReplacedRuns(stored, edited, RunAlign::left);

    // Everything up to the first blank line, the top-level headers, is copied unchanged, and so is
    // the image part through to the end of the message.
    const qsizetype headerEnd = stored.indexOf("\n\n");
    EXPECT_EQ(written.left(headerEnd + 2), stored.left(headerEnd + 2));
    const qsizetype imageStart = stored.indexOf("--outer-boundary\nContent-Type: image/png");
    ASSERT_GE(imageStart, 0);
    EXPECT_TRUE(written.endsWith(stored.mid(imageStart)));

    // The HTML part keeps base64: its body lines stay within 76 characters, hold no blanks, and
    // decode to the new HTML with the colour as a span around strong.
    const qsizetype htmlStart = written.indexOf("Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: base64\n\n");
    ASSERT_GE(htmlStart, 0);
    const QString htmlBody = written.mid(htmlStart).section("\n\n", 1, 1).section("\n--", 0, 0);
    for (const QString &line : htmlBody.split(u'\n')) {
        EXPECT_LE(line.size(), 76);
        EXPECT_FALSE(line.contains(u' '));
    }
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(htmlBody.toLatin1()))
                    .contains("<span style=\"color:#336699\"><strong>bitte</strong></span>"));

    const QString qp = mimeWithReplacedRuns(codecMessage("alternative_qp.eml"), edited, RunAlign::left);
    // In the quoted-printable sample everything before the first boundary is kept, and the new
    // plain part escapes '=' and UTF-8 but leaves '&' and '<' as they are.
    EXPECT_TRUE(qp.startsWith(codecMessage("alternative_qp.eml").section("------=_Part_17_4711", 0, 0)));
    EXPECT_TRUE(qp.contains("Content-Transfer-Encoding: quoted-printable\n\nSehr geehrte Damen & Herren,\nbitte <Termin> best=C3=A4tigen =3D danke.\n\nGru=C3=9F\n------=_Part_17_4711"));
}

TEST(RichTextCodecTest, MalformedInputNeverFails) {
    // Invalid UTF-8 inside encoded parts becomes U+FFFD.
    const QString badUtf8 = "Content-Type: multipart/alternative; boundary=b\n\n"
                            "--b\nContent-Type: text/plain\nContent-Transfer-Encoding: quoted-printable\n\nA=FF=C3B\n"
                            "--b\nContent-Type: text/html\nContent-Transfer-Encoding: base64\n\n/y4=\n--b--";
    // Bad bytes in the quoted-printable plain part and in the base64 HTML part both turn into
    // replacement characters, and the runs come from the HTML part.
    EXPECT_EQ(mimeToPlainText(badUtf8), "A\uFFFD\uFFFDB");
    EXPECT_EQ(mimeToRuns(badUtf8), (QList<FormatRun>{{"\uFFFD.", codecPlain}}));

    // Unbalanced tags and an unterminated tag.
    EXPECT_EQ(mimeToRuns("Content-Type: text/html\n\n<b><i>a</b></u></span>b<span"),
              (QList<FormatRun>{{"a", {.bold = true, .italic = true}}, {"b<span", {.italic = true}}}));

    // Multiparts nested far beyond any real mail neither recurse without bound nor lose the outer parts.
    QString chain;
    // 20000 nested multiparts follow the outer HTML part, each opening the next one's boundary.
    for (int level = 0; level < 20000; ++level)
        chain += QStringLiteral("--b%1x\nContent-Type: multipart/mixed; boundary=b%2x\n\n").arg(level).arg(level + 1);
    chain += "text\n";
    const QString deep = "Content-Type: multipart/mixed; boundary=b0x\n\n--b0x\nContent-Type: text/html\n\n<p>outer</p>\n" + chain;
    // The outer HTML part is still read, and rewriting replaces it while the whole chain is left
    // unchanged at the end.
    EXPECT_EQ(mimeToPlainText(deep), "outer");
    EXPECT_EQ(mimeToRuns(deep), (QList<FormatRun>{{"outer", codecPlain}}));
    const QString written = mimeWithReplacedRuns(deep, edited, RunAlign::left);
    EXPECT_EQ(mimeToRuns(written), withDocumentSize(edited));
    EXPECT_TRUE(written.endsWith(chain));
}

TEST(RichTextCodecTest, HandlesATenMegabyteBody) {
    const QString paragraph = "<p>Zeile mit <b>fett</b> &amp; <span style=\"color:#123456\">Farbe</span></p>\n";
    const QString message = "MIME-Version: 1.0\nContent-Type: text/html; charset=utf-8\n\n"
                            + paragraph.repeated(10 * 1024 * 1024 / paragraph.size());
    const QList<FormatRun> runs = mimeToRuns(message);
    ASSERT_GT(runs.size(), 4);
    EXPECT_EQ(runs.mid(0, 4), (QList<FormatRun>{{"Zeile mit ", codecPlain}, {"fett", {.bold = true}}, {" & ", codecPlain},
                                                {"Farbe", {.color = 0xFF123456u}}}));
    // The line feed after each "</p>" in the source adds to the paragraph break, which gives a
    // blank line between paragraphs.
    EXPECT_TRUE(mimeToPlainText(message).startsWith("Zeile mit fett & Farbe\n\nZeile mit fett"));
    EXPECT_TRUE(mimeWithReplacedRuns(message, runs, RunAlign::left).endsWith("Farbe</span></p></body></html>"));
}

} // namespace rich_text_codec_test
