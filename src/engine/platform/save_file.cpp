/*
 * Keeps settings in an SQLite database, under a lock on its folder, and carries on when the disk
 * or the file fails. Load and Write both go through Connect, which locks the folder, moves a
 * damaged save away and only then opens the file. Database throws on errors, and SaveFile turns
 * them into a rescue, a log line or a false result. After a failure the connection is dropped, so
 * the next Write connects anew.
 */
#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "engine/core/log.h"

namespace stackwagon {
namespace {

namespace fs = std::filesystem;

/// The files of one database, by what SQLite adds to its name: its log, the log's index and itself.
constexpr std::array<std::string_view, 3> FileSuffixes{"-wal", "-shm", ""};

SaveInUseError InUse(const fs::path& file) {
    return SaveInUseError(fmt::format("Another copy of the game is using {}. Close it first.", file.string()));
}

// The path is made absolute because a URI reads what stands between "//" and the next slash as a
// host. The characters that would end the path or start an escape are escaped themselves: "50%"
// becomes "50%25".
std::string FileUri(const fs::path& file) {
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string()) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return uri;
}

}  // namespace

// Copies the message and the code when it is thrown, since unwinding may close the connection they
// come from.
struct SaveFile::DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection)
        : runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    int code;
};

/// One connection. Everything throws `DatabaseError`.
class SaveFile::Database {
public:
    /// `Frozen` reads the file as it lies and needs no right to write, not even to its folder.
    enum class Access { Writable, Frozen };

    Database(const fs::path& file, Access access) {
        // The mode in the URI narrows the flags passed below, so a frozen file is opened read-only
        // in spite of them.
        const std::string uri = FileUri(file) + (access == Access::Frozen ? "?mode=ro&immutable=1" : "?mode=rwc");
        sqlite3* connection = nullptr;
        const int result = sqlite3_open_v2(uri.c_str(), &connection,
                                           SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand out a connection even when opening fails. It is owned before the check,
        // so that the error can be read from it and it still gets closed.
        _connection.reset(connection);
        Check(result);
        // Until the file has proved sound, closing must leave it and its log as they are.
        CheckpointOnClose(false);
        if (access == Access::Frozen) return;
        // Opening does not prove that the file is a database. This is the first statement to touch
        // its contents, so a foreign or corrupt file can already throw here.
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");  // still atomic, and no frame waits for the disk
        Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    }

    // Skips values that are neither text nor an integer that fits an int. Only after the last row
    // has been read without an error may closing fold the log into the file.
    SettingValues ReadAll() {
        SettingValues values;
        const Statement select = Prepare("SELECT key, value FROM settings");
        while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
            const int type = sqlite3_column_type(select.get(), 1);
            if (type == SQLITE_TEXT) {
                values[Text(select, 0)] = Text(select, 1);
            } else if (type == SQLITE_INTEGER) {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                if (std::in_range<int>(number)) values[Text(select, 0)] = static_cast<int>(number);
            }
        }
        CheckpointOnClose(true);
        return values;
    }

