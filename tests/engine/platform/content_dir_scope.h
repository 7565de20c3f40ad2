#pragma once
// A temporary content folder for one scope: <temp>/content with its "data" folder, named by
// SCOPECLAW_CONTENT until the scope ends. <temp> itself is outside the content.
#include <filesystem>
#include <string>

#include "tests/engine/platform/env_scope.h"
#include "tests/engine/store/temp_dir.h"

namespace sc::test {

class ContentDirScope {
 public:
  ContentDirScope() {
    std::filesystem::create_directories(content() / "data");
    EnvScope::Set("SCOPECLAW_CONTENT", content().c_str());
  }

  std::filesystem::path content() const { return dir_.path() / "content"; }
  // The folder holding the content folder.
  const std::filesystem::path& outside() const { return dir_.path(); }
  // Writes a file at a content path, making its folders.
  void Write(const std::string& contentPath, const std::string& bytes) const {
    const std::filesystem::path file = content() / contentPath;
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file.string(), bytes);
  }

 private:
  EnvScope env_{"SCOPECLAW_CONTENT"};
  TempDir dir_;
};

}  // namespace sc::test
