// Check-instruction documents: GET_ZRWKP_FILELIST and the download GET_ZRWKP_FILE.
#include "handlers/handler.h"

#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

namespace {

// The checked request scope, as bound against stored_files scope_data1 and scope_data2.
struct Scope {
    std::string jobId;
    std::string instructionGuid;
};

// Only documents of check instructions are served; the instruction must belong to the job.
Scope checkedScope(HandlerContext &context) {
    const pugi::xml_node root = context.root();
    const std::string scope = text::trim(xml::text(root, "scope"));
    if (scope != "checkinstructions")
        throw RequestError("400", "Unbekannter Dokumentbereich: " + scope);
    // scopedata1 must parse as an integer; text that does not parse is refused as the missing
    // field.
    const auto jobId = text::parseInt(xml::text(root, "scopedata1"));
    if (!jobId)
        missingField("scopedata1");
    const std::string instruction = text::trim(xml::text(root, "scopedata2"));
    if (instruction.empty())
        missingField("scopedata2");
    // The instruction must exist for this tenant and belong to this job; otherwise the request
    // ends with a 404 naming both.
    if (!context.db.exists("SELECT 1 FROM check_instructions WHERE tenant = ? AND job_id = ? AND guid = ?",
                           {context.session.tenant, *jobId, instruction}))
        notFound("Die Prüfanweisung " + instruction + " des Auftrags " + std::to_string(*jobId));
    // The job id goes back as decimal text, so 4711 becomes "4711" for the scope_data1 comparisons
    // below.
    return {std::to_string(*jobId), instruction};
}

void getFileList(HandlerContext &context, Reply &reply) {
    const Scope scope = checkedScope(context);
    pugi::xml_node list = reply.data().append_child("filelist");
    // Only files of the checked job and instruction are listed, sorted by name; size is whatever
    // length(content) reports for the stored content.
    context.db.query("SELECT name, guid, length(content) FROM stored_files WHERE tenant = ? AND scope = "
                     "'checkinstructions' AND scope_data1 = ? AND scope_data2 = ? ORDER BY name",
                     {context.session.tenant, scope.jobId, scope.instructionGuid}, [&](const store::Row &row) {
                         pugi::xml_node file = list.append_child("file");
                         xml::add(file, "name", row.text(0));
                         xml::add(file, "guid", row.text(1));
                         xml::add(file, "size", row.integer(2));
                     });
}

void getFile(HandlerContext &context, Reply &reply) {
    const Scope scope = checkedScope(context);
    const std::string guid = text::trim(xml::text(context.root(), "guid"));
    if (guid.empty())
        missingField("guid");
    // The file must match the guid and the checked job and instruction, besides the tenant.
    context.db.query("SELECT content FROM stored_files WHERE tenant = ? AND guid = ? AND scope_data1 = ? "
                     "AND scope_data2 = ?",
                     {context.session.tenant, guid, scope.jobId, scope.instructionGuid},
                     [&](const store::Row &row) { reply.fileBytes = row.text(0); });
    // fileBytes is set only inside the query callback, so an unset value means no row matched; a
    // row with empty content still counts as found.
    if (!reply.fileBytes)
        notFound("Die Datei " + guid);
}

} // namespace

// Both kinds use the default needsSession, so each needs a session.
void registerFileHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_FILELIST", getFileList);
    registry.add("GET_ZRWKP_FILE", getFile);
}

} // namespace planocloud
