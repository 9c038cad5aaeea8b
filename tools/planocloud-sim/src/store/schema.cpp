/*
 * Defines every table of the store as one text of CREATE TABLE IF NOT EXISTS statements and runs
 * it through the Database in a single script call. Each table except tenants has a tenant column,
 * so all tenants share the same tables and rows are told apart by that column. Child rows such as
 * activity_regardings, part_defects, report_part_defects and job_positions name their owner by
 * GUID, id or key text and keep their order in a position column. Only users.tenant and
 * tokens.user_id declare REFERENCES.
 */
#include "store/schema.h"

#include "store/database.h"

namespace planocloud::store {

namespace {

// Every row belongs to one tenant; codes are stored in lower case. Values that the server
// derives for its answers (names of linked records, readable times) are not stored.
constexpr const char *schema = R"SQL(
CREATE TABLE IF NOT EXISTS tenants (
    code TEXT PRIMARY KEY,
    company_name TEXT NOT NULL,
    company_logo TEXT NOT NULL DEFAULT '',
    portal_address TEXT NOT NULL DEFAULT '',
    database_key TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL REFERENCES tenants(code),
    username TEXT NOT NULL COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    full_name TEXT NOT NULL,
    user_type TEXT NOT NULL DEFAULT 'employee',
    client_user_id INTEGER NOT NULL,
    guid TEXT NOT NULL,
    is_client_user INTEGER NOT NULL DEFAULT 0,
    allow_planotime INTEGER NOT NULL DEFAULT 0,
    allow_sales INTEGER NOT NULL DEFAULT 0,
    allow_service INTEGER NOT NULL DEFAULT 0,
    presence_cost_carrier_enabled INTEGER NOT NULL DEFAULT 0,
    presence_cost_carrier INTEGER NOT NULL DEFAULT 0,
    UNIQUE (tenant, username)
);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users(id),
    issued_us INTEGER NOT NULL,
    expires_us INTEGER NOT NULL,
    revoked INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS config (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    data_type TEXT NOT NULL DEFAULT 'string',
    UNIQUE (tenant, key)
);
CREATE TABLE IF NOT EXISTS closed_months (
    tenant TEXT NOT NULL,
    month TEXT NOT NULL,
    PRIMARY KEY (tenant, month)
);

CREATE TABLE IF NOT EXISTS activity_categories (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    name TEXT NOT NULL,
    color INTEGER NOT NULL DEFAULT 0,
    activity_type INTEGER NOT NULL DEFAULT 0,
    object_type TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS activities (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    guid TEXT NOT NULL UNIQUE,
    date1 TEXT NOT NULL DEFAULT '',
    date2 TEXT NOT NULL DEFAULT '',
    date_created TEXT NOT NULL DEFAULT '',
    activity_type INTEGER NOT NULL,
    category_id INTEGER NOT NULL DEFAULT 0,
    subject TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT '',
    text_searchable TEXT NOT NULL DEFAULT '',
    phone_number TEXT NOT NULL DEFAULT '',
    flag_type TEXT NOT NULL DEFAULT '',
    flag_sent INTEGER NOT NULL DEFAULT 0,
    flag_closed INTEGER NOT NULL DEFAULT 0,
    flag_followup INTEGER NOT NULL DEFAULT 0,
    work_state INTEGER NOT NULL DEFAULT 0,
    owner_member_guid TEXT NOT NULL DEFAULT '',
    owner_member_type INTEGER NOT NULL DEFAULT 0,
    owner_object_type TEXT NOT NULL DEFAULT '',
    owner_object_id INTEGER NOT NULL DEFAULT 0,
    owner_object_guid TEXT NOT NULL DEFAULT '',
    owner_display_name TEXT NOT NULL DEFAULT '',
    likes TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS activity_regardings (
    tenant TEXT NOT NULL,
    activity_guid TEXT NOT NULL,
    position INTEGER NOT NULL,
    member_guid TEXT NOT NULL DEFAULT '',
    member_type INTEGER NOT NULL DEFAULT 0,
    object_type TEXT NOT NULL DEFAULT '',
    object_id INTEGER NOT NULL DEFAULT 0,
    object_guid TEXT NOT NULL DEFAULT '',
    display_name TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS contacts (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    guid TEXT NOT NULL UNIQUE,
    parent_guid TEXT NOT NULL DEFAULT '',
    contact_type TEXT NOT NULL,
    title_key TEXT NOT NULL DEFAULT '',
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    company_name TEXT NOT NULL DEFAULT '',
    code TEXT NOT NULL DEFAULT '',
    legal_form TEXT NOT NULL DEFAULT '',
    street TEXT NOT NULL DEFAULT '',
    city TEXT NOT NULL DEFAULT '',
    zip_code TEXT NOT NULL DEFAULT '',
    state TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    phone_business1 TEXT NOT NULL DEFAULT '',
    phone_business2 TEXT NOT NULL DEFAULT '',
    phone_mobile TEXT NOT NULL DEFAULT '',
    phone_fax TEXT NOT NULL DEFAULT '',
    email1 TEXT NOT NULL DEFAULT '',
    email2 TEXT NOT NULL DEFAULT '',
    workflow_state INTEGER NOT NULL DEFAULT 0,
    job_title TEXT NOT NULL DEFAULT '',
    division_id INTEGER NOT NULL DEFAULT 0,
    division_name TEXT NOT NULL DEFAULT '',
    opos REAL NOT NULL DEFAULT 0,
    opos_overdue REAL NOT NULL DEFAULT 0,
    opos_overdue_days INTEGER NOT NULL DEFAULT 0,
    credit_line REAL NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS contact_revenues (
    tenant TEXT NOT NULL,
    contact_guid TEXT NOT NULL,
    type_key TEXT NOT NULL,
    date TEXT NOT NULL,
    value REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS opportunities (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    guid TEXT NOT NULL UNIQUE,
    contact_guid TEXT NOT NULL,
    number TEXT NOT NULL DEFAULT '',
    subject TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    base_type TEXT NOT NULL DEFAULT '',
    type TEXT NOT NULL DEFAULT '',
    workflow_state INTEGER NOT NULL DEFAULT 0,
    workflow_state_name TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS jobs (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    job_number TEXT NOT NULL DEFAULT '',
    offer_number TEXT NOT NULL DEFAULT '',
    job_title TEXT NOT NULL DEFAULT '',
    object_base_type TEXT NOT NULL DEFAULT 'job',
    start_date TEXT NOT NULL DEFAULT '',
    end_date TEXT NOT NULL DEFAULT '',
    client_guid TEXT NOT NULL DEFAULT '',
    client_person_guid TEXT NOT NULL DEFAULT '',
    location_guid TEXT NOT NULL DEFAULT '',
    location_person_guid TEXT NOT NULL DEFAULT '',
    workflow_state INTEGER NOT NULL DEFAULT 0,
    is_internal INTEGER NOT NULL DEFAULT 0,
    is_presence INTEGER NOT NULL DEFAULT 0,
    ccm_item_guid TEXT NOT NULL DEFAULT '',
    ccm_item_name TEXT NOT NULL DEFAULT '',
    work_name TEXT NOT NULL DEFAULT '',
    offer_valid_until TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS job_schedules (
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    day TEXT NOT NULL,
    time_from TEXT NOT NULL DEFAULT '',
    time_to TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS job_project_persons (
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS person_groups (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    ccm_item_name TEXT NOT NULL DEFAULT '',
    show_always INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS person_group_persons (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    group_guid TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    scheduled INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS job_parts (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    part_number1 TEXT NOT NULL DEFAULT '',
    part_number2 TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS part_defects (
    tenant TEXT NOT NULL,
    part_guid TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    catalogue_number TEXT NOT NULL,
    error_description TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS check_instructions (
    id INTEGER PRIMARY KEY,
    guid TEXT NOT NULL UNIQUE,
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    name2 TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    instruction_type TEXT NOT NULL DEFAULT 'checkinstruction'
);
CREATE TABLE IF NOT EXISTS stored_files (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    scope TEXT NOT NULL,
    scope_data1 TEXT NOT NULL DEFAULT '',
    scope_data2 TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL,
    content BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS report_parts (
    id INTEGER PRIMARY KEY,
    guid TEXT NOT NULL UNIQUE,
    tenant TEXT NOT NULL,
    job_id INTEGER NOT NULL,
    day TEXT NOT NULL,
    shift INTEGER NOT NULL,
    part_guid TEXT NOT NULL,
    part_number1 TEXT NOT NULL DEFAULT '',
    part_number2 TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    container_number TEXT NOT NULL DEFAULT '',
    serial_number TEXT NOT NULL DEFAULT '',
    charge_number TEXT NOT NULL DEFAULT '',
    delivery_number TEXT NOT NULL DEFAULT '',
    notes TEXT NOT NULL DEFAULT '',
    date_start TEXT,
    date_end TEXT,
    count_checked INTEGER NOT NULL DEFAULT 0,
    count_ok INTEGER NOT NULL DEFAULT 0,
    count_notok INTEGER NOT NULL DEFAULT 0,
    count_reworked INTEGER NOT NULL DEFAULT 0,
    count_reworked_ok INTEGER NOT NULL DEFAULT 0,
    count_failed INTEGER NOT NULL DEFAULT 0,
    changed_by INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS report_part_defects (
    tenant TEXT NOT NULL,
    report_part_guid TEXT NOT NULL,
    position INTEGER NOT NULL,
    catalogue_number TEXT NOT NULL DEFAULT '',
    error_description TEXT NOT NULL DEFAULT '',
    count_notok INTEGER NOT NULL DEFAULT 0,
    count_reworked INTEGER NOT NULL DEFAULT 0,
    count_reworked_ok INTEGER NOT NULL DEFAULT 0,
    count_failed INTEGER NOT NULL DEFAULT 0,
    note TEXT NOT NULL DEFAULT '',
    is_checked INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS report_part_instructions (
    tenant TEXT NOT NULL,
    report_part_guid TEXT NOT NULL,
    position INTEGER NOT NULL,
    instruction_guid TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS detail_types (
    tenant TEXT NOT NULL,
    key TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    editor_type TEXT NOT NULL DEFAULT '',
    edit_value_format TEXT NOT NULL DEFAULT '',
    edit_value_suffix TEXT NOT NULL DEFAULT '',
    edit_value_label TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (tenant, key)
);
-- Which service types a mode offers; rows with a job id replace the general rows for that job.
CREATE TABLE IF NOT EXISTS detail_type_offers (
    tenant TEXT NOT NULL,
    type_key TEXT NOT NULL,
    mode TEXT NOT NULL,
    job_id INTEGER
);
CREATE TABLE IF NOT EXISTS time_entries (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    staff_id INTEGER NOT NULL,
    created_by INTEGER NOT NULL,
    job_id INTEGER NOT NULL,
    person_group_guid TEXT NOT NULL DEFAULT '',
    shift INTEGER NOT NULL DEFAULT 1,
    report_date TEXT NOT NULL,
    employee_begin TEXT NOT NULL DEFAULT '',
    employee_end TEXT NOT NULL DEFAULT '',
    km_selector TEXT NOT NULL DEFAULT 'kmc',
    licence_plate TEXT NOT NULL DEFAULT '',
    employee_value REAL NOT NULL DEFAULT 0,
    detail_type TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    result_key TEXT NOT NULL DEFAULT '',
    part_guid TEXT NOT NULL DEFAULT '',
    problems TEXT NOT NULL DEFAULT '',
    is_out_of_order INTEGER NOT NULL DEFAULT 0,
    out_of_order_cause TEXT NOT NULL DEFAULT '',
    recommendations TEXT NOT NULL DEFAULT '',
    signature_guid TEXT NOT NULL DEFAULT '',
    cache_is_deleted INTEGER NOT NULL DEFAULT 0,
    is_deleted INTEGER NOT NULL DEFAULT 0,
    changed_us INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS confirmation_reports (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    created_by INTEGER NOT NULL,
    signature_date TEXT NOT NULL DEFAULT '',
    signature_data TEXT NOT NULL DEFAULT '',
    signature_data_staff TEXT NOT NULL DEFAULT '',
    signature_name TEXT NOT NULL DEFAULT '',
    special_info TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS away_days (
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    day TEXT NOT NULL,
    category_id INTEGER NOT NULL DEFAULT 0,
    color INTEGER NOT NULL DEFAULT 0,
    category_description TEXT NOT NULL DEFAULT '',
    base_type TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS away_balances (
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    workaccount_last REAL NOT NULL DEFAULT 0,
    workaccount_last_date TEXT NOT NULL DEFAULT '',
    sickness_this_year REAL NOT NULL DEFAULT 0,
    vacation_rest_this_year REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (tenant, user_id)
);
CREATE TABLE IF NOT EXISTS away_requests (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    date1 TEXT NOT NULL,
    date2 TEXT NOT NULL,
    category_id INTEGER NOT NULL,
    category TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    received TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS followups (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    followup_type TEXT NOT NULL,
    activity_type INTEGER NOT NULL DEFAULT 0,
    followup_state TEXT NOT NULL,
    date TEXT NOT NULL DEFAULT '',
    date_changed TEXT NOT NULL DEFAULT '',
    date_created TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    extension TEXT NOT NULL DEFAULT '',
    owner TEXT NOT NULL DEFAULT '',
    comment TEXT NOT NULL DEFAULT '',
    version_major INTEGER NOT NULL DEFAULT 1,
    version_minor INTEGER NOT NULL DEFAULT 0,
    signature_data TEXT NOT NULL DEFAULT '',
    content BLOB
);

CREATE TABLE IF NOT EXISTS offer_templates (
    id INTEGER PRIMARY KEY,
    tenant TEXT NOT NULL,
    title TEXT NOT NULL,
    object_base_type TEXT NOT NULL DEFAULT 'offer'
);
-- Positions of offer templates (owner_kind 'template', owner_key the id) and of received
-- offer requests (owner_kind 'request', owner_key the GUID).
CREATE TABLE IF NOT EXISTS job_positions (
    tenant TEXT NOT NULL,
    owner_kind TEXT NOT NULL,
    owner_key TEXT NOT NULL,
    position INTEGER NOT NULL,
    guid TEXT NOT NULL DEFAULT '',
    position_type TEXT NOT NULL DEFAULT '',
    position_subtype TEXT NOT NULL DEFAULT '',
    object_type TEXT NOT NULL DEFAULT '',
    object_id INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    name2 TEXT NOT NULL DEFAULT '',
    change_date TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    article_nr TEXT NOT NULL DEFAULT '',
    count TEXT NOT NULL DEFAULT '1',
    factor TEXT NOT NULL DEFAULT '1',
    value1 TEXT NOT NULL DEFAULT '0'
);
CREATE TABLE IF NOT EXISTS offer_requests (
    guid TEXT PRIMARY KEY,
    tenant TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    client_guid TEXT NOT NULL,
    client_person_guid TEXT NOT NULL DEFAULT '',
    title TEXT NOT NULL,
    target_type TEXT NOT NULL,
    offer_job_id INTEGER NOT NULL DEFAULT 0,
    received TEXT NOT NULL DEFAULT ''
);
)SQL";

} // namespace

// Keys differ in scope: users, config, closed_months, detail_types and away_balances are unique
// per tenant, while GUID columns marked UNIQUE or PRIMARY KEY are unique over all tenants.
// users.username uses COLLATE NOCASE, so the (tenant, username) pair rejects two names that differ
// only in letter case. Because each statement has IF NOT EXISTS, calling this on a filled database
// keeps its tables and rows, and a column added to a statement here does not reach a table that
// already exists.
void createSchema(Database &database) {
    // Most columns are NOT NULL with a default of '' or 0, so a value left out of an INSERT reads
    // back as empty text or zero. report_parts.date_start and date_end, detail_type_offers.job_id
    // (where null marks a general offer row) and followups.content can hold NULL. tokens.issued_us
    // and expires_us hold the microsecond counts that issueToken takes from nowMicros.
    database.script(schema);
}

} // namespace planocloud::store
