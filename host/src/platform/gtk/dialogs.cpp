/*
 * Shows GTK's file choosers and message boxes and reports the user's choice through a callback.
 * The open, save and message dialogs return as soon as they are shown; what must survive until the
 * response is moved to the heap, handed to the signal as user data, and reclaimed by the handler
 * when the user answers. The fatal dialog is the exception: it has no parent and waits in place.
 */
#include "platform/dialogs.hpp"

#include <memory>

#include <gtk/gtk.h>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/native_window.hpp"

namespace vantor::platform {
namespace {

// Keeps a file chooser and its callback alive together while the dialog is open. GTK does not own
// a native chooser the way it owns a top-level window, so dropping this reference early would end
// the dialog.
template <class Done>
struct pending {
  gtk::g_object_ptr<GtkFileChooserNative> chooser;
  Done done;
};

// Returns a reference that the caller owns; both callers wrap it in a g_object_ptr at once. The
// underscore in the button texts marks the keyboard mnemonic.
GtkFileChooserNative* make_chooser(window& parent, const std::string& title,
                                   GtkFileChooserAction action, const char* accept) {
  return gtk_file_chooser_native_new(title.c_str(), gtk::native_window(parent), action, accept,
                                     "_Cancel");
}

// Chooses the starting point by what the path is. An existing folder is opened as it is. For
// saving, "/tmp/notes/a.txt" is split into the folder "/tmp/notes" and the suggested name "a.txt",
// since the file need not exist yet. For opening, the path is selected as a file.
void preset_path(GtkFileChooser* chooser, const std::string& path, GtkFileChooserAction action) {
  if (path.empty()) {
    return;
  }
  if (g_file_test(path.c_str(), G_FILE_TEST_IS_DIR) != FALSE) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
  } else if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    // Both GLib calls return newly allocated strings, which the smart pointers free.
    const gtk::g_char_ptr folder(g_path_get_dirname(path.c_str()));
    const gtk::g_char_ptr name(g_path_get_basename(path.c_str()));
    gtk_file_chooser_set_current_folder(chooser, folder.get());
    gtk_file_chooser_set_current_name(chooser, name.get());
  } else {
    gtk_file_chooser_set_filename(chooser, path.c_str());
  }
}

}  // namespace

void show_open_dialog(window& parent, const open_dialog& options,
                      std::function<void(std::vector<std::string>)> done) {
  const auto action = options.what == pick::folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                   : GTK_FILE_CHOOSER_ACTION_OPEN;
  using open_pending = pending<std::function<void(std::vector<std::string>)>>;
  auto state = std::make_unique<open_pending>(open_pending{
      gtk::g_object_ptr<GtkFileChooserNative>(make_chooser(parent, options.title, action, "_Open")),
      std::move(done)});
  // These raw pointers are taken while state still owns the chooser; state is empty once it has
  // been handed to the signal, yet the dialog must still be shown after that.
  auto* chooser = GTK_FILE_CHOOSER(state->chooser.get());
  auto* native = GTK_NATIVE_DIALOG(state->chooser.get());
  gtk_file_chooser_set_select_multiple(chooser, options.count == multiple::yes ? TRUE : FALSE);
  preset_path(chooser, options.default_path, action);
  g_signal_connect(native, "response",
                   G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                     // From here the handler owns the state. The chooser's reference is dropped
                     // when self goes out of scope, after done has run, so dialog stays usable
                     // throughout.
                     const auto self = gtk::take_back<open_pending>(data);
                     std::vector<std::string> chosen;
                     // Any other response, such as cancelling or closing the dialog, leaves the
                     // list empty, which is how callers recognise a cancel.
                     if (response == GTK_RESPONSE_ACCEPT) {
                       GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                       for (GSList* it = names; it != nullptr; it = it->next) {
                         chosen.emplace_back(static_cast<char*>(it->data));
                       }
                       // Frees the list and the names in it; the loop above has already copied
                       // each one.
                       g_slist_free_full(names, g_free);
                     }
                     self->done(std::move(chosen));
                   }),
                   gtk::hand_over(std::move(state)));
  gtk_native_dialog_show(native);
}

void show_save_dialog(window& parent, const save_dialog& options,
                      std::function<void(std::optional<std::string>)> done) {
  using save_pending = pending<std::function<void(std::optional<std::string>)>>;
  auto state = std::make_unique<save_pending>(
      save_pending{gtk::g_object_ptr<GtkFileChooserNative>(
                       make_chooser(parent, options.title, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save")),
                   std::move(done)});
  auto* chooser = GTK_FILE_CHOOSER(state->chooser.get());
  auto* native = GTK_NATIVE_DIALOG(state->chooser.get());
  // GTK itself asks before an existing file is chosen, so a returned path has already been
  // confirmed by the user.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  preset_path(chooser, options.default_path, GTK_FILE_CHOOSER_ACTION_SAVE);
  g_signal_connect(
      native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
        const auto self = gtk::take_back<save_pending>(data);
        std::optional<std::string> chosen;
        if (response == GTK_RESPONSE_ACCEPT) {
          const gtk::g_char_ptr name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
          // The name is null when the choice has no local path; chosen then stays empty and reads
          // as a cancel.
          if (name) {
            chosen = name.get();
          }
        }
        self->done(std::move(chosen));
      }),
      gtk::hand_over(std::move(state)));
  gtk_native_dialog_show(native);
}

void show_message_dialog(window& parent, const message_dialog& options,
                         std::function<void()> done) {
  const auto type = options.kind == message_kind::error     ? GTK_MESSAGE_ERROR
                    : options.kind == message_kind::warning ? GTK_MESSAGE_WARNING
                                                            : GTK_MESSAGE_INFO;
  // The message is passed as an argument to "%s", not as the format, so a text such as "50% done"
  // is shown literally.
  GtkWidget* dialog = gtk_message_dialog_new(gtk::native_window(parent), GTK_DIALOG_MODAL, type,
                                             GTK_BUTTONS_OK, "%s", options.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), options.title.c_str());
  // The response code is ignored: the OK button and closing the box both count as dismissed and
  // run the callback.
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* self, gint, gpointer data) {
                     const auto callback = gtk::take_back<std::function<void()>>(data);
                     // The box is destroyed before the callback runs, so it is gone if the
                     // callback opens another dialog.
                     gtk_widget_destroy(GTK_WIDGET(self));
                     (*callback)();
                   }),
                   gtk::hand_over(std::make_unique<std::function<void()>>(std::move(done))));
  gtk_widget_show(dialog);
}

void show_fatal_dialog(const fatal_message& message) {
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK, "%s", message.heading.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), message.title.c_str());
  // Escapes the inserted texts, so an ampersand or angle bracket in them cannot break the markup.
  // The link appears twice, as the target and as the visible text.
  const gtk::g_char_ptr markup(
      g_markup_printf_escaped("%s <a href=\"%s\">%s</a>\n\n%s", message.text.c_str(),
                              message.link.c_str(), message.link.c_str(), message.closing.c_str()));
  gtk_message_dialog_format_secondary_markup(GTK_MESSAGE_DIALOG(dialog), "%s", markup.get());
  // Runs a nested main loop until the user responds, so this works even when the application's own
  // loop is not running. It does not destroy the dialog, hence the next call.
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace vantor::platform
