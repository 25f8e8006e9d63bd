/*
 * Turns window commands into calls on the host's single window. Nearly all pass through act, which
 * performs a change and answers null, or query, which answers with the value it read; both first
 * check the label through this_window. Since that check sends the failure itself, a command for
 * another window gets one answer and its action or read never runs. The listing of windows skips
 * the check, as it is not about one window.
 */
#include "modules/handlers.hpp"
#include "modules/services.hpp"

namespace vantor::modules {
namespace {

// Commands name their window; only the one this host has exists.
bool this_window(const bridge::command_call& call) {
  // A missing label means this window. A label that is not a string, null included, matches
  // nothing and is refused.
  const auto it = call.args.find("label");
  if (it == call.args.end() ||
      (it->is_string() && it->get<std::string>() == call.host.window_label)) {
    return true;
  }
  // dump() accepts any JSON type and keeps the quotes of a string, so the label other gives:
  // window "other" not found.
  call.respond(fail(errc::not_found, "window " + it->dump() + " not found"));
  // False tells the caller that the answer has already been sent; it must not respond again.
  return false;
}

// The action runs before the answer, so null says that the call on the window was made, not that
// the window has reached the new state.
template <class Action>
void act(const bridge::command_call& call, Action action) {
  if (this_window(call)) {
    action(call.host.window);
    call.respond(nullptr);
  }
}

// The type that read returns must convert to what respond accepts; booleans, numbers, texts and
// the JSON objects below all pass through here.
template <class Query>
void query(const bridge::command_call& call, Query read) {
  if (this_window(call)) {
    call.respond(read(call.host.window));
  }
}

nlohmann::json size_json(platform::size s) {
  // A braced list of pairs that each start with a string becomes a JSON object, so 800 by 600
  // gives width 800 and height 600 as named members, not nested arrays.
  return {{"width", s.width}, {"height", s.height}};
}
nlohmann::json point_json(platform::point p) {
  return {{"x", p.x}, {"y", p.y}};
}

}  // namespace

// The lambdas for changes take a mutable window, those for queries a const one, so a query cannot
// call a method that changes it.
void window_close(bridge::command_call call) {
  act(call, [](platform::window& w) { w.close(); });
}
void window_minimize(bridge::command_call call) {
  act(call, [](platform::window& w) { w.minimize(); });
}
void window_maximize(bridge::command_call call) {
  act(call, [](platform::window& w) { w.maximize(); });
}
void window_unmaximize(bridge::command_call call) {
  act(call, [](platform::window& w) { w.unmaximize(); });
}
void window_toggle_maximize(bridge::command_call call) {
  act(call, [](platform::window& w) { w.toggle_maximize(); });
}
void window_start_dragging(bridge::command_call call) {
  act(call, [](platform::window& w) { w.start_dragging(); });
}

void window_is_maximized(bridge::command_call call) {
  // The state is fetched anew for each query, so two queries in a row may describe different
  // moments.
  query(call, [](const platform::window& w) { return w.state().maximized; });
}
void window_is_minimized(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.state().minimized; });
}
void window_is_focused(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.state().focused; });
}
void window_is_visible(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.state().visible; });
}
void window_is_fullscreen(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.state().fullscreen; });
}
// Fixed by the window's configuration: resizable, maximisable, minimisable, closable, enabled.
void window_fixed_true(bridge::command_call call) {
  // Goes through query although the window is not read, so that the label is still checked.
  query(call, [](const platform::window&) { return true; });
}
// Fixed by the window's configuration: not decorated, not always on top.
void window_fixed_false(bridge::command_call call) {
  query(call, [](const platform::window&) { return false; });
}
void window_inner_size(bridge::command_call call) {
  query(call, [](const platform::window& w) { return size_json(w.inner_size()); });
}
void window_outer_size(bridge::command_call call) {
  query(call, [](const platform::window& w) { return size_json(w.outer_size()); });
}
void window_inner_position(bridge::command_call call) {
  query(call, [](const platform::window& w) { return point_json(w.inner_position()); });
}
void window_outer_position(bridge::command_call call) {
  query(call, [](const platform::window& w) { return point_json(w.outer_position()); });
}
void window_scale_factor(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.scale_factor(); });
}
void window_title(bridge::command_call call) {
  query(call, [](const platform::window& w) { return w.title(); });
}
void window_theme(bridge::command_call call) {
  // A constant: the answer does not follow the desktop's theme.
  query(call, [](const platform::window&) { return "dark"; });
}
void window_get_all_windows(bridge::command_call call) {
  // An array holding just this host's label, whatever arguments came with the call.
  call.respond(nlohmann::json::array({call.host.window_label}));
}

}  // namespace vantor::modules
