/*
 * Lets a test make an open SQLite connection run out of disk space, and recover, at a moment it
 * chooses. SQLite asks this VFS to open a file, Open wraps the real file, and later I/O on it goes
 * through kMethods, where only the write entry looks at the full flag. The callbacks are plain
 * function pointers that capture nothing, so the real VFS, the flag and the counter are static,
 * and only one instance may live at a time.
 */
#pragma once
// A full disk for SQLite: while it lives, this VFS is SQLite's default and passes everything to
// the real one, except that while SetFull(true) holds, every write to a database or its journal
// fails with SQLITE_FULL, as the OS layer reports ENOSPC. Connections must be opened after it
// and closed before it goes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace sc::test {

class FullDiskVfs {
 public:
  FullDiskVfs() {
    // This must come before registration. Afterwards the default would be this very VFS, and each
    // forwarded call would end up calling itself.
    real_ = sqlite3_vfs_find(nullptr);
    // Version 2 tells SQLite that xCurrentTimeInt64 is present, and that it need not look for the
    // system call entries of version 3.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes for each file it opens, so the size has to cover our header
    // and the real VFS's file after it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "sc-full-disk";
    vfs_.xOpen = &Open;
    // The forwarders pass real_ and not the VFS they were given, because the real functions may
    // read their own data from it.
    vfs_.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) { return real_->xDelete(real_, name, syncDir); };
    vfs_.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
      return real_->xAccess(real_, name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
      return real_->xFullPathname(real_, name, n, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs*, const char* name) { return real_->xDlOpen(real_, name); };
    vfs_.xDlError = [](sqlite3_vfs*, int n, char* out) { real_->xDlError(real_, n, out); };
    vfs_.xDlSym = [](sqlite3_vfs*, void* lib, const char* sym) { return real_->xDlSym(real_, lib, sym); };
    vfs_.xDlClose = [](sqlite3_vfs*, void* lib) { real_->xDlClose(real_, lib); };
    vfs_.xRandomness = [](sqlite3_vfs*, int n, char* out) { return real_->xRandomness(real_, n, out); };
    vfs_.xSleep = [](sqlite3_vfs*, int us) { return real_->xSleep(real_, us); };
    vfs_.xCurrentTime = [](sqlite3_vfs*, double* out) { return real_->xCurrentTime(real_, out); };
    vfs_.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return real_->xGetLastError(real_, n, out); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) { return real_->xCurrentTimeInt64(real_, out); };
    // The flag and the counter are static and would otherwise carry over from an earlier instance
    // in the same test program.
    full_ = false;
    failedWrites_ = 0;
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
  }
  ~FullDiskVfs() {
    // SQLite holds a pointer to vfs_, so it must be taken off the list before the member goes.
    // Registering the real VFS again then makes it the default for later connections.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // A copy would not be registered, and its destructor would still change SQLite's default, so
  // copying is ruled out.
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  // Takes effect from the next write, on connections that are already open too. The flag is
  // atomic, so it may be set while another thread is writing.
  void SetFull(bool full) { full_ = full; }
  // Writes refused since the VFS was made.
  int failedWrites() const { return failedWrites_; }

 private:
  static inline sqlite3_vfs* real_ = nullptr;
  static inline std::atomic<bool> full_{false};
  static inline std::atomic<int> failedWrites_{0};

  // Our file, with the real VFS's file right behind it.
  struct File {
    // Must stay the first member: SQLite only knows the sqlite3_file at the start, and Real casts
    // that pointer back to File.
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // file + 1 is the first byte after our header, in the room that szOsFile reserved.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = real_->xOpen(real_, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even if opening failed. Copying the real
    // file's choice means it is closed exactly when it asks to be.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
  }

  // The entries are matched by position, so their order must follow sqlite3_io_methods. The
  // leading 3 promises the shared memory and xFetch entries, and these are forwarded as well, so
  // the real VFS's files must provide them.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), out, n, at); },
      [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
        // The refusal comes before the real file is touched, so a refused write leaves no partial
        // data. Reads, syncs and truncation still go through while the disk is full.
        if (full_) {
          ++failedWrites_;
          return SQLITE_FULL;
        }
        return Real(f)->pMethods->xWrite(Real(f), in, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
      [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* out) { return Real(f)->pMethods->xFileSize(Real(f), out); },
      [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
      [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
      [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
      [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); },
      [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); },
  };

  // Starts zeroed, so the fields the constructor doesn't set are null. SQLite links this object
  // into its own list, so its address must not change while it is registered.
  sqlite3_vfs vfs_{};
};

}  // namespace sc::test
