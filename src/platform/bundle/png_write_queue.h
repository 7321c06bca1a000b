// Encodes and writes PNG files on a worker thread, so that whoever produces the frames (the
// playthrough's screenshots) goes on while the compressor runs.
//
// Each file is written atomically (WritePngFile): under its name it appears whole or not at all.
// The queue is bounded: Push waits while `capacity` files are still to be written, so a fast
// producer cannot pile up frames in memory. Outcomes come back to the producer's thread in the
// order the files were pushed; the worker itself logs nothing. The destructor writes every file
// still queued, then joins the worker. No thread runs until the first Push.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"

namespace platform {

class PngWriteQueue {
 public:
  struct Outcome {
    std::uint64_t ticket = 0;  // As Push returned it.
    std::string path;
    std::string error;  // Why the file could not be written; empty once it is on disk.
  };

  explicit PngWriteQueue(PngCompression compression, std::size_t capacity = 3);
  ~PngWriteQueue();
  PngWriteQueue(const PngWriteQueue&) = delete;
  PngWriteQueue& operator=(const PngWriteQueue&) = delete;

  // Queues the file; waits first while the queue is full. Tickets count up from 1.
  std::uint64_t Push(std::string path, RgbaImage image);
  // The outcomes of the files finished since the last call, oldest first.
  std::vector<Outcome> TakeFinished();
  // Waits until every file pushed so far is written (or has failed).
  void WaitUntilWritten();
  // Files pushed and not yet taken by TakeFinished.
  std::size_t unreported() const;

 private:
  struct Job {
    std::uint64_t ticket = 0;
    std::string path;
    RgbaImage image;
  };
  void Work();

  const PngCompression compression_;
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queued_;
  std::size_t writing_ = 0;  // Taken off the queue by the worker, not yet finished.
  std::vector<Outcome> finished_;
  std::uint64_t nextTicket_ = 1;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
