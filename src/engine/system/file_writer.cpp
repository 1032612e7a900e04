#include "engine/system/file_writer.h"

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/runtime.h"

namespace zen {

/// What a job writes, and what it found: the main thread reads `errors` only once `finished` holds.
struct detail::WriteBatch {
  struct Write {
    FilePath file;
    FileWriter::Steps steps;
  };

  Files files;
  std::vector<Write> writes;
  std::vector<std::exception_ptr> errors;
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;
};

namespace {

void WriteAll(const Files& files, std::vector<detail::WriteBatch::Write>& writes,
              std::vector<std::exception_ptr>& errors) {
  errors.resize(writes.size());
  for (std::size_t index = 0; index < writes.size(); ++index) {
    try {
      writes[index].steps(files);
    } catch (...) {
      errors[index] = std::current_exception();
    }
    // What the steps hold, such as a large tree to print, is let go here: on the job, when they run on one.
    writes[index].steps = nullptr;
  }
}

// Every write is carried through, even when the job is asked to stop: the engine waits for it before it ends.
void RunBatch(JobContext&, std::shared_ptr<detail::WriteBatch> batch) {
  WriteAll(batch->files, batch->writes, batch->errors);
  {
    const std::scoped_lock lock(batch->mutex);
    batch->finished = true;
  }
  batch->ended.notify_all();
}

void Tell(const std::vector<FileWriter::Done>& told, const std::exception_ptr& error) {
  for (const FileWriter::Done& done : told) {
    if (done) Guarded([&] { done(error); });
  }
}

}  // namespace

FileWriter::FileWriter() {
  // Made first, they end after the writer, which waits for its writes as it ends.
  Slot<Jobs>();
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::Arrivals).Connect(*this, [this] { TakeEnded(false); });
  loop.FrameEnded.Connect(*this, [this] { Launch(); });
  loop.Suspending.Connect(*this, [this] { Flush(); });
  loop.Ending.Connect(*this, [this] {
    ending_ = true;
    Flush();
  });
  Slot<Files>().SetSettler([this](const FilePath& path) { Settle(path); });
}

FileWriter::~FileWriter() {
  Slot<Files>().SetSettler(nullptr);
  if (batch_) {
    std::unique_lock lock(batch_->mutex);
    batch_->ended.wait(lock, [this] { return batch_->finished; });
  }
  std::vector<detail::WriteBatch::Write> writes;
  for (Pending& pending : waiting_) writes.push_back({pending.file, std::move(pending.steps)});
  std::vector<std::exception_ptr> errors;
  WriteAll(Slot<Files>().Detached(), writes, errors);
}

void FileWriter::Write(const FilePath& file, Steps steps, Done done) {
  waiting_.push_back({file.lexically_normal().generic_string(), std::move(steps), {}});
  waiting_.back().told.push_back(std::move(done));
  // In the background the app may be ended without a word, and at its end there are no more frames.
  if (ending_ || Slot<FrameLoop>().IsPaused()) Flush();
}

void FileWriter::Replace(const FilePath& file, std::string bytes, Done done) {
  Write(file, [file, bytes = std::move(bytes)](const Files& files) { files.Replace(file, bytes); }, std::move(done));
}

void FileWriter::Flush() {
  TakeEnded(true);
  if (waiting_.empty()) return;
  std::vector<Pending> pending = std::exchange(waiting_, {});
  std::vector<detail::WriteBatch::Write> writes;
  for (Pending& each : pending) writes.push_back({each.file, std::move(each.steps)});
  std::vector<std::exception_ptr> errors;
  WriteAll(Slot<Files>().Detached(), writes, errors);
  for (std::size_t index = 0; index < pending.size(); ++index) Tell(pending[index].told, errors[index]);
}

std::size_t FileWriter::CountPending() const {
  std::size_t count = 0;
  for (const auto* pendings : {&waiting_, &running_}) {
    for (const Pending& pending : *pendings) count += pending.told.size();
  }
  return count;
}

void FileWriter::Settle(const FilePath& path) {
  if (waiting_.empty() && running_.empty()) return;
  const std::string touched = path.lexically_normal().generic_string();
  const auto touches = [&](const Pending& pending) { return Touches(pending.file, touched); };
  if (std::ranges::any_of(waiting_, touches) || std::ranges::any_of(running_, touches)) Flush();
}

bool FileWriter::Touches(const std::string& file, const std::string& path) {
  // The file itself, its siblings that the steps make from its name, and the folders above it.
  if (file.starts_with(path)) return path.size() == file.size() || file[path.size()] == '/' || path.ends_with('/');
  return path.starts_with(file);
}

void FileWriter::Launch() {
  if (waiting_.empty() || batch_) return;
  std::vector<Pending> pending = std::exchange(waiting_, {});
  auto batch = std::make_shared<detail::WriteBatch>();
  batch->files = Slot<Files>().Detached();
  for (std::size_t index = 0; index < pending.size(); ++index) {
    // A later write of the same file replaces it whole.
    const auto later = std::find_if(pending.begin() + static_cast<std::ptrdiff_t>(index) + 1, pending.end(),
                                    [&](const Pending& other) { return other.file == pending[index].file; });
    if (later != pending.end()) {
      later->told.insert(later->told.begin(), std::make_move_iterator(pending[index].told.begin()),
                         std::make_move_iterator(pending[index].told.end()));
      continue;
    }
    batch->writes.push_back({pending[index].file, pending[index].steps});
    running_.push_back(std::move(pending[index]));
  }
  batch_ = batch;
  job_.emplace(Slot<Jobs>().Start(*this, &RunBatch, std::move(batch)));
}

void FileWriter::TakeEnded(bool wait) {
  if (!batch_) return;
  {
    std::unique_lock lock(batch_->mutex);
    if (wait) batch_->ended.wait(lock, [this] { return batch_->finished; });
    if (!batch_->finished) return;
  }
  const auto batch = std::exchange(batch_, nullptr);
  std::vector<Pending> ended = std::exchange(running_, {});
  for (std::size_t index = 0; index < ended.size(); ++index) Tell(ended[index].told, batch->errors[index]);
}

}  // namespace zen
