/*
 * Builds Content-Security-Policy text from a configured string plus sources known only at run
 * time. configured_policy parses the string into ordered directives and adds the local, API and
 * realtime origins to connect-src. document_policy copies such a policy and adds one document's
 * nonces and hashes, and serialise turns the result into header text. The origin helpers cut URLs
 * down to scheme, host and port, or reject them.
 */
#include "scheme/csp.hpp"

#include <algorithm>
#include <cctype>

namespace vantor::scheme {
namespace {

// The words are views into `text` and last only as long as its characters do. Runs of whitespace
// give no empty words.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  // std::isspace is undefined for the negative values a plain char may hold, hence the cast.
  const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_space(text[i])) {
      ++i;
    }
    const auto start = i;
    while (i < text.size() && !is_space(text[i])) {
      ++i;
    }
    if (i > start) {
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

std::string nonce_source(std::string_view nonce) {
  return std::string("'nonce-").append(nonce).append("'");
}

}  // namespace

result<csp_policy> csp_policy::parse(std::string_view text) {
  csp_policy policy;
  while (!text.empty()) {
    const auto semicolon = text.find(';');
    const auto words = split_words(text.substr(0, semicolon));
    // Empty parts, as after a trailing semicolon, are skipped. From "img-src a b" the first word
    // names the directive and a and b become its sources; a repeated name adds to the earlier
    // entry.
    if (!words.empty()) {
      std::vector<std::string> sources(words.begin() + 1, words.end());
      policy.append(words.front(), std::span<const std::string>(sources));
    }
    if (semicolon == std::string_view::npos) {
      break;
    }
    text.remove_prefix(semicolon + 1);
  }
  if (policy.directives_.empty()) {
    return fail(errc::invalid_argument, "the content security policy has no directive");
  }
  return policy;
}

// Matches the exact, case-sensitive name or appends an empty directive, which keeps first-seen
// order. The reference holds only until another directive is added, since that may move the
// elements.
std::vector<std::string>& csp_policy::directive_sources(std::string_view directive) {
  const auto it = std::find_if(directives_.begin(), directives_.end(),
                               [&](const auto& d) { return d.first == directive; });
  if (it != directives_.end()) {
    return it->second;
  }
  return directives_.emplace_back(std::string(directive), std::vector<std::string>{}).second;
}

void csp_policy::append(std::string_view directive, std::span<const std::string> sources) {
  auto& list = directive_sources(directive);
  list.insert(list.end(), sources.begin(), sources.end());
}

void csp_policy::append(std::string_view directive, std::span<const std::string_view> sources) {
  auto& list = directive_sources(directive);
  for (const auto source : sources) {
    list.emplace_back(source);
  }
}

void csp_policy::require_self(std::string_view directive) {
  auto& list = directive_sources(directive);
  if (std::find(list.begin(), list.end(), "'self'") == list.end()) {
    list.insert(list.begin(), "'self'");
  }
}

const std::vector<std::string>* csp_policy::sources(std::string_view directive) const {
  const auto it = std::find_if(directives_.begin(), directives_.end(),
                               [&](const auto& d) { return d.first == directive; });
  return it == directives_.end() ? nullptr : &it->second;
}

std::string csp_policy::serialise() const {
  std::string text;
  for (const auto& [name, sources] : directives_) {
    if (!text.empty()) {
      text += "; ";
    }
    text += name;
    for (const auto& source : sources) {
      text.append(" ").append(source);
    }
  }
  return text;
}

result<std::string> origin_of(std::string_view url) {
  const auto separator = url.find("://");
  if (separator == std::string_view::npos) {
    return fail(errc::invalid_argument, "not an absolute URL: " + std::string(url));
  }
  const auto scheme = url.substr(0, separator);
  if (scheme != "http" && scheme != "https" && scheme != "ws" && scheme != "wss") {
    return fail(errc::invalid_argument, "unsupported URL scheme: " + std::string(url));
  }
  const auto rest = url.substr(separator + 3);
  const auto authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find_first_of("@ \t") != std::string_view::npos) {
    return fail(errc::invalid_argument, "URL without a usable host: " + std::string(url));
  }
  // With scheme "wss" and authority "host:81" the kept length is 3 + 3 + 7 = 13, so path, query
  // and fragment drop off.
  return std::string(url.substr(0, separator + 3 + authority.size()));
}

bool has_loopback_host(std::string_view url) {
  const auto origin = origin_of(url);
  if (!origin) {
    return false;
  }
  std::string_view host = std::string_view(*origin).substr(origin->find("://") + 3);
  if (host.starts_with("[")) {
    const auto close = host.find(']');
    // Without a closing bracket, close is npos and close + 1 wraps to 0, so the comparison fails
    // on an empty text before host[close + 1] is read. For "[::1]:80" close is 4 and host[5] is
    // the colon.
    return host.substr(0, close + 1) == "[::1]" &&
           (host.size() == close + 1 || host[close + 1] == ':');
  }
  host = host.substr(0, host.find(':'));
  if (host == "localhost") {
    return true;
  }
  // Four decimal parts, the first 127.
  if (!host.starts_with("127.")) {
    return false;
  }
  int parts = 0;
  std::size_t digits = 0;
  for (const char c : host) {
    if (c == '.') {
      if (digits == 0 || digits > 3) {
        return false;
      }
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return parts == 3 && digits > 0 && digits <= 3;
}

result<std::string> realtime_origin_of(std::string_view api_base_url) {
  if (!api_base_url.starts_with("http")) {
    return fail(errc::invalid_argument,
                "the API address is not http(s): " + std::string(api_base_url));
  }
  // Dropping the four letters of "http" keeps the s of "https", giving ws or wss. A scheme such as
  // "httpx" becomes "wsx", which origin_of refuses.
  return origin_of("ws" + std::string(api_base_url.substr(4)));
}

result<csp_policy> configured_policy(std::string_view policy_text,
                                     std::span<const std::string_view> local_origins,
                                     std::string_view api_base_url) {
  auto policy = csp_policy::parse(policy_text);
  auto api = origin_of(api_base_url);
  auto realtime = realtime_origin_of(api_base_url);
  if (!policy) {
    return policy.failure();
  }
  if (!api) {
    return api.failure();
  }
  if (!realtime) {
    return realtime.failure();
  }
  policy->append("connect-src", local_origins);
  const std::string origins[] = {*api, *realtime};
  policy->append("connect-src", std::span<const std::string>(origins));
  return policy;
}

csp_policy document_policy(const csp_policy& base, const document_sources& extra) {
  // Works on a copy, so one document's nonces do not reach the base policy or the next document.
  csp_policy policy = base;
  if (!extra.script_nonces.empty() || !extra.script_hashes.empty()) {
    // In CSP an absent script-src falls back to default-src, but one created here replaces that
    // fallback, so it needs 'self' to keep allowing same-origin script files.
    policy.require_self("script-src");
    std::vector<std::string> nonces;
    std::transform(extra.script_nonces.begin(), extra.script_nonces.end(),
                   std::back_inserter(nonces), [](const auto& n) { return nonce_source(n); });
    policy.append("script-src", std::span<const std::string>(nonces));
    policy.append("script-src", extra.script_hashes);
  }
  if (!extra.style_nonces.empty()) {
    policy.require_self("style-src");
    std::vector<std::string> nonces;
    std::transform(extra.style_nonces.begin(), extra.style_nonces.end(), std::back_inserter(nonces),
                   [](const auto& n) { return nonce_source(n); });
    policy.append("style-src", std::span<const std::string>(nonces));
  }
  return policy;
}

}  // namespace vantor::scheme
