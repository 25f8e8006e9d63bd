#include "fixture_assets.hpp"

#include <algorithm>

#include <brotli/encode.h>

namespace vantor::testing {

bytes brotli_compress(std::string_view text) {
  bytes out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t size = out.size();
  BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                        text.size(), reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                        out.data());
  out.resize(size);
  return out;
}

fixture_assets::fixture_assets(std::initializer_list<document> documents,
                               std::vector<std::string_view> script_hashes)
    : hashes_(std::move(script_hashes)) {
  for (const auto& d : documents) {
    keys_.push_back(d.key);
    blobs_.push_back(brotli_compress(d.text));
  }
  rebuild();
}

fixture_assets::fixture_assets(fixture_assets&& other) noexcept
    : keys_(std::move(other.keys_)),
      blobs_(std::move(other.blobs_)),
      hashes_(std::move(other.hashes_)) {
  rebuild();
}

fixture_assets& fixture_assets::store_raw(const std::string& key, bytes raw) {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it == keys_.end()) {
    keys_.push_back(key);
    blobs_.push_back(std::move(raw));
  } else {
    blobs_[static_cast<std::size_t>(it - keys_.begin())] = std::move(raw);
  }
  rebuild();
  return *this;
}

void fixture_assets::rebuild() {
  entries_.clear();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    entries_.push_back({keys_[i], blobs_[i]});
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const assets::asset& a, const assets::asset& b) { return a.key < b.key; });
  table_ = assets::asset_table(entries_, hashes_);
}

}  // namespace vantor::testing
