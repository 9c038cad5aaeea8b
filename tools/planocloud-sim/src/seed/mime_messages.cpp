/*
 * Builds raw MIME text for seeded messages from string pieces with CRLF line ends. headers writes
 * the top header lines, and alternativeBody writes a plain part and an HTML part between boundary
 * lines. alternativeMessage uses that body directly. messageWithAttachment nests it inside
 * multipart/mixed, next to a base64 PDF part. Encoding is left to the quoted-printable and base64
 * helpers in util/text.
 */
#include "seed/mime_messages.h"

#include "util/text.h"

namespace planocloud::seed {

namespace {

// Ends with a single CRLF. Callers append the blank line, or a further header, that closes the
// header block. The subject is inserted as given.
std::string headers(const std::string &subject, const std::string &contentType) {
    return "MIME-Version: 1.0\r\nSubject: " + subject + "\r\nContent-Type: " + contentType + "\r\n";
}

std::string alternativeBody(const std::string &plain, const std::string &html, const std::string &boundary) {
    // The caller's boundary must not occur in either text, or a reader would split the part there.
    return "--" + boundary + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
         + text::quotedPrintableEncode(plain) + "\r\n--" + boundary
         + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
         + text::base64EncodeMime(html) + "--" + boundary + "--\r\n";
}

} // namespace

std::string alternativeMessage(const std::string &subject, const std::string &plain, const std::string &html,
                               const std::string &boundary) {
    return headers(subject, "multipart/alternative; boundary=\"" + boundary + "\"") + "\r\n"
         + alternativeBody(plain, html, boundary);
}

std::string htmlMessage(const std::string &subject, const std::string &html) {
    return headers(subject, "text/html; charset=utf-8") + "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
         + text::quotedPrintableEncode(html);
}

std::string messageWithAttachment(const std::string &subject, const std::string &plain, const std::string &html,
                                  const std::string &fileName, const std::string &fileBytes) {
    // Both boundaries are fixed and differ, because the inner alternative part sits inside the
    // outer mixed part. fileName is placed inside quotes as given.
    const std::string outer = "----=_Mixed_7F3A";
    const std::string inner = "----=_Alt_7F3B";
    // MIME readers ignore the preamble sentence before the first outer boundary.
    return headers(subject, "multipart/mixed; boundary=\"" + outer + "\"") + "\r\nDies ist eine MIME-Nachricht.\r\n--"
         + outer + "\r\nContent-Type: multipart/alternative; boundary=\"" + inner + "\"\r\n\r\n"
         + alternativeBody(plain, html, inner) + "--" + outer + "\r\nContent-Type: application/pdf; name=\"" + fileName
         + "\"\r\nContent-Disposition: attachment; filename=\"" + fileName
         + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + text::base64EncodeMime(fileBytes) + "--" + outer + "--\r\n";
}

} // namespace planocloud::seed
