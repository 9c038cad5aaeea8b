// Activities: lists (also per contact), one activity, saving, owners to choose and categories.
#include "handlers/contact_names.h"
#include "handlers/handler.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <set>
#include <vector>

namespace planocloud {

namespace {

// Activity type keys that setActivity accepts; any other key is rejected with 400.
const std::set<std::int64_t> knownTypes = {1, 2, 3, 4, 5, 8, 11, 12, 1000};
// Circulars, announcements and system messages go to everybody.
constexpr const char *broadcastTypes = "(11, 12, 1000)";

// Writes the six member fields shared by owners, regardings and the available-member list, in the
// order the client reads them.
void writeMember(pugi::xml_node member, const std::string &memberGuid, std::int64_t memberType,
                 const std::string &objectType, std::int64_t objectId, const std::string &objectGuid,
                 const std::string &displayName) {
    xml::add(member, "memberguid", memberGuid);
    xml::add(member, "membertype", memberType);
    xml::add(member, "objecttype", objectType);
    xml::add(member, "objectid", objectId);
    xml::add(member, "objectguid", objectGuid);
    xml::add(member, "displayname", displayName);
}

// Writes the activity's fields into `activity` (the element itself, or the data element).
void writeActivityFields(store::Database &db, pugi::xml_node activity, const std::string &guid) {
    // The activity is selected by guid alone. Tenant checks happen in the callers: getActivities
    // only collects guids of the session tenant, and getActivity checks existence first. The LEFT
    // JOIN keeps activities whose category is missing, with an empty name and zeros. An unknown
    // guid writes nothing.
    db.query("SELECT a.id, a.guid, a.date1, a.date2, a.date_created, a.activity_type, a.category_id, "
             "COALESCE(c.name, ''), COALESCE(c.color, 0), COALESCE(c.activity_type, 0), COALESCE(c.object_type, ''), "
             "a.subject, a.text, a.text_searchable, a.phone_number, a.flag_type, a.flag_sent, a.flag_closed, "
             "a.flag_followup, a.work_state, a.owner_member_guid, a.owner_member_type, a.owner_object_type, "
             "a.owner_object_id, a.owner_object_guid, a.owner_display_name, a.likes "
             "FROM activities a LEFT JOIN activity_categories c ON c.id = a.category_id WHERE a.guid = ?",
             {guid}, [&](const store::Row &row) {
                 xml::add(activity, "id", row.integer(0));
                 xml::add(activity, "guid", row.text(1));
                 xml::add(activity, "date1", row.text(2));
                 xml::add(activity, "date2", row.text(3));
                 xml::add(activity, "datecreated", row.text(4));
                 // The activity type is nested in a "key" child, not sent as plain text.
                 xml::add(xml::add(activity, "activitytype", ""), "key", row.integer(5));
                 pugi::xml_node category = xml::add(activity, "activitycategory", "");
                 xml::add(category, "id", row.integer(6));
                 xml::add(category, "category", row.text(7));
                 xml::add(category, "color", row.integer(8));
                 // The category's activity type is sent twice, once nested under "key" and once
                 // flat as typekey.
                 xml::add(xml::add(category, "activitytype", ""), "key", row.integer(9));
                 xml::add(category, "typekey", row.integer(9));
                 xml::add(category, "objecttype", row.text(10));
                 xml::add(activity, "subject", row.text(11));
                 xml::add(activity, "text", row.text(12));
                 xml::add(activity, "text_searchable", row.text(13));
                 xml::add(activity, "phonenumber", row.text(14));
                 xml::add(activity, "flagtype", row.text(15));
                 xml::add(activity, "flagsent", row.integer(16));
                 xml::add(activity, "flagclosed", row.integer(17));
                 xml::add(activity, "flagfollowup", row.integer(18));
                 xml::add(activity, "workstate", row.integer(19));
                 writeMember(xml::add(activity, "owner", ""), row.text(20), row.integer(21), row.text(22),
                             row.integer(23), row.text(24), row.text(25));
                 // A nested query per activity adds its regardings in stored position order, which
                 // reproduces the order in which setActivity received them.
                 pugi::xml_node regardings = activity.append_child("regardings");
                 db.query("SELECT member_guid, member_type, object_type, object_id, object_guid, display_name "
                          "FROM activity_regardings WHERE activity_guid = ? ORDER BY position",
                          {guid}, [&](const store::Row &member) {
                              writeMember(regardings.append_child("regarding"), member.text(0), member.integer(1),
                                          member.text(2), member.integer(3), member.text(4), member.text(5));
                          });
                 // Likes are stored as newline-terminated lines. Empty pieces are skipped,
                 // including the one after the final newline.
                 pugi::xml_node likes = activity.append_child("likes");
                 for (const std::string &like : text::split(row.text(26), '\n'))
                     if (!like.empty())
                         xml::add(likes, "like", like);
             });
}

// Returns the date normalised through Date::toString, or the fallback when the parameter is absent
// or blank. An unparseable value is rejected with 400. The fallbacks act as open bounds for the
// BETWEEN in getActivities.
std::string dayParam(pugi::xml_node root, const char *name, const char *fallback) {
    const std::string value = text::trim(xml::text(root, name));
    if (value.empty())
        return fallback;
    const auto day = Date::parse(value);
    if (!day)
        throw RequestError("400", std::string("Ungültiges Datum in ") + name + ": " + value);
    return day->toString();
}

// Lists the tenant's activities filtered by date range, visibility, an optional object, list state
// and type, newest first and cut to top. With forObject, objecttype and objectguid are required,
// and the visibility restriction is lifted.
void getActivities(HandlerContext &context, Reply &reply, bool forObject) {
    const pugi::xml_node root = context.root();
    std::set<std::int64_t> types;
    // An empty type set means no type filter at all.
    for (const pugi::xml_node type : root.child("activitytypes").children("activitytype"))
        types.insert(xml::integer(type, "key"));
    const bool all = xml::flag(root, "isall");
    const std::int64_t top = xml::integer(root, "top");
    // State 1 hides closed activities. State 2 hides activities whose non-empty date2 sorts before
    // the current local time. Any other state filters nothing.
    const std::int64_t state = xml::integer(xml::at(root, "listfilter"), "state");
    const std::string start = dayParam(root, "startdate", "1900-01-01");
    const std::string end = dayParam(root, "enddate", "2999-01-01");
    const std::string objectType = text::trim(xml::text(root, "objecttype"));
    const std::string objectGuid = text::trim(xml::text(root, "objectguid"));
    if (forObject && (objectType.empty() || objectGuid.empty()))
        missingField("objecttype/objectguid");
    const std::string now = nowLocalIso();

    std::vector<std::string> guids;
    // The day compared with the range is the first ten characters of date1, or of date_created
    // when date1 is empty. Unless all or forObject is set, an activity must be unowned, of a
    // broadcast type, owned by the session's client user id, or name that user among its
    // regardings. The object filter applies only when objectGuid is non-empty.
    context.db.query(
        std::string("SELECT a.guid, a.activity_type FROM activities a WHERE a.tenant = ? "
                    "AND substr(CASE WHEN a.date1 <> '' THEN a.date1 ELSE a.date_created END, 1, 10) BETWEEN ? AND ? "
                    "AND (? = 1 OR a.owner_object_id = 0 OR a.activity_type IN ") + broadcastTypes +
            " OR a.owner_object_type = 'user' AND a.owner_object_id = ? "
            "OR EXISTS (SELECT 1 FROM activity_regardings r WHERE r.activity_guid = a.guid AND r.object_type = 'user' "
            "AND r.object_id = ?)) "
            "AND (? = '' OR EXISTS (SELECT 1 FROM activity_regardings r WHERE r.activity_guid = a.guid "
            "AND r.object_type = ? AND r.object_guid = ?)) "
            "AND (? <> 1 OR a.flag_closed = 0) AND (? <> 2 OR a.date2 = '' OR a.date2 >= ?) "
            "ORDER BY a.date_created DESC, a.id DESC",
        {context.session.tenant, start, end, all || forObject, context.session.clientUserId,
         context.session.clientUserId, objectGuid, objectType, objectGuid, state, state, now},
        [&](const store::Row &row) {
            // The type filter runs after the SQL and before truncation, so top counts only
            // activities of the requested types.
            if (types.empty() || types.count(row.integer(1)))
                guids.push_back(row.text(0));
        });
    // A top of zero or less means no limit.
    if (top > 0 && static_cast<std::size_t>(top) < guids.size())
        guids.resize(static_cast<std::size_t>(top));
    pugi::xml_node list = reply.data().append_child("activitylist");
    for (const std::string &guid : guids)
        writeActivityFields(context.db, list.append_child("activity"), guid);
}

// An unknown guid in the session tenant is answered through notFound. The fields go directly into
// the data element rather than into an activity child.
void getActivity(HandlerContext &context, Reply &reply) {
    const std::string guid = text::trim(xml::text(context.root(), "activityguid"));
    if (guid.empty())
        missingField("activityguid");
    if (!context.db.exists("SELECT 1 FROM activities WHERE tenant = ? AND guid = ?", {context.session.tenant, guid}))
        notFound("Die Aktivität " + guid);
    writeActivityFields(context.db, reply.data(), guid);
}

// Only the "owner" member type is supported. The reply lists the tenant's users whose full name
// contains the filter ignoring case, or all users when the filter is empty. Each user is sent as
// member type 1 of object type "user", with its guid as both member guid and object guid.
void getAvailableMembers(HandlerContext &context, Reply &reply) {
    const std::string memberType = text::trim(xml::text(context.root(), "membertype"));
    if (memberType != "owner")
        throw RequestError("400", "Unbekannter Mitgliedstyp: " + memberType);
    const std::string filter = text::trim(xml::text(context.root(), "filter"));
    pugi::xml_node list = reply.data().append_child("activitymembers");
    context.db.query("SELECT guid, client_user_id, full_name FROM users WHERE tenant = ? "
                     "AND (? = '' OR instr(lower(full_name), lower(?)) > 0) ORDER BY full_name",
                     {context.session.tenant, filter, filter}, [&](const store::Row &row) {
                         writeMember(list.append_child("activitymember"), row.text(0), 1, "user", row.integer(1),
                                     row.text(0), row.text(2));
                     });
}

void getCategories(HandlerContext &context, Reply &reply) {
    pugi::xml_node list = reply.data().append_child("activitycategories");
    context.db.query("SELECT id, name, color, activity_type, object_type FROM activity_categories WHERE tenant = ? "
                     "ORDER BY name",
                     {context.session.tenant}, [&](const store::Row &row) {
                         pugi::xml_node category = list.append_child("activitycategory");
                         xml::add(category, "id", row.integer(0));
                         xml::add(category, "category", row.text(1));
                         xml::add(category, "color", row.integer(2));
                         xml::add(xml::add(category, "activitytype", ""), "key", row.integer(3));
                         xml::add(category, "typekey", row.integer(3));
                         xml::add(category, "objecttype", row.text(4));
                     });
}

// In-memory form of a member element: readMember fills it, and setActivity stores it in the owner
// columns or in activity_regardings.
struct Member {
    std::string memberGuid, objectType, objectGuid, displayName;
    std::int64_t memberType = 0, objectId = 0;
};

// Reads a member and checks that it refers to something in the session tenant. A "user" member
// with a non-zero objectid must match a client_user_id, and a "contact" member must match a
// contact guid. Other object types, and users with objectid 0, pass unchecked.
Member readMember(HandlerContext &context, pugi::xml_node node) {
    Member member{xml::text(node, "memberguid"), text::trim(xml::text(node, "objecttype")),
                  text::trim(xml::text(node, "objectguid")), xml::text(node, "displayname"),
                  xml::integer(node, "membertype"), xml::integer(node, "objectid")};
    const std::string &tenant = context.session.tenant;
    if (member.objectType == "user" && member.objectId != 0
        && !context.db.exists("SELECT 1 FROM users WHERE tenant = ? AND client_user_id = ?", {tenant, member.objectId}))
        notFound("Der Benutzer " + std::to_string(member.objectId));
    if (member.objectType == "contact" && !contactExists(context.db, tenant, member.objectGuid))
        notFound("Der Kontakt " + member.objectGuid);
    return member;
}

// Creates or updates the activity with this guid in the session tenant. All checks (guid, type,
// dates, category, owner, regardings and id) run before the first write, so a request rejected by
// them changes nothing.
void setActivity(HandlerContext &context, Reply &reply) {
    const std::string &tenant = context.session.tenant;
    const pugi::xml_node activity = context.root().child("activity");
    if (!activity)
        missingField("activity");
    const std::string guid = text::trim(xml::text(activity, "guid"));
    if (guid.empty())
        missingField("activity/guid");
    const std::int64_t type = xml::integer(xml::at(activity, "activitytype"), "key");
    if (!knownTypes.count(type))
        throw RequestError("400", "Unbekannter Aktivitätstyp: " + std::to_string(type));
    const std::string date1 = text::trim(xml::text(activity, "date1"));
    const std::string date2 = text::trim(xml::text(activity, "date2"));
    // Type 2 needs date1, and its date2, when given, must not lie before date1.
    if (type == 2 && date1.empty())
        missingField("activity/date1");
    if ((!date1.empty() && !Date::parse(date1)) || (!date2.empty() && !Date::parse(date2)))
        throw RequestError("400", "Ungültiges Datum in date1 oder date2.");
    // The dates are compared as text on their first 19 characters, which orders them correctly
    // only when both use the same layout.
    if (type == 2 && !date2.empty() && date2.substr(0, 19) < date1.substr(0, 19))
        throw RequestError("400", "Das Ende des Termins liegt vor seinem Beginn.");
    // Category 0 means no category and is not looked up.
    const std::int64_t category = xml::integer(xml::at(activity, "activitycategory"), "id");
    if (category != 0
        && !context.db.exists("SELECT 1 FROM activity_categories WHERE tenant = ? AND id = ?", {tenant, category}))
        notFound("Die Kategorie " + std::to_string(category));
    Member owner = readMember(context, activity.child("owner"));
    // An owner without an object type is replaced by the session user, except for type 1000, which
    // may stay without an owner. The session user's guid is read twice, once as the member guid
    // and once as the object guid.
    if (owner.objectType.empty() && type != 1000) {
        owner = Member{context.db.scalarText("SELECT guid FROM users WHERE id = ?", {context.session.userId}), "user",
                       context.db.scalarText("SELECT guid FROM users WHERE id = ?", {context.session.userId}),
                       context.session.fullName, 1, context.session.clientUserId};
    }
    std::vector<Member> regardings;
    for (const pugi::xml_node regarding : activity.child("regardings").children("regarding"))
        regardings.push_back(readMember(context, regarding));
    // Each like ends with a newline, which is the format writeActivityFields splits on.
    std::string likes;
    for (const pugi::xml_node like : activity.child("likes").children("like"))
        likes += xml::innerText(like) + "\n";

    const bool exists = context.db.exists("SELECT 1 FROM activities WHERE tenant = ? AND guid = ?", {tenant, guid});
    // A positive id with a guid that is not stored here names an activity that does not exist, so
    // it is answered as not found rather than created.
    if (!exists && xml::integer(activity, "id") > 0)
        notFound("Die Aktivität " + guid);
    const std::string text = xml::text(activity, "text");
    const std::string searchable = xml::text(activity, "text_searchable");
    // The order matches both the UPDATE's SET list followed by guid and tenant, and the INSERT
    // column list, so one Params serves both. An empty text_searchable falls back to text.
    const store::Params values = {
        date1, date2, type, category, xml::text(activity, "subject"), text, searchable.empty() ? text : searchable,
        xml::text(activity, "phonenumber"), xml::text(activity, "flagtype"), xml::integer(activity, "flagsent"),
        xml::integer(activity, "flagclosed"), xml::integer(activity, "flagfollowup"), xml::integer(activity, "workstate"),
        owner.memberGuid, owner.memberType, owner.objectType, owner.objectId, owner.objectGuid, owner.displayName,
        likes, guid, tenant};
    if (exists) {
        context.db.execute("UPDATE activities SET date1 = ?, date2 = ?, activity_type = ?, category_id = ?, "
                           "subject = ?, text = ?, text_searchable = ?, phone_number = ?, flag_type = ?, "
                           "flag_sent = ?, flag_closed = ?, flag_followup = ?, work_state = ?, owner_member_guid = ?, "
                           "owner_member_type = ?, owner_object_type = ?, owner_object_id = ?, owner_object_guid = ?, "
                           "owner_display_name = ?, likes = ? WHERE guid = ? AND tenant = ?",
                           values);
        // Regardings are replaced wholesale: the old rows are deleted here, and the received ones
        // are inserted below with fresh positions from 0.
        context.db.execute("DELETE FROM activity_regardings WHERE activity_guid = ?", {guid});
    } else {
        const std::string created = text::trim(xml::text(activity, "datecreated"));
        store::Params insert = values;
        // date_created is set only on insert, from the request or else the current local time, so
        // updates keep the original value.
        insert.push_back(created.empty() ? nowLocalIso() : created);
        context.db.execute("INSERT INTO activities (date1, date2, activity_type, category_id, subject, text, "
                           "text_searchable, phone_number, flag_type, flag_sent, flag_closed, flag_followup, "
                           "work_state, owner_member_guid, owner_member_type, owner_object_type, owner_object_id, "
                           "owner_object_guid, owner_display_name, likes, guid, tenant, date_created) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           insert);
    }
    int position = 0;
    for (const Member &member : regardings)
        context.db.execute("INSERT INTO activity_regardings (tenant, activity_guid, position, member_guid, member_type, "
                           "object_type, object_id, object_guid, display_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {tenant, guid, position++, member.memberGuid, member.memberType, member.objectType,
                            member.objectId, member.objectGuid, member.displayName});
    reply.message = exists ? "Aktivität gespeichert." : "Aktivität angelegt.";
    // data1 returns the database id, which is read back by guid because the request does not
    // supply it for new activities.
    reply.data1 = std::to_string(context.db.scalarInt("SELECT id FROM activities WHERE guid = ?", {guid}));
}

} // namespace

void registerActivityHandlers(HandlerRegistry &registry) {
    // Both list commands share getActivities; the ACTIVITIES4OBJECT variant requires an object and
    // skips the visibility restriction.
    registry.add("GET_ZRWKP_ACTIVITIES", [](HandlerContext &context, Reply &reply) { getActivities(context, reply, false); });
    registry.add("GET_ZRWKP_ACTIVITIES4OBJECT",
                 [](HandlerContext &context, Reply &reply) { getActivities(context, reply, true); });
    registry.add("GET_ZRWKP_ACTIVITY", getActivity);
    registry.add("GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST", getAvailableMembers);
    registry.add("GET_ZRWKP_ACTIVITYCATEGORYLIST", getCategories);
    registry.add("SET_ZRWKP_ACTIVITY", setActivity);
}

} // namespace planocloud
