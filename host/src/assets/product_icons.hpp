#pragma once

#include <cstdint>
#include <span>

namespace vantor::assets {

// The product icon as PNG images, smallest first, for the window and the taskbar.
std::span<const std::span<const std::uint8_t>> product_icons();

}  // namespace vantor::assets
