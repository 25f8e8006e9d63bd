/*
 * Runs a callable on a new pthread with a chosen stack size and blocks until it ends, reporting
 * setup failures as results.
 */
#include "platform/thread.hpp"

#include <pthread.h>

namespace vantor::platform {

result<void> run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    return fail(errc::internal, "could not prepare a thread");
  }
  const int sized = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread{};
  // A refused stack size, such as one below the system minimum, skips creation and takes the same
  // failure path.
  const int created = sized != 0 ? sized
                                 : pthread_create(
                                       &thread, &attributes,
                                       [](void* data) -> void* {
                                         (*static_cast<const std::function<void()>*>(data))();
                                         return nullptr;
                                       },
                                       const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    return fail(errc::internal, "could not create a thread");
  }
  // The thread borrows work by address, so the join must precede the return.
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace vantor::platform
