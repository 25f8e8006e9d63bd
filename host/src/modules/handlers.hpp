/*
 * Gives the native commands one shared shape: a free function that takes the call by value and
 * returns nothing, so the outcome travels through call.respond. The clipboard, dialog, secrets,
 * shell and window groups take their arguments from call.args and reach native services through
 * call.host. Some answer before they return; others copy call.respond into a callback and answer
 * from there, so a return does not mean that the command has finished.
 */
#pragma once

#include "bridge/command_table.hpp"

// The native modules' command handlers, one function per command. The command table says
// which thread each runs on.
namespace vantor::modules {

void unsupported(bridge::command_call call);

void app_version(bridge::command_call call);
void app_name(bridge::command_call call);
void app_identifier(bridge::command_call call);
void app_host_runtime_version(bridge::command_call call);
void app_supports_multiple_windows(bridge::command_call call);

void os_arch(bridge::command_call call);
void os_exe_extension(bridge::command_call call);
void os_family(bridge::command_call call);
void os_locale(bridge::command_call call);
void os_type(bridge::command_call call);
void os_platform(bridge::command_call call);
void os_version(bridge::command_call call);

void clipboard_read_text(bridge::command_call call);
void clipboard_write_text(bridge::command_call call);

void dialog_message(bridge::command_call call);
// Answers null on cancel, one path string for a single pick, or an array of paths when the caller
// set "multiple".
void dialog_open(bridge::command_call call);
void dialog_save(bridge::command_call call);

void event_emit(bridge::command_call call);
void event_emit_to(bridge::command_call call);
void event_listen(bridge::command_call call);
void event_unlisten(bridge::command_call call);

void process_exit(bridge::command_call call);

// A key that holds nothing answers null, not a failure, so the caller can tell an absent secret
// from a store that could not be read.
void secrets_get(bridge::command_call call);
void secrets_set(bridge::command_call call);
void secrets_delete(bridge::command_call call);

void shell_open(bridge::command_call call);

void window_close(bridge::command_call call);
void window_minimize(bridge::command_call call);
void window_maximize(bridge::command_call call);
void window_unmaximize(bridge::command_call call);
void window_toggle_maximize(bridge::command_call call);
void window_start_dragging(bridge::command_call call);
void window_is_maximized(bridge::command_call call);
void window_is_minimized(bridge::command_call call);
void window_is_focused(bridge::command_call call);
void window_is_visible(bridge::command_call call);
void window_is_fullscreen(bridge::command_call call);
// Answers a constant, but a label that names another window still fails.
void window_fixed_true(bridge::command_call call);
void window_fixed_false(bridge::command_call call);
void window_inner_size(bridge::command_call call);
void window_outer_size(bridge::command_call call);
void window_inner_position(bridge::command_call call);
void window_outer_position(bridge::command_call call);
void window_scale_factor(bridge::command_call call);
void window_title(bridge::command_call call);
void window_theme(bridge::command_call call);
void window_get_all_windows(bridge::command_call call);

}  // namespace vantor::modules
