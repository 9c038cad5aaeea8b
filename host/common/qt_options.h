#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// How many command-line arguments a Qt option takes up when QGuiApplication or QApplication
// would read it there: 2 for an option followed by its value ("-platform windows"), 1 for a
// switch or the "-option=value" form ("-reverse", "-style=fusion"), 0 for anything that is not
// Qt's ("--api-host=..."). Qt accepts one or two leading dashes, and so does this.
std::size_t qtOptionLength(std::string_view argument);

} // namespace host
