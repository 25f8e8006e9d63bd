#pragma once

namespace vantor::startup {

// What a build is for: what ships, a developer's build with the inspector, or the build the
// tests drive.
enum class build_flavour { release, development, test };

}  // namespace vantor::startup
