#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <thread>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "frame/player_keys.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/prices.h"
#include "gameplay/tower/block_data_storage.h"
#include "playtest/modes/modes.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {

namespace {

constexpr int Fortune = 1'000'000'000;
constexpr int BootFrames = 10 * GameClock::TicksPerSecond;
constexpr int MostPurchases = 10'000;  // so that a shopper whose killer has died does not live for ever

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

void AwaitShop(Driver& driver) {
    if (!driver.Until(Phase::Shop, BootFrames)) throw std::runtime_error("the shop does not open");
}

/// Buys at random, and writes a byte to `tapped` after each purchase. Returns when nothing is left to buy.
void Shop(const DriverOptions& options, int tapped) {
    Driver driver(options);
    AwaitShop(driver);
    RandomSource random(options.seed);
    for (int purchase = 0; purchase < MostPurchases; ++purchase) {
        std::vector<ShopButton*> offers;
        const auto findOffers = [&] {
            offers = driver.GetScene().FindAll<ShopButton>();
            std::erase_if(offers, [&](const ShopButton* offer) { return !driver.CanTap(*offer->Button); });
            return !offers.empty();
        };
        if (!driver.Until(findOffers, BootFrames)) return;
        driver.Tap(driver.CenterOf(offers[random.Range(0, static_cast<int>(offers.size()))]->Owner()));
        if (write(tapped, "+", 1) != 1) return;
    }
}

/// Kills a shopping process somewhere within its next few purchases. False if it had run out of things to buy.
bool KillShopper(const DriverOptions& options, RandomSource& random) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t shopper = fork();
    if (shopper < 0) throw std::runtime_error("cannot start a process");
    if (shopper == 0) {
        close(pipeEnds[0]);
        try {
            Shop(options, pipeEnds[1]);
            _exit(0);
        } catch (const std::exception& error) {
            LogError(error.what());
            _exit(1);
        }
    }
    close(pipeEnds[1]);

    // The time between two purchases sets the scale, so that the kill may hit any part of one on any machine.
    char byte = 0;
    bool shopping = read(pipeEnds[0], &byte, 1) == 1;
    const auto first = std::chrono::steady_clock::now();
    shopping = shopping && read(pipeEnds[0], &byte, 1) == 1;
    if (shopping) {
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - first) * random.Range(0.f, 5.f));
        kill(shopper, SIGKILL);
    }
    int status = 0;
    waitpid(shopper, &status, 0);
    close(pipeEnds[0]);

    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    throw std::runtime_error("the shopper failed by itself");
}

struct Books {
    std::int64_t wallet = 0;
    std::int64_t blocks = 0;
    std::int64_t energy = 0;
};

/// Boots the game on the save, and reads where the coins have gone.
Books ReadBooks(const DriverOptions& options) {
    Driver driver(options);
    AwaitShop(driver);
    Books books{.wallet = driver.State().wallet};
    for (const auto& block : BlockDataStorage(driver.Save()).GetBlocksList()) books.blocks += block->cost;
    const auto& offer = *driver.GetScene().Find<UpgradeEnergySpeedButton>(Search::IncludeInactive);
    for (int level = 1; level < driver.Service<ResourceSpawnService>().ResourceRefillLevel(); ++level) {
        books.energy += GrownPrice(offer.startPrice, offer.priceCoef, level);
    }
    return books;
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
    std::int64_t wallet = Fortune;
    for (int kills = 0; kills < count;) {
        ++options.seed;
        if (!KillShopper(options, random)) {
            if (ReadBooks(options).wallet == Fortune) return ReportError("the shop sells nothing", out);
            StartAfresh(folder.Path());
            wallet = Fortune;
            continue;
        }
        ++kills;
        const Books books = ReadBooks(options);
        // The shopper had finished two purchases, so a wallet that has not shrunk means that they were lost.
        if (books.wallet + books.blocks + books.energy != Fortune || books.wallet >= wallet) {
            return ReportError(
                fmt::format("kill {}: of {} coins, {} are in the wallet ({} before), {} in blocks and {} "
                            "in energy upgrades",
                            kills, Fortune, books.wallet, wallet, books.blocks, books.energy),
                out);
        }
        wallet = books.wallet;
    }
    out << fmt::format(R"({{"kills":{}}})", count) << std::endl;
    return 0;
}

}  // namespace stackwagon
