#pragma once

#include <string>
#include <vector>

namespace planocloud::seed {

// The demo company's logo: a small PNG, Base64-encoded as the login answer carries it.
std::string companyLogoBase64();

// A one-page PDF document with a title and lines of text (UTF-8 in, Latin-1 in the file).
std::string makePdf(const std::string &title, const std::vector<std::string> &lines);

} // namespace planocloud::seed
