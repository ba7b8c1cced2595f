/*
 * Tells whether the running device is on a fixed list of device codes, reading the code once and
 * keeping it for later calls.
 */
#include "services/device/Blacklist.h"

#include "services/quorrel/Invoker.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace game {

namespace {
// Unset means not read yet; an empty code that was read counts as set and is not asked for again.
std::optional<std::string> _device;
} // namespace

const std::vector<std::string>& Blacklist::BalckList() {
    // Entries must be in upper case, because device() is upper-cased before the exact comparison.
    static const std::vector<std::string> list = {"U500", "7305X",   "MMH61M",   "P731F30",  "FIJI",
                                                  "BALI", "P731F50", "HWDRA-MG", "HWMRD-M1", "P932F50"};
    return list;
}

const std::string& Blacklist::device() {
    if (!_device) {
        std::string code = Invoker::GetDevice();
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        _device = std::move(code);
    }
    // The reference holds only until ResetDevice destroys the stored text.
    return *_device;
}

bool Blacklist::Has() {
    const auto& list = BalckList();
    return std::find(list.begin(), list.end(), device()) != list.end();
}

void Blacklist::ResetDevice() {
    _device.reset();
}

} // namespace game
