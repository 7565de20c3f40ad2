#pragma once
// Moving a damaged database file (and its WAL, shared-memory and journal companions) aside.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

// The files SQLite keeps beside a database, named by the database's path plus one of these.
inline constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// The first "<path>.corrupt-<N>" (N from 1) for which neither that name nor any of its
// companion files exist.
std::string NextAsidePath(const std::string& path);

// Renames `path` to NextAsidePath(path) and each existing companion ("-wal", "-shm",
// "-journal") to the same name plus its suffix. Nothing is deleted. Returns the new name of the
// main file, or nullopt (with `error` set) when a rename failed.
std::optional<std::string> MoveDatabaseAside(const std::string& path, std::string& error);

}  // namespace sc
