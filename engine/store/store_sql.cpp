/*
 * Binds text parameters, runs single SQL statements from prepare to finalize, and makes paths
 * printable for the log.
 */
#include "engine/store/store_sql.h"

#include "engine/core/log.h"
#include "engine/store/sqlite_handles.h"

namespace sc {

// sqlite3_bind_text with a null pointer binds NULL, hence "" for an empty view.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the viewed bytes must outlive
  // the statement's use of them.
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

int RunSql(sqlite3* db, const char* sql, std::string* firstRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  SqliteStatement stmt(raw);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (first && firstRow) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
      *firstRow = text ? text : "";
    }
    first = false;
  }
  // A finished run ends in SQLITE_DONE, mapped so callers test only for SQLITE_OK.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string PathForLog(std::string_view path) { return PrintableForLog(path, 1024); }

}  // namespace sc
