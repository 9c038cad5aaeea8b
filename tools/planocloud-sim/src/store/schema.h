#pragma once

namespace planocloud::store {

class Database;

// Creates the tables when they do not exist yet.
void createSchema(Database &database);

} // namespace planocloud::store
