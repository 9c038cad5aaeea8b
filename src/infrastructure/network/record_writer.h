#pragma once

// A record that a save request carries: anything with `void buildInto(XmlBuilder &) const` that
// writes the record's own element (`activity`, `contact`, ...). The record is copied, so a
// request stays valid after the caller's record is gone.

#include "platform/xml/xml_builder.h"

#include <concepts>
#include <functional>
#include <utility>

template<typename Record>
concept WritableRecord = requires(const Record &record, XmlBuilder &builder) {
    record.buildInto(builder);
};

class RecordWriter {
public:
    template<WritableRecord Record>
    requires(!std::same_as<std::decay_t<Record>, RecordWriter>) RecordWriter(Record record)
        : m_write([record = std::move(record)](XmlBuilder &builder) { record.buildInto(builder); }) {}

    void buildInto(XmlBuilder &builder) const { m_write(builder); }

private:
    std::function<void(XmlBuilder &)> m_write;
};
