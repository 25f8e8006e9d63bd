/*
 * Checks the build's inputs and assembles the settings the application starts with. The cheap
 * checks on the entry page and the API address run first, then the content policy is built, and
 * the context is filled only once all of them have passed.
 */
#include "startup/context.hpp"

#include "startup/product.hpp"

namespace vantor::startup {

result<app_context> build_context(const assets::asset_table& assets, std::string_view api_base_url,
                                  build_flavour flavour) {
  if (assets.find("/index.html") == nullptr) {
    return fail(errc::not_found, "the document table has no /index.html");
  }
  const bool release = flavour == build_flavour::release;
  // Plain http is refused only for a release build whose host is not loopback; other flavours skip
  // this test.
  if (release && api_base_url.starts_with("http://") && !scheme::has_loopback_host(api_base_url)) {
    return fail(errc::invalid_argument,
                std::string("a release build reaches its API over https, or on this machine: ")
                    .append(api_base_url));
  }
  // A release build passes an empty list, so the local origins are not added to its policy.
  auto policy =
      scheme::configured_policy(configured_csp,
                                release ? std::span<const std::string_view>()
                                        : std::span<const std::string_view>(local_api_origins),
                                api_base_url);
  if (!policy) {
    return policy.failure();
  }
  app_context context;
  context.window.label = main_window_label;
  context.window.title = product.name;
  context.window.inner_size = {1536, 1024};
  context.window.min_inner_size = {1100, 700};
  context.window.decorations = platform::frame::none;
  context.window.colours = platform::theme::dark;
  context.entry_url = std::string(app_origin) + "/index.html";
  context.policy = std::move(policy).value();
  // Only the address is kept, so the table must outlive the context.
  context.assets = &assets;
  return context;
}

}  // namespace vantor::startup
