/*
 * Decodes pictures on one background thread and hands the results back on the app's loop. `start`
 * queues the request on the loop's side and its bytes on the thread's side; `work` turns bytes
 * into answers, and `poll` pairs the oldest answer with the oldest request. No key links the two:
 * the pairing holds because one thread serves both queues first in, first out. Only the file and
 * answer queues and the stop flag are shared, under the mutex.
 */
#include "runtime/codec/ImageWorker.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

/// The app's decoding thread and the answers that the loop has yet to give.
class ImageWorker : public IoSource {
 public:
  ImageWorker() { App::current().addSource(this); }

  // A decode in progress is finished before the join returns, as the flag is only read between
  // files. Answers not yet given are dropped.
  ~ImageWorker() override {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
      files_.clear();
    }
    arrived_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void start(Bytes file, OnDecoded onDecoded) {
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    // Taken before the callback is moved into the queue on the next line.
    Ref<Object> owner = onDecoded.owner();
    waiting_.push_back({std::move(onDecoded), std::move(owner), polls_, std::chrono::steady_clock::now()});
    {
      const std::scoped_lock lock(mutex_);
      files_.push_back(std::move(file));
    }
    arrived_.notify_all();
  }

  bool isBusy() const override { return !waiting_.empty(); }

  void poll() override {
    // A request made when `polls_` is 5 is held back by poll 6 (5 + 1 >= 6) and can be answered
    // from poll 7 on.
    ++polls_;
    // The turn that asked is over before its answer comes, as it would be with a picture of any size.
    if (waiting_.empty() || waiting_.front().askedAfterPoll + 1 >= polls_) return;
    if (!inLockstep && std::chrono::steady_clock::now() - waiting_.front().askedAt < delay) return;
    std::optional<DecodedImage> answer = takeDecoded();
    if (!answer) return;
    // Taken off the queue before the call, so that the callback may ask for another picture. The
    // local copy keeps the owner alive until the callback returns.
    const Waiting waiting = std::move(waiting_.front());
    waiting_.pop_front();
    guarded("image decoded", [&] { waiting.onDecoded(*answer); });
  }

  bool inLockstep = false;
  std::chrono::milliseconds delay{0};

 private:
  struct Waiting {
    OnDecoded onDecoded;
    Ref<Object> owner;
    std::uint64_t askedAfterPoll;
    std::chrono::steady_clock::time_point askedAt;
  };

  std::optional<DecodedImage> takeDecoded() {
    std::unique_lock lock(mutex_);
    // The wait ends because `poll` comes here only with a request outstanding, and each file
    // yields an answer, even one that fails to decode.
    if (inLockstep) decodedOne_.wait(lock, [this] { return !decoded_.empty(); });
    if (decoded_.empty()) return std::nullopt;
    DecodedImage answer = std::move(decoded_.front());
    decoded_.pop_front();
    return answer;
  }

  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      arrived_.wait(lock, [this] { return stopping_ || !files_.empty(); });
      if (stopping_) return;
      const Bytes file = std::move(files_.front());
      files_.pop_front();
      // The lock is released while decoding, so the loop can queue and collect meanwhile.
      lock.unlock();
      DecodedImage answer = decode(file);
      lock.lock();
      decoded_.push_back(std::move(answer));
      decodedOne_.notify_all();
    }
  }

  static DecodedImage decode(ByteView file) {
    DecodedImage answer;
    try {
      answer.pixels = decodeImage(file);
    } catch (const std::exception& error) {
      answer.error = error.what();
      // An empty error would read as success in `ok`.
      if (answer.error.empty()) answer.error = "the image cannot be decoded";
    }
    return answer;
  }

  /// The loop's side.
  std::deque<Waiting> waiting_;
  std::uint64_t polls_ = 0;

  /// Shared with the thread, under the mutex.
  std::mutex mutex_;
  std::condition_variable arrived_, decodedOne_;
  std::deque<Bytes> files_;
  std::deque<DecodedImage> decoded_;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace

void decodeLater(Bytes file, OnDecoded onDecoded) {
  instance<ImageWorker>().start(std::move(file), std::move(onDecoded));
}

void setDecodingLockstep(bool on) { instance<ImageWorker>().inLockstep = on; }

void setDecodingDelay(std::chrono::milliseconds least) { instance<ImageWorker>().delay = least; }

}  // namespace rt
