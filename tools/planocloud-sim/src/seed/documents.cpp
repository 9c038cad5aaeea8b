/*
 * Produces the demo documents: a fixed Base64 PNG logo and a minimal one-page PDF. makePdf writes
 * the title and each line as a text operator, with y stepping down the page. Every string passes
 * through pdfString, which converts it from UTF-8 with toLatin1 and escapes it. The content goes
 * into five numbered objects whose byte offsets are recorded while appending, and these offsets
 * then make up the cross-reference table.
 */
#include "seed/documents.h"

#include <cstdio>

namespace planocloud::seed {

namespace {

// UTF-8 to Latin-1 for the PDF's WinAnsi font; characters outside Latin-1 become "?".
std::string toLatin1(const std::string &utf8) {
    // Decodes only two-byte sequences. "ä" (C3 A4) becomes 0xE4, while "ı" (C4 B1) decodes to
    // 0x131, which is at least 0x100, so it becomes '?'.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out += code < 0x100 ? static_cast<char>(code) : '?';
            ++i;
        } else {
            out += '?';
            // Skips the continuation bytes, so a three- or four-byte character yields a single
            // '?'.
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

std::string pdfString(const std::string &text) {
    std::string out = "(";
    for (const char c : toLatin1(text)) {
        // Parentheses and backslash delimit PDF literal strings, so they are escaped to keep the
        // string intact.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

} // namespace

std::string companyLogoBase64() {
    return "iVBORw0KGgoAAAANSUhEUgAAADAAAAAwCAYAAABXAvmHAAAAyElEQVR42u3azQ2AMAgF4A7iAM7gME7ktC6A8eDFRK300UL7SDjLZ+2PaBKRFDlTN4BpWSVSEkAAAaMB9m2OCziLvzIH+pbVATlFfBVtgVGPwP3i2uJLEao5YJlVViFPCPUy6gUxJiC3iKdAIkwmcW4gEHDA33AF0EY1APruI0YBBigNAggggIABltHwG1n3R4kQh7nwx2m+kXkBeEEU90ZbI2DNXVSh5huZBULTxjRvr5c+Gk1GAJ1V5wC/0BBAAAEYAP9WaZQH88kH9Ohxw3IAAAAASUVORK5CYII=";
}

std::string makePdf(const std::string &title, const std::vector<std::string> &lines) {
    std::string content = "BT /F1 18 Tf 56 780 Td " + pdfString(title) + " Tj ET\n";
    // The first line sits at 740, below the 18-point title at 780, and each further line drops 16.
    // There is no wrap or page break, so from the 48th line y is negative, below the 0..842
    // MediaBox.
    int y = 740;
    for (const std::string &line : lines) {
        content += "BT /F1 11 Tf 56 " + std::to_string(y) + " Td " + pdfString(line) + " Tj ET\n";
        y -= 16;
    }
    // Object numbers are positions in this vector plus one. The "N 0 R" references depend on this
    // order, and /Length counts the content's bytes.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Records the byte position of "N 0 obj" before appending it, which is what the xref entry
        // needs.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Has one more entry than there are objects; entry 0 is the head of the free list.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[24];
        // Each xref entry is exactly 20 bytes: a 10-digit offset, the generation, "n" and the line
        // end. The 24-byte buffer holds that plus the NUL.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
         + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace planocloud::seed
