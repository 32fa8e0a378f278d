/*
 * Turns the tower into JSON text and back, and keeps that text under one settings key. Reading is
 * lenient with numbers out of range and missing members, but a wrong type anywhere in what is read
 * rejects the whole text by a JsonError, which FromJson turns into an empty optional.
 * GetBlocksList then sets the text aside and saves an empty tower. Changes to the shared block
 * records reach the store only through UpdatePrefs.
 */
#include "gameplay/tower/block_data_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "frame/player_keys.h"

namespace stackwagon {

namespace {

constexpr std::string_view DamagedKey = "BlocksDataKey.damaged";

/// Null if the member is absent or null. Throws if `object` is not one.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.As<Json::Object>()) throw JsonError("expected an object");
    const Json* member = object.Find(name);
    return member && !member->IsNull() ? member : nullptr;
}

/// The member brought into 0 to `max`; 0 if it is absent.
int ReadCount(const Json& object, std::string_view name, int max = std::numeric_limits<int>::max()) {
    const Json* member = Member(object, name);
    if (!member) return 0;
    if (const auto* whole = member->As<std::int64_t>()) {
        // Clamped in 64 bits before it is narrowed: 5000000000 becomes 2147483647 instead of
        // wrapping, and -3 becomes 0.
        return static_cast<int>(std::clamp<std::int64_t>(*whole, 0, max));
    }
    // The fraction is cut off, so 2.9 gives 2. Clamping comes first because converting a double
    // beyond the range of int is undefined.
    if (const auto* real = member->As<double>()) return static_cast<int>(std::clamp<double>(*real, 0, max));
    throw JsonError("expected a number");
}

WeaponData ReadWeapon(const Json& json) {
    const int type = ReadCount(json, "weaponType");
    const WeaponData weapon{
        .weaponType = static_cast<WeaponType>(type),
        .level = ReadCount(json, "level"),
        .stage = ReadCount(json, "stage", maxStagesCount - 1),
        .logicalStage = ReadCount(json, "logicalStage"),
        .cost = ReadCount(json, "cost"),
    };
    // Upgrades without a weapon must not pass to the next one bought, which is built at the first stage.
    const bool isKnown = weapon.weaponType >= WeaponType::first && weapon.weaponType <= WeaponType::third;
    // An unknown type resets all the weapon's fields, its cost included. The block's own cost is
    // read separately and stays.
    return isKnown ? weapon : WeaponData{};
}

std::shared_ptr<BlockData> ReadBlock(const Json& json, int position) {
    auto block = std::make_shared<BlockData>();
    block->blockLvl = ReadCount(json, "blockLvl");
    // The place in the list decides, and a stored `orderInTower` is ignored, so gaps or duplicates
    // in it cannot survive loading.
    block->orderInTower = position;
    // Fills the record that BlockData made for itself, so the pointer stays non-null even without
    // a saved weapon.
    if (const Json* weapon = Member(json, "weaponData")) *block->weaponData = ReadWeapon(*weapon);
    block->cost = ReadCount(json, "cost");
    return block;
}

BlockDataList ReadBlocks(const Json& root) {
    const Json* list = Member(root, "list");
    // A missing list counts as an empty tower, not as damage: `{}` loads, while `[]` is rejected
    // for not being an object.
    if (!list) return {};
    const auto* entries = list->As<Json::Array>();
    if (!entries) throw JsonError("expected a list");

    BlockDataList blocks;
    // Entries past the limit are not even read, so a malformed seventh block does not spoil the
    // first six.
    for (int i = 0; i < std::ssize(*entries) && i < PossibleBlocksCount; ++i) {
        blocks.push_back(ReadBlock((*entries)[i], i));
    }
    return blocks;
}

}  // namespace

std::optional<BlockDataStorage::SerializableBlocksList> BlockDataStorage::SerializableBlocksList::FromJson(
    std::string_view text) {
    try {
        return SerializableBlocksList{ReadBlocks(Json::Parse(text))};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string BlockDataStorage::SerializableBlocksList::ToJson() const {
    std::string blocks;
    for (const auto& block : list) {
        const WeaponData& weapon = *block->weaponData;
        if (!blocks.empty()) blocks += ',';
        // Doubled braces stand for literal ones in the format string; the single pairs take the
        // values in order.
        fmt::format_to(std::back_inserter(blocks),
                       R"({{"blockLvl":{},"orderInTower":{},"weaponData":)"
                       R"({{"weaponType":{},"level":{},"stage":{},"logicalStage":{},"cost":{}}},"cost":{}}})",
                       block->blockLvl, block->orderInTower, static_cast<int>(weapon.weaponType), weapon.level,
                       weapon.stage, weapon.logicalStage, weapon.cost, block->cost);
    }
    return R"({"list":[)" + blocks + "]}";
}

BlockDataList BlockDataStorage::GetBlocksList() {
    if (!_settings.HasString(PlayerKeys::BlocksDataKey)) return {};

    const std::string text = _settings.GetString(PlayerKeys::BlocksDataKey);
    if (auto saved = SerializableBlocksList::FromJson(text)) return std::move(saved->list);

    // Each damaged tower keeps a key of its own, so that a second one does not overwrite the first.
    std::string key(DamagedKey);
    // The first free key is taken: the plain one, then the same with -2, -3 and so on.
    for (int copy = 2; _settings.HasString(key); ++copy) key = fmt::format("{}-{}", DamagedKey, copy);
    LogError(fmt::format("The saved tower cannot be read. It is kept under \"{}\", and the tower starts empty.", key));
    // The copy must be stored before UpdatePrefs overwrites the original. The empty tower saved
    // there is readable, so the next load does not set the same text aside again.
    _settings.SetString(key, text);
    UpdatePrefs({});
    return {};
}

void BlockDataStorage::UpdatePrefs(const BlockDataList& list) {
    _serializableBlocks.list = list;
    _settings.SetString(PlayerKeys::BlocksDataKey, _serializableBlocks.ToJson());
}

}  // namespace stackwagon
