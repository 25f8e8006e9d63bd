#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantor::assets {

// One document: its key ("/index.html") and its bytes as one complete Brotli stream.
struct asset {
  std::string_view key;
  std::span<const std::uint8_t> compressed;
};

// The read-only document table, fixed at build time. Entries are sorted by key so lookup is
// an exact binary search with no allocation.
class asset_table {
 public:
  constexpr asset_table(std::span<const asset> sorted_entries,
                        std::span<const std::string_view> script_hashes)
      : entries_(sorted_entries), script_hashes_(script_hashes) {}

  [[nodiscard]] constexpr const asset* find(std::string_view key) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const asset& a, std::string_view k) { return a.key < k; });
    return it != entries_.end() && it->key == key ? &*it : nullptr;
  }

  [[nodiscard]] constexpr std::span<const asset> entries() const { return entries_; }

  // CSP hash sources ('sha256-…') of every script, in case-insensitive path order.
  [[nodiscard]] constexpr std::span<const std::string_view> script_hashes() const {
    return script_hashes_;
  }

 private:
  std::span<const asset> entries_;
  std::span<const std::string_view> script_hashes_;
};

// The client's documents compiled into this program.
const asset_table& embedded_assets();

}  // namespace vantor::assets
