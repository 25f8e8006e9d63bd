#include "bridge/command_table.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "modules/handlers.hpp"
#include "secrets/secret_rules.hpp"

namespace vantor::bridge {
namespace {

using enum json_kind;
using enum need;

// Argument checks shared by several commands.
constexpr std::array<arg_spec, 0> none{};
constexpr std::array label{arg_spec{"label", string, optional}};
constexpr std::array write_text{arg_spec{"text", string, required},
                                arg_spec{"label", string, optional}};
constexpr std::array message{arg_spec{"message", string, required},
                             arg_spec{"title", string, optional},
                             arg_spec{"kind", string, optional}};
constexpr std::array dialog_options{arg_spec{"options", object, optional}};
constexpr std::array emit{arg_spec{"event", string, required},
                          arg_spec{"payload", json_kind::any, optional}};
constexpr std::array emit_to{arg_spec{"target", json_kind::any, required},
                             arg_spec{"event", string, required},
                             arg_spec{"payload", json_kind::any, optional}};
constexpr std::array listen{arg_spec{"event", string, required},
                            arg_spec{"target", json_kind::any, required},
                            arg_spec{"handler", integer, required}};
constexpr std::array unlisten{arg_spec{"event", string, required},
                              arg_spec{"eventId", integer, required}};
constexpr std::array exit{arg_spec{"code", integer, required}};
constexpr std::array open{arg_spec{"path", string, required}, arg_spec{"with", string, optional}};
constexpr std::array git_path{arg_spec{"path", string, required}};
constexpr std::array git_log{arg_spec{"path", string, required},
                             arg_spec{"branch", string, optional},
                             arg_spec{"limit", integer, optional}};
constexpr std::array git_sha{arg_spec{"path", string, required}, arg_spec{"sha", string, required}};
constexpr std::array git_diff_file{
    arg_spec{"path", string, required}, arg_spec{"file", string, required},
    arg_spec{"staged", boolean, optional}, arg_spec{"sha", string, optional}};
constexpr std::array git_files{arg_spec{"path", string, required},
                               arg_spec{"files", json_kind::any, required}};
constexpr std::array git_reset{arg_spec{"path", string, required},
                               arg_spec{"files", json_kind::any, required},
                               arg_spec{"mode", string, required}};
constexpr std::array git_commit{
    arg_spec{"path", string, required}, arg_spec{"message", string, optional},
    arg_spec{"amend", boolean, optional}, arg_spec{"signoff", boolean, optional}};
constexpr std::array git_remote{arg_spec{"path", string, required},
                                arg_spec{"remote", string, optional},
                                arg_spec{"branch", string, optional}};
constexpr std::array git_push{
    arg_spec{"path", string, required}, arg_spec{"remote", string, optional},
    arg_spec{"branch", string, optional}, arg_spec{"set_upstream", boolean, optional},
    arg_spec{"force", boolean, optional}};
constexpr std::array git_stash{arg_spec{"path", string, required},
                               arg_spec{"message", string, optional}};
constexpr std::array git_checkout{
    arg_spec{"path", string, required}, arg_spec{"branch", string, optional},
    arg_spec{"files", json_kind::any, optional}, arg_spec{"side", string, optional},
    arg_spec{"stage", boolean, optional}};
constexpr std::array git_create_branch{
    arg_spec{"path", string, required}, arg_spec{"name", string, required},
    arg_spec{"from", string, optional}, arg_spec{"checkout", boolean, optional}};
constexpr std::array git_clone{arg_spec{"url", string, required},
                               arg_spec{"destination", string, required}};
constexpr std::array secret_key{arg_spec{"key", string, required, &secrets::key_problem}};
constexpr std::array secret_entry{arg_spec{"key", string, required, &secrets::key_problem},
                                  arg_spec{"value", string, required, &secrets::value_problem}};

// The grant table of the window "main" is the `access` column: 116 module commands and the
// 16 bare git commands granted, the known rest refused. Commands that no screen uses answer "not
// supported on this platform".
const command_spec table[] = {
    {"git_checkout", git_checkout, &modules::git_checkout, runs_on::worker, grant::granted},
    {"git_clone", git_clone, &modules::git_clone, runs_on::worker, grant::granted},
    {"git_commit", git_commit, &modules::git_commit, runs_on::worker, grant::granted},
    {"git_create_branch", git_create_branch, &modules::git_create_branch, runs_on::worker,
     grant::granted},
    {"git_diff", git_sha, &modules::git_diff, runs_on::worker, grant::granted},
    {"git_diff_file", git_diff_file, &modules::git_diff_file, runs_on::worker, grant::granted},
    {"git_fetch", git_remote, &modules::git_fetch, runs_on::worker, grant::granted},
    {"git_log", git_log, &modules::git_log, runs_on::worker, grant::granted},
    {"git_pull", git_remote, &modules::git_pull, runs_on::worker, grant::granted},
    {"git_push", git_push, &modules::git_push, runs_on::worker, grant::granted},
    {"git_reset", git_reset, &modules::git_reset, runs_on::worker, grant::granted},
    {"git_stage", git_files, &modules::git_stage, runs_on::worker, grant::granted},
    {"git_stash", git_stash, &modules::git_stash, runs_on::worker, grant::granted},
    {"git_stash_pop", git_path, &modules::git_stash_pop, runs_on::worker, grant::granted},
    {"git_status", git_path, &modules::git_status, runs_on::worker, grant::granted},
    {"git_unstage", git_files, &modules::git_unstage, runs_on::worker, grant::granted},
    {"plugin:app|bundle_type", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:app|host_runtime_version", none, &modules::app_host_runtime_version, runs_on::worker,
     grant::granted},
    {"plugin:app|identifier", none, &modules::app_identifier, runs_on::worker, grant::granted},
    {"plugin:app|name", none, &modules::app_name, runs_on::worker, grant::granted},
    {"plugin:app|register_listener", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:app|remove_listener", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:app|supports_multiple_windows", none, &modules::app_supports_multiple_windows,
     runs_on::worker, grant::granted},
    {"plugin:app|version", none, &modules::app_version, runs_on::worker, grant::granted},
    {"plugin:clipboard-manager|clear", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:clipboard-manager|read_image", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:clipboard-manager|read_text", label, &modules::clipboard_read_text, runs_on::ui,
     grant::granted},
    {"plugin:clipboard-manager|write_html", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:clipboard-manager|write_image", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:clipboard-manager|write_text", write_text, &modules::clipboard_write_text, runs_on::ui,
     grant::granted},
    {"plugin:dialog|ask", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:dialog|confirm", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:dialog|message", message, &modules::dialog_message, runs_on::ui, grant::granted},
    {"plugin:dialog|open", dialog_options, &modules::dialog_open, runs_on::ui, grant::granted},
    {"plugin:dialog|save", dialog_options, &modules::dialog_save, runs_on::ui, grant::granted},
    {"plugin:event|emit", emit, &modules::event_emit, runs_on::worker, grant::granted},
    {"plugin:event|emit_to", emit_to, &modules::event_emit_to, runs_on::worker, grant::granted},
    {"plugin:event|listen", listen, &modules::event_listen, runs_on::worker, grant::granted},
    {"plugin:event|unlisten", unlisten, &modules::event_unlisten, runs_on::worker, grant::granted},
    {"plugin:image|from_bytes", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:image|from_path", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:image|new", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:image|rgba", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:image|size", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|append", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|create_default", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|get", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|insert", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|is_checked", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|is_enabled", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|items", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|new", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|popup", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|prepend", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|remove", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|remove_at", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_accelerator", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_as_app_menu", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_as_help_menu_for_nsapp", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:menu|set_as_window_menu", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:menu|set_as_windows_menu_for_nsapp", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:menu|set_checked", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_enabled", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_icon", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|set_text", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:menu|text", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:os|arch", none, &modules::os_arch, runs_on::worker, grant::granted},
    {"plugin:os|exe_extension", none, &modules::os_exe_extension, runs_on::worker, grant::granted},
    {"plugin:os|family", none, &modules::os_family, runs_on::worker, grant::granted},
    {"plugin:os|hostname", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:os|locale", none, &modules::os_locale, runs_on::worker, grant::granted},
    {"plugin:os|os_type", none, &modules::os_type, runs_on::worker, grant::granted},
    {"plugin:os|platform", none, &modules::os_platform, runs_on::worker, grant::granted},
    {"plugin:os|version", none, &modules::os_version, runs_on::worker, grant::granted},
    {"plugin:path|basename", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|dirname", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|extname", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|is_absolute", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|join", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|normalize", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|resolve", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:path|resolve_directory", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:process|exit", exit, &modules::process_exit, runs_on::ui, grant::granted},
    {"plugin:process|restart", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:resources|close", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:secrets|delete", secret_key, &modules::secrets_delete, runs_on::worker,
     grant::granted},
    {"plugin:secrets|get", secret_key, &modules::secrets_get, runs_on::worker, grant::granted},
    {"plugin:secrets|set", secret_entry, &modules::secrets_set, runs_on::worker, grant::granted},
    {"plugin:shell|execute", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:shell|kill", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:shell|open", open, &modules::shell_open, runs_on::ui, grant::granted},
    {"plugin:shell|spawn", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:shell|stdin_write", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:tray|get_by_id", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|new", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|remove_by_id", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_icon", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_icon_as_template", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:tray|set_icon_with_as_template", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:tray|set_menu", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_show_menu_on_left_click", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:tray|set_temp_dir_path", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_title", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_tooltip", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:tray|set_visible", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:webview|create_webview", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|create_webview_window", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|get_all_webviews", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:webview|internal_toggle_devtools", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:webview|print", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|set_webview_focus", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|set_webview_position", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|set_webview_size", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|set_webview_zoom", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|webview_close", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:webview|webview_position", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:webview|webview_size", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:window|activity_name", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:window|available_monitors", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:window|center", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|close", label, &modules::window_close, runs_on::ui, grant::granted},
    {"plugin:window|create", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|current_monitor", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:window|cursor_position", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:window|destroy", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|get_all_windows", none, &modules::window_get_all_windows, runs_on::worker,
     grant::granted},
    {"plugin:window|hide", none, nullptr, runs_on::worker, grant::refused},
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
    {"plugin:window|monitor_from_point", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:window|outer_position", label, &modules::window_outer_position, runs_on::ui,
     grant::granted},
    {"plugin:window|outer_size", label, &modules::window_outer_size, runs_on::ui, grant::granted},
    {"plugin:window|primary_monitor", none, &modules::unsupported, runs_on::worker, grant::granted},
    {"plugin:window|request_user_attention", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|scale_factor", label, &modules::window_scale_factor, runs_on::ui,
     grant::granted},
    {"plugin:window|scene_identifier", none, &modules::unsupported, runs_on::worker,
     grant::granted},
    {"plugin:window|set_always_on_top", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_content_protected", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_cursor_icon", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_cursor_position", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_cursor_visible", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_decorations", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_enabled", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_focus", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_fullscreen", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_icon", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_ignore_cursor_events", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_max_size", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_min_size", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_position", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_resizable", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_shadow", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_size", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_skip_taskbar", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|set_title", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|show", none, nullptr, runs_on::worker, grant::refused},
    {"plugin:window|start_dragging", label, &modules::window_start_dragging, runs_on::ui,
     grant::granted},
    {"plugin:window|theme", label, &modules::window_theme, runs_on::ui, grant::granted},
    {"plugin:window|title", label, &modules::window_title, runs_on::ui, grant::granted},
    {"plugin:window|toggle_maximize", label, &modules::window_toggle_maximize, runs_on::ui,
     grant::granted},
    {"plugin:window|unmaximize", label, &modules::window_unmaximize, runs_on::ui, grant::granted},
};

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
  return false;
}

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

error invalid_args(std::string_view command, std::string_view key, std::string_view problem) {
  return fail(errc::invalid_argument, "invalid args `" + std::string(key) + "` for command `" +
                                          std::string(command) + "`: " + std::string(problem));
}

}  // namespace

std::span<const command_spec> command_table() {
  return table;
}

result<const command_spec*> authorize(const invocation& call,
                                      std::span<const command_spec> commands) {
  const std::string_view name = call.command;
  if (name.starts_with("plugin:")) {
    const auto bar = name.find('|');
    const auto module = name.substr(7, bar == std::string_view::npos ? bar : bar - 7);
    const std::string prefix = "plugin:" + std::string(module) + "|";
    const bool known = bar != std::string_view::npos &&
                       std::any_of(commands.begin(), commands.end(), [&](const command_spec& c) {
                         return c.wire_name.starts_with(prefix);
                       });
    if (!known) {
      return fail(errc::not_found, "plugin " + std::string(module) + " not found");
    }
  }
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const command_spec& c) { return c.wire_name == name; });
  if (it == commands.end()) {
    return fail(errc::not_found, "Command " + std::string(name) + " not found");
  }
  if (it->access != grant::granted) {
    return fail(errc::not_allowed, "Command " + std::string(name) + " not allowed by ACL");
  }
  const auto* args = std::get_if<nlohmann::json>(&call.args);
  if (!it->args.empty() && (args == nullptr || !args->is_object())) {
    return fail(errc::invalid_argument,
                "invalid args for command `" + std::string(name) + "`: expected an object");
  }
  for (const auto& spec : it->args) {
    const auto value = args->find(spec.name);
    if (value == args->end() || value->is_null()) {
      if (spec.presence == need::required) {
        return invalid_args(
            name, spec.name,
            "command " + std::string(name) + " missing required key " + std::string(spec.name));
      }
    } else if (!has_kind(*value, spec.kind)) {
      return invalid_args(name, spec.name, "expected " + std::string(kind_name(spec.kind)));
    } else if (spec.check != nullptr && value->is_string()) {
      if (auto problem = spec.check(value->get_ref<const std::string&>())) {
        return invalid_args(name, spec.name, *problem);
      }
    }
  }
  return &*it;
}

}  // namespace vantor::bridge
