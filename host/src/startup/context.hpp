#pragma once

#include <string>

#include "assets/asset_table.hpp"
#include "core/result.hpp"
#include "platform/window.hpp"
#include "scheme/csp.hpp"

namespace vantor::startup {

// Everything the host is configured with, assembled once at start.
struct app_context {
  platform::window_options window;
  std::string entry_url;
  scheme::csp_policy policy;
  const assets::asset_table* assets = nullptr;
};

// The configured content security policy, before the API origins are appended.
inline constexpr std::string_view configured_csp =
    "default-src 'self'; img-src 'self' data: https: asset: http://asset.localhost; "
    "style-src 'self' 'unsafe-inline'; font-src 'self' data:; "
    "script-src 'self' 'wasm-unsafe-eval'; "
    "connect-src 'self' ipc: http://ipc.localhost http://127.0.0.1:8787 ws://127.0.0.1:8787 "
    "http://localhost:8787 ws://localhost:8787";

// Assembles the context; fails on a broken build (no entry page, unusable API address).
result<app_context> build_context(const assets::asset_table& assets, std::string_view api_base_url);

}  // namespace vantor::startup
