/*
 * Answers commands about the program, the system it runs on and its exit. The handlers read
 * product constants or values already held by the host, so they query nothing from the system
 * themselves. Only the exit command acts on the host.
 */
#include "modules/handlers.hpp"
#include "modules/services.hpp"
#include "startup/product.hpp"

namespace vantor::modules {

// Answers with a failure, so the page gets a reply instead of silence.
void unsupported(bridge::command_call call) {
  call.respond(fail(errc::unsupported, "not supported on this platform"));
}

void app_version(bridge::command_call call) {
  call.respond(std::string(startup::product.version));
}
void app_name(bridge::command_call call) {
  call.respond(std::string(startup::product.name));
}
void app_identifier(bridge::command_call call) {
  call.respond(std::string(startup::product.identifier));
}
void app_host_runtime_version(bridge::command_call call) {
  call.respond(call.host.engine_version);
}
void app_supports_multiple_windows(bridge::command_call call) {
  call.respond(false);
}

void os_arch(bridge::command_call call) {
  call.respond(call.host.facts.arch);
}
void os_exe_extension(bridge::command_call call) {
  call.respond(call.host.facts.exe_extension);
}
void os_family(bridge::command_call call) {
  call.respond(call.host.facts.family);
}
void os_locale(bridge::command_call call) {
  call.respond(call.host.facts.locale);
}
void os_type(bridge::command_call call) {
  call.respond(call.host.facts.os_type);
}
void os_platform(bridge::command_call call) {
  call.respond(call.host.facts.platform);
}
void os_version(bridge::command_call call) {
  call.respond(call.host.facts.version);
}

void process_exit(bridge::command_call call) {
  // The reply comes before the exit request, as there may be no chance to answer afterwards.
  call.respond(nullptr);
  // The argument must be present, since at() throws when the key is missing.
  call.host.exit(call.args.at("code").get<int>());
}

}  // namespace vantor::modules
