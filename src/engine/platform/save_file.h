#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/settings_store.h"

namespace stackwagon {

/// The database behind a `SettingsStore`, and all that can go wrong with it.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile();

    /// Claims the save and reads it. A damaged one is set aside and reads as empty. Throws `SaveInUseError`.
    SettingValues Load();
    /// All or nothing. A run of failures is logged once.
    bool Write(const SettingValues& values, bool deleteTheRest);

private:
    class Database;
    struct DatabaseError;

    std::filesystem::path Path() const { return _folder / "save.db"; }
    void Connect();
    void Lock();
    /// The first name under which no damaged save has been kept yet.
    std::filesystem::path AsideName() const;
    void SetAside();
    SettingValues Rescue(const DatabaseError& error);
    void ReportFailure(std::string_view problem);

    std::filesystem::path _folder;
    int _lock = -1;  // a file descriptor
    std::unique_ptr<Database> _database;
    bool _damaged = false;  // and not yet set aside
    bool _failing = false;
};

}  // namespace stackwagon
