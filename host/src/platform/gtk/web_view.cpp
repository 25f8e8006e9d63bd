/*
 * Hosts a WebKitGTK view inside a GTK window and connects the page to the host's callbacks.
 * Custom-scheme requests have their body read in chunks, go to the handler for that scheme, and
 * are answered through a reply object that posts back to the UI thread; page messages follow a
 * similar path over the script channel. Navigations, downloads, page loads and web process
 * failures become calls on the options given at construction. The constructor prepares context,
 * schemes and scripts before creating the view and loads the first address last, so that page
 * already meets the handlers.
 */
#include "platform/web_view.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <webkit2/webkit2.h>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/native_window.hpp"

namespace vantor::platform {
namespace {

// Request bodies larger than this are refused rather than read into memory.
constexpr gsize max_request_body = gsize{64} << 20;

GQuark scheme_error_quark() {
  return g_quark_from_static_string("vantor-scheme-error");
}

std::string text_or_empty(const char* text) {
  return text != nullptr ? text : "";
}

using user_script_ptr = gtk::owned<WebKitUserScript, &webkit_user_script_unref>;
using script_reply_ptr = gtk::owned<WebKitScriptMessageReply, &webkit_script_message_reply_unref>;
using application_info_ptr = gtk::owned<WebKitApplicationInfo, &webkit_application_info_unref>;
using soup_headers_ptr = gtk::owned<SoupMessageHeaders, &soup_message_headers_unref>;

// A request body read a chunk at a time from the main loop, so a large upload never holds up
// the window.
struct body_read {
  gtk::g_object_ptr<GInputStream> stream;
  bytes body;
  std::function<void(result<bytes>)> done;
};

void read_next_chunk(std::unique_ptr<body_read> read);

// Each completed read takes the state back from the raw pointer, then either ends the loop through
// done or passes the state on to read_next_chunk, so it has one owner at a time. The paths that
// stop reading free it here.
void on_chunk(GObject* source, GAsyncResult* outcome, gpointer data) {
  auto read = gtk::take_back<body_read>(data);
  GError* raw_error = nullptr;
  const gtk::g_bytes_ptr chunk(
      g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), outcome, &raw_error));
  const gtk::g_error_ptr failure(raw_error);
  if (!chunk) {
    read->done(fail(errc::io, "could not read the request body: " +
                                  std::string(failure ? failure->message : "unknown error")));
    return;
  }
  gsize size = 0;
  const auto* got = static_cast<const std::uint8_t*>(g_bytes_get_data(chunk.get(), &size));
  // An empty chunk is how GIO reports the end of the stream, so the body is complete.
  if (size == 0) {
    read->done(std::move(read->body));
    return;
  }
  // The check comes before the insert, so the body never grows past the limit. With 65,536-byte
  // chunks, 1,024 full ones reach exactly 67,108,864 bytes and are accepted; one more byte is
  // refused.
  if (read->body.size() + size > max_request_body) {
    read->done(fail(errc::invalid_argument, "the request body is too large"));
    return;
  }
  read->body.insert(read->body.end(), got, got + size);
  read_next_chunk(std::move(read));
}

void read_next_chunk(std::unique_ptr<body_read> read) {
  constexpr gsize chunk_size = gsize{1} << 16;
  // Fetched before the call, because arguments may be evaluated in any order and
  // hand_over(std::move(read)) could empty read first.
  GInputStream* stream = read->stream.get();
  g_input_stream_read_bytes_async(stream, chunk_size, G_PRIORITY_DEFAULT, nullptr, &on_chunk,
                                  gtk::hand_over(std::move(read)));
}

// A request without a body calls done before this returns; otherwise done runs later from the main
// loop. Callers have to work with both orders.
void read_body(WebKitURISchemeRequest* request, std::function<void(result<bytes>)> done) {
  gtk::g_object_ptr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  if (!stream) {
    done(bytes{});
    return;
  }
  read_next_chunk(std::make_unique<body_read>(body_read{std::move(stream), {}, std::move(done)}));
}

