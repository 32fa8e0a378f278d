#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/core/log.h"
#include "frame/player_keys.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "playtest/kill/shopper.h"
#include "playtest/modes/modes.h"

namespace stackwagon {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Fortune = 1'000'000'000;
constexpr int BootFrames = 10 * GameClock::TicksPerSecond;
constexpr int MostDeeds = 100'000;  // so that a shopper whose killer has died does not live for ever
/// A kill comes in one of the shopper's first so many marked frames: a few deeds of each kind, on average.
constexpr int LongestLife = 1200;
constexpr std::size_t FramesTimed = 15;
/// A kill that waits for the save to be written strikes this long after the file begins to change, at most.
constexpr auto LongestDelayAfterWrite = std::chrono::microseconds(100);
/// And it waits no more frames than this for the write.
constexpr int LongestWaitForWrite = 600;

/// A save folder of its own, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "stackwagon-kill-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// What the shoppers finished, over all kills.
struct Tally {
    int purchases = 0;
    int sales = 0;
    int reorderings = 0;
    int payouts = 0;
    int doubled = 0;
    int afterALoss = 0;  // kills between a loss and the end of its payout
};

/// Runs in the shopping process.
[[noreturn]] void Shop(DriverOptions options, int pipe) {
    ShopperReports reports(pipe);
    try {
        options.beforeTick = [&reports] { reports.Tick(); };
        Driver driver(options);
        Shopper(driver, reports, options.seed).Run(MostDeeds);
        _exit(0);
    } catch (const std::exception& error) {
        reports.Tell(fmt::format("error {}", error.what()));
        _exit(1);
    }
}

/// The parent's side of the pipe: keeps the ledger, and kills the shopper in its chosen frame.
///
/// Half of the kills come at a random moment of that frame. The others wait from there for the save file to change,
/// and strike while the game writes it: a commit takes a small part of a frame, and a kill in the middle of it is what
/// tells a save that is written all at once from one that is not.
class Killer {
public:
    Killer(pid_t shopper, Ledger& ledger, Tally& tally, RandomSource& random)
        : _shopper(shopper),
          _ledger(ledger),
          _tally(tally),
          _random(random),
          _target(random.Range(1, LongestLife + 1)),
          _awaitsWrite(random.Range(0, 2) == 1) {}

    void Read(std::string_view bytes) {
        for (const char byte : bytes) {
            if (_line.empty() && byte == '.') {
                OnFrame();
            } else if (byte == '\n') {
                OnLine(_line);
                _line.clear();
            } else {
                _line += byte;
            }
        }
    }

    /// Whether it is waiting for the save to change.
    bool AwaitsWrite() const { return !_killed && _awaitsWrite && _frames >= _target; }
    /// The save has changed.
    void OnWrite() {
        if (!AwaitsWrite()) return;
        Wait(std::chrono::duration_cast<Clock::duration>(LongestDelayAfterWrite * _random.Range(0.f, 1.f)));
        Kill();
    }

    bool HasKilled() const { return _killed; }
    /// What the shopper or its books said was wrong.
    const std::optional<std::string>& Error() const { return _error; }

private:
    void OnFrame() {
        const Clock::time_point now = Clock::now();
        if (_frames > 0) _frameTimes[(_frames - 1) % FramesTimed] = now - _lastFrame;
        _lastFrame = now;
        ++_frames;
        if (_killed) return;
        if (_awaitsWrite) {
            if (_frames == _target + LongestWaitForWrite) Kill();
        } else if (_frames == _target) {
            Wait(std::chrono::duration_cast<Clock::duration>(MedianFrameTime() * _random.Range(0.f, 1.f)));
            Kill();
        }
    }

    Clock::duration MedianFrameTime() const {
        std::array<Clock::duration, FramesTimed> sorted = _frameTimes;
        const std::size_t count = std::min<std::size_t>(_frames - 1, FramesTimed);
        if (count == 0) return {};
        std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
        return sorted[count / 2];
    }

    /// Watches the clock, since a sleep would oversleep by more than a frame takes.
    static void Wait(Clock::duration time) {
        for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;) {
        }
    }

    void Kill() {
        kill(_shopper, SIGKILL);
        _killed = true;
        _tally.afterALoss += _lost ? 1 : 0;
    }

    void OnLine(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "begin" && (words >> word) && FindDeed(word)) {
            _ledger.Begin(*FindDeed(word));
            _doubled = false;
            _lost = false;
        } else if (word == "lost") {
            std::int64_t coins = 0;
            words >> coins;
            _ledger.Lose(coins);
            _lost = true;
        } else if (word == "announce") {
            std::int64_t coins = 0;
            words >> coins >> word;
            _ledger.Announce(coins);
            _doubled = word == "doubled";
        } else if (word == "collect") {
            _ledger.Collect();
        } else if (word == "finish") {
            Books books;
            int done = 0;
            words >> books.wallet >> books.blocks >> books.energy >> books.booked >> done;
            _lost = false;
            if (done) Count(_ledger.Current());
            if (auto error = _ledger.Finish(books); error && !_error) _error = std::move(error);
        } else if (word == "error") {
            if (!_error) _error = "the shopper gave up: " + line.substr(word.size() + 1);
        } else if (!_error) {
            _error = "the shopper says " + line;
        }
    }

    void Count(Deed deed) {
        switch (deed) {
            case Deed::Purchase: ++_tally.purchases; break;
            case Deed::Sale: ++_tally.sales; break;
            case Deed::Reordering: ++_tally.reorderings; break;
            case Deed::Payout:
                ++_tally.payouts;
                _tally.doubled += _doubled ? 1 : 0;
                break;
            case Deed::None: break;
        }
    }

    pid_t _shopper;
    Ledger& _ledger;
    Tally& _tally;
    RandomSource& _random;
    int _target;  // the marked frame in which to kill, or from which to await a write
    bool _awaitsWrite;
    int _frames = 0;
    Clock::time_point _lastFrame;
    std::array<Clock::duration, FramesTimed> _frameTimes{};
    std::string _line;
    bool _killed = false;
    bool _doubled = false;
    bool _lost = false;  // the payout's attempt is lost, and not yet collected and landed
    std::optional<std::string> _error;
};

