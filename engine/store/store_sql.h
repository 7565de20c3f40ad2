#pragma once
// Small SQLite helpers shared by the profile store's files.
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace sc {

// Binds text (an empty view binds "", never NULL).
int BindText(sqlite3_stmt* stmt, int index, std::string_view text);

// Runs one statement to completion; the first result column of the first row goes to `firstRow`.
int RunSql(sqlite3* db, const char* sql, std::string* firstRow = nullptr);

// Paths come from the command line or the environment: printable, and long enough to stay whole.
std::string PathForLog(std::string_view path);

}  // namespace sc
