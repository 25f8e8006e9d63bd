// What the app scheme adds to the one Brotli decode it cannot avoid: each iteration serves
// every document of the embedded table, once through the scheme handler and once as a bare
// one-shot decode into a new buffer of the right size.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <brotli/decode.h>

#include "assets/asset_table.hpp"
#include "core/brotli.hpp"
#include "core/secure_random.hpp"
#include "scheme/app_scheme.hpp"
#include "startup/build_config.hpp"
#include "startup/context.hpp"
#include "startup/product.hpp"

namespace {

using vantor::assets::embedded_assets;

[[noreturn]] void give_up(const std::string& why) {
  std::cerr << "scheme_bench: " << why << '\n';
  std::exit(1);
}

const vantor::startup::app_context& context() {
  static const auto built = [] {
    auto made = vantor::startup::build_context(embedded_assets(), vantor::startup::api_base_url,
                                               vantor::startup::flavour);
    if (!made) {
      give_up(made.failure().message);
    }
    return std::move(made).value();
  }();
  return built;
}

// The same configuration the window's handler gets.
const vantor::scheme::app_scheme_config& scheme_config() {
  static const vantor::scheme::app_scheme_config config{
      .table = context().assets,
      .policy = &context().policy,
      .allow_origin = std::string(vantor::startup::app_origin),
      .random_u64 = &vantor::secure_random_u64,
  };
  return config;
}

// Every document decoded once, in table order: the bare decode's buffers and the byte count.
const std::vector<vantor::bytes>& decoded_documents() {
  static const auto documents = [] {
    std::vector<vantor::bytes> all;
    for (const auto& entry : embedded_assets().entries()) {
      auto body = vantor::brotli_decompress(entry.compressed);
      if (!body) {
        give_up(std::string(entry.key) + ": " + body.failure().message);
      }
      all.push_back(std::move(body).value());
    }
    return all;
  }();
  return documents;
}

std::int64_t decoded_total() {
  std::int64_t total = 0;
  for (const auto& document : decoded_documents()) {
    total += static_cast<std::int64_t>(document.size());
  }
  return total;
}

void serve_every_document(benchmark::State& state) {
  const auto& config = scheme_config();
  for (auto _ : state) {
    for (const auto& entry : embedded_assets().entries()) {
      auto answer = vantor::scheme::serve_app_request("GET", entry.key, config);
      if (!answer.outcome) {
        state.SkipWithError("a document could not be served");
        return;
      }
      benchmark::DoNotOptimize(answer.outcome->body.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * decoded_total());
  state.counters["documents"] = static_cast<double>(embedded_assets().entries().size());
}

void decode_every_document(benchmark::State& state) {
  const auto& documents = decoded_documents();
  for (auto _ : state) {
    std::size_t index = 0;
    for (const auto& entry : embedded_assets().entries()) {
      std::size_t size = documents[index++].size();
      // A new buffer each time, as every answer needs its own; but of the right size at once.
      auto out = std::make_unique_for_overwrite<std::uint8_t[]>(size);
      if (BrotliDecoderDecompress(entry.compressed.size(), entry.compressed.data(), &size,
                                  out.get()) != BROTLI_DECODER_RESULT_SUCCESS) {
        state.SkipWithError("a document could not be decoded");
        return;
      }
      benchmark::DoNotOptimize(out.get());
    }
  }
  state.SetBytesProcessed(state.iterations() * decoded_total());
  state.counters["documents"] = static_cast<double>(embedded_assets().entries().size());
}

}  // namespace

BENCHMARK(serve_every_document)->Unit(benchmark::kMillisecond);
BENCHMARK(decode_every_document)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
