#pragma once

#include <string_view>

namespace vantor::startup {

// Product identity, fixed at build time.
struct product_identity {
  std::string_view name;
  std::string_view version;
  std::string_view identifier;
  std::string_view package_name;
  std::string_view description;
  std::string_view author;
};

inline constexpr product_identity product{
    .name = "Vantor Tarnhold",
    .version = "0.1.0",
    .identifier = "net.brindlecove.tarnhold",
    .package_name = "vantor-tarnhold-desktop",
    .description = "Vantor Tarnhold desktop shell.",
    .author = "Brindlecove",
};

// The app scheme: documents live at tarnhold://localhost/…; the bridge posts to ipc://localhost/….
inline constexpr std::string_view app_scheme = "tarnhold";
inline constexpr std::string_view app_origin = "tarnhold://localhost";
inline constexpr std::string_view bridge_scheme = "ipc";
inline constexpr std::string_view main_window_label = "main";

}  // namespace vantor::startup
