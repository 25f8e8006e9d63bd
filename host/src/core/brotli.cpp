/*
 * Feeds the whole input to a Brotli decoder and collects its output chunk by chunk, testing the
 * size limit before each chunk is appended. The loop goes round again only while the decoder has
 * more output to give; the other outcomes return.
 */
#include "core/brotli.hpp"

#include <memory>

#include <brotli/decode.h>

namespace vantor {
namespace {

// Far above the largest document; stops a corrupt stream from expanding without end.
constexpr std::size_t max_output = std::size_t{64} << 20;

struct decoder_deleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

result<bytes> brotli_decompress(std::span<const std::uint8_t> compressed) {
  const std::unique_ptr<BrotliDecoderState, decoder_deleter> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state) {
    return fail(errc::internal, "could not create a Brotli decoder");
  }
  bytes out;
  std::size_t available_in = compressed.size();
  const std::uint8_t* next_in = compressed.data();
  while (true) {
    // Offering no output space makes the decoder keep the output in its own buffer, from which
    // BrotliDecoderTakeOutput hands it over below.
    std::size_t available_out = 0;
    const auto status = BrotliDecoderDecompressStream(state.get(), &available_in, &next_in,
                                                      &available_out, nullptr, nullptr);
    if (status == BROTLI_DECODER_RESULT_ERROR) {
      return fail(errc::corrupt_data,
                  std::string("corrupt compressed document: ") +
                      BrotliDecoderErrorString(BrotliDecoderGetErrorCode(state.get())));
    }
    // Zero on entry asks for as much output as is ready.
    std::size_t produced = 0;
    const std::uint8_t* chunk = BrotliDecoderTakeOutput(state.get(), &produced);
    if (out.size() + produced > max_output) {
      return fail(errc::corrupt_data, "compressed document expands beyond the size limit");
    }
    out.insert(out.end(), chunk, chunk + produced);
    if (status == BROTLI_DECODER_RESULT_SUCCESS) {
      // Success means that the stream has ended, not that the input is used up.
      if (available_in != 0) {
        return fail(errc::corrupt_data, "trailing bytes after the compressed document");
      }
      return out;
    }
    // The decoder was given all the input at the start, so wanting more means the stream was cut
    // short.
    if (status == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
      return fail(errc::corrupt_data, "truncated compressed document");
    }
  }
}

}  // namespace vantor
