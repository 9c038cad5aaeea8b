#pragma once

#include <QString>

#include <optional>

namespace richtext {

// The character an HTML named reference stands for ("auml" for "&auml;"), by the names of HTML 4
// that mail programs write; none for an unknown name. The five that the decoder handles on its
// own ("amp", "lt", "gt", "quot", "nbsp") are not here.
std::optional<char32_t> namedReference(QStringView name);

} // namespace richtext
