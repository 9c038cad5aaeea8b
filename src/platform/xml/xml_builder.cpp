/*
 * Appends straight into one byte buffer and keeps a stack of open element names, so close() can
 * write the matching end tag. The only other state is whether the last start tag still lacks its
 * ">". Every write of content must call finishStartTag first, and close() uses the same flag to
 * choose "/>" over an end tag. toUtf8 refuses to hand out the buffer while the stack is not empty.
 */
#include "platform/xml/xml_builder.h"

#include <stdexcept>

XmlBuilder::XmlBuilder() {
    m_out.reserve(1024);
    m_out.append(R"(<?xml version="1.0" encoding="utf-8"?>)");
}

XmlBuilder &XmlBuilder::open(QByteArrayView name) {
    finishStartTag();
    m_out.append('<').append(name);
    m_open.emplace_back(name.toByteArray());
    // The start tag stays open so that an element left empty can still become "<name/>".
    m_startTagPending = true;
    return *this;
}

XmlBuilder &XmlBuilder::close() {
    if (m_open.empty())
        throw std::logic_error("XmlBuilder::close without an open element");
    // Nothing was written since open(), so the element collapses to "<name/>".
    if (m_startTagPending) {
        m_out.append("/>");
        m_startTagPending = false;
    } else {
        m_out.append("</").append(m_open.back()).append('>');
    }
    m_open.pop_back();
    return *this;
}

XmlBuilder &XmlBuilder::element(QByteArrayView name, const QString &text) {
    open(name);
    // An empty text writes nothing and leaves the start tag pending, so element("x", QString())
    // gives "<x/>".
    if (!text.isEmpty()) {
        finishStartTag();
        appendEscaped(text.toUtf8());
    }
    return close();
}

XmlBuilder &XmlBuilder::element(QByteArrayView name, const char *text) {
    open(name);
    if (text && *text) {
        finishStartTag();
        appendEscaped(QByteArrayView(text));
    }
    return close();
}

XmlBuilder &XmlBuilder::element(QByteArrayView name, qint64 number) {
    open(name);
    finishStartTag();
    m_out.append(QByteArray::number(number));
    return close();
}

QByteArray XmlBuilder::toUtf8() const {
    if (!m_open.empty())
        throw std::logic_error("XmlBuilder: element <" + m_open.back().toStdString() + "> is still open");
    return m_out;
}

QString XmlBuilder::toString() const {
    return QString::fromUtf8(toUtf8());
}

void XmlBuilder::finishStartTag() {
    if (m_startTagPending) {
        m_out.append('>');
        m_startTagPending = false;
    }
}

void XmlBuilder::appendEscaped(QByteArrayView utf8) {
    for (const char c : utf8) {
        switch (c) {
        case '&':
            m_out.append("&amp;");
            break;
        case '<':
            m_out.append("&lt;");
            break;
        case '>':
            m_out.append("&gt;");
            break;
        default:
            // Comparing as unsigned keeps UTF-8 bytes of 0x80 and above, which are negative as
            // char, out of this branch; a carriage return becomes "&#13;".
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
                m_out.append("&#").append(QByteArray::number(int(c))).append(';');
            else
                m_out.append(c);
        }
    }
}
