/*
 * Hands images from Push to one worker thread, which writes them in order and leaves an outcome
 * for TakeFinished. One mutex guards the shared state. One condition variable serves the producer,
 * the worker and WaitUntilWritten, so changes are announced with notify_all: waking a single
 * thread could wake the wrong one.
 */
#include "platform/bundle/png_write_queue.h"

#include <utility>

namespace platform {

PngWriteQueue::PngWriteQueue(PngCompression compression, std::size_t capacity)
    : compression_(compression), capacity_(capacity > 0 ? capacity : 1) {}

PngWriteQueue::~PngWriteQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The worker empties the queue before it leaves: a file pushed is a file written.
  if (worker_.joinable()) worker_.join();
}

std::uint64_t PngWriteQueue::Push(std::string path, RgbaImage image) {
  std::unique_lock lock(mutex_);
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  changed_.wait(lock, [this] { return queued_.size() < capacity_; });
  const std::uint64_t ticket = nextTicket_++;
  queued_.push_back({ticket, std::move(path), std::move(image)});
  lock.unlock();
  changed_.notify_all();
  return ticket;
}

std::vector<PngWriteQueue::Outcome> PngWriteQueue::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void PngWriteQueue::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, as the worker may still be writing the job it took.
  changed_.wait(lock, [this] { return queued_.empty() && writing_ == 0; });
}

std::size_t PngWriteQueue::unreported() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + writing_ + finished_.size();
}

void PngWriteQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // Stopping, and nothing is left to write.
    Job job = std::move(queued_.front());
    queued_.pop_front();
    ++writing_;
    // Encoding runs unlocked so that Push can go on meanwhile. With capacity 3, up to four images
    // are held: three queued and one being written.
    lock.unlock();
    changed_.notify_all();  // A place in the queue came free.
    Outcome outcome{job.ticket, std::move(job.path), {}};
    if (!WritePngFile(outcome.path, job.image, &outcome.error, compression_)) {
      if (outcome.error.empty()) outcome.error = "unknown error";
    }
    job.image = {};
    lock.lock();
    --writing_;
    finished_.push_back(std::move(outcome));
    changed_.notify_all();
  }
}

}  // namespace platform
