// Follow-ups: the items waiting for the user, the user's documents, a document's bytes, and
// confirming an item as read or signed.
#include "handlers/handler.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

namespace {

// The column order fixes the row indexes read in writeFollowUps; adding or moving a column means
// shifting those indexes too.
constexpr const char *followUpColumns =
    "guid, followup_type, activity_type, followup_state, date, date_changed, date_created, name, extension, owner, "
    "comment, version_major, version_minor, signature_data";

// Lists the session user's follow-ups in the tenant, newest date first. condition is joined into
// the SQL text, not bound, so callers pass fixed SQL only.
void writeFollowUps(HandlerContext &context, Reply &reply, const std::string &condition) {
    pugi::xml_node list = reply.data().append_child("followuplist");
    context.db.query(std::string("SELECT ") + followUpColumns + " FROM followups WHERE tenant = ? AND user_id = ? AND "
                         + condition + " ORDER BY date DESC",
                     {context.session.tenant, context.session.userId}, [&](const store::Row &row) {
                         pugi::xml_node item = list.append_child("followup");
                         xml::add(item, "guid", row.text(0));
                         xml::add(item, "followuptype", row.text(1));
                         xml::add(item, "activitytype", row.integer(2));
                         xml::add(item, "followupstate", row.text(3));
                         xml::add(item, "date", row.text(4));
                         xml::add(item, "datechanged", row.text(5));
                         xml::add(item, "datecreated", row.text(6));
                         xml::add(item, "name", row.text(7));
                         xml::add(item, "extension", row.text(8));
                         xml::add(item, "owner", row.text(9));
                         xml::add(item, "comment", row.text(10));
                         xml::add(item, "version_major", row.integer(11));
                         xml::add(item, "version_minor", row.integer(12));
                         xml::add(item, "signature_data", row.text(13));
                     });
}

void getFollowUpList(HandlerContext &context, Reply &reply) {
    // Items still waiting for a read or a signature; the state is lowered before comparing, so any
    // letter case matches.
    writeFollowUps(context, reply, "lower(followup_state) IN ('waitingread', 'waitingsignature')");
}

void getFollowUpFiles(HandlerContext &context, Reply &reply) {
    // The user's shared files, whatever their state.
    writeFollowUps(context, reply, "lower(followup_type) = 'fileshare'");
}

void getFollowUpItem(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::string guid = text::trim(xml::text(root, "guid"));
    if (guid.empty())
        missingField("guid");
    // found records that the guid exists at all, apart from the version and content checks made
    // inside the callback.
    bool found = false;
    context.db.query("SELECT name, version_major, version_minor, content FROM followups WHERE tenant = ? "
                     "AND user_id = ? AND guid = ?",
                     {context.session.tenant, context.session.userId, guid}, [&](const store::Row &row) {
                         found = true;
                         // The requested filename and version must match the stored row exactly: a
                         // stored 2.1 asked for as 2.0 gives a 404 rather than the bytes of
                         // another version. The filename is compared untrimmed.
                         if (row.text(0) != xml::text(root, "filename") || row.integer(1) != xml::integer(root, "version_major")
                             || row.integer(2) != xml::integer(root, "version_minor"))
                             throw RequestError("404", "Diese Version des Dokuments wurde nicht gefunden.");
                         // NULL content means the follow-up carries no document; otherwise the
                         // content becomes the download.
                         if (row.isNull(3))
                             throw RequestError("404", "Zu dieser Wiedervorlage gibt es kein Dokument.");
                         reply.fileBytes = row.text(3);
                     });
    if (!found)
        notFound("Die Wiedervorlage " + guid);
}

void setFollowUpItem(HandlerContext &context, Reply &reply) {
    const pugi::xml_node item = context.root().child("followupitem");
    if (!item)
        missingField("followupitem");
    const std::string guid = text::trim(xml::text(item, "guid"));
    if (guid.empty())
        missingField("followupitem/guid");
    // The stored state in lower case; it stays unset when the session user has no follow-up with
    // this guid in the tenant.
    std::optional<std::string> current;
    context.db.query("SELECT followup_state FROM followups WHERE tenant = ? AND user_id = ? AND guid = ?",
                     {context.session.tenant, context.session.userId, guid},
                     [&](const store::Row &row) { current = text::lower(row.text(0)); });
    if (!current)
        notFound("Die Wiedervorlage " + guid);
    const std::string wanted = text::lower(text::trim(xml::text(item, "followupstate")));
    // Allowed: the same state again, waitingread to read, or waitingsignature to signed. For
    // example, a stored waitingread with a requested signed is refused with 409.
    const bool allowed = wanted == *current || (*current == "waitingread" && wanted == "read")
                      || (*current == "waitingsignature" && wanted == "signed");
    if (!allowed)
        throw RequestError("409", "Der Status kann nicht von " + *current + " auf " + wanted + " wechseln.");
    // The signature is taken untrimmed.
    const std::string signature = xml::text(item, "signature_data");
    // The signature is bound twice because the CASE tests it and also returns it: an empty one
    // keeps the stored signature, anything else replaces it. date_changed is set to the current
    // local time.
    context.db.execute("UPDATE followups SET followup_state = ?, date_changed = ?, "
                       "signature_data = CASE WHEN ? = '' THEN signature_data ELSE ? END WHERE guid = ?",
                       {wanted, nowLocalIso(), signature, signature, guid});
    // Only signed gets the content text; every other accepted state, including an unchanged one,
    // gets the read-confirmation text.
    reply.message = wanted == "signed" ? "Inhalt bestätigt." : "Lesebestätigung gespeichert.";
}

} // namespace

// All four kinds use the default needsSession.
void registerFollowUpHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_FOLLOWUPLIST", getFollowUpList);
    registry.add("GET_ZRWKP_FOLLOWUPLISTFILES", getFollowUpFiles);
    registry.add("GET_ZRWKP_FOLLOWUPITEM", getFollowUpItem);
    registry.add("SET_ZRWKP_FOLLOWUPITEM", setFollowUpItem);
}

} // namespace planocloud
