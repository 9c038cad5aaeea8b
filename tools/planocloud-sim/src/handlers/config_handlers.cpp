// GET_ZRWKP_CONFIGDATA: the tenant's configuration entries, every key as stored.
#include "handlers/handler.h"

#include "xml/xml_util.h"

namespace planocloud {

namespace {

// Sends every config row of the session tenant in id order, each with its id, key, value and data
// type. Values are passed through unchanged, including keys written by AdminApi::setConfig.
void getConfigData(HandlerContext &context, Reply &reply) {
    pugi::xml_node list = reply.data().append_child("configdatalist");
    context.db.query("SELECT id, key, value, data_type FROM config WHERE tenant = ? ORDER BY id", {context.session.tenant},
                     [&](const store::Row &row) {
                         pugi::xml_node entry = list.append_child("configdata");
                         xml::add(entry, "id", row.integer(0));
                         xml::add(entry, "data_key", row.text(1));
                         xml::add(entry, "data_value", row.text(2));
                         xml::add(entry, "data_type", row.text(3));
                     });
}

} // namespace

// Registers the handler under its command name.
void registerConfigHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_CONFIGDATA", getConfigData);
}

} // namespace planocloud
