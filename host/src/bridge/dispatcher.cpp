/*
 * Takes bridge calls from two transports, scheme requests and channel messages, and answers each
 * in its transport's own form. Both entry points parse their input, log and answer a failure at
 * once, and otherwise pass the call to run with a callback that formats the outcome. run
 * authorizes the call and posts the handler to the app or to the worker pool, so the answer may
 * come after the entry point has returned.
 */
#include "bridge/dispatcher.hpp"

#include "log/logger.hpp"

namespace vantor::bridge {
namespace {

constexpr std::string_view bridge_target = "vantor_tarnhold_desktop::bridge";

int status_of(errc code) {
  switch (code) {
    case errc::invalid_argument:
      return 400;
    case errc::not_allowed:
      return 403;
    case errc::not_found:
      return 404;
    case errc::unsupported:
      return 501;
    case errc::unavailable:
      return 503;
    default:
      return 500;
  }
}

nlohmann::json coded_failure(const error& failure) {
  return {{"code", failure.page_code}, {"message", failure.message}};
}

// The outcome header tells success from failure, and must be exposed for page script to read it
// across origins. A failure with a page_code is sent as a JSON object, one without as plain text.
scheme::response scheme_answer(const std::string& origin, const result<nlohmann::json>& outcome) {
  scheme::response r;
  r.headers = {{"Access-Control-Allow-Origin", origin},
               {"Access-Control-Expose-Headers", std::string(outcome_header)},
               {std::string(outcome_header), outcome ? "ok" : "error"}};
  if (outcome) {
    r.mime = "application/json";
    // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default strict
    // handler would throw here.
    r.body = to_bytes(outcome->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } else if (const auto& failure = outcome.failure(); !failure.page_code.empty()) {
    r.status = status_of(failure.code);
    r.mime = "application/json";
    r.body = to_bytes(
        coded_failure(failure).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } else {
    r.status = status_of(outcome.failure().code);
    r.mime = "text/plain";
    r.body = to_bytes(outcome.failure().message);
  }
  return r;
}

scheme::response preflight(const std::string& origin) {
  return {204,
          "text/plain",
          {{"Access-Control-Allow-Origin", origin},
           {"Access-Control-Allow-Methods", "POST"},
           {"Access-Control-Allow-Headers", "*"},
           {"Access-Control-Max-Age", "600"}},
          {}};
}

std::string channel_answer(const result<nlohmann::json>& outcome) {
  nlohmann::json reply;
  if (outcome) {
    reply = {{"ok", true}, {"value", *outcome}};
  } else if (outcome.failure().page_code.empty()) {
    reply = {{"ok", false}, {"value", outcome.failure().message}};
  } else {
    reply = {{"ok", false}, {"value", coded_failure(outcome.failure())}};
  }
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void log_refusal(std::string_view command, const error& why) {
  log::warn(bridge_target, "command refused",
            {{"command", std::string(command)}, {"error", why.message}});
}

}  // namespace

dispatcher::dispatcher(std::string key, std::string origin, modules::services& host,
                       worker_pool& workers)
    : key_(std::move(key)), origin_(std::move(origin)), host_(host), workers_(workers) {}

void dispatcher::on_scheme_request(platform::scheme_request request,
                                   const std::shared_ptr<platform::scheme_reply>& reply) {
  // A CORS preflight carries no custom header values, so it is answered before
  // parse_scheme_request would look for them.
  if (request.method == "OPTIONS") {
    reply->send(preflight(origin_));
    return;
  }
  auto call = parse_scheme_request(request.method, request.path, request.headers, request.body,
                                   {key_, origin_});
  if (!call) {
    log_refusal(request.path, call.failure());
    reply->send(scheme_answer(origin_, call.failure()));
    return;
  }
  // The callback owns copies of reply and origin, since it may run after this method has returned.
  run(std::move(call).value(), answer{[reply, origin = origin_](result<nlohmann::json> outcome) {
        reply->send(scheme_answer(origin, outcome));
      }});
}

void dispatcher::on_channel_message(const std::string& text,
                                    const std::shared_ptr<platform::channel_reply>& reply) {
  auto call = parse_channel_message(text, {key_, origin_});
  if (!call) {
    log_refusal("message", call.failure());
    reply->send(channel_answer(call.failure()));
    return;
  }
  run(std::move(call).value(),
      answer{[reply](result<nlohmann::json> outcome) { reply->send(channel_answer(outcome)); }});
}

void dispatcher::run(invocation call, answer respond) {
  auto command = authorize(call, command_table());
  if (!command) {
    log_refusal(call.command, command.failure());
    respond(command.failure());
    return;
  }
  const command_spec& spec = **command;
  // The closure owns the call, and the handler's args refer into it, so a handler that answers
  // later must copy what it needs; respond is passed by value. spec refers into the static command
  // table, and host must outlive the queued work.
  auto work = [&host = host_, &spec, call = std::move(call), respond = std::move(respond)] {
    // The handler gets args by reference, so the empty object needs to outlive the handler call.
    static const nlohmann::json no_args = nlohmann::json::object();
    const auto* args = std::get_if<nlohmann::json>(&call.args);
    spec.handler({spec.wire_name, args != nullptr ? *args : no_args, host, respond});
  };
  if (spec.thread == runs_on::ui) {
    host_.app.post(std::move(work));
  } else {
    workers_.post(std::move(work));
  }
}

}  // namespace vantor::bridge
