/*
 * Serves one fuzz-made request from a two-document table and aborts if the answer breaks its
 * contract. The table, policy and config are rebuilt as locals on each call; the compressed entry
 * page is built once and shared.
 */
#include "scheme_fuzz_entry.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

#include <brotli/encode.h>

#include "scheme/app_scheme.hpp"

namespace vantor::fuzz {
namespace {

// A valid entry page, so only the fuzzed document can be corrupt.
const bytes& entry_page() {
  // Compressed once and kept for the whole run, because the table below holds only a span onto it.
  static const bytes compressed = [] {
    constexpr std::string_view text = "<p>entry</p>";
    bytes out(BrotliEncoderMaxCompressedSize(text.size()));
    std::size_t size = out.size();
    BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                          text.size(), reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                          out.data());
    // The buffer was sized for the worst case; cut it to the length the encoder wrote.
    out.resize(size);
    return out;
  }();
  return compressed;
}

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

void serve_scheme_input(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const auto path = input.substr(0, newline);
  const auto stored =
      newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
  // Entries must stay in key order for the table's binary search: "/assets/fuzz.js" sorts before
  // "/index.html".
  const assets::asset entries[] = {
      {"/assets/fuzz.js", {reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()}},
      {"/index.html", entry_page()},
  };
  const std::string_view hashes[] = {"'sha256-fuzz'"};
  const assets::asset_table table(entries, hashes);
  const auto policy = scheme::csp_policy::parse("default-src 'self'").value();
  // The random source returns 7 on every call, so it adds no variation between runs of one input.
  const scheme::app_scheme_config config{&table, &policy, "tarnhold://localhost",
                                         [] { return std::uint64_t{7}; }};

  const auto answer = scheme::serve_app_request("GET", path, config);
  if (answer.outcome.ok()) {
    require(answer.outcome->status == 200);
    require(!answer.outcome->mime.empty());
  } else {
    // A failed request always says why in the log.
    require(!answer.log.empty() && answer.log.back().severity == log::level::error);
  }
}

}  // namespace vantor::fuzz
