/*
 * Builds the list of bridge commands and decides whether a call may run. Three constant lists, one
 * each for handled, unsupported and refused names, are merged once into a single sorted table of
 * command_spec rows, which command_table hands out as a span. authorize looks a call's name up in
 * such a table, checks its access and then its JSON arguments against the row's arg_spec list, and
 * returns a pointer to the row. The first check that fails ends the call with an error whose text
 * names the command or plugin.
 */
#include "bridge/command_table.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "modules/git_module.hpp"
#include "modules/handlers.hpp"
#include "secrets/secret_rules.hpp"

namespace vantor::bridge {
namespace {

using enum json_kind;
using enum need;

// Argument checks shared by several commands.
constexpr std::array<arg_spec, 0> none{};
// Rows hold only a span onto these arrays, so the arrays need static storage; a copied row still
// points here. An optional argument may be missing or null, but when it has a value its kind must
// match: {} and {"label": null} pass, {"label": 5} is refused.
constexpr std::array label{arg_spec{"label", string, optional}};
constexpr std::array write_text{arg_spec{"text", string, required},
                                arg_spec{"label", string, optional}};
constexpr std::array message{arg_spec{"message", string, required},
                             arg_spec{"title", string, optional},
                             arg_spec{"kind", string, optional}};
constexpr std::array dialog_options{arg_spec{"options", object, optional}};
// json_kind::any accepts every JSON value, so an optional payload has no check that can fail. A
// null payload passes too, and the handler still sees the null, as authorize changes nothing in
// the arguments.
constexpr std::array emit{arg_spec{"event", string, required},
                          arg_spec{"payload", json_kind::any, optional}};
// A required argument of kind any must still not be null: authorize treats null as missing before
// it looks at the kind, so {"target": null, "event": "x"} is refused.
constexpr std::array emit_to{arg_spec{"target", json_kind::any, required},
                             arg_spec{"event", string, required},
                             arg_spec{"payload", json_kind::any, optional}};
// An integer must be written as one in the JSON: a handler of 3 passes, 3.0 or "3" does not.
constexpr std::array listen{arg_spec{"event", string, required},
                            arg_spec{"target", json_kind::any, required},
                            arg_spec{"handler", integer, required}};
constexpr std::array unlisten{arg_spec{"event", string, required},
                              arg_spec{"eventId", integer, required}};
constexpr std::array exit{arg_spec{"code", integer, required}};
constexpr std::array open{arg_spec{"path", string, required}, arg_spec{"with", string, optional}};
// The text check runs after the string kind has been confirmed, and a problem it returns becomes
// the end of the error message.
constexpr std::array secret_key{arg_spec{"key", string, required, &secrets::key_problem}};
constexpr std::array secret_entry{arg_spec{"key", string, required, &secrets::key_problem},
                                  arg_spec{"value", string, required, &secrets::value_problem}};

// The grant table of the window "main": every command of these three lists but the refused
// ones is granted. Each list is sorted by wire name.

// The commands the host carries out.
constexpr command_spec handled[] = {
    modules::git_command<&git::checkout>("git_checkout"),
    modules::git_command<&git::clone>("git_clone"),
    modules::git_command<&git::commit>("git_commit"),
    modules::git_command<&git::create_branch>("git_create_branch"),
    modules::git_command<&git::diff>("git_diff"),
    modules::git_command<&git::diff_file>("git_diff_file"),
    modules::git_command<&git::fetch>("git_fetch"),
    modules::git_command<&git::log>("git_log"),
    modules::git_command<&git::pull>("git_pull"),
    modules::git_command<&git::push>("git_push"),
    modules::git_command<&git::reset>("git_reset"),
    modules::git_command<&git::stage>("git_stage"),
    modules::git_command<&git::stash>("git_stash"),
    modules::git_command<&git::stash_pop>("git_stash_pop"),
    modules::git_command<&git::status>("git_status"),
    modules::git_command<&git::unstage>("git_unstage"),
    {"plugin:app|host_runtime_version", none, &modules::app_host_runtime_version, runs_on::worker,
     grant::granted},
    {"plugin:app|identifier", none, &modules::app_identifier, runs_on::worker, grant::granted},
    {"plugin:app|name", none, &modules::app_name, runs_on::worker, grant::granted},
    {"plugin:app|supports_multiple_windows", none, &modules::app_supports_multiple_windows,
     runs_on::worker, grant::granted},
    {"plugin:app|version", none, &modules::app_version, runs_on::worker, grant::granted},
    {"plugin:clipboard-manager|read_text", label, &modules::clipboard_read_text, runs_on::ui,
     grant::granted},
    {"plugin:clipboard-manager|write_text", write_text, &modules::clipboard_write_text, runs_on::ui,
     grant::granted},
    {"plugin:dialog|message", message, &modules::dialog_message, runs_on::ui, grant::granted},
    {"plugin:dialog|open", dialog_options, &modules::dialog_open, runs_on::ui, grant::granted},
    {"plugin:dialog|save", dialog_options, &modules::dialog_save, runs_on::ui, grant::granted},
    {"plugin:event|emit", emit, &modules::event_emit, runs_on::worker, grant::granted},
    {"plugin:event|emit_to", emit_to, &modules::event_emit_to, runs_on::worker, grant::granted},
    {"plugin:event|listen", listen, &modules::event_listen, runs_on::worker, grant::granted},
    {"plugin:event|unlisten", unlisten, &modules::event_unlisten, runs_on::worker, grant::granted},
    {"plugin:os|arch", none, &modules::os_arch, runs_on::worker, grant::granted},
    {"plugin:os|exe_extension", none, &modules::os_exe_extension, runs_on::worker, grant::granted},
    {"plugin:os|family", none, &modules::os_family, runs_on::worker, grant::granted},
    {"plugin:os|locale", none, &modules::os_locale, runs_on::worker, grant::granted},
    {"plugin:os|os_type", none, &modules::os_type, runs_on::worker, grant::granted},
    {"plugin:os|platform", none, &modules::os_platform, runs_on::worker, grant::granted},
    {"plugin:os|version", none, &modules::os_version, runs_on::worker, grant::granted},
    {"plugin:process|exit", exit, &modules::process_exit, runs_on::ui, grant::granted},
    {"plugin:secrets|delete", secret_key, &modules::secrets_delete, runs_on::worker,
     grant::granted},
    {"plugin:secrets|get", secret_key, &modules::secrets_get, runs_on::worker, grant::granted},
    {"plugin:secrets|set", secret_entry, &modules::secrets_set, runs_on::worker, grant::granted},
    {"plugin:shell|open", open, &modules::shell_open, runs_on::ui, grant::granted},
    {"plugin:window|close", label, &modules::window_close, runs_on::ui, grant::granted},
    {"plugin:window|get_all_windows", none, &modules::window_get_all_windows, runs_on::worker,
     grant::granted},
    {"plugin:window|inner_position", label, &modules::window_inner_position, runs_on::ui,
     grant::granted},
    {"plugin:window|inner_size", label, &modules::window_inner_size, runs_on::ui, grant::granted},
    {"plugin:window|internal_toggle_maximize", label, &modules::window_toggle_maximize, runs_on::ui,
     grant::granted},
    {"plugin:window|is_always_on_top", label, &modules::window_fixed_false, runs_on::ui,
     grant::granted},
    {"plugin:window|is_closable", label, &modules::window_fixed_true, runs_on::ui, grant::granted},
    {"plugin:window|is_decorated", label, &modules::window_fixed_false, runs_on::ui,
     grant::granted},
    {"plugin:window|is_enabled", label, &modules::window_fixed_true, runs_on::ui, grant::granted},
    {"plugin:window|is_focused", label, &modules::window_is_focused, runs_on::ui, grant::granted},
    {"plugin:window|is_fullscreen", label, &modules::window_is_fullscreen, runs_on::ui,
     grant::granted},
    {"plugin:window|is_maximizable", label, &modules::window_fixed_true, runs_on::ui,
     grant::granted},
    {"plugin:window|is_maximized", label, &modules::window_is_maximized, runs_on::ui,
     grant::granted},
    {"plugin:window|is_minimizable", label, &modules::window_fixed_true, runs_on::ui,
     grant::granted},
    {"plugin:window|is_minimized", label, &modules::window_is_minimized, runs_on::ui,
     grant::granted},
    {"plugin:window|is_resizable", label, &modules::window_fixed_true, runs_on::ui, grant::granted},
    {"plugin:window|is_visible", label, &modules::window_is_visible, runs_on::ui, grant::granted},
    {"plugin:window|maximize", label, &modules::window_maximize, runs_on::ui, grant::granted},
    {"plugin:window|minimize", label, &modules::window_minimize, runs_on::ui, grant::granted},
    {"plugin:window|outer_position", label, &modules::window_outer_position, runs_on::ui,
     grant::granted},
    {"plugin:window|outer_size", label, &modules::window_outer_size, runs_on::ui, grant::granted},
    {"plugin:window|scale_factor", label, &modules::window_scale_factor, runs_on::ui,
     grant::granted},
    {"plugin:window|start_dragging", label, &modules::window_start_dragging, runs_on::ui,
     grant::granted},
    {"plugin:window|theme", label, &modules::window_theme, runs_on::ui, grant::granted},
    {"plugin:window|title", label, &modules::window_title, runs_on::ui, grant::granted},
    {"plugin:window|toggle_maximize", label, &modules::window_toggle_maximize, runs_on::ui,
     grant::granted},
    {"plugin:window|unmaximize", label, &modules::window_unmaximize, runs_on::ui, grant::granted},
};

// Granted, so the page's library may call them, but answered "not supported on this
// platform": no screen uses them.
constexpr std::string_view not_supported_here[] = {
    "plugin:app|bundle_type",
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
    "plugin:image|from_bytes",
    "plugin:image|from_path",
    "plugin:image|new",
    "plugin:image|rgba",
    "plugin:image|size",
    "plugin:menu|append",
    "plugin:menu|create_default",
    "plugin:menu|get",
    "plugin:menu|insert",
    "plugin:menu|is_checked",
    "plugin:menu|is_enabled",
    "plugin:menu|items",
    "plugin:menu|new",
    "plugin:menu|popup",
    "plugin:menu|prepend",
    "plugin:menu|remove",
    "plugin:menu|remove_at",
    "plugin:menu|set_accelerator",
    "plugin:menu|set_as_app_menu",
    "plugin:menu|set_as_help_menu_for_nsapp",
    "plugin:menu|set_as_window_menu",
    "plugin:menu|set_as_windows_menu_for_nsapp",
    "plugin:menu|set_checked",
    "plugin:menu|set_enabled",
    "plugin:menu|set_icon",
    "plugin:menu|set_text",
    "plugin:menu|text",
    "plugin:path|basename",
    "plugin:path|dirname",
    "plugin:path|extname",
    "plugin:path|is_absolute",
    "plugin:path|join",
    "plugin:path|normalize",
    "plugin:path|resolve",
    "plugin:path|resolve_directory",
    "plugin:process|restart",
    "plugin:resources|close",
    "plugin:tray|get_by_id",
    "plugin:tray|new",
    "plugin:tray|remove_by_id",
    "plugin:tray|set_icon",
    "plugin:tray|set_icon_as_template",
    "plugin:tray|set_icon_with_as_template",
    "plugin:tray|set_menu",
    "plugin:tray|set_show_menu_on_left_click",
    "plugin:tray|set_temp_dir_path",
    "plugin:tray|set_title",
    "plugin:tray|set_tooltip",
    "plugin:tray|set_visible",
    "plugin:webview|get_all_webviews",
    "plugin:webview|internal_toggle_devtools",
    "plugin:webview|webview_position",
    "plugin:webview|webview_size",
    "plugin:window|activity_name",
    "plugin:window|available_monitors",
    "plugin:window|current_monitor",
    "plugin:window|cursor_position",
    "plugin:window|monitor_from_point",
    "plugin:window|primary_monitor",
    "plugin:window|scene_identifier",
};

// Known, never granted: window creation and setters, shell execution, clipboard images and
// HTML, the host name, the engine's confirm box.
constexpr std::string_view refused[] = {
    "plugin:clipboard-manager|clear",
    "plugin:clipboard-manager|read_image",
    "plugin:clipboard-manager|write_html",
    "plugin:clipboard-manager|write_image",
    "plugin:dialog|ask",
    "plugin:dialog|confirm",
    "plugin:os|hostname",
    "plugin:shell|execute",
    "plugin:shell|kill",
    "plugin:shell|spawn",
    "plugin:shell|stdin_write",
    "plugin:webview|create_webview",
    "plugin:webview|create_webview_window",
    "plugin:webview|print",
    "plugin:webview|set_webview_focus",
    "plugin:webview|set_webview_position",
    "plugin:webview|set_webview_size",
    "plugin:webview|set_webview_zoom",
    "plugin:webview|webview_close",
    "plugin:window|center",
    "plugin:window|create",
    "plugin:window|destroy",
    "plugin:window|hide",
    "plugin:window|request_user_attention",
    "plugin:window|set_always_on_top",
    "plugin:window|set_content_protected",
    "plugin:window|set_cursor_icon",
    "plugin:window|set_cursor_position",
    "plugin:window|set_cursor_visible",
    "plugin:window|set_decorations",
    "plugin:window|set_enabled",
    "plugin:window|set_focus",
    "plugin:window|set_fullscreen",
    "plugin:window|set_icon",
    "plugin:window|set_ignore_cursor_events",
    "plugin:window|set_max_size",
    "plugin:window|set_min_size",
    "plugin:window|set_position",
    "plugin:window|set_resizable",
    "plugin:window|set_shadow",
    "plugin:window|set_size",
    "plugin:window|set_skip_taskbar",
    "plugin:window|set_title",
    "plugin:window|show",
};

// Flattens the three lists into one row per name. Duplicates are not looked for, and authorize
// takes the first row that matches, so a name must stand in one list only: std::sort is not
// stable, and either of two equal names could end up first.
std::vector<command_spec> all_commands() {
  std::vector<command_spec> rows(std::begin(handled), std::end(handled));
  for (const auto name : not_supported_here) {
    // The argument list is empty, so authorize accepts these calls whatever arguments they carry,
    // and the shared handler answers them.
    rows.push_back({name, none, &modules::unsupported, runs_on::worker, grant::granted});
  }
  for (const auto name : refused) {
    // A refused row has no handler, so authorize must reject it before a caller can reach the null
    // pointer. Keeping the row in the table gives "not allowed" instead of "not found".
    rows.push_back({name, none, nullptr, runs_on::worker, grant::refused});
  }
  std::sort(rows.begin(), rows.end(),
            [](const command_spec& a, const command_spec& b) { return a.wire_name < b.wire_name; });
  return rows;
}

// Tests a value against the declared kind without converting anything, so a number in text form
// fails the integer test.
bool has_kind(const nlohmann::json& value, json_kind kind) {
  switch (kind) {
    case json_kind::string:
      return value.is_string();
    case json_kind::integer:
      return value.is_number_integer();
    case json_kind::boolean:
      return value.is_boolean();
    case json_kind::object:
      return value.is_object();
    case json_kind::any:
      return true;
  }
  // Reached only if kind holds a value outside the enum; such a kind then matches nothing.
  return false;
}

// Wording for the refusal message, article included, as authorize puts it straight after "expected
// ".
std::string_view kind_name(json_kind kind) {
  switch (kind) {
    case json_kind::string:
      return "a string";
    case json_kind::integer:
      return "an integer";
    case json_kind::boolean:
      return "a boolean";
    case json_kind::object:
      return "an object";
    case json_kind::any:
      return "a value";
  }
  return "a value";
}

// The text is made of key, command and problem in that order; {"path": 5} sent to
// "plugin:shell|open" ends in "expected a string".
error invalid_args(std::string_view command, std::string_view key, std::string_view problem) {
  return fail(errc::invalid_argument, "invalid args `" + std::string(key) + "` for command `" +
                                          std::string(command) + "`: " + std::string(problem));
}

}  // namespace

// The table is built on the first call, which C++ makes thread-safe for a function-local static,
// and is const afterwards. Spans and row pointers taken from it therefore stay valid when work
// runs later on another thread, which the dispatcher relies on.
std::span<const command_spec> command_table() {
  static const std::vector<command_spec> table = all_commands();
  return table;
}

std::span<const std::string_view> unsupported_commands() {
  return not_supported_here;
}

// Checks run from the name to the arguments: known plugin, known command, access, argument object,
// then each arg_spec. The order means a refused command is reported as not allowed without its
// arguments being looked at. On success the pointer refers into the span passed in, so the storage
// behind it must outlive the result.
result<const command_spec*> authorize(const invocation& call,
                                      std::span<const command_spec> commands) {
  const std::string_view name = call.command;
  // Plugin names get a check of their own so that an unknown plugin and an unknown command of a
  // known plugin give different messages: "plugin:nope|x" yields "plugin nope not found",
  // "plugin:os|nope" yields "Command plugin:os|nope not found".
  if (name.starts_with("plugin:")) {
    const auto bar = name.find('|');
    // The 7 is the length of "plugin:". For "plugin:os|arch" the bar is at 9, so the module is the
    // 2 characters from 7, "os". With no bar, npos as the count takes the rest of the name.
    const auto module = name.substr(7, bar == std::string_view::npos ? bar : bar - 7);
    // The closing bar keeps a module from matching a longer one: "plugin:o|" is no prefix of
    // "plugin:os|arch".
    const std::string prefix = "plugin:" + std::string(module) + "|";
    // A name without a bar is not a known plugin, so "plugin:os" ends as "plugin os not found".
    const bool known = bar != std::string_view::npos &&
                       std::any_of(commands.begin(), commands.end(), [&](const command_spec& c) {
                         return c.wire_name.starts_with(prefix);
                       });
    if (!known) {
      return fail(errc::not_found, "plugin " + std::string(module) + " not found");
    }
  }
  // Wire names are compared exactly, case included. The linear search does not depend on the order
  // of the table passed in.
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const command_spec& c) { return c.wire_name == name; });
  if (it == commands.end()) {
    return fail(errc::not_found, "Command " + std::string(name) + " not found");
  }
  if (it->access != grant::granted) {
    return fail(errc::not_allowed, "Command " + std::string(name) + " not allowed by ACL");
  }
  const auto* args = std::get_if<nlohmann::json>(&call.args);
  // This guard lets the loop below dereference args, which is null when the call's arguments are
  // not held as JSON. Even a command with only optional arguments needs an object, so
  // "plugin:window|title" takes {} but not null or []. A command with no declared arguments passes
  // the guard and skips the loop, whatever it was sent.
  if (!it->args.empty() && (args == nullptr || !args->is_object())) {
    return fail(errc::invalid_argument,
                "invalid args for command `" + std::string(name) + "`: expected an object");
  }
  // Only declared names are looked up, so a new argument needs an arg_spec before it is checked
  // here.
  for (const auto& spec : it->args) {
    const auto value = args->find(spec.name);
    // Missing and null count alike: an optional argument is then done, a required one is refused.
    // The comparison with end() has to come first, because is_null() needs an element to look at.
    if (value == args->end() || value->is_null()) {
      if (spec.presence == need::required) {
        return invalid_args(
            name, spec.name,
            "command " + std::string(name) + " missing required key " + std::string(spec.name));
      }
    } else if (!has_kind(*value, spec.kind)) {
      return invalid_args(name, spec.name, "expected " + std::string(kind_name(spec.kind)));
    } else if (spec.check != nullptr && value->is_string()) {
      // get_ref avoids a copy but throws in nlohmann/json if the value is not a string, hence the
      // is_string test before it. A nullopt result means the text is acceptable.
      if (auto problem = spec.check(value->get_ref<const std::string&>())) {
        return invalid_args(name, spec.name, *problem);
      }
    }
  }
  return &*it;
}

}  // namespace vantor::bridge
