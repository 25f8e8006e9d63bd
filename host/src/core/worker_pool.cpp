/*
 * Worker threads take tasks from one locked queue and sleep on a condition variable while it is
 * empty.
 */
#include "core/worker_pool.hpp"

namespace vantor {

worker_pool::worker_pool(unsigned threads) {
  threads_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { run(stop); });
  }
}

worker_pool::~worker_pool() {
  // Every thread is told to stop before the first join, so they wind down together.
  for (auto& thread : threads_) {
    thread.request_stop();
  }
  ready_.notify_all();
  threads_.clear();  // joins
}

void worker_pool::post(std::function<void()> work) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(work));
  }
  ready_.notify_one();
}

void worker_pool::run(const std::stop_token& stop) {
  while (true) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      // After a stop request this still returns true while tasks are queued, so the queue is
      // emptied before the threads end.
      if (!ready_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        return;
      }
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs without the lock, so other workers and post can go on. A task must not throw: nothing
    // here catches it, and the process would end.
    work();
  }
}

}  // namespace vantor