void finish(WebKitURISchemeRequest* request, const result<scheme::response>& answer) {
  if (!answer) {
    const gtk::g_error_ptr failure(g_error_new_literal(scheme_error_quark(),
                                                       static_cast<int>(answer.failure().code),
                                                       answer.failure().message.c_str()));
    webkit_uri_scheme_request_finish_error(request, failure.get());
    return;
  }
  // WebKit may read the response after this function returns, so the bytes need a lifetime of
  // their own. The copy lives on the heap until the last GBytes reference goes, when the free
  // function takes it back and deletes it. Pointer and size are read first because ownership
  // leaves body within the call that needs them.
  auto body = std::make_unique<bytes>(answer->body);
  const auto* start = body->data();
  const auto size = body->size();
  const gtk::g_bytes_ptr shared(g_bytes_new_with_free_func(
      start, size, [](gpointer data) { gtk::take_back<bytes>(data); },
      gtk::hand_over(std::move(body))));
  const gtk::g_object_ptr<GInputStream> stream(g_memory_input_stream_new_from_bytes(shared.get()));
  const gtk::g_object_ptr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(answer->body.size())));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer->status),
                                        nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer->mime.c_str());
  soup_headers_ptr headers(soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
  soup_message_headers_append(headers.get(), "Content-Type", answer->mime.c_str());
  for (const auto& h : answer->headers) {
    soup_message_headers_append(headers.get(), h.name.c_str(), h.value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers.release());  // takes it
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Answers one scheme request once. The first send wins, later ones do nothing, and destruction
// without a send reports an internal error, so the page's request does not hang when a handler
// loses its reply. owner_ must outlive the reply, as sending posts to it.
class gtk_scheme_reply final : public scheme_reply {
 public:
  gtk_scheme_reply(app& owner, WebKitURISchemeRequest* request)
      : owner_(owner), request_(gtk::retain(request)) {}

  ~gtk_scheme_reply() override {
    if (!sent_.load()) {
      send(fail(errc::internal, "the request was dropped without an answer"));
    }
  }

  gtk_scheme_reply(const gtk_scheme_reply&) = delete;
  gtk_scheme_reply& operator=(const gtk_scheme_reply&) = delete;

  void send(result<scheme::response> answer) override {
    // exchange sets the flag and reads its old value in one atomic step, so of two threads calling
    // send together just one goes on.
    if (sent_.exchange(true)) {
      return;
    }
    // The engine must be answered on the UI thread.
    std::shared_ptr<WebKitURISchemeRequest> request(request_.release(), g_object_unref);
    // The task may run after this object is gone, so it captures shared ownership of request and
    // answer and not this. Shared pointers also keep the lambda copyable.
    auto shared_answer = std::make_shared<result<scheme::response>>(std::move(answer));
    owner_.post([request, shared_answer] { finish(request.get(), *shared_answer); });
  }

 private:
  app& owner_;
  gtk::g_object_ptr<WebKitURISchemeRequest> request_;
  std::atomic<bool> sent_{false};
};

// Carries one answer back to the promise the page got for its message. It follows the same rule as
// gtk_scheme_reply: the first send counts, and destruction without one rejects the promise.
class gtk_channel_reply final : public channel_reply {
 public:
  gtk_channel_reply(app& owner, WebKitScriptMessageReply* reply, JSCContext* context)
      : owner_(owner),
        reply_(script_reply_ptr(webkit_script_message_reply_ref(reply))),
        context_(gtk::retain(context)) {}

  ~gtk_channel_reply() override {
    if (!sent_.load()) {
      auto reply = reply_;
      owner_.post([reply] {
        webkit_script_message_reply_return_error_message(reply.get(), "no answer from the host");
      });
    }
  }

  gtk_channel_reply(const gtk_channel_reply&) = delete;
  gtk_channel_reply& operator=(const gtk_channel_reply&) = delete;

  void send(std::string json_text) override {
    if (sent_.exchange(true)) {
      return;
    }
    auto reply = reply_;
    auto context = context_;
    owner_.post([reply, context, text = std::move(json_text)] {
      // The page receives the JSON as a string value and has to parse it itself.
      const gtk::g_object_ptr<JSCValue> value(jsc_value_new_string(context.get(), text.c_str()));
      webkit_script_message_reply_return_value(reply.get(), value.get());
    });
  }

 private:
  app& owner_;
  // Shared with the tasks that answer on the UI thread.
  std::shared_ptr<WebKitScriptMessageReply> reply_;
  std::shared_ptr<JSCContext> context_;
  std::atomic<bool> sent_{false};
};

class gtk_web_view;

struct scheme_slot {
  gtk_web_view* owner;
  std::size_t index;
};

class gtk_web_view final : public web_view {
 public:
  gtk_web_view(app& owner, window& host_window, web_view_options options)
      : owner_(owner), options_(std::move(options)) {
    const gtk::g_char_ptr data_dir(
        g_build_filename(g_get_user_data_dir(), options_.data_folder_name.c_str(), nullptr));
    const gtk::g_char_ptr cache_dir(
        g_build_filename(g_get_user_cache_dir(), options_.data_folder_name.c_str(), nullptr));
    const gtk::g_object_ptr<WebKitWebsiteDataManager> data_manager(WEBKIT_WEBSITE_DATA_MANAGER(
        g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data_dir.get(),
                     "base-cache-directory", cache_dir.get(), nullptr)));
    context_.reset(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager",
                                                   data_manager.get(), nullptr)));
    // WebKit wants this set before the context has started a web process, so it precedes the view.
    webkit_web_context_set_sandbox_enabled(context_.get(), TRUE);
    g_signal_connect(context_.get(), "download-started",
                     G_CALLBACK(&gtk_web_view::on_download_started), this);
    register_schemes();
    if (options_.automation_mode == automation::allowed) {
      allow_automation();
    }

    content_.reset(webkit_user_content_manager_new());
    // Scripts run in the top frame only, before the document's own scripts; subframes do not get
    // them.
    for (const auto& source : options_.document_start_scripts) {
      const user_script_ptr script(
          webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
      webkit_user_content_manager_add_script(content_.get(), script.get());
    }
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content_.get(), options_.channel.name.c_str(), nullptr);
    // The detail after the double colon limits the handler to messages for this channel; a channel
    // named host gives script-message-with-reply-received::host.
    const std::string signal = "script-message-with-reply-received::" + options_.channel.name;
    g_signal_connect(content_.get(), signal.c_str(), G_CALLBACK(&gtk_web_view::on_message), this);

    const gtk::g_object_ptr<WebKitSettings> settings(webkit_settings_new_with_settings(
        "enable-javascript", TRUE, "javascript-can-open-windows-automatically", FALSE,
        "enable-developer-extras", options_.developer_tools == dev_tools::on ? TRUE : FALSE,
        nullptr));
    // Automation control is fixed when the view is built, so it is decided here from two
    // conditions: the options permit it and the process was started with the driver's argument.
    view_ = gtk::retain(WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "user-content-manager", content_.get(),
        "settings", settings.get(), "is-controlled-by-automation",
        options_.automation_mode == automation::allowed && automated_launch() ? TRUE : FALSE,
        nullptr)));

    g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(&gtk_web_view::on_decide_policy),
                     this);
    // Returning null declines to make a new view, so window.open opens nothing, even where the
    // policy callback allowed a new window.
    g_signal_connect(view_.get(), "create",
                     G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*,
                                    gpointer) -> GtkWidget* { return nullptr; }),
                     nullptr);
    // Permission requests, such as those for camera or location, are denied without asking; TRUE
    // stops WebKit's default handling.
    g_signal_connect(
        view_.get(), "permission-request",
        G_CALLBACK(+[](WebKitWebView*, WebKitPermissionRequest* request, gpointer) -> gboolean {
          webkit_permission_request_deny(request);
          return TRUE;
        }),
        nullptr);
    // A close request from the page or a WebDriver session closes the window.
    g_signal_connect(view_.get(), "close", G_CALLBACK(+[](WebKitWebView*, gpointer window) {
                       static_cast<platform::window*>(window)->close();
                     }),
                     &host_window);
    g_signal_connect(view_.get(), "load-changed", G_CALLBACK(&gtk_web_view::on_load_changed), this);
    g_signal_connect(view_.get(), "web-process-terminated",
                     G_CALLBACK(&gtk_web_view::on_process_terminated), this);

    GtkWindow* parent = gtk::native_window(host_window);
    gtk_container_add(GTK_CONTAINER(parent), GTK_WIDGET(view_.get()));
    // make_window shows the window's children before this view is added, so the view has to be
    // shown by itself.
    gtk_widget_show(GTK_WIDGET(view_.get()));
    gtk_widget_grab_focus(GTK_WIDGET(view_.get()));
    webkit_web_view_load_uri(view_.get(), options_.url.c_str());
  }

  // GTK and WebKit can hold their own references to these objects, which may then outlive this
  // one, so the handlers that carry this are disconnected from them first. The session is set only
  // once a driver has connected.
  ~gtk_web_view() override {
    g_signal_handlers_disconnect_by_data(view_.get(), this);
    g_signal_handlers_disconnect_by_data(content_.get(), this);
    if (automation_session_) {
      g_signal_handlers_disconnect_by_data(automation_session_.get(), this);
    }
    g_signal_handlers_disconnect_by_data(context_.get(), this);
  }

  gtk_web_view(const gtk_web_view&) = delete;
  gtk_web_view& operator=(const gtk_web_view&) = delete;

  // Nobody waits for the script: without a callback, its result and its errors are discarded.
  void evaluate(const std::string& script) override {
    webkit_web_view_evaluate_javascript(view_.get(), script.c_str(),
                                        static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }

 private:
  void register_schemes() {
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
    // WebKit keeps the address of each slot, so the vector must not reallocate. Reserving the full
    // count first keeps those addresses valid: with three schemes, adding the second and third
    // leaves the first where it is.
    slots_.reserve(options_.schemes.size());
    for (std::size_t i = 0; i < options_.schemes.size(); ++i) {
      slots_.push_back(scheme_slot{this, i});
      const char* name = options_.schemes[i].name.c_str();
      webkit_web_context_register_uri_scheme(context_.get(), name, &gtk_web_view::on_scheme_request,
                                             &slots_.back(), nullptr);
      // Secure keeps these addresses from counting as insecure content in a secure page;
      // CORS-enabled lets cross-origin requests to them go through the CORS checks instead of
      // being refused outright.
      webkit_security_manager_register_uri_scheme_as_secure(security, name);
      webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name);
    }
  }

  // WebKitWebDriver starts the browser binary with this argument; only then may the
  // window be driven.
  static bool automated_launch() {
    gchar* contents = nullptr;
    gsize length = 0;
    if (g_file_get_contents("/proc/self/cmdline", &contents, &length, nullptr) == FALSE) {
      return false;
    }
    const gtk::g_char_ptr owned(contents);
    // The kernel separates the arguments with NUL bytes, so the string is built from the length; a
    // plain C string would end after the program name.
    const std::string arguments(contents, length);
    // The 13 are the 12 characters of --automation and its closing NUL. The NUL makes the argument
    // end there: --automation-port does not match.
    return arguments.find(std::string("--automation\0", 13)) != std::string::npos;
  }

  void allow_automation() {
    webkit_web_context_set_automation_allowed(context_.get(), TRUE);
    g_signal_connect(
        context_.get(), "automation-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
          auto* view = static_cast<gtk_web_view*>(self);
          view->automation_session_ = gtk::retain(session);
          const application_info_ptr info(webkit_application_info_new());
          webkit_application_info_set_name(info.get(), view->options_.data_folder_name.c_str());
          webkit_automation_session_set_application_info(session, info.get());
          // The driver's new browsing context is the existing main window.
          g_signal_connect(session, "create-web-view",
                           G_CALLBACK(+[](WebKitAutomationSession*, gpointer me) -> WebKitWebView* {
                             return static_cast<gtk_web_view*>(me)->view_.get();
                           }),
                           view);
        }),
        this);
  }

  // Reads the body first, then builds the request and calls the scheme's handler. A failed read is
  // answered here and the handler is not called. The lambda is mutable so that it can give its own
  // reference to reply away; when the handler drops the last one unanswered, the reply's
  // destructor answers.
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* slot = static_cast<scheme_slot*>(data);
    auto reply = std::make_shared<gtk_scheme_reply>(slot->owner->owner_, request);
    read_body(request, [slot, reply,
                        held = std::shared_ptr<WebKitURISchemeRequest>(gtk::retain(request))](
                           result<bytes> body) mutable {
      if (!body) {
        reply->send(body.failure());
        return;
      }
      scheme_request incoming = describe(held.get());
      incoming.body = std::move(body).value();
      slot->owner->options_.schemes[slot->index].handler(std::move(incoming), std::move(reply));
    });
  }

  static scheme_request describe(WebKitURISchemeRequest* request) {
    scheme_request incoming;
    incoming.method = text_or_empty(webkit_uri_scheme_request_get_http_method(request));
    if (incoming.method.empty()) {
      incoming.method = "GET";
    }
    incoming.path = text_or_empty(webkit_uri_scheme_request_get_path(request));
    if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
      SoupMessageHeadersIter it;
      soup_message_headers_iter_init(&it, headers);
      const char* name = nullptr;
      const char* value = nullptr;
      while (soup_message_headers_iter_next(&it, &name, &value) != FALSE) {
        incoming.headers.push_back({name, value});
      }
    }
    return incoming;
  }

  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer data) {
    auto& self = *static_cast<gtk_web_view*>(data);
    // Made before the type check so that the early return below drops it and its destructor sends
    // the rejection.
    auto answer =
        std::make_shared<gtk_channel_reply>(self.owner_, reply, jsc_value_get_context(value));
    if (jsc_value_is_string(value) == FALSE) {
      return TRUE;  // dropping the reply rejects the page's promise
    }
    const gtk::g_char_ptr text(jsc_value_to_string(value));
    self.options_.channel.handler(text.get(), std::move(answer));
    return TRUE;
  }

  // Asks the host about navigations and new-window requests and applies its verdict. TRUE tells
  // WebKit that the decision has been dealt with; FALSE for responses leaves them to its default.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      return FALSE;
    }
    auto& self = *static_cast<gtk_web_view*>(data);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    // link_click needs both a clicked link and a user gesture. A script that clicks a link by
    // itself gives the first without the second, and is reported as other.
    const navigation request{
        text_or_empty(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action))),
        type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? navigation_target::new_window
                                                              : navigation_target::same_frame,
        webkit_navigation_action_get_navigation_type(action) ==
                    WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                webkit_navigation_action_is_user_gesture(action) != FALSE
            ? navigation_cause::link_click
            : navigation_cause::other};
    switch (self.options_.decide_navigation(request)) {
      case verdict::allow:
        webkit_policy_decision_use(decision);
        break;
      case verdict::download:
        webkit_policy_decision_download(decision);
        break;
      case verdict::deny:
        webkit_policy_decision_ignore(decision);
        break;
    }
    return TRUE;
  }

  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
    g_signal_connect(download, "decide-destination",
                     G_CALLBACK(&gtk_web_view::on_decide_destination), data);
  }

  // The download waits, its destination unset, until the host answers where to write it.
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_name,
                                        gpointer data) {
    auto& self = *static_cast<gtk_web_view*>(data);
    if (!self.options_.choose_download_path) {
      webkit_download_cancel(download);
      return TRUE;
    }
    // The answer may come long after this handler returns, so the callback shares ownership of the
    // download.
    std::shared_ptr<WebKitDownload> held(gtk::retain(download));
    self.options_.choose_download_path(text_or_empty(suggested_name),
                                       [held](std::optional<std::string> path) {
                                         if (!path) {
                                           webkit_download_cancel(held.get());
                                           return;
                                         }
                                         // The save dialog has already asked before replacing a
                                         // file.
                                         webkit_download_set_allow_overwrite(held.get(), TRUE);
                                         // Setting the destination lets the waiting download go
                                         // on, so the overwrite permission has to be in place
                                         // before it.
                                         webkit_download_set_destination(held.get(), path->c_str());
                                       });
    return TRUE;
  }

  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto& self = *static_cast<gtk_web_view*>(data);
    // Commit is the point where a new document replaces the old one, so on_new_document runs once
    // for each committed load, not once per load event.
    if (event == WEBKIT_LOAD_COMMITTED) {
      self.shown_document_ = true;
      self.options_.on_new_document();
    }
  }

  static void on_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                    gpointer data) {
    auto& self = *static_cast<gtk_web_view*>(data);
    const std::string why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                ? "the web process exceeded its memory limit"
                                : "the web process ended unexpectedly";
    // A failure before the first commit is reported as starting, a later one as running. The flag
    // is never cleared, so a crash while a second page loads still counts as running.
    self.options_.on_engine_failure(
        why, self.shown_document_ ? engine_phase::running : engine_phase::starting);
  }

  app& owner_;
  web_view_options options_;
  // Declared before context_ and so destroyed after it: the context's scheme callbacks hold
  // addresses into this vector.
  std::vector<scheme_slot> slots_;
  gtk::g_object_ptr<WebKitWebContext> context_;
  gtk::g_object_ptr<WebKitUserContentManager> content_;
  gtk::g_object_ptr<WebKitWebView> view_;
  gtk::g_object_ptr<WebKitAutomationSession> automation_session_;
  bool shown_document_ = false;
};

}  // namespace

result<std::unique_ptr<web_view>> make_web_view(app& owner, window& host_window,
                                                web_view_options options) {
  return std::unique_ptr<web_view>(
      std::make_unique<gtk_web_view>(owner, host_window, std::move(options)));
}

std::string engine_version() {
  // These calls report the library loaded at run time, not the headers used for the build.
  return std::to_string(webkit_get_major_version()) + "." +
         std::to_string(webkit_get_minor_version()) + "." +
         std::to_string(webkit_get_micro_version());
}

}  // namespace vantor::platform
