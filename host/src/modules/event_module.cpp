/*
 * Connects page listeners with events from the page or the host. Listening stores a callback id
 * under an event name and a target label in the host's registry. Emitting checks the name, looks
 * up the matching listeners and posts one script for each, which calls its callback in the page.
 */
#include "modules/handlers.hpp"
#include "modules/services.hpp"

namespace vantor::modules {
namespace {

// {kind: "AnyLabel", label} names one window; anything else reaches every listener.
std::string target_label(const nlohmann::json& target) {
  if (target.is_object() && target.value("kind", "") == "AnyLabel") {
    return target.value("label", "");
  }
  // A bare string is taken as the label itself.
  if (target.is_string()) {
    return target.get<std::string>();
  }
  return {};
}

void emit(const bridge::command_call& call, const std::string& label) {
  const auto name = call.args.at("event").get<std::string>();
  if (!bridge::event_registry::valid_event_name(name)) {
    call.respond(fail(errc::invalid_argument, "invalid event name"));
    return;
  }
  // A missing payload is delivered as null. The answer says nothing about whether the listeners'
  // scripts have run.
  deliver_event(call.host, name, label, call.args.value("payload", nlohmann::json(nullptr)));
  call.respond(nullptr);
}

}  // namespace

// Host code can call this directly, as the git commands do for progress; the event name is not
// checked here. Invalid UTF-8 in the payload is replaced while dumping, where the default would
// throw.
void deliver_event(services& host, std::string_view event, std::string_view target,
                   const nlohmann::json& payload) {
  for (const auto& l : host.events.listeners_for(event, target)) {
    // Built anew for each listener because the id differs.
    const nlohmann::json message = {{"event", l.event}, {"id", l.id}, {"payload", payload}};
    // JSON is a JavaScript expression; dump escapes everything a script could break out with.
    const auto script = "window.__VANTOR_HOST__.runCallback(" + std::to_string(l.handler) + ", " +
                        message.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
                        ");";
    // The script is copied into the task because the local ends with this round. The host is held
    // by reference and must outlive the task.
    host.app.post([&host, script] { host.evaluate(script); });
  }
}

void event_listen(bridge::command_call call) {
  const auto handler = call.args.at("handler");
  // The range is checked before the narrowing cast, which would turn 4294967296 into 0, the id of
  // another callback.
  if (!handler.is_number_unsigned() || handler.get<std::uint64_t>() > UINT32_MAX) {
    call.respond(fail(errc::invalid_argument, "invalid handler id"));
    return;
  }
  auto id = call.host.events.listen(call.args.at("event").get<std::string>(),
                                    target_label(call.args.at("target")),
                                    static_cast<std::uint32_t>(handler.get<std::uint64_t>()));
  if (id) {
    call.respond(*id);
  } else {
    call.respond(id.failure());
  }
}

void event_unlisten(bridge::command_call call) {
  call.host.events.unlisten(call.args.at("event").get<std::string>(),
                            call.args.at("eventId").get<std::uint64_t>());
  call.respond(nullptr);
}

void event_emit(bridge::command_call call) {
  emit(call, "");
}

void event_emit_to(bridge::command_call call) {
  emit(call, target_label(call.args.at("target")));
}

}  // namespace vantor::modules
