#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/jobs.h"
#include "engine/system/files.h"

namespace zen {

namespace detail {
struct WriteBatch;
}

/// Puts files in place on a job, so that a save in the midst of play costs the main thread only the making of its
/// bytes. A slot.
///
/// A write is the steps that replace one file, as a function of the disk; the caller makes them such that the file
/// holds its old content or its new whatever happens. Writes begin at the end of the frame that asked for them, and
/// land in the order asked: a write that a later one of the same file makes pointless before it has begun is left
/// out, and its `Done` is told what the later one's is, just before it. Whatever else touches a file that a write is
/// under way to, or a folder above it, waits for the writes first, through `Files`. So does going to the background,
/// where writes run at once, and the end of the engine.
class FileWriter : public Object {
 public:
  using Steps = std::function<void(const Files& files)>;
  /// Told on the main thread, at a later frame's arrivals or when the writes are waited for: nothing once the file is
  /// in place, or what the steps threw.
  using Done = std::function<void(std::exception_ptr error)>;

  FileWriter();
  ~FileWriter() override;

  void Write(const FilePath& file, Steps steps, Done done);
  /// Writes as `Files::Replace` does.
  void Replace(const FilePath& file, std::string bytes, Done done);
  /// Waits for the writes under way, and makes those still waiting here and now.
  void Flush();
  /// Those asked for that have not yet been told done.
  std::size_t CountPending() const;

 private:
  struct Pending {
    std::string file;
    Steps steps;
    /// Its own last, after those of the writes that it made pointless.
    std::vector<Done> told;
  };

  void Settle(const FilePath& path);
  void Launch();
  /// Takes the end of the writes under way, if they have ended or `wait` says to wait for them.
  void TakeEnded(bool wait);
  static bool Touches(const std::string& file, const std::string& path);

  std::vector<Pending> waiting_;
  /// Of the batch under way: what to tell, in its order.
  std::vector<Pending> running_;
  std::shared_ptr<detail::WriteBatch> batch_;
  std::optional<Job<>> job_;
  bool ending_ = false;
};

}  // namespace zen
