/*
 * Builds a deterministic multipart/alternative message in memory. A numbered section is appended
 * to an HTML body, and a matching plain-text paragraph to a plain body, until the HTML reaches
 * 1,048,576 characters. Both bodies are then quoted-printable encoded, their line breaks turned
 * into CRLF, and they are wrapped in MIME headers between boundary lines.
 */
#pragma once

// The 1 MB e-mail the codec and editor benchmarks work on.

#include "infrastructure/utils/quoted_printable.h"

#include <QString>

namespace bench {

// A newsletter-like message of about 1 MB: a quoted-printable plain part and a quoted-printable
// HTML part with a style sheet, tables, paragraphs, inline styles, font tags, links and references.
inline QString htmlEmail() {
    // The head with the style sheet appears once, ahead of all sections.
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Monatsbericht</title>\n"
        "<style>body { font-family: 'Segoe UI', Arial; } td { padding: 4px; text-align: left; }</style>\n"
        "</head>\n<body style=\"font-family: Calibri, sans-serif; font-size: 11pt; color: #1f1f1f\">\n");
    QString plain;
    int section = 0;
    // The size counts QString characters, not encoded bytes. The loop stops after the first
    // section that brings the HTML to 1,048,576 or more, so the last section overshoots.
    while (html.size() < 1024 * 1024) {
        ++section;
        const QString n = QString::number(section);
        // arg replaces every %1 with the section number: section 3 gives "3.03.2024",
        // "Bericht&nbsp;3" and "Position 3".
        html += QStringLiteral(
                    "<div style=\"margin: 0 0 8px 0\"><p style=\"text-align: justify\">Abschnitt %1: Die Wartung der "
                    "Anlage <b>K&auml;ltetechnik %1</b> wurde am <span style=\"color: rgb(192, 0, 0); font-weight: 700\">"
                    "%1.03.2024</span> abgeschlossen &ndash; Details siehe <a href=\"https://example.com/report?id=%1&amp;v=2\">"
                    "Bericht&nbsp;%1</a>.<br>\n<font face=\"Verdana, Geneva\" color=\"#336699\">Hinweis: <i>Filter "
                    "tauschen</i> &amp; <u>Dichtung pr&#252;fen</u>.</font></p>\n"
                    "<table><tr><td><span style=\"font-size: 9pt\">Position %1</span></td><td><strong>%1 Std.</strong>"
                    "</td><td><em>erledigt</em></td></tr></table>\n<p>&lt;Ende&gt; des Abschnitts %1 &mdash; "
                    "Gr&uuml;&szlig;e aus dem Service-Team, Stra&szlig;e %1, 70173 Stuttgart.</p></div>\n")
                    .arg(n);
        // The plain part grows in step with the HTML, using the same numbering but no markup.
        plain += QStringLiteral("Abschnitt %1: Die Wartung der Anlage Kältetechnik %1 wurde am %1.03.2024 "
                                "abgeschlossen – Details siehe Bericht %1.\nHinweis: Filter tauschen & Dichtung prüfen.\n\n")
                     .arg(n);
    }
    // The closing tags come after the size check, so they add to the final length.
    html += QStringLiteral("</body></html>\n");
    // The delimiter lines are "--" plus the boundary, and the last adds a trailing "--". The
    // replace calls turn the encoders' newlines into CRLF, matching the headers.
    return QStringLiteral("MIME-Version: 1.0\r\nFrom: Service <service@example.com>\r\nSubject: Monatsbericht\r\n"
                          "Content-Type: multipart/alternative;\r\n\tboundary=\"----=_NextPart_000_0012\"\r\n\r\n"
                          "------=_NextPart_000_0012\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n"
                          "Content-Transfer-Encoding: quoted-printable\r\n\r\n")
        + richtext::encodeQuotedPrintable(plain).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        + QStringLiteral("\r\n------=_NextPart_000_0012\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
                         "Content-Transfer-Encoding: quoted-printable\r\n\r\n")
        + richtext::encodeQuotedPrintable(html).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        + QStringLiteral("\r\n------=_NextPart_000_0012--\r\n");
}

} // namespace bench