/// Tells when the files in a folder change.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) : _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (_descriptor < 0 || inotify_add_watch(_descriptor, folder.c_str(), IN_MODIFY) < 0) {
            throw std::runtime_error("cannot watch " + folder.string());
        }
    }
    FolderWatch(const FolderWatch&) = delete;
    ~FolderWatch() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }
    /// Takes the changes seen so far, and tells whether there were any.
    bool Forget() {
        alignas(inotify_event) std::array<char, 4096> events;
        bool any = false;
        while (read(_descriptor, events.data(), events.size()) > 0) any = true;
        return any;
    }

private:
    int _descriptor;
};

/// Lets a shopper go on from the save and kills it. Throws what went wrong.
void KillShopper(const DriverOptions& options, Ledger& ledger, Tally& tally, RandomSource& random) {
    FolderWatch writes(*options.saveFolder);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t shopper = fork();
    if (shopper < 0) throw std::runtime_error("cannot start a process");
    if (shopper == 0) {
        close(pipeEnds[0]);
        Shop(options, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    Killer killer(shopper, ledger, tally, random);
    std::array<char, 4096> buffer;
    std::array<pollfd, 2> sources{
        {{.fd = pipeEnds[0], .events = POLLIN}, {.fd = writes.Descriptor(), .events = POLLIN}}};
    for (bool open = true; open;) {
        // The reports come first, so that only a write after the frame that arms the kill can set it off.
        if (poll(sources.data(), sources.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (sources[0].revents != 0) {
            const bool awaited = killer.AwaitsWrite();
            const ssize_t count = read(pipeEnds[0], buffer.data(), buffer.size());
            if (count > 0) killer.Read({buffer.data(), static_cast<std::size_t>(count)});
            open = count > 0 || (count < 0 && errno == EINTR);
            if (!awaited && killer.AwaitsWrite()) writes.Forget();
        }
        if (sources[1].revents != 0 && writes.Forget()) killer.OnWrite();
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(shopper, &status, 0);

    if (killer.Error()) throw std::runtime_error(*killer.Error());
    if (!killer.HasKilled() || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error(WIFSIGNALED(status)
                                     ? fmt::format("the shopper died of signal {}", WTERMSIG(status))
                                     : fmt::format("the shopper ended by itself, with {}", WEXITSTATUS(status)));
    }
}

/// Boots the game on the save as the player would, and reads where the coins have gone.
Books ReadBooks(const DriverOptions& options) {
    std::string tower;
    {
        const SettingsStore save(*options.saveFolder);
        tower = save.GetString(PlayerKeys::BlocksDataKey, "{}");
    }
    const auto saved = BlockDataStorage::SerializableBlocksList::FromJson(tower);
    if (!saved) throw std::runtime_error("the saved tower cannot be read: " + tower);

    Driver driver(options);
    if (!driver.Until(Phase::Shop, BootFrames)) throw std::runtime_error("the game does not boot to the shop");
    if (driver.Service<TowerBlocksService>().GameplayBlocks().size() != saved->list.size()) {
        throw std::runtime_error("the game does not build the saved tower: " + tower);
    }
    return CountCoins(driver);
}

void StartAfresh(const std::filesystem::path& folder) {
    SettingsStore save(folder);
    save.DeleteAll();
    save.SetInt(PlayerKeys::GeneralCoinsKey, Fortune);
    save.Commit();
}

}  // namespace

int RunKill(DriverOptions options, int count, std::ostream& out) {
    if (options.saveFolder) return ReportError("this mode wipes its save, so it takes no --save", out);
    const ScratchFolder folder;
    options.saveFolder = folder.Path();
    RandomSource random(options.seed);

    StartAfresh(folder.Path());
    Ledger ledger(ReadBooks(options));
    Tally tally;
    for (int kills = 1; kills <= count; ++kills) {
        // Not the next seed, so that runs with seeds close together do not send the same shoppers.
        options.seed = static_cast<std::uint64_t>(random.Range(0, std::numeric_limits<int>::max()));
        try {
            KillShopper(options, ledger, tally, random);
            const Books books = ReadBooks(options);
            if (const auto error = ledger.Audit(books)) throw std::runtime_error(*error);
            ledger.Restart(books);
        } catch (const std::exception& error) {
            return ReportError(fmt::format("kill {} (seed {}): {}", kills, options.seed, error.what()), out);
        }
    }
    out << fmt::format(
               R"({{"kills":{},"purchases":{},"sales":{},"reorderings":{},"payouts":{},"doubled":{},"afterALoss":{}}})",
               count, tally.purchases, tally.sales, tally.reorderings, tally.payouts, tally.doubled, tally.afterALoss)
        << std::endl;
    return 0;
}

}  // namespace stackwagon
