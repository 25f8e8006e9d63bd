/*
 * Turns a method and path into an answer from the asset table: the path is resolved to an entry,
 * its Brotli data is decompressed, and a MIME type is chosen from the key and content. In HTML the
 * nonce placeholders are then replaced, and the same nonces go into the Content-Security-Policy
 * header, so body and header must leave in one answer. Early exits still carry the log records
 * gathered so far.
 */
#include "scheme/app_scheme.hpp"

#include "core/brotli.hpp"
#include "scheme/mime.hpp"
#include "scheme/path_resolution.hpp"

namespace vantor::scheme {
namespace {

// Replaces every occurrence of `placeholder` by a fresh nonce and returns the nonces used.
result<std::vector<std::string>> fill_nonces(
    bytes& body, std::string_view placeholder,
    const std::function<result<std::uint64_t>()>& random_u64) {
  std::vector<std::string> nonces;
  // Works on a copy, so when the random source fails midway the caller's body stays as it was.
  std::string text(as_text(body));
  std::size_t at = 0;
  while ((at = text.find(placeholder, at)) != std::string::npos) {
    const auto value = random_u64();
    if (!value) {
      return value.failure();
    }
    auto nonce = std::to_string(*value);
    text.replace(at, placeholder.size(), nonce);
    // Steps over the inserted digits, so the search goes on in the text after them.
    at += nonce.size();
    nonces.push_back(std::move(nonce));
  }
  if (!nonces.empty()) {
    body = to_bytes(text);
  }
  return nonces;
}

}  // namespace

app_answer serve_app_request(std::string_view method, std::string_view raw_path,
                             const app_scheme_config& config) {
  app_answer answer{response{}, {}};
  // A refused method is an ordinary 405 response, while a missing asset or bad data below gives a
  // failed outcome.
  if (method != "GET" && method != "HEAD") {
    answer.outcome = response{405, "text/plain", {{"Allow", "GET"}}, {}};
    return answer;
  }
  auto found = resolve_path(raw_path, *config.table);
  for (auto& notice : found.fallbacks) {
    answer.log.push_back({log::level::debug, std::move(notice)});
  }
  if (found.entry == nullptr) {
    answer.log.push_back({log::level::error, "asset not found: " + found.name});
    answer.outcome = fail(errc::not_found, "asset not found: " + found.name);
    return answer;
  }
  auto body = brotli_decompress(found.entry->compressed);
  if (!body) {
    const auto message = std::string(found.entry->key) + ": " + body.failure().message;
    answer.log.push_back({log::level::error, message});
    answer.outcome = fail(body.failure().code, message);
    return answer;
  }

  response out;
  out.mime = std::string(choose_mime(found.entry->key, *body));
  out.headers.push_back({"Access-Control-Allow-Origin", config.allow_origin});
  if (found.entry->key.ends_with(".html")) {
    // A document without placeholders yields empty lists, which still count as success; its policy
    // then gets no nonces.
    const auto script_nonces = fill_nonces(*body, script_nonce_placeholder, config.random_u64);
    const auto style_nonces = fill_nonces(*body, style_nonce_placeholder, config.random_u64);
    if (!script_nonces || !style_nonces) {
      // A guessable nonce would admit any script that names it: no page rather than that.
      const auto& why = script_nonces ? style_nonces.failure() : script_nonces.failure();
      auto message =
          std::string(found.entry->key).append(": no nonce for its policy: ").append(why.message);
      answer.log.push_back({log::level::error, message});
      answer.outcome = fail(errc::unavailable, std::move(message));
      return answer;
    }
    // The lists are passed as spans and their texts copied into the policy, so they need to live
    // only until this call returns.
    const auto policy = document_policy(
        *config.policy, {config.table->script_hashes(), *script_nonces, *style_nonces});
    out.headers.push_back({"Content-Security-Policy", policy.serialise()});
  }
  out.body = std::move(body).value();
  answer.outcome = std::move(out);
  return answer;
}

}  // namespace vantor::scheme
