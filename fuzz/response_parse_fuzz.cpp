#include "fuzz_text.h"

#include "infrastructure/network/api_response.h"
#include "infrastructure/network/response_parser.h"
#include "platform/xml/xml_reader.h"

namespace {

void readFields(const pugi::xml_node &record) {
    for (const pugi::xml_node &field : record.children()) {
        const char *name = field.name();
        (void)childText(record, name);
        (void)childInt(record, name);
        (void)childInt64(record, name);
        (void)childFlag(record, name);
        (void)childDecimal(record, name);
    }
}

// Reads like the record readers: the data element's own fields, and every item of every list
// directly below it, each with its fields.
void readLikeRecords(const pugi::xml_node &data) {
    readFields(data);
    for (const pugi::xml_node &wrapper : data.children()) {
        const pugi::xml_node first = wrapper.first_child();
        if (!first)
            continue;
        const QList<int> items =
            childList<int>(data, wrapper.name(), first.name(), [](const pugi::xml_node &item) {
                readFields(item);
                return 0;
            });
        (void)items;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = fuzzText(data, size);
    try {
        const ResponseFields fields = parseResponseXml(text);
        const ApiResponse response = ApiResponse::fromMap(fields);
        (void)response.isOk();
        if (const DataElement element = response.dataElement())
            readLikeRecords(element.node());
        // The kept document must read the same as the serialised one.
        const ApiResponse parsed(parseResponse(text));
        if (parsed.dataXml() != fields.value(QStringLiteral("data_xml")))
            __builtin_trap();
    } catch (const ResponseFormatException &) {
    }
    return 0;
}
