#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "core/result.hpp"
#include "platform/window.hpp"
#include "scheme/csp.hpp"
#include "startup/build_flavour.hpp"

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
    "script-src 'self' 'wasm-unsafe-eval'; connect-src 'self' ipc: http://ipc.localhost; "
    "base-uri 'none'; form-action 'none'; object-src 'none'";

// A platform API run on this machine for development, reachable from development and test
// builds whatever API address they were built for. A release build reaches its API alone.
inline constexpr std::array<std::string_view, 4> local_api_origins{
    "http://127.0.0.1:8787", "ws://127.0.0.1:8787", "http://localhost:8787", "ws://localhost:8787"};

// Assembles the context; fails on a broken build (no entry page, unusable API address, or a
// release build that would send tokens in the clear to another machine).
result<app_context> build_context(const assets::asset_table& assets, std::string_view api_base_url,
                                  build_flavour flavour);

}  // namespace vantor::startup
