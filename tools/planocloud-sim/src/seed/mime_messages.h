#pragma once

#include <string>

namespace planocloud::seed {

// MIME bodies as the server stores e-mails, circulars and announcements.

// multipart/alternative: a quoted-printable text part and a base64 HTML part.
std::string alternativeMessage(const std::string &subject, const std::string &plain, const std::string &html,
                               const std::string &boundary);
// An HTML-only announcement with a quoted-printable body.
std::string htmlMessage(const std::string &subject, const std::string &html);
// multipart/mixed holding a multipart/alternative body and a PDF attachment.
std::string messageWithAttachment(const std::string &subject, const std::string &plain, const std::string &html,
                                  const std::string &fileName, const std::string &fileBytes);

} // namespace planocloud::seed