    /// After a failure, closing the connection rolls back.
    void Write(const SettingValues& values, bool deleteTheRest) {
        // Takes the write lock at once, so that a rival writer makes this fail before anything is
        // changed. The deletion belongs to the same transaction, and a failure brings the old
        // settings back.
        Execute("BEGIN IMMEDIATE");
        if (deleteTheRest) Execute("DELETE FROM settings");
        const Statement insert = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : values) {
            // Key and value are bound without a copy, so they have to stay in place until the step
            // below. They do, as both belong to the map passed in.
            Bind(insert, 1, key);
            std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
            Check(sqlite3_step(insert.get()));
            // A statement has to be reset before it can be bound and run again.
            Check(sqlite3_reset(insert.get()));
        }
        Execute("COMMIT");
        CheckpointOnClose(true);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Passes the result on, so that ReadAll can tell a row from the end.
    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(_connection.get());
        return result;
    }
    void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }
    void CheckpointOnClose(bool on) {
        // The option switches the checkpoint off, hence the reversed values.
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    void Bind(const Statement& statement, int index, int value) {
        Check(sqlite3_bind_int(statement.get(), index, value));
    }
    void Bind(const Statement& statement, int index, const std::string& text) {
        // The length is passed along, so a text may contain a zero byte.
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    static std::string Text(const Statement& statement, int column) {
        // The text is fetched before its length, because fetching may convert the value and change
        // the length. SQL NULL gives a null pointer, which becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    // sqlite3_close refuses while a statement is open. Every Statement is a local of a method
    // here, so it is finalized before the connection goes.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

SaveFile::SaveFile(fs::path folder) : _folder(std::move(folder)) {}

SaveFile::~SaveFile() {
    // The database closes first, because closing may still write to the file and the folder has to
    // stay locked until then.
    _database.reset();
    if (_lock >= 0) close(_lock);
}

// SaveInUseError from Lock is matched by neither handler and reaches the caller. Trouble with a
// file that exists goes to Rescue; without a file there is nothing to lose, so the failure is
// logged and the settings are empty.
SettingValues SaveFile::Load() {
    try {
        Connect();
        return _database->ReadAll();
    } catch (const DatabaseError& error) {
        // The connection has to be gone before Rescue reads the file anew or renames it.
        _database.reset();
        if (error.code == SQLITE_BUSY) throw InUse(Path());
        std::error_code ignored;
        if (fs::exists(Path(), ignored)) return Rescue(error);
        ReportFailure(error.what());
    } catch (const fs::filesystem_error& error) {
        ReportFailure(error.code().message());
    }
    return {};
}

// Corrupt files and files of another kind are set aside directly. For other errors a frozen read
// is tried first, and if it works the save stays in place and its values are used. _database is
// then still null, so the next Write tries to connect again.
SettingValues SaveFile::Rescue(const DatabaseError& error) {
    if (error.code != SQLITE_CORRUPT && error.code != SQLITE_NOTADB) {
        // A sound save fails to open too, on a disk that is full or read-only.
        try {
            SettingValues values = Database(Path(), Database::Access::Frozen).ReadAll();
            ReportFailure(error.what());
            return values;
        } catch (const DatabaseError&) {
        }
    }
    // Nothing is renamed between this message and SetAside below, so both arrive at the same name.
    LogError(fmt::format("Cannot read {} ({}). Starting afresh, and keeping it as {}.", Path().string(), error.what(),
                         AsideName().string()));
    _damaged = true;
    // Writing nothing still connects, which moves the damaged files away and creates a new
    // database. If that fails, _damaged stays set and a later Write tries again.
    Write({}, false);
    return {};
}

// Catches SaveInUseError too, so unlike Load it reports a rival copy by returning false. A success
// clears _failing, and the next failure is logged again.
bool SaveFile::Write(const SettingValues& values, bool deleteTheRest) {
    try {
        if (!_database) Connect();
        _database->Write(values, deleteTheRest);
        _failing = false;
        return true;
    } catch (const std::runtime_error& error) {
        _database.reset();
        ReportFailure(error.what());
        return false;
    }
}

// The order matters: the folder must exist to be locked, and no file may be renamed before the
// lock shows that no other copy is using it.
void SaveFile::Connect() {
    fs::create_directories(_folder);
    Lock();
    if (_damaged) SetAside();
    _database = std::make_unique<Database>(Path(), Database::Access::Writable);
}

// The lock is on the folder, which stays when the save is set aside. The system lifts it however the process ends.
void SaveFile::Lock() {
    // The descriptor is kept, and locking it again on a reconnect succeeds. O_CLOEXEC keeps a
    // started program from inheriting the lock and holding it after the game ends.
    if (_lock < 0) _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the game. If the folder cannot be opened or locked for
    // another reason, it goes on without a lock.
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) throw InUse(Path());
}

// Each damaged save keeps its own name, so that a second one does not overwrite the first.
fs::path SaveFile::AsideName() const {
    // A name counts as taken if any of the three files exists under it, since a log may have been
    // kept without its database.
    const auto isFree = [](const fs::path& name) {
        return std::ranges::none_of(FileSuffixes, [&](std::string_view suffix) {
            std::error_code ignored;
            return fs::exists(fs::path(name).concat(suffix), ignored);
        });
    };
    // Tries save.db.damaged, then save.db.damaged-2, save.db.damaged-3 and so on.
    fs::path name = Path().concat(".damaged");
    for (int copy = 2; !isFree(name); ++copy) name = Path().concat(fmt::format(".damaged-{}", copy));
    return name;
}

void SaveFile::SetAside() {
    const fs::path aside = AsideName();
    // The database goes last: a log left behind without it would be replayed into its successor.
    for (const std::string_view suffix : FileSuffixes) {
        const fs::path from = Path().concat(suffix);
        // The log and its index are often absent, which is no error. A failed rename throws and
        // leaves _damaged set.
        if (fs::exists(from)) fs::rename(from, fs::path(aside).concat(suffix));
    }
    _damaged = false;
}

void SaveFile::ReportFailure(std::string_view problem) {
    // The flag is set and its old value tested in one go, so only the first of a run of failures
    // is logged.
    if (std::exchange(_failing, true)) return;
    LogError(
        fmt::format("Cannot write {} ({}). Progress is not saved until that is mended.", Path().string(), problem));
}

}  // namespace stackwagon
