#pragma once

#include <QString>

namespace richtext {

// Decodes the references mail HTML uses, one kind after the other: &nbsp; (to a plain blank),
// &lt;, &gt;, &quot;, &#39;, &apos;, the other named references of HTML 4 ("&auml;"), decimal and
// hexadecimal references, and &amp; last, so that "&amp;lt;" stays "&lt;". Unknown names stay as
// written. A numeric reference
// that names no Unicode scalar value (a surrogate, above U+10FFFF) becomes U+FFFD.
QString decodeEntities(const QString &text);

} // namespace richtext
