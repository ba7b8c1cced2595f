#pragma once

#include <sqlite3.h>

namespace testing_support {

// A device that runs out of room, in front of SQLite: while the disk is full every write and
// truncation of any store file (the database, its log and index) fails with SQLITE_FULL, as
// on a phone with no space left; reads go on. An instance makes it SQLite's default file system
// for its lifetime (stores opened meanwhile go through it; they may outlive the instance, which
// only clears the full state). One instance at a time.
class FullDisk {
public:
    FullDisk() {
        Shim();
        sqlite3_vfs_register(&Shim(), 1);
    }
    ~FullDisk() {
        IsFull() = false;
        sqlite3_vfs_register(Real(), 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() { IsFull() = true; }
    void Free() { IsFull() = false; }

private:
    // The wrapper's file: the real file's handle follows it in the same block.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static bool& IsFull() {
        static bool full = false;
        return full;
    }
    static sqlite3_vfs* Real() {
        static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        return real;
    }
    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    // Lives for the process: SQLite keeps pointers to it in every connection opened through it.
    static sqlite3_vfs& Shim() {
        static sqlite3_vfs shim = [] {
            sqlite3_vfs vfs = *Real();
            vfs.zName = "full-disk";
            vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
            vfs.xOpen = &Open;
            vfs.pNext = nullptr;
            return vfs;
        }();
        return shim;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int code = Real()->xOpen(Real(), name, wrapper->real, flags, outFlags);
        file->pMethods = wrapper->real->pMethods != nullptr ? &Methods() : nullptr;
        return code;
    }

    static const sqlite3_io_methods& Methods() {
        static const sqlite3_io_methods methods = {
            3,
            [](sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); },
            [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
            },
            [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                return IsFull() ? SQLITE_FULL : RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                return IsFull() ? SQLITE_FULL : RealOf(f)->pMethods->xTruncate(RealOf(f), size);
            },
            [](sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) {
                return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
            },
            [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xLock(RealOf(f), lock); },
            [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xUnlock(RealOf(f), lock); },
            [](sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); },
            [](sqlite3_file* f, int op, void* arg) {
                return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
            },
            [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); },
            [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); },
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
            },
            [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); },
            [](sqlite3_file* f, int deleteFlag) {
                return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
            },
        };
        return methods;
    }
};

} // namespace testing_support
