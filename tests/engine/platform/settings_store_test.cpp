/*
 * Exercises the settings store against real SQLite files in a temporary folder, including damage,
 * missing rights and a killed process. The store keeps values in memory and writes them on Commit,
 * so the tests compare what it returns with what a second, independent connection finds in the
 * file. While one store is open another on the same folder is refused, which is why the tests
 * close one, often by a scope, before they open the next.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>

#include "support/temp_folder.h"

namespace stackwagon {
namespace {

namespace fs = std::filesystem;

class Saves : public testing::Test {
protected:
    ~Saves() override { sqlite3_close(_outsider); }

    /// Runs on a connection of the test's own, and returns the last value that it selects.
    std::string Sql(const char* sql) {
        fs::create_directories(folder);
        if (!_outsider) sqlite3_open(file.c_str(), &_outsider);
        std::string result;
        // Each row overwrites the one before, which leaves the last; columns after the first are
        // ignored.
        const auto keep = [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(_outsider, sql, keep, &result, nullptr), SQLITE_OK) << sql;
        return result;
    }

    void SaveCoins(int coins) {
        SettingsStore store(folder);
        store.SetInt("coins", coins);
        store.Commit();
    }

    const TempFolder root;
    // In an SQLite URI, ? and # would end the path and %41 would turn into A, so a path passed on
    // unescaped would lead to another file.
    const fs::path folder = root.path / "odd ?#%41 name";
    const fs::path file = folder / "save.db";

private:
    sqlite3* _outsider = nullptr;
};

/// Of a file that is missing, the largest size there is.
std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file, missing);
}

long LinesLoggedBy(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

TEST_F(Saves, KeepWhatWasCommittedWhateverItSays) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and what follows it; a plain C string would end there. The
    // last byte is not valid UTF-8 either.
    const std::string hostile = "'); DROP TABLE settings; --\0\xff"s;
    {
        SettingsStore store(folder);
        store.SetInt("gone", 1);
        store.Commit();
        // The deletion and the new values go into one commit, and "gone" must not come back from
        // the earlier one.
        store.DeleteAll();
        store.SetInt("low", INT_MIN);
        store.SetString(hostile, hostile);
        store.SetString("empty", "");
        store.Commit();
    }
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("gone", -1), -1);
    EXPECT_EQ(store.GetInt("low"), INT_MIN);
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_TRUE(store.HasString("empty"));
    EXPECT_EQ(Sql("PRAGMA journal_mode"), "wal");
}

TEST_F(Saves, ReadAValueOfTheWrongTypeAsAbsent) {
    SaveCoins(5);
    // 2147483648 is one more than INT_MAX and must not wrap round. The text '12' must not be
    // converted, and the row without a key must not disturb the others.
    Sql("INSERT INTO settings VALUES ('text', '12'), ('real', 1.5), ('huge', 2147483648), ('blob', x'01'), "
        "('null', NULL), (NULL, 3)");
    const SettingsStore store(folder);
    for (const char* key : {"text", "real", "huge", "blob", "null"}) EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    for (const char* key : {"coins", "real", "blob", "null"}) EXPECT_EQ(store.GetString(key, "none"), "none") << key;
}

TEST_F(Saves, AreNotWrittenWithoutAChange) {
    SaveCoins(5);
    SettingsStore store(folder);
    const std::string version = Sql("PRAGMA data_version");
    store.SetInt("coins", 5);
    store.Commit();
    // The number changes when another connection commits to the file, so an equal one shows that
    // storing the same 5 again wrote nothing.
    EXPECT_EQ(Sql("PRAGMA data_version"), version);
}

TEST_F(Saves, AFailedWriteLeavesNoHalfAndIsLoggedOnceAndTriedAgain) {
    SaveCoins(5);
    SettingsStore store(folder);
    // RAISE(FAIL) neither undoes earlier changes nor ends the transaction. The coins stay at 5
    // only if the store itself gives up the whole batch.
    Sql("CREATE TRIGGER fault BEFORE INSERT ON settings WHEN NEW.key = 'tower' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("coins", 0);
    store.SetString("tower", "block");
    EXPECT_EQ(LinesLoggedBy([&] { store.Commit(), store.Commit(); }), 1);
    EXPECT_EQ(Sql("SELECT group_concat(value) FROM settings"), "5");
    EXPECT_EQ(store.GetString("tower"), "block");

    Sql("DROP TRIGGER fault");
    // Nothing was set again, so the store must have kept both changes as pending through the
    // failed commits.
    store.Commit();
    EXPECT_EQ(Sql("SELECT group_concat(value) FROM settings"), "0,block");
}

TEST_F(Saves, WaitForAFolderThatCannotBeMade) {
    // A plain file at the folder's path keeps the folder from being created.
    std::ofstream(folder) << "in the way";
    // The store lives outside the lambda, because the same one has to write its pending value once
    // the way is clear.
    std::optional<SettingsStore> store;
    const auto playOn = [&] {
        store.emplace(folder);
        store->SetInt("coins", 7);
        store->Commit();
    };
    EXPECT_EQ(LinesLoggedBy(playOn), 1);
    fs::remove(folder);
    store->Commit();
    EXPECT_EQ(Sql("SELECT value FROM settings"), "7");
}

TEST_F(Saves, AReadOnlyOneIsReadAndLeftAlone) {
    SaveCoins(5);
    // Lets the other user, to whom the child process may switch, pass through to the save.
    fs::permissions(root.path, fs::perms(0755));
    fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    const auto playWithoutRights = [&] {
        constexpr uid_t Nobody = 65534;
        // Root ignores permission bits, so the test gives up those rights first. EXPECT_EXIT runs
        // this in a child process, which leaves the test's own rights untouched.
        if (geteuid() == 0 && setuid(Nobody) != 0) _exit(1);
        SettingsStore store(folder);
        store.SetInt("coins", store.GetInt("coins") + 1);
        store.Commit();
        // The exit code carries the result out of the child: 5 + 1 = 6 shows that the save was
        // read and that the new value holds in memory although it could not be written.
        _exit(store.GetInt("coins"));
    };
    EXPECT_EXIT(playWithoutRights(), testing::ExitedWithCode(6), "Cannot write");
    // Without write permission on the folder, its contents could not be removed afterwards.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(Saves, ThatAreDamagedAreSetAsideWithTheirLogsAndNoneOverwritesAnother) {
    fs::create_directories(folder);
    const fs::path asides[] = {folder / "save.db.damaged", folder / "save.db.damaged-2", folder / "save.db.damaged-3"};
    for (int k = 0; k < std::ssize(asides); ++k) {
        SCOPED_TRACE(asides[k]);
        // The sizes differ from round to round, 5000 + k and 100 + k, so that each file set aside
        // can be told from the others.
        std::ofstream(file) << std::string(5000 + k, 'x');
        std::ofstream(folder / "save.db-wal") << std::string(100 + k, 'y');
        testing::internal::CaptureStderr();
        SaveCoins(k);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1);
        // The full stop belongs to the search: without it, "save.db.damaged" would also be found
        // in "save.db.damaged-2".
        EXPECT_TRUE(logged.find(fs::path(asides[k]).concat(".").string()) != std::string::npos) << logged;
        // Looks at all earlier rounds again, since a later one might have replaced their files.
        for (int kept = 0; kept <= k; ++kept) {
            EXPECT_EQ(SizeOf(asides[kept]), 5000u + kept);
            EXPECT_EQ(SizeOf(fs::path(asides[kept]).concat("-wal")), 100u + kept);
        }
        EXPECT_EQ(SettingsStore(folder).GetInt("coins"), k);
    }
}

TEST_F(Saves, ASecondCopyIsRefusedUntilTheFirstIsGoneEvenByAKill) {
    {
        const SettingsStore first(folder);
        EXPECT_THROW(SettingsStore{folder}, SaveInUseError);
    }
    const auto getKilled = [&] {
        SettingsStore store(folder);
        store.SetInt("coins", 1);
        store.Commit();
        store.SetInt("coins", 2);
        // SIGKILL runs no destructors, so the claim on the folder has to vanish with the process
        // itself. The uncommitted 2 is lost and the committed 1 remains.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(getKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SettingsStore(folder).GetInt("coins"), 1);
}

}  // namespace
}  // namespace stackwagon
