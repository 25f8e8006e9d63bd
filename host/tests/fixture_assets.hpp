#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_table.hpp"
#include "core/bytes.hpp"

namespace vantor::testing {

// A small asset table built at test time: each document Brotli-compressed on its own.
class fixture_assets {
 public:
  struct document {
    std::string key;
    std::string text;
  };

  explicit fixture_assets(std::initializer_list<document> documents,
                          std::vector<std::string_view> script_hashes = {});
  fixture_assets(fixture_assets&& other) noexcept;
  fixture_assets(const fixture_assets&) = delete;
  fixture_assets& operator=(const fixture_assets&) = delete;
  fixture_assets& operator=(fixture_assets&&) = delete;

  // Replaces a document's stored bytes as they stand, compressed or not.
  fixture_assets& store_raw(const std::string& key, bytes raw);

  [[nodiscard]] const assets::asset_table& table() const { return table_; }

 private:
  void rebuild();

  std::deque<std::string> keys_;
  std::deque<bytes> blobs_;
  std::vector<assets::asset> entries_;
  std::vector<std::string_view> hashes_;
  assets::asset_table table_{{}, {}};
};

bytes brotli_compress(std::string_view text);

}  // namespace vantor::testing
